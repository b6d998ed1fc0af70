// From the main menu into a game and back, as a player goes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "inputscript.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "onfoot/onfootworld.h"
#include "platform/runstate.h"
#include "testenv.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "space/spacescene.h"

namespace fs = std::filesystem;

namespace {

using MainMenuRoad = ShellScreenTest;

std::vector<ScriptStepRecord> Join(std::vector<std::vector<ScriptStepRecord>> parts) {
    std::vector<ScriptStepRecord> steps;
    for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

TEST_F(MainMenuRoad, NewGameIntoTheGameAndBackToTheMenu) {
    bool played = false;
    StartInputScript(Join({
        NewPilotAlBo(),
        {CloseWelcomePage()},
        QuitThroughGameMenu([&] {
            played = BaseLoopShows()() && PlayerFirstName == "al" && CurrentBase == 4;
            return played;
        }),
        {{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
    }));
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(played);
    EXPECT_FALSE(GameRunning);
    EXPECT_FALSE(AskBeforeQuit);
    EXPECT_FALSE(fs::exists(MarketFileName));
}

// The road of a new pilot. The welcome page; then base 4 around him beside his ship
// on strip 3: the landing field with its strips lit and the hall he stands in
// revealed, the rooms beyond their doors in the fog, the white frame around. Right
// held walks him east and the view follows him to its limit; Left held walks him
// back into his ship, which asks whether he enters it: No leaves him on the base,
// Yes takes off. The ship launches beside the base, turns toward it and flies
// there; near it c asks the base for a landing over the radio, the ship flies in
// onto a fighter strip, and the game menu ends the game.
TEST_F(MainMenuRoad, ANewPilotWalksTakesOffFliesLandsAndQuits) {
    bool welcomed = false, shown = false, followed = false, stayed = false, launched = false, landed = false;
    uint16_t launchX = 0, launchY = 0;
    auto cellIs = [](int column, int row, uint8_t glyph, uint8_t colour) {
        return ScreenBuffer[column][row].Glyph == glyph && ScreenBuffer[column][row].Colour == colour;
    };
    auto markerAt = [](int column, int row) {
        const ScreenBufferRecord& cell = ScreenBuffer[column][row];
        return cell.Glyph == 7 && (cell.Colour == 2 || cell.Colour == 10);  // it blinks
    };
    StartInputScript(Join({
        NewPilotAlBo(),
        {TapKey(SDLK_SPACE,
                [&] {
                    welcomed = WelcomePageShows()() && PlayerX == 81 && PlayerY == 76;
                    return welcomed;
                }),
         {"hold Right",
          [&] {
              shown = BaseLoopShows()() && PlayerX == 81 && PlayerY == 76 && ViewOriginX == 10 &&
                      ViewOriginY == 36 && markerAt(71, 40)  // the player
                      && cellIs(70, 40, '#', 2)              // his ship
                      && cellIs(65, 24, 250, 14)             // the ring of strip 1
                      && cellIs(64, 24, 250, 8)              // the landing field
                      && cellIs(1, 0, 196, 15)               // the frame
                      && cellIs(50, 9, 250, 8)               // the hall
                      && cellIs(40, 2, 48, 7);               // the guild beyond its doorway
              return shown;
          },
          {KeyDownEvent(SDLK_RIGHT)}},
         {"let Right go three cells east, the view at its limit",
          [&] {
              followed = PlayerX == 84 && PlayerY == 76 && ViewOriginX == 13 && ViewOriginY == 36 &&
                         markerAt(71, 40) && cellIs(67, 40, '#', 2);
              return followed;
          },
          {KeyUpEvent(SDLK_RIGHT)}},
         {"hold Left", AfterPolls(2), {KeyDownEvent(SDLK_LEFT)}},
         {"the ship asks: let Left go, No", ScreenShows(21, "Enter your ship?"),
          {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_DOWN), KeyUpEvent(SDLK_DOWN)}},
         TapKey(SDLK_RETURN, ScreenShows(27, "No")),
         {"still on the base: hold Left again",
          [&] {
              stayed = OnBase && GameRunning && !ScreenShows(21, "Enter your ship?")() && PlayerX == 81;
              return stayed;
          },
          {KeyDownEvent(SDLK_LEFT)}},
         {"asked again: Yes", ScreenShows(21, "Enter your ship?"),
          {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
         TakeTheControlsAboard(),
         {"launched: turn toward the base",
          [&] {
              if (OnBase || !GameRunning || !Fighters[0].Active) return false;
              launchX = PlayerSpaceX;
              launchY = PlayerSpaceY;
              // Launched beside the base, out of reach of a landing.
              launched = NearbyBase() == 0 && HeadingToBase4() != 0;
              return launched;
          },
          {KeyDownEvent(SDLK_RIGHT)}},
         {"heading for the base: throttle up", [] { return Fighters[0].Heading == HeadingToBase4(); },
          {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_UP)}},
         {"near the base: let go", [] { return NearbyBase() != 0; }, {KeyUpEvent(SDLK_UP)}}},
        RequestLandingOverTheRadio({}),
        {{"landed", [] { return OnBase; }, {}}},
        QuitThroughGameMenu([&] {
            // Flown in onto a fighter strip, he stands in his ship on the pilot's chair,
            // below the console he flew from, in the layout centred on the map.
            landed = BaseLoopShows()() && CurrentBase == 4 && PlayerOnFoot && OnThePilotsChair(36, 30) &&
                     markerAt(PlayerX - ViewOriginX, PlayerY - ViewOriginY) &&
                     (PlayerSpaceX != launchX || PlayerSpaceY != launchY);
            return landed;
        }),
        {{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
    }));
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(welcomed);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(followed);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(launched);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(GameRunning);
}

// A movie started with F6 on the new-game screen records the game and ends with it.
TEST_F(MainMenuRoad, AMovieRecordedThroughAGameEndsWithTheGame) {
    bool recordingInGame = false;
    StartInputScript(Join({
        {ClickAt(39, 23, ScreenShows(27, "L O A D   G A M E"))},
        {TapKey(SDLK_F6, ScreenShows(20, "YOUR FIRST NAME:"))},
        TypeLetters("al", [] { return MovieRecording; }),
        {TapKey(SDLK_RETURN, ScreenShows(20, "al"))},
        TypeLetters("bo", ScreenShows(25, "YOUR LAST NAME:")),
        {TapKey(SDLK_RETURN, ScreenShows(25, "bo")), TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:")),
         CloseWelcomePage()},
        QuitThroughGameMenu([&] {
            recordingInGame = MovieRecording;
            return BaseLoopShows()();
        }),
        {{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
    }));
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(recordingInGame);
    EXPECT_FALSE(MovieRecording);
    std::string movie = ReadWholeFile("movies/movie001.qvr");
    ASSERT_GT(movie.size(), 2u);
    EXPECT_EQ('d', movie[movie.rfind('\n', movie.size() - 2) + 1]);
    // Played back, the movie shows the questions and the game.
    FILE* f = std::fopen("movies/movie001.qvr", "rb");
    ASSERT_NE(nullptr, f);
    ClearScreen();
    MoviePlaybackRecord playback;
    bool genderShown = false, gameShown = false;
    while (DecodeMovieFrame(f, playback) >= 0) {
        genderShown = genderShown || ScreenShows(30, "YOUR GENDER:")();
        gameShown = gameShown || BaseLoopShows()();
    }
    std::fclose(f);
    EXPECT_TRUE(genderShown);
    EXPECT_TRUE(gameShown);
}

// RESUME of a save that is gone says so and leaves everything as it was.
TEST_F(MainMenuRoad, ResumeOfAMissingSaveIsRefusedAndChangesNothing) {
    ResumeSlot = 3;
    PlayerCredits = 777;
    FighterCount = 12;
    StartInputScript({
        ClickAt(39, 21, ScreenShows(29, "L O A D   G A M E")),
        TapKey(SDLK_a, ScreenShows(22, "Savegame\xDBnot\xDB" "found")),  // the box shows through the gaps
        {"the menu again", ScreenShows(29, "L O A D   G A M E"), {}},
    });
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_FALSE(GameRunning);
    EXPECT_DOUBLE_EQ(777, PlayerCredits);
    EXPECT_EQ(12, FighterCount);
    EXPECT_EQ(0, PendingLoadSlot);
}

}  // namespace
