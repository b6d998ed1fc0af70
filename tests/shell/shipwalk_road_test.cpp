// A new pilot on Basin walks into his ship through its airlock, out again beside
// its pad and in once more, takes the controls at the pilot's console, flies off
// and asks the base for a landing: landed, he stands in his ship on the pilot's chair.
// He takes off again and leaves the controls from the game menu: he walks his
// decks among the stars.
#include <gtest/gtest.h>

#include "inputscript.h"
#include "onfoot/onfootworld.h"
#include "onfoot/takeoff.h"
#include "platform/runstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/spacescene.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

using ShipWalkRoad = ShellScreenTest;

// The new pilot's ship, type 1, stands centred on the map: its layout cell (c, r)
// is map cell (36 + c, 30 + r).
constexpr int X0 = 36, Y0 = 30;

TEST_F(ShipWalkRoad, InOutInTakeOffLandOnThePilotsChairAndWalkInFlight) {
    bool inside = false, outside = false, insideAgain = false, launched = false, onChair = false, amongStars = false;
    uint8_t padX = 0, padY = 0;
    StartInputScript(
        NewPilotAlBo() +
        std::vector<ScriptStepRecord>{
            CloseWelcomePage(),
            {"hold Left into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
            {"Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"inside by the right airlock: hold Right into it",
             [&] {
                 if (!PlayerOnFoot || !BaseLoopShows()()) return false;
                 padX = LandingStrips[PlayerLandingStrip].X;
                 padY = LandingStrips[PlayerLandingStrip].Y;
                 inside = PlayerX == X0 + 10 && PlayerY == Y0 + 12 && WalkingMap[X0 + 11][Y0 + 12].Colour == 15;
                 return true;
             },
             {KeyDownEvent(SDLK_RIGHT)}},
            {"Yes, out", ScreenShows(21, "Leave your ship?"),
             {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"beside the pad: hold Left into the ship again",
             [&] {
                 if (PlayerOnFoot || !BaseLoopShows()()) return false;
                 outside = OnBase && SteppedOffShip && PlayerX == padX + 1 && PlayerY == padY &&
                           WalkingMap[padX][padY].Kind == 'Z';
                 return true;
             },
             {KeyDownEvent(SDLK_LEFT)}},
            {"Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"inside again",
             [&] {
                 if (!PlayerOnFoot || !BaseLoopShows()()) return false;
                 insideAgain = PlayerX == X0 + 10 && PlayerY == Y0 + 12;
                 return true;
             },
             {}},
            TakeTheControlsAboard(),
            {"launched: turn toward the base",
             [&] {
                 if (OnBase || !GameRunning || !Fighters[0].Active) return false;
                 launched = !PlayerOnFoot;
                 return HeadingToBase4() != 0;
             },
             {KeyDownEvent(SDLK_RIGHT)}},
            {"heading for the base: throttle up", [] { return Fighters[0].Heading == HeadingToBase4(); },
             {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_UP)}},
            {"near the base: let go", [] { return NearbyBase() != 0; }, {KeyUpEvent(SDLK_UP)}}} +
        RequestLandingOverTheRadio({}) +
        std::vector<ScriptStepRecord>{
            {"landed: on the pilot's chair",
             [&] {
                 if (!OnBase || !PlayerOnFoot || !BaseLoopShows()()) return false;
                 onChair = CurrentBase == 4 && OnThePilotsChair(X0, Y0) && ViewOriginX == 5 && ViewOriginY == 18;
                 return true;
             },
             {}},
            TakeTheControlsAboard(),
            {"flying again: Esc", [] { return !OnBase && GameRunning && Fighters[0].Active && !PlayerOnFoot; },
             {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
            {"Leave Ship Controls, chosen first", ScreenShows(28, "Leave Ship Controls"),
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}} +
        QuitThroughGameMenu([&] {
            if (OnBase || !PlayerOnFoot || !GameRunning) return false;
            amongStars = Fighters[0].Active;
            return true;
        }) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(inside);
    EXPECT_TRUE(outside);
    EXPECT_TRUE(insideAgain);
    EXPECT_TRUE(launched);
    EXPECT_TRUE(onChair);
    EXPECT_TRUE(amongStars);
    EXPECT_FALSE(GameRunning);
}

}  // namespace
