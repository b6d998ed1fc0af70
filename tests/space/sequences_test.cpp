// The sequences that end a stay in a system: the hyperspace jump frame by frame,
// the landing and the death of the ship; and the reset of the flight state at launch.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "dialogue/comms.h"
#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/asteroidfields.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/navpointmemory.h"
#include "space/sequences.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/spaceview.h"
#include "space/systementry.h"
#include "space/steering.h"
#include "inputscript.h"
#include "testwindow.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/records.h"
#include "world/routing.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

std::vector<std::string> HeardTracks;

void HearTrack(const std::string& path) { HeardTracks.push_back(path.substr(path.rfind('/') + 1)); }

// The cell of the space view showing world cell (x, y).
const ScreenBufferRecord& ViewCell(int x, int y) { return ScreenBuffer[x - SpaceViewOriginX][y - SpaceViewOriginY]; }

std::string ViewText(int x, int y, int length) {
    std::string text;
    for (int i = 0; i < length; i++) text += static_cast<char>(ViewCell(x + i, y).Glyph);
    return text;
}

class Sequences : public ::testing::Test {
protected:
    TestFolder Folder;  // the base pictures are read from data/
    void SetUp() override {
        ResetSpaceScene();
        ResetSpaceObjects();
        for (uint8_t s = 1; s <= SystemCount; s++) ClearSystemControl(s);
        SelectedNavPoint = 0;
        ChartedCourse.clear();
        ChartedCourseLength = 0;
        QuestRunning = false;
        MusicVolume = 0;
        for (bool& f : MusicFileExists) f = true;
        ClearMusicState();
        HeardTracks.clear();
        MusicTraceHook = HearTrack;
        HeardSounds.clear();
        SoundTraceHook = [](uint8_t effect, uint8_t loudness) { HeardSounds.emplace_back(effect, loudness); };
        SeedRandom(7);
        JumpFuel = 4;
        GameOver = false;
        EndSpaceLoop = false;
    }
    void TearDown() override {
        MusicTraceHook = nullptr;
        SoundTraceHook = nullptr;
        QuestRunning = false;
    }
    // In Loye (2) at its nav point 1, the jump point to Regulus (15), with the jump started.
    void StandAtJumpPointAndStart(uint8_t damage = 0) {
        CurrentSystem = 2;
        EnterSystem(2);
        PlaceShip(NavPoints[1].X, NavPoints[1].Y);
        Fighters[0].ComponentDamage[3] = damage;
        JumpPointX = NavPoints[1].X;
        JumpPointY = NavPoints[1].Y;
        JumpFrame = 1;
        PlayerJumpStarted = true;
    }
    static void PlaceShip(uint16_t x, uint16_t y) {
        PlayerSpaceX = Fighters[0].X = x;
        PlayerSpaceY = Fighters[0].Y = y;
        CentreViewOnPlayer();
    }
    // One frame as the space frame runs it: the view blanked, the jump, the white flash.
    static void JumpFrameStep() {
        ClearScreen();
        RunJumpSequence();
        DrawJumpFlash();
    }
    // Runs the jump to its end; returns the frames it took.
    static int RunJump() {
        int frames = 0;
        while (JumpFrame != 0 && frames < 2000) {
            JumpFrameStep();
            frames++;
        }
        return frames;
    }
};

TEST_F(Sequences, ResetFlightStatePutsTheFlightBackToItsStart) {
    FlightCommands[CmdJump] = true;
    for (uint8_t& d : FlightCommandDelay) d = 3;
    MessageLog[4] = "old news";
    StarScrollX = StarScrollY = 9;
    ThrottleTick = 2;
    RememberedFighters[3].Active = RememberedCapitals[2].Active = true;
    AutopilotEngaged = true;
    ShieldDrainDelay = 4;
    SlowTickCounter = JumpFrame = LandingFrame = 6;
    RememberedSystem = RememberedNavPoint = LastJumpSystem = LastJumpNavPoint = 3;
    MessageLineToggle = true;
    AutopilotDelay = HitFlashFrames = JumpFlashFrames = 5;
    PlayerSeat = 3;
    SpinTick = 7;
    TurretStepCounter = 0;
    RadarStaticShown = true;
    LastReplyVariant = 2;
    LandingDenialCountdown = 120;
    DeathFrame = 40;
    CargoContainers[1].Active = true;
    ResetFlightState();
    EXPECT_FALSE(FlightCommands[CmdJump]);
    for (int i = 0; i < FlightCommandCount; i++)
        EXPECT_EQ(i >= CmdToggleAllTurretAi && i <= CmdNextShipTarget ? 15 : 3, FlightCommandDelay[i]) << i;
    EXPECT_EQ(std::string(74, ' '), MessageLog[4]);
    EXPECT_EQ(0, StarScrollX + StarScrollY + ThrottleTick + SlowTickCounter + JumpFrame + LandingFrame);
    EXPECT_FALSE(RememberedFighters[3].Active || RememberedCapitals[2].Active);
    EXPECT_FALSE(AutopilotEngaged || MessageLineToggle || RadarStaticShown);
    EXPECT_EQ(100, ShieldDrainDelay);
    EXPECT_EQ(0, RememberedSystem + RememberedNavPoint + LastJumpSystem + LastJumpNavPoint);
    EXPECT_EQ(0, AutopilotDelay + HitFlashFrames + JumpFlashFrames);
    EXPECT_EQ(1, PlayerSeat);
    EXPECT_EQ(1, SpinTick);
    EXPECT_EQ(4, TurretStepCounter);
    EXPECT_EQ(0, LastReplyVariant);
    EXPECT_EQ(250, LandingDenialCountdown);
    // The scene itself is emptied too.
    EXPECT_EQ(0, DeathFrame);
    EXPECT_FALSE(CargoContainers[1].Active);
}

TEST_F(Sequences, TheJumpDelayGrowsWithTheJumpDriveDamage) {
    struct Case {
        uint8_t Damage;
        uint16_t Delay;
    } cases[] = {{0, 0}, {1, 6}, {37, 222}, {41, 245}, {50, 300}, {57, 341}, {69, 413}, {82, 491}, {99, 594}, {100, 600}};
    for (const Case& c : cases) EXPECT_EQ(c.Delay, JumpDelayForDamage(c.Damage)) << int(c.Damage);
    StandAtJumpPointAndStart(41);
    JumpFrameStep();
    EXPECT_EQ(245, JumpDelay);
    EXPECT_EQ(2, JumpFrame);
}

// Streaks start at the edges of the view, JumpFrame / 5 of them on every fifth
// frame, a side at a time, each a straight line toward the jump point.
TEST_F(Sequences, StreaksStartAtTheEdgesAndRunStraightToTheJumpPoint) {
    StandAtJumpPointAndStart();
    int ox = SpaceViewOriginX, oy = SpaceViewOriginY;
    int expected = 0;
    for (int frame = 2; frame <= 20; frame++) {
        JumpFrameStep();
        ASSERT_EQ(frame, JumpFrame);
        if (frame % 5 == 0) expected += frame / 5;
        int active = 0;
        for (int i = 1; i <= JumpStarCount; i++) active += JumpStars[i].Active;
        EXPECT_EQ(expected, active) << "frame " << frame;
        if (frame != 5) continue;
        // The first streak comes from the top edge, and the next one from the right.
        const JumpStarRecord& s = JumpStars[1];
        EXPECT_EQ(oy - 3, s.Y);
        EXPECT_TRUE(s.X >= ox - 3 && s.X <= ox + 81) << s.X;
        int dx = AbsDiff(s.X, JumpPointX), dy = AbsDiff(s.Y, JumpPointY);
        EXPECT_EQ(dx > dy && dy > 0 ? dx / dy : 1, s.YPeriod);
        EXPECT_EQ(dx < dy && dx > 0 ? dy / dx : 1, s.XPeriod);
        EXPECT_EQ(2, JumpStarSide);
    }
    // Every streak on screen as a white dot, with the ship drawn over them.
    for (int i = 1; i <= JumpStarCount; i++) {
        const JumpStarRecord& s = JumpStars[i];
        if (s.Active && IsCellInSpaceView(s.X, s.Y) && (s.X != PlayerSpaceX || s.Y != PlayerSpaceY)) {
            EXPECT_EQ(250, ViewCell(s.X, s.Y).Glyph);
            EXPECT_EQ(15, ViewCell(s.X, s.Y).Colour);
        }
    }
    EXPECT_EQ(Fighters[0].Glyph, ViewCell(PlayerSpaceX, PlayerSpaceY).Glyph);
}

TEST_F(Sequences, AStreakStepsAlongEachAxisOnFramesDivisibleByItsPeriod) {
    StandAtJumpPointAndStart();
    JumpFrameStep();  // the first frame: the stars are emptied
    JumpFrame = 6;    // frames 7, 8 and 9 start no streak
    JumpStars[4] = {true, static_cast<uint16_t>(JumpPointX - 60), static_cast<uint16_t>(JumpPointY - 20), 1, 3};
    std::vector<std::pair<int, int>> moves;
    for (int i = 0; i < 3; i++) {
        JumpFrameStep();
        moves.emplace_back(JumpPointX - JumpStars[4].X, JumpPointY - JumpStars[4].Y);
    }
    // x steps on frames 7, 8 and 9; y only on 9.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{59, 20}, {58, 20}, {57, 19}}), moves);
    // At the jump point it ends.
    JumpStars[4] = {true, static_cast<uint16_t>(JumpPointX - 1), JumpPointY, 1, 1};
    JumpFrameStep();
    EXPECT_FALSE(JumpStars[4].Active);
}

TEST_F(Sequences, WithAllHundredStreaksFlyingNewOnesTakeOnlyTheSlotsSetFree) {
    StandAtJumpPointAndStart();
    JumpFrameStep();
    JumpFrame = 99;  // the next frame, 100, wants twenty new streaks
    for (int i = 1; i <= JumpStarCount; i++)
        JumpStars[i] = {true, static_cast<uint16_t>(JumpPointX + 30), static_cast<uint16_t>(JumpPointY + 30), 1, 1};
    JumpStars[7] = {true, static_cast<uint16_t>(JumpPointX + 1), JumpPointY, 1, 1};  // arrives this frame
    JumpStars[50].Active = false;
    uint8_t side = JumpStarSide;
    JumpFrameStep();
    int fresh = 0;
    for (int i = 1; i <= JumpStarCount; i++) {
        EXPECT_TRUE(JumpStars[i].Active) << i;
        fresh += JumpStars[i].X != JumpPointX + 29;
    }
    EXPECT_EQ(2, fresh);
    EXPECT_NE(JumpPointX + 29, JumpStars[7].X);
    EXPECT_NE(JumpPointX + 29, JumpStars[50].X);
    uint8_t next = side % 4 + 1;
    EXPECT_EQ(next % 4 + 1, JumpStarSide);
}

TEST_F(Sequences, TheFlashFigureGrowsInFourStagesAroundTheShip) {
    StandAtJumpPointAndStart();
    int x = PlayerSpaceX, y = PlayerSpaceY;
    struct Stage {
        int Frame;       // JumpFrame of the drawing
        int Reach;       // the bars reach this far above and below
        int Left;        // the middle row's text starts here
        std::string Middle;
    } stages[] = {{280, 1, -1, "-*-"},
                  {285, 2, -2, "-<M>-"},
                  {286, 4, -3, "\xC4<MMM>\xC4"},
                  {291, 5, -4, "\xC4<M***M>\xC4"}};
    for (const Stage& s : stages) {
        while (JumpFrame < s.Frame - 1) JumpFrameStep();
        JumpFrameStep();
        ASSERT_EQ(s.Frame, JumpFrame);
        EXPECT_EQ(s.Middle, ViewText(x + s.Left, y, static_cast<int>(s.Middle.size()))) << s.Frame;
        EXPECT_EQ(15, ViewCell(x, y).Colour);
        EXPECT_EQ(179, ViewCell(x, y - s.Reach).Glyph) << s.Frame;
        EXPECT_EQ(179, ViewCell(x, y + s.Reach).Glyph) << s.Frame;
        EXPECT_NE(179, ViewCell(x, y - s.Reach - 1).Glyph) << s.Frame;
    }
    // The largest figure, row by row.
    EXPECT_EQ("A", ViewText(x, y - 3, 1));
    EXPECT_EQ("\\dMb/", ViewText(x - 2, y - 2, 5));
    EXPECT_EQ("dM*Mb", ViewText(x - 2, y - 1, 5));
    EXPECT_EQ("VM*MP", ViewText(x - 2, y + 1, 5));
    EXPECT_EQ("/VMP\\", ViewText(x - 2, y + 2, 5));
    EXPECT_EQ("V", ViewText(x, y + 3, 1));
    // Before frame 280 there is no figure.
    SetUp();
    StandAtJumpPointAndStart();
    while (JumpFrame < 279) JumpFrameStep();
    EXPECT_NE(179, ViewCell(x, y - 1).Glyph);
}

// An undamaged jump: jump music, the figure's sound on 281, the white flash from
// 292, the arrival while it has 7 frames left, the end once it is over.
TEST_F(Sequences, AJumpArrivesAtTheJumpPointLeadingBackAndEnds) {
    StandAtJumpPointAndStart();
    QuestRunning = true;
    LookUpUniverse(2, 1);
    std::string leftName = UpperCaseText(UniverseSystemName);
    SelectedNavPoint = 1;
    Fighters[0].Target = 5;
    Fighters[0].MissileLocked = true;
    DockedBesideShip = 4;
    LandingDenialCountdown = 30;  // a refusal from a base of Loye still to come
    int soundFrame = 0, flashFrame = 0, arrivalFrame = 0, arrivalFlash = 0;
    while (JumpFrame != 0) {
        uint8_t flashBefore = JumpFlashFrames;
        size_t heard = HeardSounds.size();
        JumpFrameStep();
        if (HeardSounds.size() > heard) soundFrame = JumpFrame;
        if (flashFrame == 0 && JumpFlashFrames > 0) flashFrame = JumpFrame;
        if (arrivalFrame == 0 && CurrentSystem != 2) {
            arrivalFrame = JumpFrame;
            arrivalFlash = flashBefore;
        }
        ASSERT_LT(HeardTracks.size(), 3u);
    }
    EXPECT_EQ(281, soundFrame);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{28, 100}}), HeardSounds);
    EXPECT_EQ(292, flashFrame);
    EXPECT_EQ(293, arrivalFrame);
    EXPECT_EQ(7, arrivalFlash);
    EXPECT_EQ(0, JumpFlashFrames);
    EXPECT_EQ((std::vector<std::string>{"jump.ogg", "flyinga.ogg"}), HeardTracks);
    EXPECT_TRUE(MusicState[FlyingMusicFlag]);
    EXPECT_FALSE(MusicState[JumpMusicFlag]);
    // In Regulus at its jump point back to Loye, with one jump cell fewer and no target.
    ASSERT_EQ(15, CurrentSystem);
    ASSERT_GE(SelectedNavPoint, 1);
    const NavPointRecord& back = NavPoints[SelectedNavPoint];
    EXPECT_TRUE(back.IsJumpPoint);
    EXPECT_EQ(2, back.Target);
    EXPECT_EQ(back.X, PlayerSpaceX);
    EXPECT_EQ(back.Y, Fighters[0].Y);
    EXPECT_EQ(1, GridEntriesOf(0, true));
    EXPECT_EQ(3, JumpFuel);
    EXPECT_EQ(NoShip, Fighters[0].Target);
    EXPECT_FALSE(Fighters[0].MissileLocked);
    EXPECT_EQ(0, DockedBesideShip);
    EXPECT_EQ(250, LandingDenialCountdown);
    EXPECT_EQ(2, LastJumpSystem);
    EXPECT_EQ(QuestEventJumped, LastQuestEvent.Kind);
    EXPECT_EQ(15, LastQuestEvent.Number);
    EXPECT_EQ(leftName, LastQuestEvent.Name);
}

TEST_F(Sequences, ADamagedJumpDriveDelaysTheFlash) {
    StandAtJumpPointAndStart(37);
    int flashFrame = 0;
    while (JumpFrame != 0 && flashFrame == 0) {
        JumpFrameStep();
        if (JumpFlashFrames > 0) flashFrame = JumpFrame;
    }
    EXPECT_EQ(222 + 292, flashFrame);
}

TEST_F(Sequences, TheWingmanUnderContractJumpsAlongAndOneWhoseContractEndedStays) {
    for (uint8_t state : {0, 100}) {
        SetUp();
        StandAtJumpPointAndStart();
        WingmanHired = true;
        WingmanContractState = state;
        WingmanShip = AddFighter(PlayerSpaceX + 5, PlayerSpaceY);
        WingmanJumpStage = 0;
        RunJump();
        EXPECT_EQ(state == 0 ? 1 : 0, WingmanJumpStage) << int(state);
    }
    WingmanHired = false;
}

TEST_F(Sequences, PeopleOfMissionsLeftFloatingSettleTheirMissions) {
    StandAtJumpPointAndStart();
    struct Case {
        uint8_t Kind;
        bool Completed, Failed;
    } cases[] = {{58, false, true}, {57, true, false}, {105, true, false}, {109, false, false}};
    uint8_t slot = 1;
    for (const Case& c : cases) {
        PlayerMissions[slot].Kind = c.Kind;
        AddPilot(PlayerSpaceX + 20, PlayerSpaceY + slot, 1, slot);
        slot++;
    }
    RunJump();
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(cases[i].Completed, PlayerMissions[i + 1].Completed) << int(cases[i].Kind);
        EXPECT_EQ(cases[i].Failed, PlayerMissions[i + 1].Failed) << int(cases[i].Kind);
    }
}

TEST_F(Sequences, AChartedCourseMovesOnAJumpAtATimeAndEndsAtItsDestination) {
    // Loye, Regulus and a third system beyond Regulus.
    uint8_t third = 0;
    for (uint8_t n = 1; n <= MaxNavPoints && third == 0; n++)
        if (JumpTargetOf(15, n) != 0 && JumpTargetOf(15, n) != 2) third = JumpTargetOf(15, n);
    ASSERT_NE(0, third);
    StandAtJumpPointAndStart();
    ChartedCourse = {2, 15, third};
    ChartedCourseLength = 3;
    RunJump();
    ASSERT_EQ(15, CurrentSystem);
    EXPECT_EQ((std::vector<uint16_t>{15, third}), ChartedCourse);
    EXPECT_EQ(2, ChartedCourseLength);
    ASSERT_TRUE(NavPoints[SelectedNavPoint].IsJumpPoint);
    EXPECT_EQ(third, NavPoints[SelectedNavPoint].Target);
    // The next jump reaches the destination: the course is done.
    PlaceShip(NavPoints[SelectedNavPoint].X, NavPoints[SelectedNavPoint].Y);
    JumpPointX = PlayerSpaceX;
    JumpPointY = PlayerSpaceY;
    JumpFrame = 1;
    RunJump();
    EXPECT_EQ(third, CurrentSystem);
    EXPECT_TRUE(ChartedCourse.empty());
    EXPECT_EQ(0, ChartedCourseLength);
    // A jump off the course empties it.
    SetUp();
    StandAtJumpPointAndStart();
    ChartedCourse = {2, third, 15};
    ChartedCourseLength = 3;
    RunJump();
    EXPECT_TRUE(ChartedCourse.empty());
    // So does a course of the current system alone.
    SetUp();
    StandAtJumpPointAndStart();
    ChartedCourse = {2};
    ChartedCourseLength = 1;
    RunJump();
    EXPECT_TRUE(ChartedCourse.empty());
    EXPECT_EQ(0, ChartedCourseLength);
}

TEST_F(Sequences, AJumpAwayFromAJumpPointEndsInTheSameSystem) {
    StandAtJumpPointAndStart();
    PlaceShip(PlayerSpaceX + 200, PlayerSpaceY);
    int frames = RunJump();
    EXPECT_EQ(2, CurrentSystem);
    EXPECT_EQ(4, JumpFuel);
    EXPECT_EQ(302, frames);  // 291 to the white flash, 11 of it
}

// A screen that repaints the white flash counts it down twice in a frame; the
// arrival comes all the same, once.
TEST_F(Sequences, AFlashCountedDownTwiceStillArrivesOnce) {
    StandAtJumpPointAndStart();
    while (JumpFlashFrames == 0) JumpFrameStep();
    while (JumpFlashFrames > 8) JumpFrameStep();
    DrawJumpFlash();  // 8 -> 7 before the jump sees it
    DrawJumpFlash();  // and on to 6
    uint8_t fuel = JumpFuel;
    JumpFrameStep();
    EXPECT_EQ(15, CurrentSystem);
    EXPECT_EQ(fuel - 1, JumpFuel);
    RunJump();
    EXPECT_EQ(15, CurrentSystem);
    EXPECT_EQ(fuel - 1, JumpFuel);
}

TEST_F(Sequences, ADeathSequenceHoldsTheJump) {
    StandAtJumpPointAndStart();
    DeathFrame = 3;
    JumpFrameStep();
    EXPECT_EQ(1, JumpFrame);
}

// --- landing ---

class Landing : public Sequences {
protected:
    // Near Basin (base 4 of Loye) with the landing granted through the radio: c
    // opens the base's menu, whose first line asks for the landing.
    void Grant() {
        CurrentSystem = 2;
        EnterSystem(2);
        for (int b = 1; b <= BaseCount; b++)
            if (Bases[b].BaseNumber == 4) PlaceShip(Bases[b].X + 5, Bases[b].Y);
        Fighters[0].Speed = Fighters[0].SetSpeed = 20;
        ThrottleSetting = 20;
        CurrentBase = 0;
        FlightCommands[CmdOpenComms] = true;
        // The base's menu waits in the window for its answer.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        StartInputScript({TapKey(SDLK_RETURN, ScreenShows(23, "Requesting automatic landing."))});
        OpenCommsScreen();
        EXPECT_TRUE(InputScriptFinished());
        StopInputScript();
        CloseOffscreenTestWindow();
    }
};

TEST_F(Landing, TheCommunicationsGrantALandingOnlyNearABase) {
    Grant();
    EXPECT_GE(LandingFrame, 200);
    EXPECT_LE(LandingFrame, 299);
    EXPECT_FALSE(FlightCommands[CmdOpenComms]);
    EXPECT_EQ(0, Fighters[0].Speed + Fighters[0].SetSpeed + ThrottleSetting);
    LandingFrame = 0;
    PlaceShip(PlayerSpaceX + 40, PlayerSpaceY);
    FlightCommands[CmdOpenComms] = true;
    OpenCommsScreen();
    EXPECT_EQ(0, LandingFrame);
}

TEST_F(Landing, TheShipIsHeldStillForTheCountdownAndLandsOnTheLastFrame) {
    Grant();
    LandingFrame = 200;
    for (int frame = 1; frame <= 199; frame++) {
        ClearScreen();
        RunLandingSequence();
        ASSERT_FALSE(EndSpaceLoop) << frame;
        Fighters[0].Speed = 3;  // whatever moves it, it is stopped again
    }
    EXPECT_EQ(1, LandingFrame);
    EXPECT_EQ(0, CurrentBase);
    RunLandingSequence();
    EXPECT_TRUE(EndSpaceLoop);
    EXPECT_EQ(4, CurrentBase);
    EXPECT_EQ(1, LandingFrame);
    EXPECT_EQ(0, Fighters[0].Speed);
    // The landing track once, kept against the flight's chooser; the view framed.
    EXPECT_EQ((std::vector<std::string>{"landing.ogg"}), HeardTracks);
    EXPECT_TRUE(MusicState[LandingMusicFlag]);
    EXPECT_EQ(196, ScreenBuffer[40][0].Glyph);
    EXPECT_EQ(179, ScreenBuffer[0][20].Glyph);
    EXPECT_EQ(15, ScreenBuffer[0][20].Colour);
}

TEST_F(Landing, BountyPeopleLeftFloatingSettleTheirMissionsOnLanding) {
    Grant();
    LandingFrame = 2;
    PlayerMissions[1].Kind = 58;
    PlayerMissions[2].Kind = 57;
    AddPilot(PlayerSpaceX + 30, PlayerSpaceY, 1, 1);
    AddPilot(PlayerSpaceX + 30, PlayerSpaceY + 1, 1, 2);
    RunLandingSequence();
    EXPECT_FALSE(PlayerMissions[1].Failed);  // not yet
    RunLandingSequence();
    EXPECT_TRUE(PlayerMissions[1].Failed);
    EXPECT_TRUE(PlayerMissions[2].Completed);
}

// The base gone out of reach by the last frame: the landing is called off and
// the flight goes on, the keys and the music free again.
TEST_F(Landing, ALandingWithNoBaseInReachIsAborted) {
    Grant();
    LandingFrame = 3;
    PlayerMissions[1].Kind = 58;
    AddPilot(PlayerSpaceX + 30, PlayerSpaceY, 1, 1);
    RunLandingSequence();
    PlaceShip(PlayerSpaceX + 100, PlayerSpaceY);
    RunLandingSequence();
    RunLandingSequence();
    EXPECT_EQ(0, LandingFrame);
    EXPECT_FALSE(EndSpaceLoop);
    EXPECT_EQ(0, CurrentBase);
    EXPECT_EQ("LANDING ABORTED", MessageText);
    EXPECT_FALSE(MusicState[LandingMusicFlag]);
    EXPECT_FALSE(PlayerMissions[1].Failed);  // the bounty still floats where he left it
}

TEST_F(Landing, AShipLostWhileLandingDiesInstead) {
    Grant();
    LandingFrame = 5;
    Fighters[0].Active = false;
    RunDeathSequence();
    RunLandingSequence();
    EXPECT_EQ(5, LandingFrame);
    EXPECT_EQ(2, DeathFrame);
    EXPECT_TRUE(MusicState[DeadMusicFlag]);
}

// --- death ---

TEST_F(Sequences, TheDeathSequenceRuns249FramesAndEndsTheGame) {
    RadarModel = 3;
    Fighters[0].Speed = 10;
    Fighters[0].Target = 4;
    RunDeathSequence();
    EXPECT_EQ(0, DeathFrame);  // the ship is still there
    Fighters[0].Active = false;
    int frames = 0;
    while (!EndSpaceLoop && frames < 400) {
        FlightCommands[CmdFireGuns] = FlightCommands[CmdOpenGameMenu] = true;
        RunDeathSequence();
        frames++;
        ASSERT_FALSE(FlightCommands[CmdFireGuns] || FlightCommands[CmdOpenGameMenu]) << frames;
        if (frames == 1) {
            EXPECT_EQ(2, DeathFrame);
            EXPECT_EQ(0, RadarModel);
            EXPECT_EQ(0, Fighters[0].Speed);
            EXPECT_TRUE(IsNoTarget(Fighters[0].Target));
            EXPECT_EQ(179, ScreenBuffer[0][20].Glyph);
        }
    }
    EXPECT_EQ(249, frames);
    EXPECT_EQ(250, DeathFrame);
    EXPECT_TRUE(GameOver);
    EXPECT_EQ((std::vector<std::string>{"dead.ogg"}), HeardTracks);
    EXPECT_TRUE(MusicState[DeadMusicFlag]);
}

TEST_F(Sequences, ACapitalShipDiesByItsOwnTable) {
    MakePlayerCapital();
    Fighters[0].Active = false;
    RunDeathSequence();
    EXPECT_EQ(0, DeathFrame);
    Capitals[0].Active = false;
    RunDeathSequence();
    EXPECT_EQ(2, DeathFrame);
}

}  // namespace
