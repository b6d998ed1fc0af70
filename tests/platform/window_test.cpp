// The real window: what PresentScreen puts on screen, read back pixel by pixel and
// decoded against the font map the game loaded.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/glyphs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "testenv.h"
#include "testwindow.h"

namespace {

struct Rgb {
    int R, G, B;
};

// The font map as the test reads it: RGBA texels straight from the PNG.
struct FontImage {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Surface{nullptr, SDL_FreeSurface};
    int Glyph = 0;

    explicit FontImage(int glyph) : Glyph(glyph) {
        SDL_Surface* loaded = IMG_Load(FontMapFileName(glyph).c_str());
        if (loaded) Surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    // Texel (i, j) of the font-map cell that holds code; transparent for a code with no cell.
    const uint8_t* Texel(int code, int i, int j) const {
        static const uint8_t none[4] = {0, 0, 0, 0};
        int position = -1;
        for (int p = 0; p < 256 && position < 0; p++)
            if (GlyphTable[p] == code) position = p;
        if (position < 0) return none;
        int x = (position % 16) * (Glyph + 2) + 2 + i, y = (position / 16) * (Glyph + 2) + 2 + j;
        return static_cast<const uint8_t*>(Surface->pixels) + y * Surface->pitch + x * 4;
    }
};

Rgb PaletteRgb(int c) { return {Palette[c].R, Palette[c].G, Palette[c].B}; }

// One tinted font texel blended over what lies beneath, as the blending does it.
Rgb Blend(Rgb under, const uint8_t* texel, Rgb tint) {
    double a = texel[3] / 255.0;
    auto mix = [&](int u, int t, int tex) { return static_cast<int>(a * t * tex / 255.0 + (1 - a) * u + 0.5); };
    return {mix(under.R, tint.R, texel[0]), mix(under.G, tint.G, texel[1]), mix(under.B, tint.B, texel[2])};
}

// What pixel (i, j) of a cell must show: the block in the background colour, then the glyph.
Rgb ExpectedCellPixel(const FontImage& font, uint8_t colour, uint8_t glyph, int i, int j) {
    Rgb p{0, 0, 0};
    if (colour >= 16) p = Blend(p, font.Texel(219, i, j), PaletteRgb(colour >> 4));
    return Blend(p, font.Texel(glyph, i, j), PaletteRgb(colour & 15));
}

struct Frame {
    std::vector<uint8_t> Pixels;
    int Width;
    Rgb At(int x, int y) const {
        const uint8_t* p = &Pixels[(static_cast<size_t>(y) * Width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

bool Near(Rgb a, Rgb b) { return std::abs(a.R - b.R) <= 2 && std::abs(a.G - b.G) <= 2 && std::abs(a.B - b.B) <= 2; }

// Counts the pixels of cell (x, y) that differ from what the expectation says.
template <typename Expect>
int WrongPixels(const Frame& frame, int x, int y, Expect expect) {
    int wrong = 0;
    int w = GlyphWidth;
    for (int j = 0; j < w; j++)
        for (int i = 0; i < w; i++) {
            Rgb seen = frame.At(x * w + ScreenOffsetX + i, y * w + ScreenOffsetY + j);
            if (!Near(seen, expect(i, j))) wrong++;
        }
    return wrong;
}

// Every glyph with every attribute somewhere, blocks of 219 and blanks among them.
void FillTestScreen() {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) {
            int index = y * ScreenColumns + x;
            int glyph = index % 256;
            ScreenBuffer[x][y] = {static_cast<uint8_t>(glyph), static_cast<uint8_t>((glyph * 97 + index / 256) % 256)};
        }
}

class PresentedScreen : public ::testing::TestWithParam<int> {
protected:
    TestFolder Folder;
    void TearDown() override {
        MovieRecording = false;
        SavedBannerFrames = 0;
        CloseTestWindow();
    }
};

TEST_P(PresentedScreen, ShowsEveryCellInItsGlyphAndColours) {
    int glyph = GetParam();
    int width = 80 * glyph, height = 50 * glyph;
    ASSERT_TRUE(OpenTestWindow(width, height)) << SDL_GetError();
    ASSERT_EQ(glyph, GlyphWidth);
    FontImage font(glyph);
    ASSERT_TRUE(font.Surface) << IMG_GetError();

    FillTestScreen();
    WriteTextOpaque(5, 3, 0x1F, "  ");  // blanks on blue
    PutCell(7, 3, 0x4E, 219);          // a full block over a red ground
    PutCell(8, 3, 0, 219);             // a black block on no ground
    SaveName = "abc";
    SavedBannerFrames = 1;
    MovieRecording = true;
    ScreenGrid before;
    std::memcpy(before, ScreenBuffer, sizeof before);
    DrawScreenFrame();  // PresentScreen without the swap, so that the frame can be read back
    Frame frame{ReadDrawnPixels(width, height), width};

    EXPECT_EQ(" Game saved: \"abc\" ", ScreenRowText(0, 30, 48));
    EXPECT_EQ(0, SavedBannerFrames);
    int wrongCells = 0;
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) {
            const ScreenBufferRecord& c = ScreenBuffer[x][y];
            int wrong = WrongPixels(frame, x, y, [&](int i, int j) { return ExpectedCellPixel(font, c.Colour, c.Glyph, i, j); });
            if (y == 1 && x >= 1 && x <= 3) continue;  // under the recording marker, checked below
            if (wrong && wrongCells++ < 5)
                ADD_FAILURE() << "cell " << x << "," << y << " glyph " << int(c.Glyph) << " colour " << int(c.Colour)
                              << ": " << wrong << " wrong pixels";
        }
    EXPECT_EQ(0, wrongCells);
    // "REC" in red over the cells, which keep their own picture beneath and in ScreenBuffer.
    const char* rec = "REC";
    for (int x = 1; x <= 3; x++) {
        const ScreenBufferRecord& c = ScreenBuffer[x][1];
        EXPECT_EQ(before[x][1].Glyph, c.Glyph);
        EXPECT_EQ(0, WrongPixels(frame, x, 1, [&](int i, int j) {
                      return Blend(ExpectedCellPixel(font, c.Colour, c.Glyph, i, j), font.Texel(rec[x - 1], i, j),
                                   PaletteRgb(4));
                  })) << "REC cell " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(CellSizes, PresentedScreen, ::testing::Values(8, 12, 16),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

class LetterboxedWindow : public ::testing::Test {
protected:
    TestFolder Folder;
    void TearDown() override { CloseTestWindow(); }
};

// 640 by 480 keeps 8-pixel cells and puts 40 black rows above and below the picture.
TEST_F(LetterboxedWindow, CentresThePictureBetweenBlackBars) {
    ASSERT_TRUE(OpenTestWindow(640, 480)) << SDL_GetError();
    ASSERT_EQ(40, ScreenOffsetY);
    FontImage font(8);
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {219, 0x2E};
    DrawScreenFrame();
    Frame frame{ReadDrawnPixels(640, 480), 640};
    for (int x = 0; x < 640; x += 7)
        for (int y : {0, 39, 440, 479}) ASSERT_TRUE(Near(frame.At(x, y), {0, 0, 0})) << x << "," << y;
    for (int x : {0, 79})
        for (int y : {0, 49})
            EXPECT_EQ(0, WrongPixels(frame, x, y, [&](int i, int j) { return ExpectedCellPixel(font, 0x2E, 219, i, j); }));
}

// The window manager resizes the window (SDL_SetWindowSize stands in for it): the
// cells, the font map and the black bars follow the new size, and the frame drawn
// next fills it from its top row to its bottom row.
TEST_F(LetterboxedWindow, AResizedWindowIsLaidOutAgainAndDrawnWhole) {
    ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
    // SDL's offscreen driver draws into a surface of the size the window opened with:
    // only a window system's window shows what a resize does to the picture.
    bool windowSystem = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0;
    struct Case {
        int Width, Height, Glyph, OffsetX, OffsetY;
    } cases[] = {
        {1280, 800, 16, 0, 0},
        {1280, 1000, 16, 0, 100},
        {960, 700, 12, 0, 50},
        {640, 400, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        SDL_SetWindowSize(MainWindow, c.Width, c.Height);
        for (int polls = 0; polls < 200 && (WindowWidth != c.Width || WindowHeight != c.Height); polls++) {
            SDL_Delay(5);
            PollInput();
        }
        ASSERT_EQ(c.Width, WindowWidth);
        ASSERT_EQ(c.Height, WindowHeight);
        ASSERT_EQ(c.Glyph, GlyphWidth);
        EXPECT_EQ(c.OffsetX, ScreenOffsetX);
        EXPECT_EQ(c.OffsetY, ScreenOffsetY);
        if (!windowSystem) continue;
        FontImage font(c.Glyph);
        ASSERT_TRUE(font.Surface) << IMG_GetError();
        for (auto& column : ScreenBuffer)
            for (auto& cell : column) cell = {219, 0x2E};
        DrawScreenFrame();
        Frame frame{ReadDrawnPixels(c.Width, c.Height), c.Width};
        for (int x : {0, 79})
            for (int y : {0, 49})
                EXPECT_EQ(0, WrongPixels(frame, x, y, [&](int i, int j) { return ExpectedCellPixel(font, 0x2E, 219, i, j); }))
                    << "cell " << x << "," << y;
        for (int x = 0; x < c.Width; x += 9)
            for (int y : {c.OffsetY - 1, c.Height - c.OffsetY})
                if (c.OffsetY > 0) {
                    ASSERT_TRUE(Near(frame.At(x, y), {0, 0, 0})) << x << "," << y;
                }
    }
}

// In SDL's offscreen window: a warp of the one pointer of a shared X server would
// move the mouse in the windows of the tests running beside this one.
TEST_F(LetterboxedWindow, PointerOverACellGivesThatCellBackThroughEventsAndWarps) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bool opened = OpenTestWindow(640, 480);
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(opened) << SDL_GetError();
    SetMouseBounds(0, 0, 79, 49);
    for (int i = 0; i < 3; i++) PollInput();  // the real pointer's own motion on opening
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(MainWindow);
    motion.motion.x = 12 * 8 + 4;
    motion.motion.y = 40 + 30 * 8 + 4;  // the pixel centre of cell (12, 30), below the top bar
    SDL_PushEvent(&motion);
    PollInput();
    ReadMouse();
    EXPECT_EQ(12, MouseX);
    EXPECT_EQ(30, MouseY);
    // Moving the system pointer to a cell gives the same cell back. The pointer is
    // read back at once: under a shared X server other test windows move the one
    // pointer too, so waiting for the window system's own motion would race them.
    WarpMouseToCell(70, 45);
    ReadMouse();
    EXPECT_EQ(70, MouseX);
    EXPECT_EQ(45, MouseY);
}

class VideoSwitch : public ::testing::Test {
protected:
    TestFolder Folder;
    void TearDown() override {
        Fullscreen = false;
        CloseTestWindow();
    }
};

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

TEST_F(VideoSwitch, AltEnterSwitchesToFullscreenAndBackWithoutRegisteringEnter) {
    ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
    ClearKeys();
    PushKey(SDL_KEYDOWN, SDLK_LALT);
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    PollInput();
    EXPECT_TRUE(Fullscreen);
    EXPECT_FALSE(KeyHeld[KeyEnter]);
    EXPECT_FALSE(KeyHeld[KeyLeftAlt]);  // the switch clears the keys
    int expectedGlyph = ChooseVideoLayout(DesktopWidth, DesktopHeight, true).GlyphSize;
    EXPECT_EQ(expectedGlyph, GlyphWidth);
    PushKey(SDL_KEYUP, SDLK_RETURN);
    PushKey(SDL_KEYUP, SDLK_LALT);
    PollInput();
    EXPECT_FALSE(KeyHeld[KeyEnter]);
    // F12 switches back to the window at its own size.
    PushKey(SDL_KEYDOWN, SDLK_F12);
    PollInput();
    EXPECT_FALSE(Fullscreen);
    EXPECT_EQ(8, GlyphWidth);
    int w = 0, h = 0;
    SDL_GetWindowSize(MainWindow, &w, &h);
    EXPECT_EQ(640, w);
    EXPECT_EQ(400, h);
    EXPECT_NE(0u, FontTexture);
}

}  // namespace
