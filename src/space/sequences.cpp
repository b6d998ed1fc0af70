/*
 * Runs the player's hyperspace jump, landing and death sequences one frame per call.
 * RunJumpSequence advances JumpFrame from 1 and holds the ship still. It moves streaks toward the
 * jump point, then grows the flash figure and starts the white flash. As that flash fades it moves
 * the ship into the destination system and advances any charted course. RunLandingSequence counts
 * LandingFrame down and then lands on the base in reach or aborts. RunDeathSequence starts once
 * the player's ship is inactive and ends the space loop with GameOver at frame 250.
 */
#include "space/sequences.h"

#include <algorithm>

#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "missions/fixeroffers.h"
#include "missions/lifecycle.h"
#include "onfoot/place.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/asteroidfields.h"
#include "space/fleethooks.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/navdistances.h"
#include "space/navmap.h"
#include "space/navpointmemory.h"
#include "space/navpopulation.h"
#include "space/proximitygrid.h"
#include "space/readout.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/spaceview.h"
#include "space/steering.h"
#include "space/systementry.h"
#include "world/bases.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/records.h"
#include "world/routing.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/stars.h"
#include "world/texthelpers.h"

// Set at JumpFrame 1 and added to every phase threshold, so a damaged drive delays the streak end,
// the figure, the flash and the arrival alike.
uint16_t JumpDelay = 0;
uint8_t JumpStarSide = 1;
// Reset by StartJump; it keeps ArriveWhenFlashFades from changing system twice in one jump.
bool JumpArrived = false;

namespace {

constexpr uint8_t LandingAbortedColour = Green;
// The jump's phases, counted from JumpDelay: the streaks run below StreaksEnd,
// the flash figure grows from FigureStart, the white flash starts at FlashStart,
// and JumpFrame stops at LastFrame.
constexpr uint16_t FigureStart = 280;
// The explosion sound plays one frame after the figure first appears.
constexpr uint16_t FigureSound = 281;
// New streaks stop 72 frames before StreaksEnd; streaks already flying keep moving until then.
constexpr uint16_t NewStreaksEnd = 220;
constexpr uint16_t StreaksEnd = 292;
constexpr uint16_t FlashStart = 292;
// JumpFrame stops increasing at JumpDelay + 293 and waits there until JumpFlashFrames has reached
// 0, when EndJump clears it.
constexpr uint16_t LastFrame = 293;
// Arrival happens once JumpFlashFrames has fallen to 7 or below.
constexpr uint8_t ArrivalFlashFrame = 7;

// Both slot-0 ships are stopped because the player may fly either kind, and the throttle is zeroed
// too; every sequence calls this on each frame it runs.
void HoldPlayerShipStill() {
    Fighters[0].SetSpeed = Fighters[0].Speed = 0;
    Capitals[0].SetSpeed = Capitals[0].Speed = 0;
    ThrottleSetting = 0;
}

// All music flags are cleared and one is set, even when the track's file is missing and nothing
// plays.
void StartSequenceMusic(int flag, int track) {
    ClearMusicState();
    MusicState[flag] = true;
    if (MusicFileExists[track]) PlayMusicFile(MusicFilePath(track));
}

// --- the jump ---

void StartJump() {
    StartSequenceMusic(JumpMusicFlag, JumpTrack);
    for (JumpStarRecord& s : JumpStars) s.Active = false;
    JumpStarSide = 1;
    JumpArrived = false;
    // The jump drive's damage sets the extra frames, e.g. 50% damage gives 300.
    JumpDelay = JumpDelayForDamage(WithPlayerShip([](const auto& s) { return s.ComponentDamage[JumpDriveComponent]; }));
}

// Callers use this only when the two values differ.
uint16_t StepToward(uint16_t from, uint16_t to) { return from < to ? from + 1 : from - 1; }

void MoveStreaks() {
    for (int i = 1; i <= JumpStarCount; i++) {
        JumpStarRecord& s = JumpStars[i];
        if (!s.Active) continue;
        // A period of 0 counts as 1, which keeps the modulo defined; an axis moves only on frames
        // divisible by its period.
        if (s.X != JumpPointX && JumpFrame % std::max<uint8_t>(s.XPeriod, 1) == 0) s.X = StepToward(s.X, JumpPointX);
        if (s.Y != JumpPointY && JumpFrame % std::max<uint8_t>(s.YPeriod, 1) == 0) s.Y = StepToward(s.Y, JumpPointY);
        // A streak that reaches the jump point frees its slot for StartStreaks.
        if (s.X == JumpPointX && s.Y == JumpPointY) s.Active = false;
    }
}

void StartStreak(JumpStarRecord& s) {
    // Each streak starts just outside one edge of the view, with the edges taken in turn.
    int ox = SpaceViewOriginX, oy = SpaceViewOriginY, x = 0, y = 0;
    switch (JumpStarSide) {
        case 1: x = ox + Random(85) - 3; y = oy - 3; break;
        case 2: x = ox + 81; y = oy + Random(54) - 3; break;
        case 3: x = ox + Random(85) - 3; y = oy + 50; break;
        default: x = ox - 3; y = oy + Random(54) - 3; break;
    }
    s.Active = true;
    s.X = static_cast<uint16_t>(x);
    s.Y = static_cast<uint16_t>(y);
    s.XPeriod = s.YPeriod = 1;
    // Example: dx 60 and dy 20 give YPeriod 3, so x steps every frame and y every third frame, and
    // both arrive together.
    int dx = AbsDiff(s.X, JumpPointX), dy = AbsDiff(s.Y, JumpPointY);
    // The streak runs a straight line: along its long axis every frame, along the other every few.
    if (dx > dy && dy > 0) s.YPeriod = static_cast<uint8_t>(std::min(dx / dy, 255));
    if (dx < dy && dx > 0) s.XPeriod = static_cast<uint8_t>(std::min(dy / dx, 255));
    // The side cycles 1, 2, 3, 4 and back to 1.
    JumpStarSide = JumpStarSide < 4 ? JumpStarSide + 1 : 1;
}

// JumpFrame / 5 new streaks on every fifth frame, each in the next free slot; the
// rest wait for slots that streaks reaching the jump point set free.
void StartStreaks() {
    // New streaks come only on multiples of 5 and only before JumpDelay + 220.
    if (JumpFrame % 5 != 0 || JumpFrame >= JumpDelay + NewStreaksEnd) return;
    // At JumpFrame 40 eight new streaks are wanted; slot carries over between them, so each search
    // resumes after the last slot filled.
    int wanted = JumpFrame / 5, slot = 1;
    for (int n = 0; n < wanted; n++) {
        while (slot <= JumpStarCount && JumpStars[slot].Active) slot++;
        if (slot > JumpStarCount) return;
        StartStreak(JumpStars[slot]);
    }
}

void DrawStreaks() {
    for (int i = 1; i <= JumpStarCount; i++)
        if (JumpStars[i].Active) PutSpaceGlyph(JumpStars[i].X, JumpStars[i].Y, 250);
    // The player's ship is drawn over the streaks; a capital is also drawn during explosion stages
    // 1 to 9.
    if (Fighters[0].Active) DrawFighter(0);
    uint8_t stage = Capitals[0].ExplosionStage;
    if (Capitals[0].Active || (stage >= 1 && stage <= 9)) DrawCapitalShip(0);
}

void RunStreaks() {
    // Streaks run from frame 2 to JumpDelay + 291.
    if (JumpFrame <= 1 || JumpFrame >= JumpDelay + StreaksEnd) return;
    MoveStreaks();
    StartStreaks();
    DrawStreaks();
}

// Clearing JumpFrame stops RunJumpSequence; flying music replaces the jump track.
void EndJump() {
    JumpFrame = 0;
    ClearKeys();
    DrawSpaceViewFrame();
    ClearMusicState();
    MusicState[FlyingMusicFlag] = true;
    if (MusicFileExists[FlyingATrack]) PlayMusicFile(MusicFilePath(FlyingATrack));
}

void RunFlashFigure() {
    // The figure appears only once the player's jump has started.
    if (JumpFrame < JumpDelay + FigureStart || !PlayerJumpStarted) return;
    uint16_t step = JumpFrame - JumpDelay;
    if (step == FigureSound) PlaySound(JumpExplosionSound, 100);
    // Its size runs from 1 at step 280 to 12 at step 291.
    if (step < FlashStart) DrawHyperspaceFlash(PlayerSpaceX, PlayerSpaceY, static_cast<uint8_t>(step - FigureStart + 1));
    if (step == FlashStart) JumpFlashFrames = WhiteFlashFrames;
    if (step == LastFrame && JumpFlashFrames == 0) EndJump();
}

// Returns the first jump point leading to the system, or 0; the loop is bounded by both the count
// and the table cap.
uint8_t JumpPointTo(uint8_t system) {
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++)
        if (NavPoints[n].IsJumpPoint && NavPoints[n].Target == system) return static_cast<uint8_t>(n);
    return 0;
}

// The system left behind: its ships remembered, the fleets folded back, the scene emptied.
void LeaveSystem(uint8_t jumpPoint) {
    // Missions are settled and nav point ships remembered before ResetSpaceObjects empties the
    // scene.
    SettleMissionsOfPilotsLeftBehind();
    RememberNavPointShips(jumpPoint);
    CALL_HOOK(FleetHooks.SceneLeft, CurrentSystem);
    ResetSpaceObjects();
    FleetIsNavTarget = false;
    KeepOnlyOwnShipEntities();
    // The wingman under contract jumps along; the escorts bring him in again.
    if (WingmanHired && WingmanContractState < 100) {
        if (WingmanShip < FighterSlots) Fighters[WingmanShip].Active = false;
        WingmanJumpStage = 1;
    }
    WithPlayerShip([](auto& s) {
        s.MissileLocked = false;
        s.Target = NoShip;
    });
    // Fuel never goes below 0.
    if (JumpFuel > 0) JumpFuel--;
}

// The ship at the jump point leading back to the system left, registered in the grid.
void PlaceAtArrivalPoint(uint8_t left) {
    uint8_t j = JumpPointTo(left);
    if (j != 0) {
        PlayerSpaceX = NavPoints[j].X;
        PlayerSpaceY = NavPoints[j].Y;
        SelectedNavPoint = j;
    }
    // With no way back the ship keeps its old position, but it is in the emptied grid again all the same.
    WithPlayerShip([](auto& s) {
        s.X = PlayerSpaceX;
        s.Y = PlayerSpaceY;
        s.GridX = GridSquareOf(s.X);
        s.GridY = GridSquareOf(s.Y);
        AddToProximityGrid(0, s.GridX, s.GridY, PlayerShipIsFighter());
    });
    CentreViewOnPlayer();
}

void LookUpDestination() {
    // A selected jump point looks up its target system; any other selection looks up the nav point
    // in the current system.
    bool jumpPoint = SelectedNavPoint >= 1 && SelectedNavPoint <= NavPointCount && SelectedNavPoint <= MaxNavPoints &&
                     NavPoints[SelectedNavPoint].IsJumpPoint;
    if (jumpPoint)
        LookUpUniverse(NavPoints[SelectedNavPoint].Target, 1);
    else
        LookUpUniverse(CurrentSystem, SelectedNavPoint);
}

void EnterNextSystem(uint8_t jumpPoint) {
    // The destination and the system left are read before LeaveSystem and EnterSystem change the
    // state they come from.
    uint8_t destination = NavPoints[jumpPoint].Target;
    LeaveSystem(jumpPoint);
    uint8_t left = CurrentSystem;
    LookUpUniverse(CurrentSystem, 1);
    // The lookup just above is still for the system being left, so the event carries that system's
    // name with the destination's number.
    if (QuestRunning) RaiseQuestEvent(QuestEventJumped, destination, UpperCaseText(UniverseSystemName), 0);
    ScatterStars();
    // A refusal to land is about a base left behind.
    LandingDenialCountdown = LandingDenialIdle;
    EnterSystem(destination);
    // The grid is emptied after EnterSystem so that PlaceAtArrivalPoint registers the player
    // first, before the nav points are populated.
    ClearProximityGrid();
    LookUpUniverse(CurrentSystem, 1);
    PlaceAtArrivalPoint(left);
    PopulateNavPoints(CurrentSystem);
    UpdateNavPointDistances(false);
    CurrentAsteroidSwarm = FindAsteroidSwarmAtPlayer();
    // A swarm is filled only when the search found a valid one.
    if (AsteroidSwarms.Holds(CurrentAsteroidSwarm)) {
        AsteroidSwarms[CurrentAsteroidSwarm].Populated = true;
        PopulateAsteroidSwarm(CurrentAsteroidSwarm);
    }
    GenerateFixerOffers(CurrentSystem);
    GenerateWingmenForHire(CurrentSystem);
    SelectedFleetMarker = NoShip;
    RebuildFleetMarkers();
    LookUpDestination();
}

// A charted course moves on by one system, or ends at its destination or off it.
void FollowChartedCourse() {
    if (ChartedCourse.empty()) return;
    // Example: the course {A, B, C, D} on arrival at B selects the jump point to C and becomes {B,
    // C, D}; a size of 2 or less, or a mismatch, ends the course.
    if (ChartedCourse.size() <= 2 || ChartedCourse[1] != CurrentSystem) {
        ChartedCourse.clear();
        ChartedCourseLength = 0;
        return;
    }
    uint8_t next = JumpPointTo(static_cast<uint8_t>(ChartedCourse[2]));
    if (next != 0) SelectedNavPoint = next;
    ChartedCourse.erase(ChartedCourse.begin());
    ChartedCourseLength = static_cast<uint16_t>(ChartedCourse.size());
}

// The arrival comes on the first frame of the white flash at 7 frames or fewer,
// once: a screen that repaints the flash may count it down twice in one frame.
void ArriveWhenFlashFades() {
    if (JumpArrived || JumpFrame < JumpDelay + FlashStart || JumpFlashFrames > ArrivalFlashFrame) return;
    JumpArrived = true;
    DockedBesideShip = 0;
    // Away from a jump point no system change happens, but the course is still followed.
    uint8_t jumpPoint = JumpPointAtPlayer();
    if (jumpPoint != 0) EnterNextSystem(jumpPoint);
    FollowChartedCourse();
}

// --- the landing ---

// The base within reach whose nav point the star map knows: its base number, 0 none.
uint8_t BaseToLandOn() {
    uint8_t b = NearbyBase();
    // Out-of-range base numbers, including 0, mean no landing.
    if (b < 1 || b > MaxSystemBases) return 0;
    LookUpUniverse(CurrentSystem, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(CurrentSystem, n);
        // A base is matched to a nav entry by its coordinates.
        if (UniverseNavX == Bases[b].X && UniverseNavY == Bases[b].Y) return UniverseBaseNumber;
    }
    return 0;
}

void Land() {
    uint8_t base = BaseToLandOn();
    if (base == 0) {
        // The base has gone out of reach: the landing is called off and the flight goes on.
        LandingFrame = 0;
        ShowMessageLine(LandingAbortedColour, "", "LANDING ABORTED");
        ClearMusicState();
        return;
    }
    // A successful landing ends the space loop at CurrentBase, leaving LandingFrame at 1.
    SettleMissionsOfPilotsLeftBehind();
    CurrentBase = base;
    EndSpaceLoop = true;
}

}  // namespace

uint8_t JumpPointAtPlayer() {
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++) {
        const NavPointRecord& nav = NavPoints[n];
        // The point counts only when it is within 1 cell on each axis.
        if (nav.IsJumpPoint && AbsDiff(nav.X, PlayerSpaceX) < 2 && AbsDiff(nav.Y, PlayerSpaceY) < 2)
            return static_cast<uint8_t>(n);
    }
    return 0;
}

uint16_t JumpDelayForDamage(uint8_t damagePercent) {
    // Linear scaling: 25% gives 150 frames and 100% gives 600.
    return static_cast<uint16_t>(static_cast<double>(damagePercent) / 100 * 600);
}

void SettleMissionsOfPilotsLeftBehind() {
    for (const EjectedPilotRecord& p : EjectedPilots) {
        if (!p.Active || !PlayerMissions.Holds(p.MissionSlot)) continue;
        uint8_t kind = PlayerMissions[p.MissionSlot].Kind;
        if (kind == BountyAliveKind) FailMission(p.MissionSlot);
        if (kind == BountyDeadKind || kind == AssassinationKind) CompleteMission(p.MissionSlot);
    }
}

void ResetFlightState() {
    ClearScreen();
    ClearFlightCommands();
    // Every command in the range starts with its delay full.
    for (int i = CmdToggleAllTurretAi; i <= CmdNextShipTarget; i++) FlightCommandDelay[i] = GuardFull;
    ClearMessageLog();
    ClearKeys();
    StarScrollX = StarScrollY = 0;
    ThrottleTick = 0;
    for (FighterRecord& f : RememberedFighters) f.Active = false;
    for (CapitalRecord& c : RememberedCapitals) c.Active = false;
    AutopilotEngaged = false;
    ShieldDrainDelay = 100;
    SlowTickCounter = 0;
    JumpFrame = LandingFrame = 0;
    LastReplyVariant = 0;
    LandingDenialCountdown = LandingDenialIdle;
    RememberedSystem = RememberedNavPoint = 0;
    MessageLineToggle = false;
    AutopilotDelay = 0;
    HitFlashFrames = 0;
    LastJumpSystem = LastJumpNavPoint = 0;
    PlayerSeat = 1;
    DamageReportShown = false;
    SpinTick = 1;
    RadarStaticShown = false;
    RadarStaticFrames = 0;
    TurretStepCounter = 4;
    JumpFlashFrames = 0;
    ResetSpaceObjects();
    NavMapSectorMode = NavMapShowDetails = true;
    NavMapMission = 1;
}

void RunJumpSequence() {
    // The jump runs only while JumpFrame is nonzero and no death sequence has begun.
    if (JumpFrame == 0 || DeathFrame != 0) return;
    PumpEvents();
    HoldPlayerShipStill();
    if (PlayerJumpStarted) DrawBareSpaceViewFrame();
    // StartJump runs before the increment, so JumpDelay is set before any phase threshold is
    // compared.
    if (JumpFrame == 1) StartJump();
    if (JumpFrame < JumpDelay + LastFrame) JumpFrame++;
    RunStreaks();
    RunFlashFigure();
    ArriveWhenFlashFades();
}

void RunLandingSequence() {
    if (LandingFrame == 0 || DeathFrame != 0) return;
    PumpEvents();
    // The landing track starts once and is kept; the flight's chooser leaves it alone.
    if (!MusicState[LandingMusicFlag]) StartSequenceMusic(LandingMusicFlag, LandingTrack);
    HoldPlayerShipStill();
    DrawBareSpaceViewFrame();
    // LandingFrame counts down to 1, and Land runs on that frame; an aborted landing sets it to 0.
    if (LandingFrame > 1) {
        LandingFrame--;
        return;
    }
    Land();
}

void RunDeathSequence() {
    bool active = WithPlayerShip([](const auto& s) { return s.Active; });
    // The sequence starts once, on the first frame the player's ship is found inactive.
    if (DeathFrame == 0 && !active) {
        DeathFrame = 1;
        StopAfterburnerSound();
        StopStaticSound();
        HoldPlayerShipStill();
        WithPlayerShip([](auto& s) { s.Target = NoTarget; });
        DrawBareSpaceViewFrame();
        StartSequenceMusic(DeadMusicFlag, DeadTrack);
        RadarModel = 0;
    }
    if (DeathFrame == 0) return;
    if (DeathFrame < 250) DeathFrame++;
    // DeathFrame holds at 250, so each later call sets the end flags again.
    if (DeathFrame == 250) {
        EndSpaceLoop = true;
        GameOver = true;
    }
    // Flight commands are cleared on every death frame, so input has no effect.
    ClearFlightCommands();
}
