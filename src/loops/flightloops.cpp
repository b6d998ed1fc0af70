/*
 * Runs the flight loop and the walking done inside the ship while it flies. RunSpaceLoop launches
 * the ship beside the current base with LaunchPlayerShip, repeats FlightPass until EndSpaceLoop is
 * set, and then lets EndFlight choose between landing and ending the game. Each pass runs one
 * space frame; while PlayerOnFoot is set, it also runs a walking frame paced by OnFootFrameTime.
 * The passes share GameRunning, GameOver, OnBase, PlayerOnFoot and EndSpaceLoop with the base
 * loop, and these globals decide which loop runs next.
 */
#include "loops/flightloops.h"
#include "loops/worldstep.h"

#include <SDL.h>

#include <algorithm>

#include "onfoot/behaviour.h"
#include "onfoot/combatmode.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "onfoot/arrival.h"
#include "onfoot/pathfinding.h"
#include "onfoot/statusline.h"
#include "onfoot/walkstep.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "world/basemusic.h"
#include "world/credits.h"
#include "world/fleetmarkers.h"
#include "world/spaceobjects.h"
#include "space/asteroidfields.h"
#include "space/cockpit.h"
#include "space/flightcommands.h"
#include "space/playerfire.h"
#include "space/flightstate.h"
#include "space/navdistances.h"
#include "space/systementry.h"
#include "space/navpopulation.h"
#include "space/specialships.h"
#include "space/patrols.h"
#include "space/proximitygrid.h"
#include "space/sequences.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/spaceview.h"
#include "onfoot/walkkeys.h"
#include "loops/walkscreens.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/routing.h"
#include "world/starmap.h"
#include "world/stars.h"

namespace {

void FillEnergy() {
    // An engine level above MaxEngineLevel leaves EnergyCapacity as it was; seats 1 to 4 are then
    // filled to that capacity.
    if (EngineLevel <= MaxEngineLevel) EnergyCapacity = EngineEnergyCapacity(EngineLevel);
    for (int seat = 1; seat <= 4; seat++) EnergyStore[seat] = EnergyCapacity;
}

// The jump cells of a hull; other hulls keep what they have.
void FillJumpFuel() {
    struct Hull {
        uint8_t Type, Fuel;
    };
    static constexpr Hull hulls[] = {{1, 4}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 5}, {201, 6}, {202, 10}, {205, 7}};
    for (const Hull& h : hulls)
        if (h.Type == PlayerShipType) JumpFuel = h.Fuel;
}

// 11 to 20 cells to a random side of the base's coordinate.
uint16_t BesideBase(uint16_t coordinate) {
    // Random(2)==1 picks the side below the coordinate.
    bool minus = Random(2) == 1;
    int offset = Random(10) + 11;
    return static_cast<uint16_t>(minus ? coordinate - offset : coordinate + offset);
}

void ShapeCapitalShip(CapitalRecord& c) {
    struct Shape {
        uint8_t Class;
        const char* Rows[5];
    };
    // Only classes 201, 202 and 205 get a shape; rows are stored 1 to 5 in c.Shape.
    static constexpr Shape shapes[] = {
        {201, {"     ", "  A  ", " <0> ", "  V  ", "     "}},
        {202, {"     ", " (8) ", " 8X8 ", " (8) ", "     "}},
        {205, {"     ", " {A} ", " 000 ", " {V} ", "     "}},
    };
    for (const Shape& s : shapes)
        if (s.Class == PlayerShipType)
            for (int r = 1; r <= 5; r++) c.Shape[r] = s.Rows[r - 1];
}

void SetTurretFacing(FighterRecord& f) { f.TurretFacing = 15; }
void SetTurretFacing(CapitalRecord& c) {
    c.TurretFacing[1] = 15;
    c.TurretFacing[2] = 8;
    c.TurretFacing[3] = 22;
}

// The player's ship at rest on its launch cell, registered in the grid.
template <typename Ship>
void SetUpPlayerShip(Ship& s, bool isFighter) {
    // A random heading from 1 to 28, which the course copies so the ship starts without turning.
    s.Heading = static_cast<uint8_t>(Random(28) + 1);
    s.Course = s.Heading;
    s.Spin = -100;
    s.Speed = s.SetSpeed = 0;
    s.X = PlayerSpaceX;
    s.Y = PlayerSpaceY;
    // A grid cell spans 40 space units; X 1000 gives GridX 25.
    s.GridX = static_cast<uint16_t>(s.X * 0.025);
    s.GridY = static_cast<uint16_t>(s.Y * 0.025);
    // Entry 0 is the player's ship, and isFighter tells the grid which table it lies in.
    AddToProximityGrid(0, s.GridX, s.GridY, isFighter);
    // All four shield sides start full, but only when shields are fitted; otherwise they start at
    // 0.
    for (int side = 1; side <= 4; side++) s.Shield[side] = ComponentFitted[ShieldsComponent] ? s.MaxShield : 0;
    s.Target = NoShip;
    s.TargetIsFighter = true;
    SetTurretFacing(s);
    s.Fanatic = false;
    s.PlayerOwned = true;
    s.DisabledDuration = 100;
    s.DisabledTimer = 100;
    s.Disabled = false;
    s.PilotAboard = true;
    s.FleetIndex = NoShip;
}

void SetUpPlayerShip() {
    if (PlayerShipIsFighter()) {
        SetUpPlayerShip(Fighters[0], true);
        return;
    }
    // A capital ship gets its shape before the common setup.
    ShapeCapitalShip(Capitals[0]);
    SetUpPlayerShip(Capitals[0], false);
}

// The ship beside the base it launches from, and the charted course's jump point
// chosen as destination. A system without that base leaves the ship as it was.
void PlaceBesideBase() {
    // The first lookup only learns UniverseNavCount; each nav point is then looked up in turn.
    LookUpUniverse(CurrentSystem, 1);
    uint8_t count = UniverseNavCount;
    bool placed = false;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(CurrentSystem, n);
        if (!UniverseBaseName.empty() && UniverseBaseNumber == CurrentBase) {
            PlayerSpaceX = BesideBase(UniverseNavX);
            PlayerSpaceY = BesideBase(UniverseNavY);
            placed = true;
        }
        // The loop does not stop at the base, so one pass finds both the base and the nav point
        // whose jump target is the second system of ChartedCourse.
        if (ChartedCourse.size() >= 2 && UniverseJumpTarget != 0 && UniverseJumpTarget == ChartedCourse[1])
            SelectedNavPoint = n;
    }
    // Set up once, so the ship is registered in the grid once.
    if (placed) SetUpPlayerShip();
}

bool LauncherFires(uint8_t launcher, uint8_t missile) { return launcher == LauncherFor(missile); }

void ChooseFighterWeapons() {
    const FighterRecord& f = Fighters[0];
    // A fighter's guns 1 and 2 are turned on in slot 3 of seats 1 and 2, each only when a gun is
    // fitted.
    SeatGunSelected[1][3] = f.GunType[1] != 0;
    SeatGunSelected[2][3] = f.GunType[2] != 0;
    // Missile types are tried from 1 to 6, and the first in stock that the launcher fires is armed
    // on launcher 1.
    for (uint8_t m = 1; m <= 6; m++) {
        if (PlayerMissiles[m] == 0 || !LauncherFires(f.MissileType, m)) continue;
        SelectedMissile = m;
        LauncherArmed[1] = true;
        return;
    }
}

void ChooseCapitalWeapons() {
    const CapitalRecord& c = Capitals[0];
    for (int mount = 1; mount <= 4; mount++)
        for (int slot = 1; slot <= 5; slot++) SeatGunSelected[mount][slot] = c.GunType[mount][slot] != 0;
    // Both launchers that fire the first usable type are armed. If launcher 1 fires type 2 and
    // launcher 2 fires type 4, and both types are in stock, only launcher 1 is armed with type 2.
    for (uint8_t m = 1; m <= 6; m++) {
        if (PlayerMissiles[m] == 0) continue;
        bool any = false;
        for (int l = 1; l <= 2; l++) {
            if (!LauncherFires(c.MissileType[l], m)) continue;
            SelectedMissile = m;
            LauncherArmed[l] = true;
            any = true;
        }
        if (any) return;
    }
}

// Every fitted gun on, and the first missile a launcher can fire.
void ChooseWeapons() {
    // Every selection is cleared first, so nothing from an earlier flight stays armed.
    SelectedMissile = 0;
    LauncherArmed.Fill(false);
    for (auto& seat : SeatGunSelected) seat.Fill(false);
    if (PlayerShipIsFighter())
        ChooseFighterWeapons();
    else
        ChooseCapitalWeapons();
}

bool PlayerShipActive() { return PlayerShipIsFighter() ? Fighters[0].Active : Capitals[0].Active; }

void RunCharactersAboard(uint16_t units) {
    BuildWalkCostGrid();
    PathSearchesThisFrame = 0;
    // Entry 0, the player, is skipped. Others act only when present, here, alive, less than 51
    // unconscious and less than 91 stunned.
    for (int i = 1; i < CharacterCount && i < 250; i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && IsCharacterHere(static_cast<uint8_t>(i)) && !c.Dead && c.Unconscious < 51 && c.Stunned < 91)
            RunCharacterBehaviour(static_cast<uint8_t>(i), units);
    }
}

void EndGameFromMenuAboard() {
    EndSpaceLoop = true;
    GameRunning = false;
    GameOver = true;
    // Stars scattered with PlayerOnFoot cleared are the ones the menus use.
    PlayerOnFoot = false;
    ScatterStars();
}

// The handheld may have taken the player down to a base; else the ship's view comes back.
void RepaintAfterHandheldAboard() {
    // The loop ends without redrawing, because the base loop takes over.
    if (OnBase) {
        EndSpaceLoop = true;
        return;
    }
    DrawWalkingView(false);
    DrawStatusLineOrBorder();
}

constexpr WalkScreenHooksRecord AboardWalkScreens = {DrawStatusLineOrBorder, EndGameFromMenuAboard, RepaintAfterHandheldAboard, false};

// The ship is lost while the player walks aboard: he is back in the (dying) ship.
void LeaveWalkForDeath() {
    PlayerOnFoot = false;
    ScatterStars();
    // Both the walked and the docked ship are cleared so that no walking state outlives the ship.
    WalkedShip = NoWalkedShip;
    DockedShip = NoWalkedShip;
    Characters[0].ShipIndex = NoShip;
    CombatMode = false;
}

void OnFootMusic(bool wasOnFoot) {
    if (PlayerOnFoot) {
        if (!GameOver) ChooseBaseMusic();
        return;
    }
    // Flying music comes back only when walking has just ended and the ship is not dying; the flag
    // is set even when the track file is missing.
    if (!wasOnFoot || DeathFrame != 0) return;
    ClearMusicState();
    MusicState[FlyingMusicFlag] = true;
    if (MusicFileExists[FlyingBTrack]) PlayMusicFile("music/flyingb.ogg");
}

// One frame of walking inside the flying ship, after the (half-rate) space frame.
void OnFootFrameAboard() {
    uint32_t start = SDL_GetTicks();
    UpdateCarriesArmsOnCasino();
    UpdateSightAndDoors();
    ScrollViewByKeys();
    if (!ScreenJustClosed) PlayerDot();
    if (!GameOver) {
        RunCharactersAboard(5);
        DrawWalkingView(false);
        ScreenJustClosed = false;
        LatchWalkKeys();
        DrawStatusLineOrBorder();
        if (Characters[0].Stunned < 91 && CarriedWeight < MaxCarriedWeight)
            WalkStep();
        else
            for (int i = WalkCmdUp; i <= WalkCmdDownLeft; i++) WalkCommands[i] = false;
        if (!ScreenJustClosed && PlayerMarkerShown) DrawPlayerMarker();
        DrawHitFlashOnFoot();
        if (!ScreenJustClosed) DrawStatusLineOrBorder();
        ActOnWalkScreenCommands(AboardWalkScreens);
        CountDownQuestDone();
        // Nine world sub-steps per walking frame, as on a base.
        for (int i = 0; i < 9; i++) WorldSubStep(OnFootStep);
        if (CombatMode && PlayerOnFoot) {
            RunCombatMode();
            // Combat can end with the player on a base, and then the flight loop ends.
            if (OnBase) EndSpaceLoop = true;
            CombatMode = false;
            DrawStatusLineOrBorder();
        }
        if (DeathFrame != 0) LeaveWalkForDeath();
    }
    // When leaving, the frame is neither shown nor waited for, but it is still recorded.
    bool leaving = QuitRequested || EndSpaceLoop || !PlayerOnFoot;
    if (!leaving && PresentSpaceFrame) PresentSpaceFrame();
    OnFootMusic(true);
    uint16_t frameTime = OnFootFrameTime(GameSpeed);
    RecordMovieFrame(frameTime);
    if (leaving) return;
    uint32_t spent = SDL_GetTicks() - start;
    // Only the rest of the frame is slept: at speed 3 (25 ms) with 10 ms spent, the delay is 15
    // ms.
    if (spent < frameTime) DelayMs(static_cast<int16_t>(frameTime - spent));
}

// Back at the controls: the view's frame again, white while the ship dies.
void RedrawFrameAfterWalking() {
    // The two corner cells of row 48 are blanked before the frame is drawn.
    PutCell(0, 48, 0, 32);
    PutCell(79, 48, 0, 32);
    if (DeathFrame == 0) {
        DrawSpaceViewFrame();
        return;
    }
    DrawBareSpaceViewFrame();
    if (PresentSpaceFrame) PresentSpaceFrame();
}

bool PlayerDead() {
    const CharacterRecord& p = Characters[0];
    // Any of health, head or torso at zero counts as death.
    return p.Health == 0 || p.Head == 0 || p.Torso == 0;
}

// The player has died on foot: his body on the view, which closes around him.
void DieOnFoot() {
    DrawWalkingView(false);
    DrawScreenBorder();
    // These may lie off the screen; they are used only when the cell is shown, otherwise the wipe
    // closes on the centre (40, 25).
    int x = PlayerX - ViewOriginX, y = PlayerY - ViewOriginY;
    bool shown = IsCellOnScreen(PlayerX, PlayerY);
    if (shown) PutCell(x, y, 2, '%');
    if (PresentSpaceFrame) PresentSpaceFrame();
    RingWipeClose(shown ? x : 40, shown ? y : 25);
    GameRunning = false;
    GameOver = true;
    EndSpaceLoop = true;
}

}  // namespace

uint16_t OnFootFrameTime(uint8_t gameSpeed) {
    // Index 0 is unused, and speeds outside 1 to 9 give 0, so no delay is made.
    static constexpr uint16_t times[10] = {0, 35, 30, 25, 20, 15, 12, 10, 8, 6};
    return gameSpeed >= 1 && gameSpeed <= 9 ? times[gameSpeed] : 0;
}

void LaunchPlayerShip() {
    ResetFlightState();
    ShowAllCockpitPanels();
    ScatterStars();
    DrawSpaceViewFrame();
    FillEnergy();
    EnterSystem(CurrentSystem);
    // The grid and the reserved cells are emptied before PlaceBesideBase registers the ship, so
    // the new system starts with only the player in them.
    ClearProximityGrid();
    ReservedCells.clear();
    PlaceBesideBase();
    PopulateNavPoints(CurrentSystem);
    SpawnEscorts(0, 0);
    RefreshFleetMarkers();
    CentreViewOnPlayer();
    CurrentAsteroidSwarm = FindAsteroidSwarmAtPlayer();
    // The swarm is populated only when the player starts inside one.
    if (AsteroidSwarms.Holds(CurrentAsteroidSwarm)) {
        AsteroidSwarms[CurrentAsteroidSwarm].Populated = true;
        PopulateAsteroidSwarm(CurrentAsteroidSwarm);
    }
    ChooseWeapons();
    ShieldPowerLevel = 2;
    FillJumpFuel();
    GunGroupMode = 4;
    PlayerSeat = 1;
    GameOver = false;
    NavPointIncidents.Fill(0);
    UpdateNavPointDistances(false);
    CurrentAsteroidSwarm = FindAsteroidSwarmAtPlayer();
    AutopilotAvailable = CanEngageAutopilot();
    // EndSpaceLoop is cleared last, after every step that could set it.
    HalfRateToggle = true;
    EndSpaceLoop = false;
}

void FlightPass() {
    SpaceFrame();
    if (PlayerOnFoot) {
        // The walking frame follows each space frame, only while the player is on foot.
        OnFootFrameAboard();
        if (QuitRequested) {
            EndSpaceLoop = true;
            GameRunning = false;
            GameOver = true;
        }
        // Walking ended during this pass, so the cockpit view's frame is redrawn.
        if (!PlayerOnFoot) RedrawFrameAfterWalking();
    }
    // Checked on every pass, on foot or at the controls.
    if (PlayerDead()) DieOnFoot();
}

void EndFlight() {
    // Losing the player's ship ends the game.
    if (!PlayerShipActive()) GameOver = true;
    if (FlightCommands[CmdExitGame] || WalkCommands[WalkCmdExitGame] || GameOver) {
        GameRunning = false;
        return;
    }
    // Clearing WelcomePending makes the base loop take the landing path rather than the new-game
    // page.
    OnBase = true;
    WelcomePending = false;
}

void RunSpaceLoop() {
    if (!GameRunning) return;
    LaunchPlayerShip();
    do {
        // Repeats passes until one of them sets EndSpaceLoop.
        FlightPass();
    } while (!EndSpaceLoop);
    EndFlight();
}
