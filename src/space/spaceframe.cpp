/*
 * Runs one frame of play in space. SpaceFrame reads the keys and moves the player. It then runs
 * either normal flight or, under the autopilot, a lighter slow block with the computer ships flown
 * inside FlyTable. Normal flight blanks and redraws the view, moves and fires every ship, and
 * flies and resolves shots and missiles. Counters kept across frames pace the slower work:
 * SlowTickCounter gates a slow block every 11th frame, WorldTickCounter counts slow blocks for
 * repairs and world ticks, and ThrottleTick spaces the throttle updates. After drawing, the screen
 * is presented, the clock advances nine substeps and the frame is padded to its time before any
 * requested screens open.
 */
#include "space/spaceframe.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "dialogue/comms.h"
#include "dialogue/commsengine.h"
#include "dialogue/messageline.h"
#include "dialogue/questshipradio.h"
#include "dialogue/wingmen.h"
#include "handheld/gamemenu.h"
#include "missions/missionprogress.h"
#include "platform/hooks.h"
#include "space/fleethooks.h"
#include "space/missionattackers.h"
#include "onfoot/shipscene.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questclock.h"
#include "space/acquisition.h"
#include "space/cockpit.h"
#include "space/computerships.h"
#include "space/docking.h"
#include "space/explosions.h"
#include "space/flightcommands.h"
#include "space/flightprocedures.h"
#include "space/flightscreens.h"
#include "space/flightstate.h"
#include "space/navdistances.h"
#include "space/patrols.h"
#include "space/playerfire.h"
#include "space/playermotion.h"
#include "space/readout.h"
#include "space/repair.h"
#include "space/sequences.h"
#include "space/shipmotion.h"
#include "space/shipsequences.h"
#include "space/shipsystems.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "space/spaceview.h"
#include "space/steering.h"
#include "space/weapons.h"
#include "world/loophooks.h"
#include "space/wreckage.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"

bool HalfRateToggle = false;
uint8_t PlayerSpeedAtFrameStart = 0;
bool SpaceViewActive = false;
bool PlayerUnderFire = false;
uint8_t SlowTickCounter = 0;
uint8_t WorldTickCounter = 0;
uint16_t ThrottleTick = 0;
bool WarningBlink = false;
bool MessageLineToggle = false;
void (*PresentSpaceFrame)() = PresentScreen;

namespace {

// Silences the looping flight sounds before a screen takes over the display.
void StopFlightSounds() {
    StopAfterburnerSound();
    StopStaticSound();
}

// Clears the 78 by 47 cells inside the view frame each normal-flight frame, so only what this
// frame draws is shown.
void BlankSpaceView() {
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 47; y++) ScreenBuffer[x][y] = {32, 0};
}

// Blanks the cells on the two outer columns of row 48, then redraws the frame after a screen has
// covered it.
void RedrawViewFrame() {
    PutCell(0, 48, 0, 32);
    PutCell(79, 48, 0, 32);
    DrawSpaceViewFrame();
}

// Slow block steps shared by both modes: the repair droid and the nanobots work every 20th block.
void RepairStep() {
    // WorldTickCounter still holds its value from before WorldTickStep advances it, so the droid
    // and the nanobots work at 20, 40, 60, 80 and 100; the 0 after each wrap is left out. The
    // droid still picks its component on every slow block.
    bool twentieth = WorldTickCounter > 0 && WorldTickCounter % 20 == 0;
    if (RepairDroidFitted) {
        PickRepairComponent();
        if (twentieth) RunDroidRepairStep();
    }
    if (RepairNanobots > 0 && twentieth) {
        TraceSpaceStep("RunNanobotRepair");
        RunNanobotRepair();
    }
}

// Every 101st slow block: the fleets' speeds and the ships the missions call for.
void WorldTickStep() {
    // Counts slow blocks 0..100. The call that finds 100 runs the world tick and sets the counter
    // back to 0, so the tick comes once per 101 slow blocks.
    if (WorldTickCounter < 100) {
        WorldTickCounter++;
        return;
    }
    TraceSpaceStep("UpdateFleetSpeeds");
    CALL_HOOK(FleetHooks.WorldTick);
    SpawnMissionShips();
    WorldTickCounter = 0;
}

// Returns true only once the counter has reached 10, and leaves it at 10. Each caller must set it
// back to 0, or the slow block would run on every later frame; with that reset it runs every 11th
// frame.
bool SlowBlockDue() {
    if (SlowTickCounter < 10) {
        SlowTickCounter++;
        return false;
    }
    TraceSpaceStep("SlowBlock", WorldTickCounter);
    return true;
}

// The threat warning blinks at the pace of this block, one phase per slow block in flight.
void SlowBlockInFlight() {
    if (!SlowBlockDue()) return;
    AcquireTargets();
    UpdateNavPointDistances(true);
    StartQuestShipHails();
    AgeCargoContainers();
    AgeEjectedPilots();
    SlowTickCounter = 0;
    WarningBlink = !WarningBlink;
    CALL_HOOK(FleetHooks.SlowBlock);
    RunPatrolSearch();
    // The counter has not yet been advanced this block, so the mission nav points are checked on
    // blocks 0, 4, 8 and so on up to 100.
    if (WorldTickCounter % 4 == 0) {
        TraceSpaceStep("CheckMissionNavPoints");
        CheckMissionNavPoints();
        RecoverDisabledShips();
    }
    RepairStep();
    WorldTickStep();
}

// Under the autopilot the slow block drops the quest hails, the patrol search and the warning
// blink, and target acquisition moves into the every-fourth-block step.
void SlowBlockUnderAutopilot() {
    if (!SlowBlockDue()) return;
    UpdateNavPointDistances(true);
    AgeCargoContainers();
    AgeEjectedPilots();
    CALL_HOOK(FleetHooks.SlowBlock);
    if (WorldTickCounter % 4 == 0) {
        TraceSpaceStep("AcquireTargets");
        AcquireTargets();
        RecoverDisabledShips();
    }
    RepairStep();
    SlowTickCounter = 0;
    WorldTickStep();
}

// The hired wingman whose contract has run out speaks up once he is in view
// (his time is up: the radio's contract answer follows); when the contract has
// ended, he flies off to a random nav point of the system.
void WingmanDeparture() {
    // Nothing happens unless a hired wingman's minutes have reached 0 and his ship is live. State
    // 0 waits for a moment to speak; any other state sends him away once his hail is over.
    if (!WingmanHired || HiredWingmanMinutes != 0 || !IsLiveShip(WingmanShip, true)) return;
    FighterRecord& w = Fighters[WingmanShip];
    if (WingmanContractState == 0) {
        bool attacking = OrderCode(w.TacticalOrder) == AttackOrder || OrderCode(w.Order) == AttackOrder;
        // He speaks only when he is not already hailing, has no attack order, has an Attitude of
        // -19 or more and is on screen. The countdown of 10 lets the hail run before he leaves.
        if (w.HailCountdown == 0 && !attacking && w.Attitude >= -19 && IsCellInSpaceView(w.X, w.Y)) {
            WingmanContractState = 1;
            w.HailCountdown = 10;
        }
        return;
    }
    if (w.HailCountdown != 0 || w.TacticalOrder != NoTacticalOrder) return;
    // Lookup 0 gives the system's nav point count. In a system with none he stays, and the step is
    // tried again on the next frame.
    LookUpUniverse(CurrentSystem, 0);
    if (UniverseNavCount == 0) return;
    uint8_t k = static_cast<uint8_t>(Random(UniverseNavCount) + 1);
    LookUpUniverse(CurrentSystem, k);
    // A nav point with a base is landed at, one with a jump target is jumped out through, and any
    // other is flown to.
    w.Order = !UniverseBaseName.empty() ? LandOrder : UniverseJumpTarget != 0 ? JumpOutOrder : MoveToOrder;
    w.Target = k;
    w.WaypointX = UniverseNavX;
    w.WaypointY = UniverseNavY;
    EndWingmanHire();
    // Reputation rises by 15 up to a cap of 144: 100 becomes 115, and anything from 129 up becomes
    // 144.
    WingmanReputation = WingmanReputation < 129 ? static_cast<uint8_t>(WingmanReputation + 15) : 144;
}

void NormalFlight() {
    // Walking aboard, the ships still move, fire and resolve hits, but nothing of the space view
    // is drawn and the flight commands are not run.
    bool onFoot = PlayerOnFoot;
    MoveComputerShips();
    WingmanDeparture();
    // Shot hits are resolved here on the positions left after the ships move, and again after the
    // shots move and the guns fire.
    ResolveShotHits();
    UpdateComms();
    if (!onFoot) {
        DrawSpaceViewFrame();
        DrawStarfield();
        DrawJumpPointVortices();
    }
    DropTargetBeyondRadar();
    if (!onFoot) {
        DrawBases();
        DrawBaseLights();
        if (JumpFrame == 0 && LandingFrame == 0 && DeathFrame == 0 && !RadarStaticShown) {
            DrawTargetBrackets();
            DrawSpeakerBrackets();
        }
    }
    RechargeGuns();
    ReloadLaunchers();
    MoveShots();
    MoveMissiles();
    SlowBlockInFlight();
    FirePlayerWeapons();
    FireComputerShips();
    // Cleared before the flight commands run, so it stays true only when this frame's commands
    // raise it; ConfirmStrandedJump reads it later in the frame.
    StrandedJumpWarning = false;
    if (!onFoot) RunFlightCommands();
    ResolveShotHits();
    if (!onFoot) DrawShots();
    ResolveMissileHits();
    if (!onFoot) DrawMissiles();
    SteerMissiles();
    UpdateMissileLocks();
    ScanTarget();
    // SpinTick counts 0..10 and then wraps to 0.
    SpinTick = SpinTick < 10 ? static_cast<uint8_t>(SpinTick + 1) : 0;
}

void Steering() {
    if (AutopilotEngaged) {
        AimAutopilot();
        return;
    }
    TurretStepCounter = TurretStepCounter < 4 ? static_cast<uint8_t>(TurretStepCounter + 1) : 0;
    SteerPlayerShip();
    if (PlayerSeat > 1) TurnPlayerTurret();
}

// True on every fourth call: from 0 the tick goes 1, 2, 3, and the call that finds 3 wraps it to 0
// and reports true.
bool StepThrottleTick() {
    if (ThrottleTick < 3) {
        ThrottleTick++;
        return false;
    }
    ThrottleTick = 0;
    return true;
}

// Under the autopilot the computer ships move inside this loop, their throttles on three frames in four.
template <typename Ship, int Slots, typename Move, typename Pilot, typename Throttle>
void FlyTable(IndexedArray<Ship, 0, Slots>& table, uint16_t count, Move move, Pilot pilot, Throttle throttle) {
    // Slots run from 1 to count minus 1 and never past the table's last slot. A ship moves only
    // when it is active and either lies within 50000 cells of the player on both axes or has a
    // FleetIndex below NoShip. After StepThrottleTick the tick reads 1, 2, 3, 0 over four frames,
    // so the throttle skips only the frame at 3.
    for (uint16_t i = 1; i < count && i < Slots + 1; i++) {
        const Ship& s = table[i];
        bool near = AbsDiff(s.X, PlayerSpaceX) <= 50000 && AbsDiff(s.Y, PlayerSpaceY) <= 50000;
        if (!s.Active || !(near || s.FleetIndex < NoShip)) continue;
        move(i);
        pilot(i);
        if (ThrottleTick < 3) throttle(i);
    }
}

void Pilots() {
    // In normal flight every pilot runs each frame, and the player's and the ships' throttles run
    // every fourth frame. Under the autopilot nothing runs while AutopilotDelay is set; after that
    // the ships fly through FlyTable, without the player's throttle.
    if (!AutopilotEngaged) {
        RunFighterPilots();
        RunCapitalPilots();
        if (StepThrottleTick()) {
            TraceSpaceStep("UpdatePlayerThrottle");
            UpdatePlayerThrottle();
            RunFighterThrottles();
            RunCapitalThrottles();
        }
        return;
    }
    if (AutopilotDelay != 0) return;
    StepThrottleTick();
    FlyTable(Fighters, FighterCount, MoveFighter, RunFighterPilot, RunFighterThrottle);
    FlyTable(Capitals, CapitalCount, MoveCapitalShip, RunCapitalPilot, RunCapitalThrottle);
}

void StartOrStopAfterburnerSound() {
    // The sound plays only when the afterburner command was latched, the afterburner is fitted, it
    // and the generator are both below 100 damage, and sound is on. The command is then cleared,
    // so it must be latched again each frame to keep the sound going.
    bool intact = WithPlayerShip([](const auto& s) {
        return s.ComponentDamage[AfterburnerComponent] < 100 && s.ComponentDamage[GeneratorComponent] < 100;
    });
    if (FlightCommands[CmdAfterburner] && ComponentFitted[AfterburnerComponent] && intact && SoundVolume > 0)
        PlaySound(AfterburnerSound, 100);
    else
        StopAfterburnerSound();
    FlightCommands[CmdAfterburner] = false;
}

void DrawSceneAndCockpit() {
    bool onFoot = PlayerOnFoot;
    // The cockpit is left out during the jump, landing and death sequences.
    if (!onFoot) {
        RunLandingSequence();
        DrawSpaceObjects();
        DrawJumpInFlashes();
        RunShipSequences();
    }
    TickExplosions();
    if (!onFoot) {
        RunJumpSequence();
        DrawHitFlash();
        DrawJumpFlash();
        if (JumpFrame == 0 && LandingFrame == 0 && DeathFrame == 0) DrawCockpit();
    }
    // The message line is drawn on every second frame, when its toggle turns on.
    MessageLineToggle = !MessageLineToggle;
    if (MessageLineToggle && !onFoot) DrawMessageLine();
    // A countdown set to 2 or more finishes the quest once, on the frame it reaches 1, and then
    // runs down to 0 without finishing again. A countdown of exactly 1 goes to 0 without
    // finishing.
    if (QuestDoneCountdown > 0) {
        QuestDoneCountdown--;
        if (QuestDoneCountdown == 1) FinishQuest();
    }
}

}  // namespace

void ConfirmStrandedJump() {
    // The warning is cleared before the question, so answering no drops the jump, and the box is
    // not shown again until the flag is raised anew.
    if (!StrandedJumpWarning) return;
    StrandedJumpWarning = false;
    DrawBox(17, 15, 62, 30, 15);
    WriteText(21, 18, 12, "If you jump, you will be stranded with");
    WriteText(20, 19, 12, "no more jump fuel and nowhere to refuel.");
    WriteText(25, 21, 12, "Are you sure you want to jump?");
    if (!AskYesNo(false)) return;
    // The jump aims at JumpPointX/Y unless a jump nav point lies within one cell of the player on
    // both axes; the first such point is used instead.
    uint16_t x = JumpPointX, y = JumpPointY;
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++) {
        const NavPointRecord& nav = NavPoints[n];
        if (nav.IsJumpPoint && AbsDiff(nav.X, PlayerSpaceX) <= 1 && AbsDiff(nav.Y, PlayerSpaceY) <= 1) {
            x = nav.X;
            y = nav.Y;
            break;
        }
    }
    StartPlayerJump(x, y);
}

namespace {

void PresentAndAdvanceClock() {
    // Holding either shift key with x writes the player's coordinates at the bottom left of the
    // view.
    if (KeyHeld[KeyLeftShift] + KeyHeld[KeyRightShift] > 0 && LetterHeld('x'))
        WriteText(1, 47, 15, "(" + std::to_string(PlayerSpaceX) + "," + std::to_string(PlayerSpaceY) + ")");
    TraceSpaceStep("PresentScreen");
    // With no presenter set, presentation is skipped, but the clock still advances nine world
    // substeps.
    if (PresentSpaceFrame) PresentSpaceFrame();
    for (int i = 0; i < 9; i++) RunWorldSubStep(SpaceFrameStep);
}

void PaceSpaceFrame(uint32_t start) {
    // The frame is recorded for the movie even when quitting; otherwise the rest of the frame time
    // is waited out. At speed 1 (70 ms), a frame that took 25 ms waits 45 ms, and one that overran
    // waits nothing.
    uint16_t frameTime = SpaceFrameTime(GameSpeed);
    TraceSpaceStep("RecordMovieFrame", frameTime);
    RecordMovieFrame(frameTime);
    if (QuitRequested) return;
    uint32_t spent = SDL_GetTicks() - start;
    if (spent < frameTime) {
        TraceSpaceStep("DelayMs", static_cast<int>(frameTime - spent));
        DelayMs(static_cast<int16_t>(frameTime - spent));
    }
}

void LeaveTheControls() {
    // Clears the flight keys and builds the walking scene, beside the docked ship when there is
    // one, then resets the readout scroll and the target panel.
    ClearFlightCommands();
    ClearKeys();
    if (DockedBesideShip > 0)
        BuildScene(DockedBesideShip, 0, DockedBesideShipKind, 0, 0);
    else
        BuildScene(0, NoShip, 0, 0, 0);
    ReadoutScrollForward = true;
    ReadoutScrollOffset = 0;
    TargetPanelShowsTarget = false;
}

void DockingChecks() {
    // Only seat 1 docks. A ship that comes to a halt during this frame checks docking at once.
    // Otherwise DockPromptDelay counts down while it is below 250; at 0 a stopped ship checks
    // docking and a moving one sets the delay to 250, which this routine does not count down.
    if (PlayerSeat != 1) return;
    bool stopped = WithPlayerShip([](const auto& s) { return s.Speed == 0 && s.SetSpeed == 0; });
    if (PlayerSpeedAtFrameStart > 0 && stopped) CheckDocking();
    if (DockPromptDelay >= 250) return;
    if (DockPromptDelay > 0) {
        DockPromptDelay--;
    } else if (stopped) {
        CheckDocking();
    } else {
        DockPromptDelay = 250;
    }
}

// The screens the frame's commands asked for, opened after the frame.
void OpenRequestedScreens() {
    // The view is marked inactive while screens open. Under the autopilot the nav map opens and
    // nothing else is handled this frame; in normal flight each requested screen opens in turn, in
    // the order below.
    SpaceViewActive = false;
    if (FlightCommands[CmdOpenNavMap] || AutopilotEngaged) {
        StopFlightSounds();
        TraceSpaceStep("RunNavMap");
        RunNavMap();
        ReadoutScrollForward = true;
        ReadoutScrollOffset = 0;
        TargetPanelShowsTarget = false;
        if (AutopilotEngaged) return;
    }
    if (FlightCommands[CmdOpenCargoScreen]) {
        StopFlightSounds();
        RunCargoScreen();
        ReadoutScrollForward = true;
        ReadoutScrollOffset = 0;
    }
    if (FlightCommands[CmdOpenComms] || FlightCommands[CmdHailTarget] || FlightCommands[CmdHailWingman]) {
        StopFlightSounds();
        OpenCommsScreen();
    }
    if (FlightCommands[CmdOpenMessageLog]) {
        StopFlightSounds();
        ShowMessageLog();
    }
    if (FlightCommands[CmdToggleMovieRecording]) {
        FlightCommands[CmdToggleMovieRecording] = false;
        StopFlightSounds();
        ToggleMovieRecording();
    }
    if (OptionsAndQuitKeys()) RedrawViewFrame();
    if (FlightCommands[CmdShowKeyHelp]) {
        FlightCommands[CmdShowKeyHelp] = false;
        StopFlightSounds();
        ShowKeyHelp(1);
        DrawSpaceViewFrame();
    }
    if (FlightCommands[CmdPause]) {
        FlightCommands[CmdPause] = false;
        PauseGame();
    }
    DockingChecks();
    // A quit from the game menu ends the space loop and the game. If the player is now on foot,
    // the walking scene is built; if he is still seated, the frame is redrawn and the menu request
    // cleared.
    if (FlightCommands[CmdOpenGameMenu]) {
        StopFlightSounds();
        if (ShowGameMenu(PlayerSeat)) {
            EndSpaceLoop = true;
            GameRunning = false;
            GameOver = true;
        }
        if (PlayerOnFoot) {
            LeaveTheControls();
        } else {
            RedrawViewFrame();
            FlightCommands[CmdOpenGameMenu] = false;
        }
    }
}

}  // namespace

uint16_t SpaceFrameTime(uint8_t gameSpeed) {
    // Entry 0 of the table is unused, so speeds 1..9 read their own entries; speed 5 gives 30 ms.
    static constexpr uint16_t times[10] = {0, 70, 60, 50, 40, 30, 20, 16, 12, 8};
    return gameSpeed >= 1 && gameSpeed <= 9 ? times[gameSpeed] : 0;
}

void SpaceFrame() {
    HalfRateToggle = !HalfRateToggle;
    // Walking aboard, only every second call runs, and the frame is neither presented nor paced
    // here, so start stays 0.
    if (PlayerOnFoot && !HalfRateToggle) return;
    bool onFoot = PlayerOnFoot;
    uint32_t start = onFoot ? 0 : SDL_GetTicks();
    // The greater of Speed and SetSpeed is kept so that DockingChecks can tell the ship came to a
    // stop during this frame.
    PlayerSpeedAtFrameStart = WithPlayerShip([](const auto& s) { return std::max(s.Speed, s.SetSpeed); });
    SpaceViewActive = !AutopilotEngaged;
    PlayerUnderFire = false;
    PlayerTurnedThisFrame = false;
    CurrentAsteroidSwarm = FindAsteroidSwarmAtPlayer();
    if (!onFoot) ChooseFlightMusic();
    if (!AutopilotEngaged) {
        if (!onFoot) LatchFlightKeys();
        RunDeathSequence();
    }
    RegenerateShields();
    UpdatePlayerEnergy();
    // The delay counts down one per frame. While it is still set under the autopilot, the player's
    // ship does not move and Pilots does nothing.
    if (AutopilotDelay > 0) AutopilotDelay--;
    if (!(AutopilotEngaged && AutopilotDelay != 0)) MovePlayerShip();
    if (!AutopilotEngaged) {
        AutopilotAvailable = CanEngageAutopilot();
        BlankSpaceView();
        UpdateRadarStatic();
        NormalFlight();
    } else {
        SlowBlockUnderAutopilot();
    }
    Steering();
    Pilots();
    if (!onFoot && !AutopilotEngaged) StartOrStopAfterburnerSound();
    CALL_HOOK(FleetHooks.Frame);
    // Under the autopilot nothing is drawn or presented; only the ship sequences run, and the nav
    // map opens below.
    if (AutopilotEngaged) {
        RunShipSequences();
    } else {
        DrawSceneAndCockpit();
        ConfirmStrandedJump();
        if (!onFoot) {
            PresentAndAdvanceClock();
            PaceSpaceFrame(start);
        }
    }
    if (!onFoot) OpenRequestedScreens();
    // The exit command or a quit request ends both the space loop and the game.
    if (FlightCommands[CmdExitGame] || QuitRequested) {
        EndSpaceLoop = true;
        GameOver = true;
    }
}
