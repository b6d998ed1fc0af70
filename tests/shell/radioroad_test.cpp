// The radio in the running game, as a player uses it: a new pilot launches from
// Basin, flies back and asks over the radio for a landing; in a second flight he
// hails a merchant in view, hears its answer typed on row 49 and finds it in the
// log that F5 opens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "dialogue/comms.h"
#include "dialogue/dialoguebox.h"
#include "dialogue/messageline.h"
#include "inputscript.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "testenv.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/textlines.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

using RadioRoad = ShellScreenTest;

// From the base view: Left into the ship beside him, and Yes to boarding it.
std::vector<ScriptStepRecord> BoardAndLaunch(bool& launched) {
    return {{"hold Left into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
            {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            TakeTheControlsAboard(),
            {"launched",
             [&launched] {
                 launched = !OnBase && GameRunning && Fighters[0].Active;
                 return launched;
             },
             {}}};
}

void PushKeyTap(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key), up = KeyUpEvent(key);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

void ReleaseKey(SDL_Keycode key) {
    SDL_Event up = KeyUpEvent(key);
    SDL_PushEvent(&up);
}

TEST_F(RadioRoad, APilotFliesBackToBasinAndLandsOnHisRequest) {
    bool launched = false, outOfReach = false, landed = false;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + BoardAndLaunch(launched) +
                     std::vector<ScriptStepRecord>{
                         {"out of reach of a landing: turn toward Basin",
                          [&] {
                              outOfReach = NearbyBase() == 0 && HeadingToBase4() != 0;
                              return true;
                          },
                          {KeyDownEvent(SDLK_RIGHT)}},
                         {"heading for Basin: throttle up", [] { return Fighters[0].Heading == HeadingToBase4(); },
                          {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_UP)}},
                         {"within 15 cells: let go", [] { return NearbyBase() != 0; }, {KeyUpEvent(SDLK_UP)}}} +
                     RequestLandingOverTheRadio({}) +
                     QuitThroughGameMenu([&] {
                         landed = OnBase && CurrentBase == 4 && BaseLoopShows()();
                         return landed;
                     }) +
                     std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(launched);
    EXPECT_TRUE(outOfReach);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(GameRunning);
}

TEST_F(RadioRoad, AMerchantsAnswerTypesOnRow49AndShowsInTheLog) {
    bool launched = false, answered = false, logged = false;
    uint16_t merchant = NoShip;
    int chosenAt = 0, typedAt = 0;
    std::string speaker;
    auto downs = std::make_shared<int>(0);
    auto picked = std::make_shared<bool>(false);
    auto settled = std::make_shared<int>(0);
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + BoardAndLaunch(launched) +
        std::vector<ScriptStepRecord>{
            // A seeded flight from here on, a merchant a few cells off the player's ship.
            // c is held until the radio opens: the key counts once its latch is ready,
            // and the launch, which forgets the keys held, has ended some frames before.
            {"a merchant in view: c",
             [&, settled] {
                 if (++*settled < 20) return false;
                 SeedRandom(4242);
                 merchant = SpawnFighter(81, PlayerSpaceX + 8, PlayerSpaceY + 4, 0, 0, 0);
                 if (merchant == NoShip) return false;
                 // Built wherever a cell near the anchor was free: put it right off the nose.
                 Fighters[merchant].X = PlayerSpaceX + 8;
                 Fighters[merchant].Y = PlayerSpaceY + 4;
                 speaker = UpperCaseText(ShipDisplayName(true, merchant));
                 return true;
             },
             {KeyDownEvent(SDLK_c)}},
            {"picked from the contacts when they are listed, its remarks show: the first",
             [&, downs, picked] {
                 if (!ContactList.empty() && *downs == 0 && !*picked) ReleaseKey(SDLK_c);
                 if (DialogueLines[5] == "Never mind." && ScreenShows(20, DialogueLines[1])()) {
                     chosenAt = InputScriptPolls();
                     return true;
                 }
                 int index = -1;
                 for (size_t i = 0; i < ContactList.size(); i++)
                     if (!ContactList[i].IsCapital && ContactList[i].Slot == merchant) index = static_cast<int>(i);
                 if (index < 0 || ContactList.size() < 2 || ListLines[1] != ContactList[0].Name || *picked) return false;
                 SDL_Keycode key = SDLK_DOWN;
                 if (*downs == index) {
                     key = SDLK_RETURN;
                     *picked = true;
                 } else {
                     (*downs)++;
                 }
                 PushKeyTap(key);
                 return false;
             },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"its answer types on row 49: F5",
             [&] {
                 std::string head = " " + speaker + ": \"";
                 if (MessageSpeakerShip != merchant || MessageSpeakerIsCapital || ScreenRowText(49).rfind(head, 0) != 0)
                     return false;
                 typedAt = InputScriptPolls();
                 answered = true;
                 return true;
             },
             {KeyDownEvent(SDLK_F5), KeyUpEvent(SDLK_F5)}},
            {"the log shows it first: Escape",
             [&] {
                 logged = ScreenRowText(10, 3, 76).rfind(speaker + ": \"" + MessageText + "\"", 0) == 0 &&
                          ScreenRowText(24).find("EMPTY") == std::string::npos;
                 return logged;
             },
             {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}}} +
        QuitThroughGameMenu(AfterPolls(3)) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(launched);
    EXPECT_TRUE(answered);
    EXPECT_LE(typedAt - chosenAt, 250) << "frames from the remark to the answer";
    EXPECT_GE(typedAt - chosenAt, 48);
    EXPECT_TRUE(logged);
}

}  // namespace

