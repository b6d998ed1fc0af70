// The shipped sample quest "Grathuun Hunt" played by a new pilot on Basin along
// its trigger chain: started from q, its opening picture shown until Space; the
// take-off from Basin starts the hunt; nav point 3 of Loye visited, where the
// raider Skarrash Vel waits; the raider destroyed by the player's guns leaves
// his tusk to the quest; back at Basin the landing ends the quest, and q lists
// it in the colour of a finished official quest.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "inputscript.h"
#include "onfoot/sceneplace.h"
#include "onfoot/sight.h"
#include "platform/folders.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questengine.h"
#include "quests/questlexer.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/hits.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/bases.h"
#include "world/missionrecords.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"

namespace fs = std::filesystem;

namespace {

using GhuntRoad = ShellScreenTest;

bool InFlight() { return !OnBase && GameRunning && SpaceViewActive && Fighters[0].Active; }

// The white frame a quest picture is shown in, its corners blank.
bool QuestPictureShows() {
    const ScreenBufferRecord &corner = ScreenBuffer[0][0], &top = ScreenBuffer[1][0], &side = ScreenBuffer[0][5];
    return corner.Glyph == ' ' && top.Glyph == 196 && top.Colour == 15 && side.Glyph == 179 && side.Colour == 15;
}

// The live fighter of the quest ship of that name; 0 none.
uint16_t LiveQuestFighter(const std::string& name) {
    for (uint16_t s = 1; s < FighterCount; s++)
        if (Fighters[s].Active && Fighters[s].ExplosionStage == 0 && Fighters[s].Name == name &&
            QuestShipOfTag(Fighters[s].MissionTag) != 0)
            return s;
    return 0;
}

// The ship is where a flight would have brought it: the view and the grid follow.
void FlyShipTo(int x, int y) {
    FighterRecord& p = Fighters[0];
    PlayerSpaceX = p.X = static_cast<uint16_t>(x);
    PlayerSpaceY = p.Y = static_cast<uint16_t>(y);
    MoveInProximityGrid(0, true, p.X, p.Y, p.GridX, p.GridY);
    p.Speed = p.SetSpeed = 0;
    CentreViewOnPlayer();
}

int QuestMissionNamed(const std::string& name) {
    for (int m = 1; m <= QuestMissionSlots; m++)
        if (UpperCaseText(QuestMissions[m].Name) == UpperCaseText(name)) return m;
    return 0;
}

}  // namespace

TEST_F(GhuntRoad, TheGrathuunHuntPlaysFromQToItsEnd) {
    bool started = false, pictured = false, hunting = false, visited = false, destroyed = false, tusk = false,
         homecoming = false, done = false, listedDone = false;
    uint16_t raider = 0;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        TapKey(SDLK_q, BaseLoopShows()),
        ClickAt(8, 16, ScreenShows(14, "Title")),
        TapKey(SDLK_SPACE, [&] { return started = ScreenShows(23, "will now be loaded.")(); }),
        {"the opening picture: Space", [&] { return pictured = QuestPictureShows(); },
         {KeyDownEvent(SDLK_SPACE), KeyUpEvent(SDLK_SPACE)}},
        {"the briefing at Basin: Left into the ship",
         [] { return BaseLoopShows()() && QuestRunning && QuestMissionNamed("Hunt for Skarrash") != 0; },
         {KeyDownEvent(SDLK_LEFT)}},
        {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
         {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        TakeTheControlsAboard(),
        {"launched from Basin: the raider waits at nav point 3 of Loye; fly there",
         [&] {
             if (!InFlight()) return false;
             int m = QuestMissionNamed("Hunt for Skarrash");
             raider = LiveQuestFighter("Skarrash Vel");
             if (m == 0 || !QuestMissions[m].ObjectiveDone[1] || raider == 0) return false;
             hunting = CurrentSystem == 2 && NavPointCount >= 3;
             const NavPointRecord& nav = NavPoints[3];
             FlyShipTo(nav.X + 3, nav.Y);
             return true;
         },
         {}},
        {"nav point 3 visited: the raider destroyed by the player's guns",
         [&] {
             int m = QuestMissionNamed("Hunt for Skarrash");
             if (m == 0 || !QuestMissions[m].ObjectiveDone[2]) return false;
             visited = true;
             for (int shot = 0; shot < 200 && ApplyHitToFighter(raider, 60000, 1, 0, true, true, true, true); shot++) {
             }
             destroyed = !Fighters[raider].Active || Fighters[raider].ExplosionStage != 0;
             return true;
         },
         {}},
        {"homecoming: the tusk the quest's, back beside Basin",
         [&] {
             if (!InFlight() || QuestMissionNamed("Collect the bounty") == 0) return false;
             homecoming = QuestMissionNamed("Hunt for Skarrash") == 0;
             tusk = QuestItems[1].Name == "Skarrash's Tusk";
             for (int b = 1; b <= BaseCount; b++)
                 if (Bases[b].BaseNumber == 4) FlyShipTo(Bases[b].X + 8, Bases[b].Y);
             return true;
         },
         {}},
    } + RequestLandingOverTheRadio(Both(AfterPolls(5), [] { return InFlight() && NearbyBase() != 0; })) + std::vector<ScriptStepRecord>{
        {"landed at Basin: the quest over", [&] { return done = BaseLoopShows()() && OnBase && !QuestRunning; }, {}},
        // The pointer off the list, which draws the entry under it white.
        MoveMouseTo(2, 45, BaseLoopShows()),
        TapKey(SDLK_q, BaseLoopShows()),
        {"Grathuun Hunt listed as done",
         [&] {
             if (!ScreenShows(16, "Grathuun Hunt")()) return false;
             listedDone = ScreenBuffer[8][16].Glyph == 'G' && ScreenBuffer[8][16].Colour == 5;
             return true;
         },
         {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
    } + QuitThroughGameMenu(BaseLoopShows()) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(started);
    EXPECT_TRUE(pictured);
    EXPECT_TRUE(hunting);
    EXPECT_TRUE(visited);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(tusk);
    EXPECT_TRUE(homecoming);
    EXPECT_TRUE(done);
    EXPECT_TRUE(listedDone);
    EXPECT_FALSE(QuestRunning);
}

namespace {

// A quest of the test's own, checked and compiled as the quest maker does: a
// moment after it starts, CREATECHARACTER calls its courier onto the base, out
// of the player's sight; walked into, she speaks her line and ends the quest.
const char* CourierQuest =
    "AUTHOR : Quorvane Sector\n"
    "TITLE : The Courier\n"
    "ACHIEVEMENT : Heard the courier out at Basin\n"
    "\n"
    "SCENE Call\n"
    "   ONLOAD\n"
    "      TIMER : 1 : START\n"
    "   /ONLOAD\n"
    "   CHARACTER\n"
    "      FIRSTNAME : Tamsin\n"
    "      LASTNAME : Hale\n"
    "      TEMPLATE : 1\n"
    "      MOVEMENT : NONE\n"
    "      COLOR : 14\n"
    "   /CHARACTER\n"
    "   CHARACTERDIALOGUE Tamsin Hale\n"
    "      STEP 1\n"
    "         CHARACTER : The relay is yours, pilot.\n"
    "         QUESTDONE\n"
    "      /STEP\n"
    "   /CHARACTERDIALOGUE\n"
    "   TRIGGER\n"
    "      EVENT : TIMER : 1 : > 1\n"
    "      RESULT : CREATECHARACTER : 1\n"
    "   /TRIGGER\n"
    "/SCENE\n";

bool CompileCourierQuest() {
    WriteWholeFile("quests/courier.txt", CourierQuest);
    CheckQuestSource(UserFolder + "quests/courier.txt");
    return QuestCheckPassed && CompileQuest(UserFolder + "quests/courier");
}

// The courier on the base map; 0 while she is not there.
uint8_t Courier() {
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].Present && Characters[i].FirstName == "Tamsin" && Characters[i].LastName == "Hale") return i;
    return 0;
}

}  // namespace

TEST_F(GhuntRoad, ACourierCalledInByTheQuestTalksWhenWalkedInto) {
    bool compiled = false, hidden = false, found = false, spoke = false;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        {"the courier's quest alone in quests/", [&] {
             if (!BaseLoopShows()()) return false;
             fs::remove("quests/ghunt.qst");
             compiled = CompileCourierQuest();
             return true;
         }, {}},
        TapKey(SDLK_q, BaseLoopShows()),
        ClickAt(8, 16, ScreenShows(14, "Title")),
        TapKey(SDLK_SPACE, ScreenShows(23, "will now be loaded.")),
        {"she is called in where he does not see her", [&] {
             if (!BaseLoopShows()() || Courier() == 0) return false;
             const CharacterRecord& c = Characters[Courier()];
             hidden = !IsCellVisible(c.X, c.Y) || SmokeAt(c.X, c.Y);
             return true;
         }, {}},
    } + WalkInto("the courier", [](int x, int y) { return Courier() != 0 && WalkingMap[x][y].Occupant == Courier(); },
                 21, "Talk to Tamsin Hale?", found) + std::vector<ScriptStepRecord>{
        TapKey(SDLK_RETURN, [&] { return spoke = ScreenHolds("The relay is yours, pilot.")(); }),
        {"the quest over", [] { return BaseLoopShows()() && !QuestRunning; }, {}},
    } + QuitThroughGameMenu(BaseLoopShows()) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(compiled);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(found);
    EXPECT_TRUE(spoke);
    EXPECT_FALSE(QuestRunning);
}
