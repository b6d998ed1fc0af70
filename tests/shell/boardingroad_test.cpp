// Ships bought and boarded in play: a new pilot with credits to spare buys a
// Stradent in base 4's shipyard and walks into it on his pad; in flight he
// stops beside a disabled fighter, docks, walks through the tube to its pilot
// and back to his controls; and he docks with the casino ship and is asked to
// play roulette.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "inputscript.h"
#include "onfoot/onfootworld.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

using BoardingRoad = ShellScreenTest;

constexpr int HeRow = 3, PlayerRow = 38;

// The dealer's talk page by page (Enter once a full page has stood still a
// while); ready at the Accept/Reject question.
ScriptStepRecord ListenToTheEnd() {
    struct Pages {
        std::string Shown;
        int Polls = 0;
    };
    auto pages = std::make_shared<Pages>();
    return {"the talk, page by page; the question: Up",
            [pages] {
                if (PromptShown()) return true;
                std::string shown = ScreenRowText(HeRow) + ScreenRowText(HeRow + 8);
                pages->Polls = shown == pages->Shown ? pages->Polls + 1 : 0;
                pages->Shown = shown;
                if (pages->Polls == 40) {
                    SDL_Event down = KeyDownEvent(SDLK_RETURN), up = KeyUpEvent(SDLK_RETURN);
                    SDL_PushEvent(&down);
                    SDL_PushEvent(&up);
                }
                return false;
            },
            {KeyDownEvent(SDLK_UP), KeyUpEvent(SDLK_UP)}};
}

// Enter once the box holds the text and has stood still a while: a key pressed
// while the words are still typed only hurries them.
ScriptStepRecord EnterWhenSaid(int row, const std::string& text) {
    struct Watch {
        std::string Shown;
        int Polls = 0;
    };
    auto watch = std::make_shared<Watch>();
    return TapKey(SDLK_RETURN, [row, text, watch] {
        std::string shown = ScreenRowText(row) + ScreenRowText(row + 2) + ScreenRowText(row + 4);
        watch->Polls = shown == watch->Shown ? watch->Polls + 1 : 0;
        watch->Shown = shown;
        return watch->Polls >= 20 && BoxHolds(row, text)();
    });
}

bool IsStradentOnDisplay(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return cell.Glyph == 'X' && cell.Colour == 2 && cell.Kind != 'Z';
}

bool IsOwnShipOnPad(int x, int y) { return WalkingMap[x][y].Kind == 'Z' && WalkingMap[x][y].Colour == 2; }

// In flight, his ship stopped with the ship beside it as his target: the next
// frames ask "Dock with target?".
void StopBeside(uint16_t slot, bool isFighter) {
    Fighters[0].Speed = Fighters[0].SetSpeed = 0;
    ThrottleSetting = 0;
    Fighters[0].Target = slot;
    Fighters[0].TargetIsFighter = isFighter;
    DockPromptDelay = 0;
}

bool Flying() { return !OnBase && GameRunning && Fighters[0].Active && !PlayerOnFoot; }

// From the base to the stars: into his ship on the pad, to the controls, launched.
std::vector<ScriptStepRecord> Launch(bool& entered) {
    return std::vector<ScriptStepRecord>{CloseWelcomePage()} +
           WalkInto("his ship", IsOwnShipOnPad, 21, "Enter your ship?", entered) +
           std::vector<ScriptStepRecord>{TakeTheControlsAboard()};
}

}  // namespace

TEST_F(BoardingRoad, ANewPilotBuysAStradentAndWalksIntoItOnHisPad) {
    ResumeSlot = 0;
    DialogueSpeed = 9;
    bool display = false, pad = false, bought = false, aboard = false;
    StartInputScript(
        NewPilotAlBo() +
        std::vector<ScriptStepRecord>{CloseWelcomePage(), {"credits to spare", [] {
                                                               if (!BaseLoopShows()()) return false;
                                                               PlayerCredits = 400000;
                                                               return true;
                                                           },
                                                           {}}} +
        WalkInto("the Stradent on display", IsStradentOnDisplay, 21, "Enquire about new ship?", display) +
        std::vector<ScriptStepRecord>{ListenToTheEnd(), TapKey(SDLK_RETURN, AcceptChosen),
                                      EnterWhenSaid(PlayerRow, "Sounds great!"),
                                      EnterWhenSaid(HeRow, "Thanks for your business"),
                                      {"the new ship on his pad", [&] {
                                           if (!BaseLoopShows()()) return false;
                                           bought = PlayerShipType == 4 &&
                                                    LandingStrips[PlayerLandingStrip].ParkedClass == 4;
                                           return true;
                                       },
                                       {}}} +
        WalkInto("his new ship", IsOwnShipOnPad, 21, "Enter your ship?", pad) +
        QuitThroughGameMenu([&] {
            if (!PlayerOnFoot || !BaseLoopShows()()) return false;
            SetShipInteriorGeometry(4, false);
            aboard = WalkingMap[PlayerX][PlayerY].Walkable && PlayerShipType == 4;
            return true;
        }) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(display);
    EXPECT_TRUE(bought);
    EXPECT_TRUE(pad);
    EXPECT_TRUE(aboard);
}

TEST_F(BoardingRoad, DocksWithADisabledFighterWalksToItsPilotAndBackToTheControls) {
    ResumeSlot = 0;
    bool entered = false, docked = false, pilot = false, seat = false, back = false;
    uint16_t craft = 0;
    StartInputScript(
        NewPilotAlBo() + Launch(entered) +
        std::vector<ScriptStepRecord>{
            {"launched: a disabled fighter beside him",
             [&] {
                 if (!Flying()) return false;
                 craft = AddFighter(static_cast<uint16_t>(PlayerSpaceX + 1), PlayerSpaceY);
                 FighterRecord& f = Fighters[craft];
                 f.Disabled = true;
                 f.Glyph = 'V';
                 f.Faction = 4;
                 f.Name = "Tarn Hollow";
                 StopBeside(craft, true);
                 return true;
             },
             {}},
            {"Yes", ScreenShows(21, "Dock with target?"), {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"aboard, the tube standing",
             [&] {
                 if (!PlayerOnFoot || !BaseLoopShows()()) return false;
                 docked = DockedBesideShip == craft && WalkedShip == craft && WalkingMap[40][42].Kind == 'Z';
                 return true;
             },
             {}}} +
        WalkInto("its pilot", [&](int x, int y) {
            const CharacterRecord* c = OccupantAt(x, y);
            return c && c != &Characters[0] && c->ShipIndex == craft && x < 44;
        }, 21, "Talk to ", pilot, SDLK_ESCAPE) +
        WalkInto("his pilot console", [](int x, int y) {
            return x > 43 && WalkingMap[x][y].Glyph == 22 && WalkingMap[x][y].Kind == 'B';
        }, 21, "Use ship controls?", seat) +
        QuitThroughGameMenu([&] {
            if (!Flying()) return false;
            back = DockedBesideShip == 0;
            return true;
        }) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(entered);
    EXPECT_TRUE(docked);
    EXPECT_TRUE(pilot);
    EXPECT_TRUE(seat);
    EXPECT_TRUE(back);
}

// The casino ship keeps to system 24; the test puts it beside the player where he flies.
TEST_F(BoardingRoad, DocksWithTheCasinoShipAndIsAskedToPlayRoulette) {
    ResumeSlot = 0;
    bool entered = false, aboard = false, table = false;
    StartInputScript(
        NewPilotAlBo() + Launch(entered) +
        std::vector<ScriptStepRecord>{
            {"launched: the Lucky Lady beside him",
             [&] {
                 if (!Flying()) return false;
                 CurrentSystem = CasinoSystem;
                 CasinoShipAfloat = true;
                 if (CapitalCount < 1) CapitalCount = 1;
                 uint16_t s = AddCapital(static_cast<uint16_t>(PlayerSpaceX + 2), PlayerSpaceY);
                 if (s != 1) {
                     Capitals[1] = Capitals[s];
                     Capitals[s].Active = false;
                 }
                 CapitalRecord& c = Capitals[1];
                 c.ShipClass = 202;
                 c.Faction = 9;
                 c.Attitude = 30;
                 c.Disabled = true;
                 c.Name = CasinoShipName;
                 StopBeside(1, false);
                 return true;
             },
             {}},
            {"Yes", ScreenShows(21, "Dock with target?"), {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"aboard the casino",
             [&] {
                 if (!PlayerOnFoot || !BaseLoopShows()()) return false;
                 int people = 0;
                 for (uint8_t i = 1; i < CharacterCount; i++) people += Characters[i].Present && Characters[i].ShipIndex == 1;
                 aboard = WalkedShip == 1 && people == 53;
                 return true;
             },
             {}}} +
        WalkInto("a roulette table", [](int x, int y) {
            return y == 39 && WalkingMap[x][y].Glyph == 'O' && WalkingMap[x][y].Colour == 2;
        }, 21, "Play roulette?", table, SDLK_ESCAPE) +
        QuitThroughGameMenu([] { return PlayerOnFoot && BaseLoopShows()(); }) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(entered);
    EXPECT_TRUE(aboard);
    EXPECT_TRUE(table);
}
