#include "testwindow.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/framecache.h"
#include "platform/glyphs.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "platform/windowcopy.h"
#include "inputscript.h"
#include "testenv.h"

bool OpenTestWindow(int width, int height, bool keepAspect, bool setUpVideo) {
    UseOffscreenVideoWithoutDisplay();
    ChooseRendererThreads();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    MainWindow = SDL_CreateWindow("Quorvane Sector test", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_OPENGL);
    if (!MainWindow) return false;
    KeepWindowApart();
    GLContext = SDL_GL_CreateContext(MainWindow);
    if (!GLContext) return false;
    SDL_GL_SetSwapInterval(0);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        DesktopWidth = static_cast<uint16_t>(mode.w);
        DesktopHeight = static_cast<uint16_t>(mode.h);
    }
    Fullscreen = false;
    KeepAspect = keepAspect;
    WindowWidth = static_cast<uint16_t>(width);
    WindowHeight = static_cast<uint16_t>(height);
    return !setUpVideo || SetUpVideo(false);
}

void CloseTestWindow() {
    if (GLContext) ReleaseKeptPicture();
    if (FontTexture) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &FontTexture);
        FontTexture = 0;
    }
    if (GLContext) SDL_GL_DeleteContext(GLContext);
    if (MainWindow) SDL_DestroyWindow(MainWindow);
    GLContext = nullptr;
    MainWindow = nullptr;
    SDL_Quit();
}

std::vector<uint8_t> ReadDrawnPixels(int width, int height) {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; y++)
        std::copy_n(bottomUp.begin() + static_cast<long>(y * row), row,
                    topDown.begin() + static_cast<long>((height - 1 - y) * row));
    return topDown;
}

void PutPointerInTheCorner() {
    // The game keeps the pointer where its last event put it, which may be where an
    // earlier test left it: an event of no window puts it in the top left corner.
    // The window system's own motion, which another test's window may be sending
    // under a shared X server, is dropped before the poll.
    TakeMouseOnlyFromScript();
    SDL_Event corner{};
    corner.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&corner);
    PollInput();
}

void SettleTestWindow() {
    TakeMouseOnlyFromScript();
    SDL_WarpMouseGlobal(0, 0);
    PutPointerInTheCorner();
    for (int i = 0; i < 5; i++) {
        SDL_Delay(5);
        PollInput();
    }
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
    // A screen that reads the mouse cell its last frame found starts from that
    // corner as well, not from where an earlier test's frame found it.
    ReadMouse();
}

bool OpenOffscreenTestWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!OpenTestWindow(640, 400)) return false;
    SettleTestWindow();
    return true;
}

void CloseOffscreenTestWindow() {
    CloseTestWindow();
    unsetenv("SDL_VIDEODRIVER");
}

namespace {

// A quad of the font map, textured and tinted, texel for logical pixel; or, with `solid`,
// all of it the middle texel of the font-map cell, as the full block and the grounds are
// drawn so that a scaled picture shows no texel of the gutter between two cells.
void SendReferenceQuad(int position, int x, int y, const PaletteColourRecord& tint, bool solid) {
    int w = GlyphWidth, h = GlyphHeight;
    float side = static_cast<float>(FontMapSize(w));
    float left = static_cast<float>(position % 16 * (w + 2) + 2), top = static_cast<float>(position / 16 * (h + 2) + 2);
    float u0 = left / side, v0 = top / side, u1 = (left + w) / side, v1 = (top + h) / side;
    if (solid) u0 = u1 = (left + w / 2 + 0.5f) / side, v0 = v1 = (top + h / 2 + 0.5f) / side;
    float sx = static_cast<float>(x * w + ScreenOffsetX), sy = static_cast<float>(y * h + ScreenOffsetY);
    glColor4f(tint.R / 255.0f, tint.G / 255.0f, tint.B / 255.0f, 1.0f);
    glTexCoord2f(u0, v0);
    glVertex3f(sx, sy, 0);
    glTexCoord2f(u1, v0);
    glVertex3f(sx + w, sy, 0);
    glTexCoord2f(u1, v1);
    glVertex3f(sx + w, sy + h, 0);
    glTexCoord2f(u0, v1);
    glVertex3f(sx, sy + h, 0);
}

// Every cell as the renderer's plain way has it: its ground's block where it has a
// ground, then its glyph's whole cell (a blank one too), each blended by its texels.
void DrawReferenceCell(int x, int y, uint8_t colour, uint8_t glyph) {
    constexpr int fullBlock = 13 * 16 + 10;
    if (colour >= 16) SendReferenceQuad(fullBlock, x, y, Palette[colour >> 4], true);
    int position = std::max(0, GlyphPosition(glyph));
    SendReferenceQuad(position, x, y, Palette[colour & 15], position == fullBlock);
}

}  // namespace

void DrawEveryCellOnItsOwn() {
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) DrawReferenceCell(x, y, ScreenBuffer[x][y].Colour, ScreenBuffer[x][y].Glyph);
    OverlayCellRecord overlay[3];
    int count = FrameOverlayCells(overlay);
    for (int i = 0; i < count; i++) DrawReferenceCell(overlay[i].X, overlay[i].Y, overlay[i].Colour, overlay[i].Glyph);
    glEnd();
}

namespace {
// The first pixel where a picture differs from a full draw, or empty.
std::string FirstDifference(const char* what, const std::vector<uint8_t>& shown, const std::vector<uint8_t>& full,
                            int width, int height) {
    if (shown.size() != full.size()) return std::string(what) + ": " + std::to_string(shown.size()) + " bytes read";
    for (size_t i = 0; i < shown.size(); i++) {
        if (shown[i] == full[i]) continue;
        size_t pixel = i / 3;
        int x = static_cast<int>(pixel % static_cast<size_t>(width)), y = static_cast<int>(pixel / static_cast<size_t>(width));
        auto rgb = [&](const std::vector<uint8_t>& p) {
            return std::to_string(p[pixel * 3]) + "," + std::to_string(p[pixel * 3 + 1]) + "," + std::to_string(p[pixel * 3 + 2]);
        };
        return std::string(what) + ": pixel " + std::to_string(x) + "," + std::to_string(y) + " of " +
               std::to_string(width) + "x" + std::to_string(height) + " shows " + rgb(shown) + " where a full draw gives " +
               rgb(full);
    }
    return "";
}
}  // namespace

std::string CompareFrameWithFullDraw() {
    int width, height;
    ReferenceSize(width, height);
    DrawScreenFrame();
    std::vector<uint8_t> drawn = ReadDrawnPixels(width, height);
    // Where the back buffer keeps the picture, the frame reaches the window by copies of
    // what changed: the window itself must show the full draw.
    bool copied = WindowCopyAvailable();
    std::vector<uint8_t> window;
    if (copied) {
        ShowFrame();
        window = ReadWindowPixels(width, height);
    }
    DrawEveryCellOnItsOwn();
    std::vector<uint8_t> full = ReadDrawnPixels(width, height);
    std::string why = FirstDifference("drawn", drawn, full, width, height);
    if (why.empty() && copied) why = FirstDifference("in the window", window, full, width, height);
    return why;
}
