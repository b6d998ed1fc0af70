// Quest pictures: read through the scrambler, painted in their frame, and the screen put back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "inputscript.h"
#include "platform/celllines.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/questpicture.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

// The screen a picture sequence starts from: a letter in every cell.
void FillScreen(uint8_t glyph) {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) PutCell(x, y, static_cast<uint8_t>(x + y), glyph);
}

// Stores a picture as the quest loader does: plain text in the scene scratch file, scrambled into quests/.
void StorePicture(const std::string& name, const std::string& text) {
    WriteWholeFile(SceneScratchFile, text);
    ASSERT_EQ(0, ScramblePictureFile(name));
}

struct QuestPictureTest : ::testing::Test {
    TestFolder Folder{false};
    ScreenGrid Before;
    void SetUp() override {
        CreateUserFolders();
        ASSERT_TRUE(OpenTestWindow(640, 400, true, false));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearKeys();
        QuestPictureScreenSaved = false;
        SkipQuestPictures = false;
        FillScreen('.');
        std::memcpy(Before, ScreenBuffer, sizeof(ScreenGrid));
    }
    void TearDown() override {
        StopMovieRecording();
        CloseTestWindow();
    }
    bool ScreenIsBefore() const { return std::memcmp(Before, ScreenBuffer, sizeof(ScreenGrid)) == 0; }
    static void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
};

TEST_F(QuestPictureTest, PicturesPaintRowByRowInsideTheFrame) {
    struct {
        const char* Name;
        std::string Text;
        int Cells;  // cells painted with glyph '#'
    } cases[] = {
        {"one run fills one inner row", "x78c14#\n", 78},
        {"a run goes on into the next row", "x80c14#\n", 80},
        {"empty lines are skipped", "14#\n\n\n14#\n", 2},
        {"the whole area", "x3744c14#\n", 3744},
        {"cells past the area are ignored", "x3744c14#\n14#\n14#\n", 3744},
        {"a run longer than what is left ends the picture", "x3740c14#\nx5c14#\n14#\n", 3740},
        {"a run without c ends the picture", "14#\nx5\n14#\n", 1},
        {"a bad attribute ends the picture", "14#\n300#\n14#\n", 1},
        {"a line longer than any cell line ends the picture", "14#\nx00000002c14#\n14#\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FillScreen('.');
        WriteWholeFile("picture.txt", c.Text);
        ASSERT_TRUE(PaintQuestPicture("picture.txt"));
        int cells = 0;
        for (int x = 0; x < ScreenColumns; x++)
            for (int y = 0; y < ScreenRows; y++) {
                bool painted = ScreenBuffer[x][y].Glyph == '#';
                cells += painted;
                int index = (y - 1) * 78 + (x - 1);
                bool expected = x >= 1 && x <= 78 && y >= 1 && y <= 48 && index < c.Cells;
                ASSERT_EQ(expected, painted) << x << "," << y;
                if (painted) {
                    ASSERT_EQ(14, ScreenBuffer[x][y].Colour);
                }
            }
        EXPECT_EQ(c.Cells, cells);
    }
    EXPECT_FALSE(PaintQuestPicture("missing.txt"));
}

TEST_F(QuestPictureTest, APictureIsShownInItsFrameAndTheScreenComesBack) {
    // Every glyph (the line-breaking ones too) in one row, a run below it.
    std::string text;
    for (int g = 0; g < 78; g++) text += CellLineText(1, 31, static_cast<uint8_t>(g == 0 ? 10 : g == 1 ? 13 : g + 100)) + "\n";
    text += CellLineText(78, 4, 219) + "\n";
    StorePicture("nebula", text);

    // The movie recorder sees what the viewer holds on screen.
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    ShowQuestPicture("nebula", 3);
    EXPECT_TRUE(ScreenIsBefore());
    EXPECT_TRUE(QuestPictureScreenSaved);
    EXPECT_FALSE(SkipQuestPictures);
    EXPECT_FALSE(fs::exists(PictureScratchFile));
    std::string movie = MovieFileName;
    StopMovieRecording();

    ClearScreen();
    FILE* f = std::fopen(movie.c_str(), "rb");
    ASSERT_NE(nullptr, f);
    MoviePlaybackRecord playback;
    EXPECT_EQ(0, DecodeMovieFrame(f, playback));    // nothing before the picture
    EXPECT_EQ(300, DecodeMovieFrame(f, playback));  // three steps of 100 ms
    std::fclose(f);
    for (int x = 1; x <= 78; x++) {
        uint8_t g = static_cast<uint8_t>(x == 1 ? 10 : x == 2 ? 13 : x - 1 + 100);
        EXPECT_EQ(g, ScreenBuffer[x][1].Glyph) << x;
        EXPECT_EQ(31, ScreenBuffer[x][1].Colour);
        EXPECT_EQ(219, ScreenBuffer[x][2].Glyph);
    }
    EXPECT_EQ('.', ScreenBuffer[1][3].Glyph);  // the rest of the area keeps the screen
    for (int x = 1; x <= 78; x++) {
        EXPECT_EQ(196, ScreenBuffer[x][0].Glyph);
        EXPECT_EQ(196, ScreenBuffer[x][49].Glyph);
        EXPECT_EQ(15, ScreenBuffer[x][49].Colour);
    }
    for (int y = 1; y <= 48; y++) {
        EXPECT_EQ(179, ScreenBuffer[0][y].Glyph);
        EXPECT_EQ(179, ScreenBuffer[79][y].Glyph);
    }
    for (auto [x, y] : {std::pair{0, 0}, {79, 0}, {0, 49}, {79, 49}}) {
        EXPECT_EQ(32, ScreenBuffer[x][y].Glyph);
        EXPECT_EQ(15, ScreenBuffer[x][y].Colour);
    }
}

TEST_F(QuestPictureTest, ASkipEndsThePictureAndTheSequenceReturnsToItsFirstScreen) {
    StorePicture("first", "x3744c1A\n");
    StorePicture("second", "x3744c2B\n");
    PushKey(SDLK_SPACE);
    ShowQuestPicture("first", 50000);  // the skip ends it at the first step
    EXPECT_TRUE(SkipQuestPictures);
    EXPECT_TRUE(ScreenIsBefore());
    // The next picture of the same sequence returns to the first screen, not to the first picture.
    FillScreen('?');
    ShowQuestPicture("second", 0);
    EXPECT_TRUE(ScreenIsBefore());
}

// An error box row as it reads: its text with the box's blocks in the gaps.
std::function<bool()> ErrorBoxShows(int row, std::string text) {
    std::replace(text.begin(), text.end(), ' ', '\xDB');
    return ScreenShows(row, text);
}

TEST_F(QuestPictureTest, AMissingPictureShowsTheErrorAndPutsTheScreenBack) {
    StartInputScript({TapKey(SDLK_SPACE, Both(ErrorBoxShows(20, "Error: quests/nowhere.pic"),
                                              ErrorBoxShows(22, "File not found")))});
    ShowQuestPicture("nowhere", 20);
    EXPECT_TRUE(InputScriptFinished());
    StopInputScript();
    EXPECT_TRUE(ScreenIsBefore());
    EXPECT_FALSE(SkipQuestPictures);
    EXPECT_FALSE(fs::exists(PictureScratchFile));  // not even empty
}

// The picture exists where the name reaches, so only the refusal keeps it off
// the screen: had it been shown, no error box would wait for the key.
TEST_F(QuestPictureTest, ANameReachingOutsideTheQuestFolderIsRefused) {
    StorePicture("secret", "x3744c1A\n");
    fs::rename("quests/secret.pic", "secret.pic");
    for (const char* name : {"../secret", "sub/../../secret"}) {
        SCOPED_TRACE(name);
        StartInputScript({TapKey(SDLK_SPACE, Both(ErrorBoxShows(20, std::string("Error: quests/") + name + ".pic"),
                                                  ErrorBoxShows(22, "File access denied")))});
        ShowQuestPicture(name, 0);
        EXPECT_TRUE(InputScriptFinished());
        StopInputScript();
        EXPECT_TRUE(ScreenIsBefore());
        EXPECT_FALSE(fs::exists(PictureScratchFile));
    }
}

}  // namespace
