/*
 * Sets up space scenes for tests by writing the game's globals directly. ResetSpaceScene empties
 * the object tables, the proximity grid and the flight state, puts the clock back to its start-up
 * values and places the player's fighter in slot 0. The Add helpers then fill free slots, and
 * AddFighter and AddCapital register their ships in the grid. MakePlayerCapital must follow a
 * reset, as it moves the slot-0 fighter's position and grid entry to capital slot 0.
 * StartFramesInScene wraps the reset with the weapon tables, a fixed seed, a running game state,
 * and hooks that record sounds and present nothing.
 */
#include "spacefixture.h"

#include "heldkeys.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "space/spaceframe.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "onfoot/onfootworld.h"
#include "platform/music.h"
#include "space/asteroidfields.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/playermotion.h"
#include "space/proximitygrid.h"
#include "space/relations.h"
#include "space/spacescene.h"
#include "space/steering.h"
#include "world/bases.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

// The game clock and the count of slow blocks as the program starts, before any
// test has run frames: where the game's minute falls among a scene's frames
// decides when the world's steps draw from the generator.
struct SceneClockRecord {
    uint16_t Year, Day;
    uint8_t Hour, Minute;
    uint16_t Ticks, Awake;
    uint8_t WorldTicks;
};
// Read once as the program's statics are set up, so every reset returns to the same clock whatever
// frames earlier tests ran.
const SceneClockRecord StartClock{GameYear, GameDay, GameHour, GameMinute, GameTicks, MinutesAwake, WorldTickCounter};

void RestoreStartClock() {
    GameYear = StartClock.Year;
    GameDay = StartClock.Day;
    GameHour = StartClock.Hour;
    GameMinute = StartClock.Minute;
    GameTicks = StartClock.Ticks;
    MinutesAwake = StartClock.Awake;
    WorldTickCounter = StartClock.WorldTicks;
}

// Every table goes back to default records, and the counts and selections that index into them go
// back with it: NavPointCount 0, FleetMarkerCount 0 and SelectedFleetMarker NoShip.
void EmptyObjects() {
    Shots.Fill({});
    Missiles.Fill({});
    Asteroids.Fill({});
    AsteroidSwarms.Fill({});
    CargoContainers.Fill({});
    EjectedPilots.Fill({});
    for (auto& b : Bases) b = BaseRecord{};
    for (auto& n : NavPoints) n = NavPointRecord{};
    NavPointCount = 0;
    PlayerMissions.Fill({});
    FleetMarkers.clear();
    FleetMarkerCount = 0;
    SelectedFleetMarker = NoShip;
}

// Puts each flight global back to a fixed value, not always zero: energy stores full at 1000 of a
// capacity of 1000, every component fitted, shield power 2, radar range 1000, and a delay of 15
// for each flight command.
void ResetFlightGlobals() {
    AutopilotEngaged = false;
    AutopilotDelay = 0;
    AutopilotFrame = 0;
    AutopilotRedraw = false;
    IgnoreNewContacts = false;
    DestinationFleetDestroyed = DestinationFleetLeft = false;
    PlayerSeat = 1;
    JumpFrame = LandingFrame = 0;
    // A flash cut short by an earlier scene would show in this one's first frames.
    JumpFlashFrames = HitFlashFrames = 0;
    StrandedJumpWarning = false;
    DeathFrame = 0;
    ContrabandSearchTimer = 0;
    PatrolShip = 0;
    DockedBesideShip = 0;
    DockPromptDelay = 250;
    StarScrollX = StarScrollY = 0;
    WingmanShip = 0;
    WingmanJumpStage = 0;
    WingmanContractState = 0;
    WingmanHired = false;
    WingmanInFormation = false;
    HiredWingmanMinutes = 0;
    ThrottleSetting = 0;
    SelectedNavPoint = 0;
    FleetIsNavTarget = false;
    LandingRangeLatch = false;
    MessageTypedChars = 0;
    MessageLineFrames = 200;
    MessageText.clear();
    MessageSpeaker.clear();
    PlayerOnFoot = false;
    RadarModel = 1;
    RadarRange = 1000;
    ComponentFitted.Fill(true);
    ClearFlightCommands();
    for (auto& f : FlightCommandDelay) f = 15;
    for (bool& h : HostileFactionNear) h = false;
    PiratesMusicPending = false;
    CockpitPanelShown.Fill(false);
    CurrentAsteroidSwarm = 0;
    TurretStepCounter = 4;
    SpinTick = 1;
    SlowTickCounter = 0;
    ThrottleTick = 0;
    TargetPanelShowsTarget = TargetIsContainer = TargetIsPilot = false;
    for (auto& seat : SeatGunSelected) seat.Fill(false);
    LauncherArmed.Fill(false);
    SelectedMissile = 0;
    PlayerMissiles.Fill(0);
    ShieldPowerLevel = 2;
    ShieldDrainDelay = 100;
    EngineLevel = ShieldGeneratorLevel = 1;
    EnergyCapacity = 1000;
    EnergyStore.Fill(1000);
    TurretCapacitor.Fill(false);
    for (uint16_t& u : CargoUnits) u = 0;
    for (double& p : CargoPurchasePrice) p = 0;
    RepairNanobots = 0;
    CargoExpansion = false;
    Passengers.clear();
    PassengerListCount = 0;
    WalkedShip = 0;
    WalkedShipIsFighter = false;
}

}  // namespace

void ResetSpaceScene(uint16_t x, uint16_t y) {
    ResetSpaceObjects();  // no nav point, base or field of an earlier scene is left
    ClearProximityGrid();
    Fighters.Fill({});
    Capitals.Fill({});
    // Both counts start at 1 because slot 0 is the player's, so AddFighter and AddCapital hand out
    // slot 1 first.
    FighterCount = CapitalCount = 1;
    EmptyObjects();
    ResetFlightGlobals();
    RestoreStartClock();
    // A notice left queued by an earlier scene would stop the frames for an answer.
    MissionResultQueue.Fill({});
    PlayerShipType = 1;
    PlayerSpaceX = x;
    PlayerSpaceY = y;
    CentreViewOnPlayer();
    FighterRecord& p = Fighters[0];
    p.Active = true;
    p.X = x;
    p.Y = y;
    p.Heading = p.Course = 1;
    p.StepPhase = 1;
    p.Spin = -100;
    p.MaxSpeed = 50;
    p.AfterburnerSpeed = 80;
    p.TurnDelay = 3;
    p.AccelerationDelay = 2;
    p.PilotAboard = true;
    p.Target = NoShip;
    // The grid squares are stored on the ship and then used for its grid entry, so a later removal
    // (as in MakePlayerCapital) finds the entry at the same square.
    p.GridX = GridSquareOf(x);
    p.GridY = GridSquareOf(y);
    AddToProximityGrid(0, p.GridX, p.GridY, true);
}

void ResetSpaceSceneAmongFourNavPoints() {
    ResetSpaceScene(20000, 20000);
    CurrentSystem = 2;
    NavPointCount = 4;
    // Only slots 1 to 4 are written, and NavPointCount 4 counts them; slot 0 stays as
    // ResetSpaceScene left it. Nav point 3, for example, lies at (20300, 20000), 300 cells east of
    // the player.
    for (uint8_t v = 1; v <= 4; v++) {
        NavPoints[v] = NavPointRecord{};
        NavPoints[v].X = static_cast<uint16_t>(20000 + 100 * v);
        NavPoints[v].Y = 20000;
    }
}

void MakePlayerCapital() {
    FighterRecord& f = Fighters[0];
    // The fighter's grid entry comes out before its record is cleared, since the removal needs its
    // GridX and GridY. The capital then enters the grid at the same square as slot 0, with
    // isFighter false.
    RemoveFromProximityGrid(0, f.GridX, f.GridY, true);
    PlayerShipType = 201;
    CapitalRecord& c = Capitals[0];
    c.Active = true;
    c.X = f.X;
    c.Y = f.Y;
    c.Heading = c.Course = f.Heading;
    c.StepPhase = 1;
    c.Spin = -100;
    c.MaxSpeed = 30;
    c.AfterburnerSpeed = 30;
    c.TurnDelay = 5;
    c.AccelerationDelay = 3;
    c.PilotAboard = true;
    c.Target = NoShip;
    c.Shape[1] = "     ";
    c.Shape[2] = "  A  ";
    c.Shape[3] = " <0> ";
    c.Shape[4] = "  V  ";
    c.Shape[5] = "     ";
    c.TurretFacing[1] = 15;
    c.TurretFacing[2] = 8;
    c.TurretFacing[3] = 22;
    c.GridX = f.GridX;
    c.GridY = f.GridY;
    f = FighterRecord{};
    AddToProximityGrid(0, c.GridX, c.GridY, false);
}

namespace {

// A live computer ship on (x, y), flying up, at peace, with no target, registered in the grid.
template <typename Ship>
void MakeLiveShip(Ship& s, uint16_t slot, bool isFighter, uint16_t x, uint16_t y) {
    // Starting from a default record drops whatever an earlier ship in this slot had.
    s = Ship{};
    s.Active = true;
    s.PilotAboard = true;
    s.X = x;
    s.Y = y;
    s.Spin = -100;
    s.Heading = s.Course = 1;
    s.GridX = GridSquareOf(x);
    s.GridY = GridSquareOf(y);
    s.InRadarRange = true;
    s.Target = s.TacticalTarget = NoShip;
    AddToProximityGrid(slot, s.GridX, s.GridY, isFighter);
}

}  // namespace

uint16_t AddFighter(uint16_t x, uint16_t y) {
    // The slot is FighterCount before the increment, so the first call after a reset returns 1.
    uint16_t slot = FighterCount++;
    MakeLiveShip(Fighters[slot], slot, true, x, y);
    return slot;
}

uint16_t AddCapital(uint16_t x, uint16_t y) {
    uint16_t slot = CapitalCount++;
    CapitalRecord& c = Capitals[slot];
    MakeLiveShip(c, slot, false, x, y);
    // The five-row shape is set after MakeLiveShip, because its reset to a default record would
    // otherwise wipe it.
    c.Shape[1] = "     ";
    c.Shape[2] = " (8) ";
    c.Shape[3] = " 8X8 ";
    c.Shape[4] = " (8) ";
    c.Shape[5] = "     ";
    return slot;
}

uint8_t AddAsteroid(uint16_t x, uint16_t y) {
    CurrentAsteroidSwarm = 1;
    // Slots run from 1 to MaxAsteroids. The first inactive one is reset and filled, and 0 comes
    // back when every slot is taken, so 0 never names an asteroid.
    for (int i = 1; i <= MaxAsteroids; i++) {
        AsteroidRecord& a = Asteroids[i];
        if (a.Active) continue;
        a = AsteroidRecord{};
        a.Active = true;
        a.Strength = 40;
        a.X = x;
        a.Y = y;
        return static_cast<uint8_t>(i);
    }
    return 0;
}

uint8_t AddContainer(uint16_t x, uint16_t y, uint8_t commodity, uint8_t amount, uint8_t missionSlot) {
    // Same search as AddAsteroid: the first inactive slot from 1, or 0 when the table is full.
    for (int i = 1; i <= MaxCargoContainers; i++) {
        CargoContainerRecord& c = CargoContainers[i];
        if (c.Active) continue;
        c = CargoContainerRecord{};
        c.Active = true;
        c.Commodity = commodity;
        c.Amount = amount;
        c.MissionSlot = missionSlot;
        c.X = x;
        c.Y = y;
        return static_cast<uint8_t>(i);
    }
    return 0;
}

uint8_t AddPilot(uint16_t x, uint16_t y, uint8_t faction, uint8_t missionSlot) {
    for (int i = 1; i <= MaxEjectedPilots; i++) {
        EjectedPilotRecord& p = EjectedPilots[i];
        if (p.Active) continue;
        p = EjectedPilotRecord{};
        p.Active = true;
        p.Faction = faction;
        p.MissionSlot = missionSlot;
        // A fixed name, the same for every pilot this adds.
        p.Name = "Jon/Doe/0/1/1";
        p.X = x;
        p.Y = y;
        return static_cast<uint8_t>(i);
    }
    return 0;
}

// Walks every square of the grid and counts matching entries. A ship registered once gives 1, a
// ship listed twice gives 2, and an unregistered ship gives 0.
int GridEntriesOf(uint16_t ship, bool isFighter) {
    int found = 0;
    for (uint16_t sx = 0; sx < GridSquares; sx++)
        for (uint16_t sy = 0; sy < GridSquares; sy++)
            for (uint16_t i = 1; i <= SectorShipCount(sx, sy); i++) {
                SectorShipRecord e = SectorShip(sx, sy, i);
                if (e.ShipIndex == ship && e.IsFighter == isFighter) found++;
            }
    return found;
}

// Filled by HearSound through SoundTraceHook and cleared by each StartFramesInScene.
std::vector<std::pair<int, int>> HeardSounds;

namespace {
void HearSound(uint8_t effect, uint8_t loudness) { HeardSounds.emplace_back(effect, loudness); }
void NoPresent() {}
}  // namespace

void StartFramesInScene(uint32_t seed) {
    ResetSpaceScene(20000, 20000);
    InitSpaceWeaponTables();
    // Seeding comes after the reset and InitSpaceWeaponTables, so the frames' draws start from the
    // seed's first value whatever those steps did.
    SeedRandom(seed);
    GameSpeed = 0;
    QuitRequested = false;
    GameRunning = true;
    GameOver = false;
    EndSpaceLoop = false;
    HalfRateToggle = true;
    PresentSpaceFrame = NoPresent;
    HeardSounds.clear();
    SoundTraceHook = HearSound;
    // Keys still held by an earlier test are let go before HoldKeys({}) holds none.
    ReleaseHeldKeys();
    HoldKeys({});
    // A scripted step that waits for a text must not find it left on the screen
    // by an earlier scene before this one has drawn anything.
    ClearScreen();
}

int ActiveShots() {
    int n = 0;
    for (const ShotRecord& s : Shots) n += s.Active ? 1 : 0;
    return n;
}

int ActiveMissiles() {
    int n = 0;
    for (const MissileRecord& m : Missiles) n += m.Active ? 1 : 0;
    return n;
}
