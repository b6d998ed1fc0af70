// A new pilot on base 4 buys a vest and clips at the store until one goes into
// his backpack, sells it and the vest back, then lets the autodoc scan him and
// treat a wound, jumps between the marks with Tab and reads the keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "inputscript.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "testenv.h"
#include "shell/mainmenu.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

using StoreRoad = ShellScreenTest;

std::function<bool()> StoreShows(const std::string& credits) { return ScreenShows(44, "CREDITS : " + credits); }
std::function<bool()> AutodocShows(const std::string& credits) { return ScreenShows(3, "CREDITS : " + credits); }

// He carries a knife in his right hand and nothing else.
void KnifeOnly() {
    for (uint8_t s = 1; s <= 8; s++) Characters[0].Equipment[s] = {};
    Characters[0].Equipment[RightHandSlot] = {Knife, 0};
    Backpack.clear();
    BackpackCount = 0;
}

// Two wounds from a fight: a bleeding cut on the left arm, a bruise on the head.
void Wounded() {
    CharacterRecord& p = Characters[0];
    p.Health = 100;
    p.LeftArm = 80;
    p.Bleeding = 1;
    PlayerWounds[1] = WoundRecord{true, '*', 10, 33, 22, 3};
    PlayerWounds[2] = WoundRecord{false, '*', 4, 39, 12, 1};
}

}  // namespace

TEST_F(StoreRoad, ANewPilotBuysAndSellsAtTheStoreAndIsTreatedAtTheAutodoc) {
    ConsoleWalk store{'J'}, autodoc{'H'};
    struct {
        std::string slots;
        size_t backpack = 0;
        double credits = 0;
    } afterBuying;
    uint8_t health = 0, bleeding = 9;
    bool helpShown = false;
    std::array<uint8_t, 2> wounds{9, 9};
    std::vector<ScriptStepRecord> clips;
    const char* const afterClip[] = {"2,475.00", "2,450.00", "2,425.00", "2,400.00", "2,375.00", "2,350.00"};
    std::string before = "2,500.00";
    for (const char* next : afterClip) {
        clips.push_back(ClickAt(50, 13, Both(StoreShows(before), ScreenShows(13, "C-47 Clip"))));
        before = next;
    }
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage(), WalkToConsole(store, KnifeOnly),
                                                       BumpTheConsole(store)} +
            AnswerYes(store) +
            std::vector<ScriptStepRecord>{
                ClickAt(50, 13, Both(StoreShows("3,500.00"), ScreenShows(13, "Aramid Vest"))),
                ClickAt(8, 33, StoreShows("2,500.00")),  // AMMUNITION
            } +
            clips +
            std::vector<ScriptStepRecord>{
                ClickAt(61, 7,
                        [&afterBuying] {  // SELL
                            if (!StoreShows("2,350.00")()) return false;
                            std::string slots;
                            for (uint8_t s = 1; s <= 8; s++) slots += std::to_string(Characters[0].Equipment[s].Item) + " ";
                            afterBuying = {slots, Backpack.size(), PlayerCredits};
                            return true;
                        }),
                ClickAt(50, 13, ScreenShows(13, "C-47 Clip")),  // the one in the backpack
                ClickAt(8, 33, StoreShows("2,362.00")),         // EQUIPPED
                ClickAt(50, 13, ScreenShows(13, "Aramid Vest")),
                TapKey(SDLK_ESCAPE, StoreShows("2,862.00")),
                WalkToConsole(autodoc, Wounded),
                BumpTheConsole(autodoc),
            } +
            AnswerYes(autodoc) +
            std::vector<ScriptStepRecord>{
                ClickAt(40, 26, ScreenShows(16, "PRESS 'SCAN' TO INITIATE FULL BODY SCAN")),
                MoveMouseTo(33, 22, AutodocShows("2,862.00")),
                ClickAt(33, 22, ScreenShows(6, "TREATMENT COST : 495")),
                TapKey(SDLK_TAB,
                       [&health, &bleeding] {
                           if (!AutodocShows("2,367.00")()) return false;
                           health = Characters[0].Health;
                           bleeding = Characters[0].Bleeding;
                           return true;
                       }),
                TapKey(SDLK_F10, Both(MouseOn(39, 12), ScreenShows(6, "TREATMENT COST : 264"))),
                TapKey(SDLK_ESCAPE,
                       [&helpShown] {
                           for (int y = 0; y < ScreenRows && !helpShown; y++)
                               helpShown = ScreenRowText(y).find("Select next wound") != std::string::npos;
                           return helpShown;
                       }),
                TapKey(SDLK_ESCAPE, AutodocShows("2,367.00")),
            } +
            // The wounds as the game holds them, read before its end leaves nothing of it.
            QuitThroughGameMenu([&wounds] {
                if (!BaseLoopShows()()) return false;
                wounds = {PlayerWounds[1].Severity, PlayerWounds[2].Severity};
                return true;
            }) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        4000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_EQ("0 1 151 151 151 151 151 101 ", afterBuying.slots);
    EXPECT_EQ(1u, afterBuying.backpack);
    EXPECT_EQ(2350, afterBuying.credits);
    EXPECT_EQ(110, health);
    EXPECT_EQ(0, bleeding);
    EXPECT_EQ(0, wounds[0]);
    EXPECT_EQ(4, wounds[1]);
    EXPECT_TRUE(helpShown);
}
