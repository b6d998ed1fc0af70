// Recording the main menu with F6 and playing the movie back from MOVIE PLAYER.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "inputscript.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "platform/folders.h"
#include "shell/mainmenu.h"
#include "testenv.h"

namespace {

using MovieMenuTest = ShellScreenTest;

TEST_F(MovieMenuTest, F6RecordsTheMenuAndTheMoviePlayerPlaysItBack) {
    const std::string version = "v" + VersionText;
    StartInputScript({
        TapKey(SDLK_F6, ScreenShows(31, "M O V I E")),
        TapKey(SDLK_F6, Both([] { return MovieRecording; }, AfterPolls(3))),
        ClickAt(35, 31, [] { return !MovieRecording; }),
        ClickAt(36, 21, ScreenShows(14, "Click on any movie")),  // movie001, the only one
        TapKey(SDLK_ESCAPE, ScreenShows(14, version)),  // the recorded menu is playing
        TapKey(SDLK_ESCAPE, ScreenShows(14, "Click on any movie")),
    });
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_FALSE(MovieRecording);

    // The movie holds the menu as it was drawn, and ends with a time line.
    FILE* f = std::fopen("movies/movie001.qvr", "rb");
    ASSERT_NE(nullptr, f);
    ClearScreen();
    MoviePlaybackRecord playback;
    EXPECT_EQ(0, DecodeMovieFrame(f, playback));
    int frames = 0;
    for (int32_t time; (time = DecodeMovieFrame(f, playback)) >= 0;) {
        EXPECT_LE(time, 65534);
        frames++;
    }
    std::fclose(f);
    EXPECT_GE(frames, 1);
    EXPECT_NE(std::string::npos, ScreenRowText(31).find("M O V I E   P L A Y E R"));
    EXPECT_NE(std::string::npos, ScreenRowText(14).find(version));
    std::string text = ReadWholeFile("movies/movie001.qvr");
    EXPECT_EQ('d', text[text.rfind('\n', text.size() - 2) + 1]);
}

}  // namespace
