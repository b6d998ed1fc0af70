// The kept picture: each frame draws only the cells that changed into a texture that
// persists, and what the window shows must be the very pixels of drawing every cell,
// at every cell size, letterboxed or scaled, after a resize and a fullscreen switch.
#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/framecache.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "platform/windowcopy.h"
#include "space/flightstate.h"
#include "space/spaceview.h"
#include "testenv.h"
#include "testwindow.h"

namespace {

std::mt19937 Rolls;

// A rectangle of the back buffer (lower left corner, y up) filled with one colour.
void FillBackRectangle(int x, int y, int width, int height, float red, float green, float blue) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    glDisable(GL_SCISSOR_TEST);
}

// The pixels of the window (top row first) that are of the given colour, as a rectangle
// top, left, width, height (all 0 when there are none) and their count.
struct ColourSpanRecord {
    int Left, Top, Width, Height, Count;
};
ColourSpanRecord SpanOf(const std::vector<uint8_t>& rgb, int width, uint8_t r, uint8_t g, uint8_t b) {
    int left = width, top = 1 << 20, right = -1, bottom = -1, count = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        if (rgb[i] != r || rgb[i + 1] != g || rgb[i + 2] != b) continue;
        int x = static_cast<int>(i / 3) % width, y = static_cast<int>(i / 3) / width;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        count++;
    }
    if (!count) return {0, 0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1, count};
}

// The window's back buffer, never swapped, keeps what was drawn into it from frame to
// frame, and the copy puts just the rectangle asked for into the window.
TEST(WindowCopy, TheBackBufferKeepsItsPictureAndTheCopyShowsJustTheRectangle) {
    TestFolder folder;
    ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
    if (!WindowCopyAvailable()) {
        CloseTestWindow();
        GTEST_SKIP() << "no X11 window with the copy";
    }
    FollowWindowBuffer();
    FillBackRectangle(0, 0, 640, 400, 1, 0, 0);
    CopyToWindow(0, 0, 640, 400);
    FillBackRectangle(100, 50, 40, 30, 0, 1, 0);  // drawn, not yet shown
    for (int frame = 0; frame < 5; frame++) {
        CopyToWindow(600, 350, 8, 8);  // a red corner again
        SDL_Delay(10);
        SDL_PumpEvents();
    }
    std::vector<uint8_t> window = ReadWindowPixels(640, 400);
    ASSERT_EQ(640u * 400 * 3, window.size());
    EXPECT_EQ(640 * 400, SpanOf(window, 640, 255, 0, 0).Count);
    // Frames later the square is still in the back buffer: the copy shows it, and only it.
    CopyToWindow(100, 50, 40, 30);
    window = ReadWindowPixels(640, 400);
    ColourSpanRecord green = SpanOf(window, 640, 0, 255, 0);
    EXPECT_EQ(100, green.Left);
    EXPECT_EQ(400 - 50 - 30, green.Top);
    EXPECT_EQ(40, green.Width);
    EXPECT_EQ(30, green.Height);
    EXPECT_EQ(40 * 30, green.Count);
    // A copy one row short leaves that row as it was.
    FillBackRectangle(300, 200, 10, 10, 0, 0, 1);
    CopyToWindow(300, 200, 10, 9);
    EXPECT_EQ(90, SpanOf(ReadWindowPixels(640, 400), 640, 0, 0, 255).Count);
    CloseTestWindow();
}

uint8_t Roll(int below) { return static_cast<uint8_t>(Rolls() % static_cast<unsigned>(below)); }

void FillRandomCells(int count) {
    for (int i = 0; i < count; i++) PutCell(Roll(ScreenColumns), Roll(ScreenRows), Roll(256), Roll(256));
}

void FillRandomScreen() {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {Roll(256), Roll(256)};
}

// A change at every cell: the next glyph, the ground taken away or given.
void ChangeEveryCell() {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {static_cast<uint8_t>(cell.Glyph + 1), static_cast<uint8_t>(cell.Colour ^ 0x35)};
}

// A flight view of scattered stars, a ship here and there, in a frame: `scroll` moves
// each of them that many columns left and rows up, as the view follows the player.
void DrawSpaceLikeView(int scroll) {
    static const uint8_t starColours[3] = {8, 7, 15};
    ClearScreen();
    DrawBox(0, 0, ScreenColumns - 1, ScreenRows - 2, 7);
    for (int i = 0; i < 150; i++) {
        int x = 1 + (i * 37 + 11 - scroll + 78 * 4) % 78, y = 1 + (i * 23 + 5 - scroll + 47 * 4) % 47;
        PutCell(x, y, starColours[i % 3], 250);
    }
    for (int i = 0; i < 40; i++) {
        int x = 1 + (i * 53 + 30 - scroll + 78 * 4) % 78, y = 1 + (i * 29 + 17 - scroll + 47 * 4) % 47;
        PutCell(x, y, static_cast<uint8_t>(9 + i % 6), static_cast<uint8_t>(i % 2 ? 'F' : 0x1E));
    }
    WriteTextOpaque(2, ScreenRows - 1, 0x1F, "SHIELDS 100  ARMOUR 150  SPEED " + std::to_string(scroll));
}

// The red flash of a hull hit and the white flash of a jump over the flight view, each
// a frame on: a ring of full blocks with shades inside, and full blocks over the view.
void DrawHullFlashOverTheFlightView() {
    DrawSpaceLikeView(2);
    DrawHitFlash();
}
void DrawJumpFlashOverTheFlightView() {
    DrawSpaceLikeView(2);
    DrawJumpFlash();
}

// Rows of cells, each row from `left` to `right`, all of one glyph and colour.
void FillRows(int top, int bottom, int left, int right, uint8_t glyph, uint8_t colour) {
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++) ScreenBuffer[x][y] = {glyph, colour};
}

// The screens of the sequence, in order; each is presented and compared.
struct ScreenStepRecord {
    const char* Name;
    std::function<void()> Draw;
};

std::vector<ScreenStepRecord> ScreenSequence() {
    return {
        {"a full random screen", FillRandomScreen},
        {"nothing changed", [] {}},
        {"a few cells", [] { FillRandomCells(37); }},
        {"the cursor on a cell", [] {
             SaveScreen();
             MouseX = 10;
             MouseY = 10;
             DrawMouseCursor(1);
         }},
        {"the cursor moved on", [] {
             RestoreScreen();
             MouseX = 11;
             MouseY = 11;
             DrawMouseCursor(2);
         }},
        {"the cursor at the corner", [] {
             RestoreScreen();
             MouseX = 0;
             MouseY = 0;
             DrawMouseCursor(1);
         }},
        {"recording starts", [] { MovieRecording = true; }},
        {"the cells under the marker change", [] { WriteTextOpaque(0, 1, 0x1E, "abcde"); }},
        {"recording stops", [] { MovieRecording = false; }},
        {"the save banner", [] {
             SaveName = "kept";
             SavedBannerFrames = 2;
         }},
        {"the banner's last frame", [] {}},
        {"half the screen changed", [] { FillRandomCells(2500); }},
        {"a change at every cell", ChangeEveryCell},
        {"a few cells after it", [] { FillRandomCells(12); }},
        {"a flight view", [] { DrawSpaceLikeView(0); }},
        {"the flight view scrolled", [] { DrawSpaceLikeView(1); }},
        {"the flight view scrolled again", [] { DrawSpaceLikeView(2); }},
        {"the flight view as it was", [] { DrawSpaceLikeView(2); }},
        {"a hull hit's flash", [] {
             HitFlashSeed = 4321;
             HitFlashFrames = 11;
             DrawHullFlashOverTheFlightView();
         }},
        {"the hull flash held", DrawHullFlashOverTheFlightView},
        {"the hull flash turns dark", [] {
             HitFlashFrames = 6;
             DrawHullFlashOverTheFlightView();
         }},
        {"the hull flash's last frame", [] {
             HitFlashFrames = 2;
             DrawHullFlashOverTheFlightView();
         }},
        {"the hull flash gone", DrawHullFlashOverTheFlightView},
        {"a jump's flash", [] {
             JumpFlashFrames = WhiteFlashFrames;
             DrawJumpFlashOverTheFlightView();
         }},
        {"the jump flash turns white", [] {
             JumpFlashFrames = 8;
             DrawJumpFlashOverTheFlightView();
         }},
        {"the jump flash fades", [] {
             JumpFlashFrames = 4;
             DrawJumpFlashOverTheFlightView();
         }},
        {"the jump flash gone", [] {
             JumpFlashFrames = 1;
             DrawJumpFlashOverTheFlightView();
         }},
        {"rows on one ground beside blocks of its colour", [] {
             FillRows(30, 31, 0, 79, 'A', 0x1E);
             FillRows(40, 40, 0, 39, 219, 0x04);
             FillRows(40, 40, 40, 79, ' ', 0x40);
         }},
        {"a cleared screen", ClearScreen},
        {"blocks on grounds", [] {
             for (auto& column : ScreenBuffer)
                 for (auto& cell : column) cell = {219, 0x4E};
         }},
    };
}

struct WindowCaseRecord {
    const char* Name;
    int Width, Height;
    const char* HiddenExtension;  // told to the driver to hide, or null
    bool InATexture;              // drawn through EGL, so that even an X11 window keeps the picture in a texture
};

// A window whose OpenGL context lacks the given extension (null: hides nothing); in a
// texture, its context is EGL's, which has no copy of rectangles into the window.
bool OpenWindowWithout(const char* extension, int width, int height, bool inATexture = true) {
    if (extension) setenv("MESA_EXTENSION_OVERRIDE", (std::string("-") + extension).c_str(), 1);
    if (inATexture) setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
    bool opened = OpenTestWindow(width, height);
    unsetenv("MESA_EXTENSION_OVERRIDE");
    unsetenv("SDL_VIDEO_X11_FORCE_EGL");
    // In the corner, where a window set fullscreen without a window manager stays whole
    // on the screen, to be read back.
    if (opened) SDL_SetWindowPosition(MainWindow, 0, 0);
    return opened && (!inATexture || !WindowCopyAvailable());
}

class KeptPicture : public ::testing::TestWithParam<WindowCaseRecord> {
protected:
    TestFolder Folder;
    void SetUp() override {
        Rolls.seed(69);
        ClearScreen();
    }
    void TearDown() override {
        MovieRecording = false;
        SavedBannerFrames = 0;
        HitFlashFrames = JumpFlashFrames = 0;
        Fullscreen = false;
        CloseTestWindow();
    }
    // Every screen of the sequence presented in turn, each compared with a full draw.
    void PresentSequence(const std::string& when) {
        for (const ScreenStepRecord& step : ScreenSequence()) {
            step.Draw();
            EXPECT_EQ("", CompareFrameWithFullDraw()) << when << ": " << step.Name;
            ShowFrame();
        }
    }
};

TEST_P(KeptPicture, ShowsWhatAFullDrawShowsThroughResizeAndFullscreen) {
    const WindowCaseRecord& c = GetParam();
    ASSERT_TRUE(OpenWindowWithout(c.HiddenExtension, c.Width, c.Height, c.InATexture)) << SDL_GetError();
    if (c.HiddenExtension) {
        ASSERT_FALSE(SDL_GL_ExtensionSupported(c.HiddenExtension));
    }
    PresentSequence(std::string(c.Name) + " window");
    // Resized as the options screen resizes it: another cell size, another letterbox.
    WindowWidth = static_cast<uint16_t>(c.Width == 640 ? 1280 : 640);
    WindowHeight = static_cast<uint16_t>(c.Width == 640 ? 720 : 400);
    SDL_SetWindowSize(MainWindow, WindowWidth, WindowHeight);
    ASSERT_TRUE(SetUpVideo(true));
    PresentSequence("resized");
    ToggleFullscreen();
    ASSERT_TRUE(Fullscreen);
    PresentSequence("fullscreen");
    ToggleFullscreen();
    PresentSequence("back in the window");
}

INSTANTIATE_TEST_SUITE_P(Windows, KeptPicture,
                         // Under X11 the first five keep the picture in the window's back buffer.
                         ::testing::Values(WindowCaseRecord{"8px", 640, 400, nullptr, false},
                                           WindowCaseRecord{"12px", 960, 600, nullptr, false},
                                           WindowCaseRecord{"16px", 1280, 800, nullptr, false},
                                           WindowCaseRecord{"8pxLetterboxed", 640, 480, nullptr, false},
                                           WindowCaseRecord{"12pxScaledAndLetterboxed", 1024, 768, nullptr, false},
                                           WindowCaseRecord{"12pxScaledInATexture", 1024, 768, nullptr, true},
                                           // Without the copy between framebuffers the picture is shown by a quad.
                                           WindowCaseRecord{"8pxLetterboxedShownByAQuad", 640, 480,
                                                            "GL_EXT_framebuffer_blit", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Where the picture is kept: in the window's back buffer (an X11 window whose context
// copies rectangles into it) or in a texture.
class KeptPictureCounts : public ::testing::TestWithParam<bool> {
protected:
    TestFolder Folder;
    bool InATexture = GetParam();
    uint32_t ShowingQuads = InATexture ? 1 : 0;  // the quad or copy that shows a texture
    void SetUp() override {
        Rolls.seed(70);
        ASSERT_TRUE(OpenWindowWithout(nullptr, 640, 400, InATexture)) << SDL_GetError();
        if (!InATexture && !WindowCopyAvailable()) GTEST_SKIP() << "no X11 window with the copy";
        FillRandomScreen();
    }
    void TearDown() override {
        MovieRecording = false;
        CloseTestWindow();
    }
    static PresentCountRecord Present() {
        PresentScreen();
        return LastPresentCount;
    }
};

INSTANTIATE_TEST_SUITE_P(Kept, KeptPictureCounts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InATexture" : "InTheBackBuffer"; });

// Nothing changed: no cell (and in a texture the showing quad). k cells changed: those
// k, each a wipe or its ground's block and its glyph; copied in a few rectangles where
// the back buffer keeps the picture.
TEST_P(KeptPictureCounts, AFrameSendsOnlyTheChangedCells) {
    // The first frame, all of it new, goes straight into the window; in a texture, the
    // next draws the kept picture whole.
    EXPECT_TRUE(Present().Whole);
    EXPECT_EQ(InATexture, Present().Whole);
    PresentCountRecord still = Present();
    EXPECT_FALSE(still.Whole);
    EXPECT_EQ(0, still.Cells);
    EXPECT_EQ(ShowingQuads, still.Quads);
    EXPECT_EQ(0, still.Copies);
    for (int k : {1, 2, 80, 500, 3000}) {
        for (int i = 0; i < k; i++) {
            ScreenBufferRecord& cell = ScreenBuffer[i % ScreenColumns][i / ScreenColumns];
            // A letter, never blank, that differs from the one there; on a ground every other cell.
            uint8_t glyph = static_cast<uint8_t>(cell.Glyph == 'A' ? 'B' : 'A');
            cell = {glyph, static_cast<uint8_t>(i % 2 ? 0x1F : 0x0E)};
        }
        PresentCountRecord counts = Present();
        EXPECT_FALSE(counts.Whole) << k;
        EXPECT_EQ(k, counts.Cells) << k;
        EXPECT_EQ(static_cast<uint32_t>(2 * k) + ShowingQuads, counts.Quads) << k;
        if (!InATexture) {
            EXPECT_LE(1, counts.Copies) << k;
        }
    }
    MovieRecording = true;
    EXPECT_EQ(3, Present().Cells);  // the marker's cells
    MovieRecording = false;
    PresentCountRecord marker = Present();
    EXPECT_EQ(3, marker.Cells);
    if (!InATexture) {
        EXPECT_EQ(1, marker.Copies);  // three cells side by side
    }
    // Most of the screen changed: drawn straight into the window; a texture, left
    // behind, is drawn whole in the next frame.
    ChangeEveryCell();
    PresentCountRecord straight = Present();
    EXPECT_TRUE(straight.Whole);
    EXPECT_EQ(ScreenColumns * ScreenRows, straight.Cells);
    PresentCountRecord caughtUp = Present();
    EXPECT_EQ(InATexture, caughtUp.Whole);
    EXPECT_EQ(InATexture ? straight.Quads + 1 : 0, caughtUp.Quads);
    EXPECT_EQ(ShowingQuads, Present().Quads);
}

// Neighbouring cells of a row that share a ground are one quad, and a full block's
// colour is its cell's ground: no wipe or block under it. A blank cell on the cleared
// colour sends nothing in a whole draw, and changed blanks are wiped a run at a time.
// A glyph sends its own quad on top. So a jump's flash over the view is a quad a row.
TEST_P(KeptPictureCounts, NeighboursSharingAGroundAreOneQuad) {
    struct {
        const char* Name;
        std::function<void()> Change;
        uint32_t Quads;  // those of a whole draw, or of the changed cells and the showing
        bool Whole;
    } cases[] = {
        {"three rows of full blocks", [] { FillRows(10, 12, 0, 79, 219, 0x0C); }, 3, false},
        {"three rows of blanks on the cleared colour", [] { FillRows(20, 22, 0, 79, ' ', 0x07); }, 3, false},
        {"two rows of letters on one ground", [] { FillRows(30, 31, 0, 79, 'A', 0x1E); }, 2 + 160, false},
        {"half a row of blocks beside half a row on the block's colour as a ground",
         [] {
             FillRows(40, 40, 0, 39, 219, 0x04);
             FillRows(40, 40, 40, 79, ' ', 0x40);
         },
         1, false},
        {"a cleared screen", ClearScreen, 0, true},
        {"a jump's flash over the view", [] { FillRows(1, 47, 1, 78, 219, 0x0F); }, 47, true},
        {"the flash gone", [] { FillRows(1, 47, 1, 78, ' ', 0x00); }, 0, true},
    };
    Present();
    Present();
    for (const auto& c : cases) {
        c.Change();
        PresentCountRecord counts = Present();
        EXPECT_EQ(c.Whole, counts.Whole) << c.Name;
        EXPECT_EQ(c.Quads + (c.Whole ? 0 : ShowingQuads), counts.Quads) << c.Name;
        if (InATexture && c.Whole) Present();  // the texture catches up
    }
}

// A scroll of the flight view changes a few hundred cells spread over the whole view:
// only those are drawn, and where the areas around them would cover the window more
// than once between them, the window is copied once, whole.
TEST_P(KeptPictureCounts, AScrollingFlightViewDrawsOnlyTheMovedCells) {
    DrawSpaceLikeView(0);
    Present();
    Present();
    for (int scroll = 1; scroll <= 3; scroll++) {
        DrawSpaceLikeView(scroll);
        EXPECT_EQ("", CompareFrameWithFullDraw()) << scroll;
        PresentCountRecord counts = LastPresentCount;
        EXPECT_FALSE(counts.Whole) << scroll;
        EXPECT_EQ(counts.Changed, counts.Cells) << scroll;
        EXPECT_LT(counts.Cells, 600) << scroll;
        if (!InATexture) {
            EXPECT_LE(1, counts.Copies) << scroll;
            EXPECT_GE(640u * 400, counts.CopiedPixels) << scroll;
        }
    }
}

// Whatever changes the picture besides the cells draws every cell in the next frame.
TEST_P(KeptPictureCounts, ACellSizeFontMapFullscreenOrContextChangeDrawsEveryCell) {
    struct {
        const char* Name;
        std::function<void()> Change;
        bool Presents;  // the change presents a frame itself
    } cases[] = {
        {"a forced redraw", ForceFullRedraw, false},
        {"the font map loaded again", [] { ASSERT_TRUE(SetUpVideo(true)); }, false},
        {"a new window size",
         [] {
             WindowWidth = 960;
             WindowHeight = 600;
             SDL_SetWindowSize(MainWindow, 960, 600);
             ASSERT_TRUE(SetUpVideo(true));
         },
         false},
        {"fullscreen", ToggleFullscreen, true},
        {"back to the window", ToggleFullscreen, true},
        {"a lost context",
         [] {
             SDL_GL_DeleteContext(GLContext);
             GLContext = SDL_GL_CreateContext(MainWindow);
             ASSERT_TRUE(GLContext) << SDL_GetError();
             FontTexture = 0;
             ASSERT_TRUE(SetUpVideo(false));
         },
         false},
    };
    Present();
    Present();
    for (const auto& c : cases) {
        ASSERT_FALSE(Present().Whole) << c.Name;
        c.Change();
        PresentCountRecord counts = c.Presents ? LastPresentCount : Present();
        EXPECT_TRUE(counts.Whole) << c.Name;
        EXPECT_EQ(ScreenColumns * ScreenRows, counts.Cells) << c.Name;
        FillRandomCells(20);
        EXPECT_EQ("", CompareFrameWithFullDraw()) << "after " << c.Name;
    }
}

// A ground and a full block are solid at every window size: where the picture is
// scaled, no line of the cleared colour runs through them between two cells.
TEST(KeptPictureScaled, GroundsAndFullBlocksAreSolid) {
    struct {
        const char* Name;
        ScreenBufferRecord Cell;
        uint8_t R, G, B;
    } screens[] = {{"red grounds", {' ', 0x40}, 170, 0, 0}, {"white full blocks", {219, 0x0F}, 255, 255, 255}};
    for (auto [width, height] : {std::pair{1280, 720}, {1366, 768}}) {
        TestFolder folder;
        ASSERT_TRUE(OpenWindowWithout(nullptr, width, height, false)) << SDL_GetError();
        for (const auto& s : screens) {
            for (auto& column : ScreenBuffer)
                for (auto& cell : column) cell = s.Cell;
            DrawEveryCell();
            ColourSpanRecord span = SpanOf(ReadDrawnPixels(width, height), width, s.R, s.G, s.B);
            EXPECT_EQ(span.Width * span.Height, span.Count) << s.Name << " at " << width << "x" << height;
            EXPECT_LT(width / 2, span.Width) << s.Name << " at " << width << "x" << height;
        }
        CloseTestWindow();
    }
}

// Each copy into the window is a round trip to the window system, which costs about
// as much as copying a third of a million pixels: changes share one rectangle unless
// the cells it would add cover more pixels than that, however many cells they are.
TEST(KeptPictureCopies, ChangesShareARectangleUnlessItWouldAddMorePixelsThanACopyCosts) {
    struct {
        const char* Name;
        int Width, Height;
        std::vector<std::pair<int, int>> Cells;
        int Copies;
        uint32_t MostPixels;  // copied, a pixel to spare on each side of an area
    } cases[] = {
        // 8 px cells: the whole window is less than a round trip, so it is copied once.
        {"opposite corners at 8 px", 640, 400, {{0, 0}, {79, 49}}, 1, 640u * 400},
        // 16 px cells: the rectangle between the corners is the whole window, four
        // round trips' worth of pixels; each corner is copied alone.
        {"opposite corners at 16 px", 1280, 800, {{0, 0}, {79, 49}}, 2, 2 * 18 * 18},
        // A ship and its shot forty cells apart on one row: one rectangle between them.
        {"one row at 16 px", 1280, 800, {{10, 20}, {50, 20}}, 1, (41 * 16 + 2) * (16 + 2)},
        {"one cell", 1280, 800, {{40, 25}}, 1, 18 * 18},
    };
    for (const auto& c : cases) {
        TestFolder folder;
        ASSERT_TRUE(OpenWindowWithout(nullptr, c.Width, c.Height, false)) << SDL_GetError();
        if (!WindowCopyAvailable()) {
            CloseTestWindow();
            GTEST_SKIP() << "no X11 window with the copy";
        }
        Rolls.seed(72);
        FillRandomScreen();
        PresentScreen();
        PresentScreen();
        for (auto [x, y] : c.Cells) ScreenBuffer[x][y].Glyph = ScreenBuffer[x][y].Glyph == 'A' ? 'B' : 'A';
        PresentScreen();
        PresentCountRecord counts = LastPresentCount;
        EXPECT_EQ("", CompareFrameWithFullDraw()) << c.Name;
        EXPECT_EQ(c.Copies, counts.Copies) << c.Name;
        EXPECT_GE(c.MostPixels, counts.CopiedPixels) << c.Name;
        CloseTestWindow();
    }
}

// Another window spoils the window and the window system says it is exposed again:
// the next frame, with nothing changed, copies the whole picture back into it.
TEST_P(KeptPictureCounts, AWindowExposedAgainIsShownWhole) {
    Present();
    Present();
    ASSERT_EQ(0, Present().Cells);
    if (!SpoilWindow()) GTEST_SKIP() << "not an X11 window";
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    PollInput();
    EXPECT_EQ("", CompareFrameWithFullDraw());
    EXPECT_EQ(0, LastPresentCount.Cells);
}

// Without framebuffer objects (the driver told to hide the extension) every frame draws
// every cell straight into the window, and the log says so once.
TEST(KeptPictureFallback, WithoutFramebufferObjectsEveryCellIsDrawnAndTheLogSaysItOnce) {
    TestFolder folder;
    WriteWholeFile("log.txt", "");
    ASSERT_TRUE(OpenWindowWithout("GL_EXT_framebuffer_object", 640, 400, true)) << SDL_GetError();
    ASSERT_FALSE(SDL_GL_ExtensionSupported("GL_EXT_framebuffer_object"));
    Rolls.seed(71);
    FillRandomScreen();
    for (int frame = 0; frame < 3; frame++) {
        if (frame == 2) FillRandomCells(5);
        DrawScreenFrame();
        EXPECT_TRUE(LastPresentCount.Whole) << frame;
        EXPECT_EQ(ScreenColumns * ScreenRows, LastPresentCount.Cells) << frame;
        ShowFrame();
    }
    EXPECT_EQ("", CompareFrameWithFullDraw());
    std::string log = ReadWholeFile("log.txt");
    std::string line = "Framebuffer objects unavailable: every cell is drawn each frame.\n";
    EXPECT_NE(std::string::npos, log.find(line)) << log;
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
    CloseTestWindow();
}

}  // namespace
