#include "platform/video.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/datafilestream.h"
#include "platform/folders.h"
#include "platform/framecache.h"
#include "platform/glyphs.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/movie.h"
#include "platform/screen.h"

SDL_Window* MainWindow = nullptr;
SDL_GLContext GLContext = nullptr;
uint32_t FontTexture = 0;
uint8_t GlyphWidth = 8, GlyphHeight = 8;
uint16_t LogicalWidth = 640, LogicalHeight = 400;
uint16_t ScreenOffsetX = 0, ScreenOffsetY = 0;
bool Fullscreen = false, KeepAspect = true;
uint16_t WindowWidth = 640, WindowHeight = 400;
uint16_t DesktopWidth = 800, DesktopHeight = 600;
uint8_t SavedBannerFrames = 0;
std::string SaveName;

const PaletteColourRecord Palette[16] = {
    {0, 0, 0},      {0, 0, 170},    {0, 170, 0},    {0, 170, 170},  {170, 0, 0},    {170, 0, 170},
    {170, 85, 0},   {170, 170, 170}, {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},  {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
};

std::string VideoSetUpFailure;

namespace {

int FontSide = 256;  // side of the loaded font map in texels
// Font-map cells with no visible texel (the space and its kin): a glyph quad
// there would change no pixel, and on a text screen most cells are such.
std::array<bool, 256> BlankFontCell{};
// Font-map cells whose every texel is opaque white (the full block): such a glyph covers
// its cell in its own colour, exactly as a ground of that colour does.
std::array<bool, 256> SolidFontCell{};
// The full block (row 13, column 10), whose tint is a cell's ground.
constexpr int GroundBlock = 13 * 16 + 10;
// The rectangle of each font-map cell that holds its ink, in texels from the cell's corner.
struct InkBoxRecord {
    uint8_t Left, Top, Width, Height;
};
std::array<InkBoxRecord, 256> InkBoxes{};
// The picture is drawn texel for window pixel (its drawing area is the viewport's size): a
// glyph's quad may then cover just its ink's rectangle and still give every pixel the
// texel it gives when it covers the whole cell. Where the picture is scaled a pixel
// near a texel's edge could take its neighbour, so there the quad covers the cell.
bool TexelPerPixel = false;

// The palette as OpenGL colours, worked out once rather than for every quad.
struct TintRecord {
    float R, G, B;
};
const auto Tints = [] {
    std::array<TintRecord, 16> t{};
    for (int c = 0; c < 16; c++) t[c] = {Palette[c].R / 255.0f, Palette[c].G / 255.0f, Palette[c].B / 255.0f};
    return t;
}();

uint16_t ToLogical(double v) { return static_cast<uint16_t>(std::clamp(std::trunc(v), 0.0, 65535.0)); }

// The font-map cell at row r, column c starts after a gutter of 2 texels before every cell.
int CellTexel(int index, int size) { return index * (size + 2) + 2; }

// The four corners of a quad with the texture coordinates of its corners; the colour is
// set before.
void SendTexturedQuad(float u0, float v0, float u1, float v1, int32_t targetX, int32_t targetY, int width, int height) {
    LastPresentCount.Quads++;
    glTexCoord2f(u0, v0);
    glVertex3f(static_cast<float>(targetX), static_cast<float>(targetY), 0);
    glTexCoord2f(u1, v0);
    glVertex3f(static_cast<float>(targetX + width), static_cast<float>(targetY), 0);
    glTexCoord2f(u1, v1);
    glVertex3f(static_cast<float>(targetX + width), static_cast<float>(targetY + height), 0);
    glTexCoord2f(u0, v1);
    glVertex3f(static_cast<float>(targetX), static_cast<float>(targetY + height), 0);
}

// A font-map cell's quad, texel for logical pixel.
void SendQuad(int texelX, int texelY, int width, int height, int32_t targetX, int32_t targetY) {
    float s = static_cast<float>(FontSide);
    SendTexturedQuad(texelX / s, texelY / s, (texelX + width) / s, (texelY + height) / s, targetX, targetY, width, height);
}

// A quad whose every pixel takes the middle texel of the full block, opaque white: the
// colour set before alone colours it, and a scaled quad samples no texel of the gutter
// beside the block, which would leave a line of the cleared colour between two cells.
void SendBlockQuad(int32_t targetX, int32_t targetY, int width, int height) {
    float s = static_cast<float>(FontSide);
    float u = (CellTexel(GroundBlock % 16, GlyphWidth) + GlyphWidth / 2 + 0.5f) / s;
    float v = (CellTexel(GroundBlock / 16, GlyphHeight) + GlyphHeight / 2 + 0.5f) / s;
    SendTexturedQuad(u, v, u, v, targetX, targetY, width, height);
}

// Codes 0, 9, 10 and 13 have no picture: they show as a blank like a space.
bool IsBlankGlyph(uint8_t glyph) { return BlankFontCell[std::max(0, GlyphPosition(glyph))]; }
bool IsSolidGlyph(uint8_t glyph) { return GlyphPosition(glyph) >= 0 && SolidFontCell[GlyphPosition(glyph)]; }

// Whether every texel of a font-map cell has the given value in the channels from `first` on.
bool FontCellIs(const SDL_Surface* image, int position, int first, uint8_t value) {
    int x0 = CellTexel(position % 16, GlyphWidth), y0 = CellTexel(position / 16, GlyphHeight);
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    for (int y = y0; y < y0 + GlyphHeight; y++)
        for (int x = x0; x < x0 + GlyphWidth; x++)
            for (int channel = first; channel < 4; channel++)
                if (pixels[y * image->pitch + x * 4 + channel] != value) return false;
    return true;
}

InkBoxRecord FontCellInk(const SDL_Surface* image, int position) {
    int x0 = CellTexel(position % 16, GlyphWidth), y0 = CellTexel(position / 16, GlyphHeight);
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    int left = GlyphWidth, top = GlyphHeight, right = -1, bottom = -1;
    for (int y = 0; y < GlyphHeight; y++)
        for (int x = 0; x < GlyphWidth; x++) {
            if (pixels[(y0 + y) * image->pitch + (x0 + x) * 4 + 3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return {0, 0, 0, 0};
    return {static_cast<uint8_t>(left), static_cast<uint8_t>(top), static_cast<uint8_t>(right - left + 1),
            static_cast<uint8_t>(bottom - top + 1)};
}

// Logs why the video set-up failed and keeps the line for start-up to tell the player.
bool VideoSetUpFails(const std::string& logLine) {
    AppendLog(logLine);
    VideoSetUpFailure = logLine;
    return false;
}

bool LoadFontMap() {
    std::string name = FontMapFileName(GlyphWidth);
    SDL_Surface* image = IMG_Load_RW(OpenDataFileStream(DataFolder + name), 1);
    if (!image) return VideoSetUpFails("Error: Unable to load font map " + name + "!");
    // The decoded pixels go to OpenGL as they are, so only the exact layout is usable.
    int side = FontMapSize(GlyphWidth);
    if (image->w != side || image->h != side || image->format->format != SDL_PIXELFORMAT_RGBA32 ||
        image->pitch != side * 4) {
        SDL_FreeSurface(image);
        return VideoSetUpFails("Error: Font map " + name + " is not " + std::to_string(side) + " by " +
                               std::to_string(side) + " RGBA texels!");
    }
    FontSide = side;
    for (int p = 0; p < 256; p++) {
        BlankFontCell[p] = FontCellIs(image, p, 3, 0);
        SolidFontCell[p] = FontCellIs(image, p, 0, 255);
        InkBoxes[p] = FontCellInk(image, p);
    }
    glGenTextures(1, &FontTexture);
    glBindTexture(GL_TEXTURE_2D, FontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels);
    SDL_FreeSurface(image);
    return true;
}

bool LoadWindowIcon() {
    std::string name = "graphics/icon.bmp";
    SDL_Surface* icon = SDL_LoadBMP_RW(OpenDataFileStream(DataFolder + name), 1);
    if (!icon) return VideoSetUpFails("Error: Unable to load window icon " + name + "!");
    SDL_SetWindowIcon(MainWindow, icon);
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace

VideoLayoutRecord ChooseVideoLayout(int referenceWidth, int referenceHeight, bool keepAspect) {
    VideoLayoutRecord v{};
    if (referenceWidth >= 1280 && referenceHeight >= 800)
        v.GlyphSize = 16;
    else if (referenceWidth >= 960 && referenceHeight >= 600)
        v.GlyphSize = 12;
    else
        v.GlyphSize = 8;
    v.LogicalWidth = static_cast<uint16_t>(80 * v.GlyphSize);
    v.LogicalHeight = static_cast<uint16_t>(50 * v.GlyphSize);
    if (!keepAspect || referenceWidth <= 0 || referenceHeight <= 0) return v;
    // Widen or heighten the drawing area to the reference's shape and centre the picture in it.
    double lw = v.LogicalWidth, lh = v.LogicalHeight, rw = referenceWidth, rh = referenceHeight;
    if (rh / lh >= rw / lw) {
        v.OffsetY = ToLogical((lw / rw * rh - lh) * 0.5);
        v.LogicalHeight = ToLogical(lw / rw * rh);
    } else {
        v.OffsetX = ToLogical((lh / rh * rw - lw) * 0.5);
        v.LogicalWidth = ToLogical(lh / rh * rw);
    }
    return v;
}

void ReferenceSize(int& width, int& height) {
    width = Fullscreen ? DesktopWidth : WindowWidth;
    height = Fullscreen ? DesktopHeight : WindowHeight;
}

void WindowPixelToCell(int pixelX, int pixelY, int& column, int& row) {
    int rw, rh;
    ReferenceSize(rw, rh);
    double lx = (pixelX + 0.5) * LogicalWidth / std::max(rw, 1);
    double ly = (pixelY + 0.5) * LogicalHeight / std::max(rh, 1);
    column = static_cast<int>(std::floor((lx - ScreenOffsetX) / GlyphWidth));
    row = static_cast<int>(std::floor((ly - ScreenOffsetY) / GlyphHeight));
}

void CellToWindowPixel(int column, int row, int& pixelX, int& pixelY) {
    int rw, rh;
    ReferenceSize(rw, rh);
    double lx = column * GlyphWidth + ScreenOffsetX + GlyphWidth / 2.0;
    double ly = row * GlyphHeight + ScreenOffsetY + GlyphHeight / 2.0;
    pixelX = static_cast<int>(std::floor(lx * rw / std::max<int>(LogicalWidth, 1)));
    pixelY = static_cast<int>(std::floor(ly * rh / std::max<int>(LogicalHeight, 1)));
}

int FontMapSize(int glyphSize) { return glyphSize == 16 ? 512 : 256; }

std::string FontMapFileName(int glyphSize) {
    return "graphics/" + std::to_string(glyphSize) + "x" + std::to_string(glyphSize) + ".png";
}

void ApplyVideoLayout() {
    int rw, rh;
    ReferenceSize(rw, rh);
    VideoLayoutRecord v = ChooseVideoLayout(rw, rh, KeepAspect);
    GlyphWidth = GlyphHeight = v.GlyphSize;
    LogicalWidth = v.LogicalWidth;
    LogicalHeight = v.LogicalHeight;
    ScreenOffsetX = v.OffsetX;
    ScreenOffsetY = v.OffsetY;
    TexelPerPixel = rw == LogicalWidth && rh == LogicalHeight;
}

bool SetUpVideo(bool again) {
    ForceFullRedraw();
    ApplyVideoLayout();
    int rw, rh;
    ReferenceSize(rw, rh);

    AppendLog("Setting up OpenGL...");
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glViewport(0, 0, rw, rh);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, LogicalWidth, LogicalHeight, 0, -1, 1);  // logical (0, 0) top left, y down
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);

    AppendLog("Loading font map...");
    if (again && FontTexture != 0) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &FontTexture);
        FontTexture = 0;
    }
    if (!LoadFontMap()) return false;
    return LoadWindowIcon();
}

void WriteSaveBanner() {
    if (SavedBannerFrames == 0) return;
    SavedBannerFrames--;
    // Centred: the banner is 16 characters longer than the name.
    int column = (64 - static_cast<int>(SaveName.size())) / 2;
    WriteTextOpaque(column, 0, 31, " Game saved: \"" + SaveName + "\" ");
}

int FrameOverlayCells(OverlayCellRecord (&cells)[3]) {
    if (!MovieRecording) return 0;
    // Drawn over the picture but kept out of ScreenBuffer, so the movie does not contain it.
    cells[0] = {1, 1, 4, 'R'};
    cells[1] = {2, 1, 4, 'E'};
    cells[2] = {3, 1, 4, 'C'};
    return 3;
}

int8_t CellGround(uint8_t colour, uint8_t glyph) {
    if (IsSolidGlyph(glyph)) return static_cast<int8_t>(colour & 15);
    return colour >= 16 ? static_cast<int8_t>(colour >> 4) : ClearedGround;
}

bool CellSendsGlyph(uint8_t glyph) { return !IsBlankGlyph(glyph) && !IsSolidGlyph(glyph); }

void DrawGlyphQuad(int texelX, int texelY, int width, int height, int32_t targetX, int32_t targetY, float red,
                   float green, float blue) {
    glColor4f(red, green, blue, 1.0f);
    SendQuad(texelX, texelY, width, height, targetX, targetY);
}

void DrawCellGlyph(int x, int y, uint8_t colour, uint8_t glyph) {
    if (!CellSendsGlyph(glyph)) return;
    int w = GlyphWidth, h = GlyphHeight, position = GlyphPosition(glyph);
    InkBoxRecord ink = TexelPerPixel ? InkBoxes[position] : InkBoxRecord{0, 0, static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
    const TintRecord& f = Tints[colour & 15];
    DrawGlyphQuad(CellTexel(position % 16, w) + ink.Left, CellTexel(position / 16, h) + ink.Top, ink.Width, ink.Height,
                  x * w + ScreenOffsetX + ink.Left, y * h + ScreenOffsetY + ink.Top, f.R, f.G, f.B);
}

namespace {

// The cells from left to right of a row under one quad, untextured: the tint alone
// colours it, and a scaled picture has no texel beside a block to show between two
// cells. Its edges are those of the cells' own quads, so it covers exactly their pixels.
void SendGroundRun(int left, int right, int row, int8_t ground) {
    if (ground == ClearedGround)
        glColor4f(0, 0, 0, 0);  // the cleared colour, alpha and all
    else
        glColor4f(Tints[ground].R, Tints[ground].G, Tints[ground].B, 1.0f);
    int w = GlyphWidth, h = GlyphHeight;
    float x0 = static_cast<float>(left * w + ScreenOffsetX), x1 = static_cast<float>((right + 1) * w + ScreenOffsetX);
    float y0 = static_cast<float>(row * h + ScreenOffsetY), y1 = static_cast<float>((row + 1) * h + ScreenOffsetY);
    LastPresentCount.Quads++;
    glVertex3f(x0, y0, 0);
    glVertex3f(x1, y0, 0);
    glVertex3f(x1, y1, 0);
    glVertex3f(x0, y1, 0);
}

// Calls run(left, right, row, ground) for each run of neighbouring cells of a row with
// the same ground, skipping those that send none.
template <typename Run>
void ForEachGroundRun(const GroundGridRecord& grounds, Run run) {
    for (int y = 0; y < ScreenRows; y++)
        for (int x = 0; x < ScreenColumns;) {
            int8_t ground = grounds.Cells[y][x];
            int right = x;
            while (right + 1 < ScreenColumns && grounds.Cells[y][right + 1] == ground) right++;
            if (ground >= 0 && ground <= ClearedGround) run(x, right, y, ground);
            x = right + 1;
        }
}

}  // namespace

void DrawCell(int x, int y, uint8_t colour, uint8_t glyph) {
    int8_t ground = CellGround(colour, glyph);
    if (ground != ClearedGround) {
        glColor4f(Tints[ground].R, Tints[ground].G, Tints[ground].B, 1.0f);
        SendBlockQuad(x * GlyphWidth + ScreenOffsetX, y * GlyphHeight + ScreenOffsetY, GlyphWidth, GlyphHeight);
    }
    DrawCellGlyph(x, y, colour, glyph);
}

int CellQuadCount(uint8_t colour, uint8_t glyph) {
    return (CellGround(colour, glyph) != ClearedGround ? 1 : 0) + (CellSendsGlyph(glyph) ? 1 : 0);
}

int CountGroundRuns(const GroundGridRecord& grounds) {
    int runs = 0;
    ForEachGroundRun(grounds, [&runs](int, int, int, int8_t) { runs++; });
    return runs;
}

void DrawGroundRuns(const GroundGridRecord& grounds) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glShadeModel(GL_FLAT);
    glBegin(GL_QUADS);
    ForEachGroundRun(grounds, SendGroundRun);
    glEnd();
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
}

void BeginGlyphQuads() {
    glShadeModel(GL_FLAT);
    glDisable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    glBegin(GL_QUADS);
}

void EndGlyphQuads() {
    glEnd();
    glShadeModel(GL_SMOOTH);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
}

// The clear lays the cleared colour; over it go the other grounds, then the glyphs
// and the recording marker.
void DrawEveryCell() {
    glClear(GL_COLOR_BUFFER_BIT);
    GroundGridRecord grounds;
    for (int y = 0; y < ScreenRows; y++)
        for (int x = 0; x < ScreenColumns; x++) {
            int8_t ground = CellGround(ScreenBuffer[x][y].Colour, ScreenBuffer[x][y].Glyph);
            grounds.Cells[y][x] = ground == ClearedGround ? NoGroundQuad : ground;
        }
    DrawGroundRuns(grounds);
    BeginGlyphQuads();
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) DrawCellGlyph(x, y, ScreenBuffer[x][y].Colour, ScreenBuffer[x][y].Glyph);
    OverlayCellRecord overlay[3];
    int count = FrameOverlayCells(overlay);
    for (int i = 0; i < count; i++) DrawCell(overlay[i].X, overlay[i].Y, overlay[i].Colour, overlay[i].Glyph);
    EndGlyphQuads();
}

void DrawScreenFrame() {
    LastPresentCount = {};
    WriteSaveBanner();
    if (DrawKeptPicture()) return;
    DrawEveryCell();
    LastPresentCount.Cells = ScreenColumns * ScreenRows;
    LastPresentCount.Whole = true;
    if (LastPresentCount.WholeBecause == WholeDrawReason::None) LastPresentCount.WholeBecause = WholeDrawReason::NoPicture;
}

int GameRendererThreads(int cores) {
    int threads = std::min(3, cores / 2);
    return threads >= 2 ? threads : 0;
}

int RendererThreadsHere() {
    cpu_set_t cores;
    int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return GameRendererThreads(count);
}

std::string ChooseRendererThreads() {
    const char* chosen = std::getenv("LP_NUM_THREADS");
    std::string game = std::to_string(RendererThreadsHere());
    std::string line = "Renderer threads: LP_NUM_THREADS=";
    if (chosen && chosen != game) return line + std::string(chosen).substr(0, 16) + " (the player's own).";
    setenv("LP_NUM_THREADS", game.c_str(), 1);
    return line + game + " (the game's choice).";
}

void PresentScreen() {
    DrawScreenFrame();
    ShowFrame();
}

void ToggleFullscreen() {
    if (!MainWindow) return;
    if (Fullscreen) {
        Fullscreen = false;
        SDL_SetWindowFullscreen(MainWindow, 0);
        SDL_SetWindowSize(MainWindow, WindowWidth, WindowHeight);
        SDL_SetWindowPosition(MainWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        Fullscreen = true;
        SDL_SetWindowSize(MainWindow, DesktopWidth, DesktopHeight);
        SDL_SetWindowFullscreen(MainWindow, SDL_WINDOW_FULLSCREEN);
    }
    SetUpVideo(true);
    PresentScreen();
    ClearKeys();
}

void FollowWindowSize() {
    if (!MainWindow) return;
    int width = 0, height = 0, referenceWidth, referenceHeight;
    SDL_GetWindowSize(MainWindow, &width, &height);
    ReferenceSize(referenceWidth, referenceHeight);
    // The game's own resizes (the options screen, the fullscreen switch) have set
    // the video up for their size already.
    if (width <= 0 || height <= 0 || (width == referenceWidth && height == referenceHeight)) return;
    uint16_t& storedWidth = Fullscreen ? DesktopWidth : WindowWidth;
    uint16_t& storedHeight = Fullscreen ? DesktopHeight : WindowHeight;
    storedWidth = static_cast<uint16_t>(std::min(width, 65535));
    storedHeight = static_cast<uint16_t>(std::min(height, 65535));
    SetUpVideo(true);
    PresentScreen();
}

std::string ToCString(const std::string& text) { return text.substr(0, 255); }
