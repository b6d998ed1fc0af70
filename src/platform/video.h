// Presentation of the cell screen through OpenGL, and the video set-up behind it.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <string>

#include "platform/screen.h"

extern SDL_Window* MainWindow;
extern SDL_GLContext GLContext;
extern uint32_t FontTexture;                      // the loaded font map (an OpenGL texture name)
extern uint8_t GlyphWidth, GlyphHeight;           // one cell in logical pixels: 8, 12 or 16
extern uint16_t LogicalWidth, LogicalHeight;      // the orthographic drawing area in logical pixels
extern uint16_t ScreenOffsetX, ScreenOffsetY;     // logical offset that centres the picture in a widened area
extern bool Fullscreen, KeepAspect;               // options: fullscreen; keep the cells' shape
extern uint16_t WindowWidth, WindowHeight;        // window size when not fullscreen
extern uint16_t DesktopWidth, DesktopHeight;      // the desktop's display mode
extern uint8_t SavedBannerFrames;                 // presented frames for which the save banner still shows
extern std::string SaveName;                      // the current save's name as the player typed it (at most 32 characters)

struct PaletteColourRecord {
    uint8_t R, G, B;
};
extern const PaletteColourRecord Palette[16];  // the 16 text colours, foreground and background alike

// Cell size and drawing area for a reference size (desktop in fullscreen, else the window).
struct VideoLayoutRecord {
    uint8_t GlyphSize;
    uint16_t LogicalWidth, LogicalHeight;
    uint16_t OffsetX, OffsetY;
};
VideoLayoutRecord ChooseVideoLayout(int referenceWidth, int referenceHeight, bool keepAspect);

// Sets GlyphWidth, GlyphHeight, the logical size and the offsets from the reference size
// (the first step of SetUpVideo; needs no window).
void ApplyVideoLayout();

// The size the video set-up works to: the desktop while fullscreen, the window otherwise.
void ReferenceSize(int& width, int& height);

// The cell drawn at a window pixel (its centre mapped through the drawing's scale and offsets),
// possibly outside 0..79 by 0..49 over the black bars; and the window pixel at a cell's centre.
void WindowPixelToCell(int pixelX, int pixelY, int& column, int& row);
void CellToWindowPixel(int column, int row, int& pixelX, int& pixelY);

// Side of the square font map for a cell size, in texels.
int FontMapSize(int glyphSize);

// The font map's file name for a cell size: "graphics/<W>x<H>.png".
std::string FontMapFileName(int glyphSize);

// Mesa's software renderer (llvmpipe) rasterizes on a pool of threads woken for every
// frame, one a core unless LP_NUM_THREADS says otherwise; other drivers never read it.
// A frame of the game changes a few dozen cells, whose drawing takes less than waking
// the pool, and the frame waits for the last of those threads to get a core, which on
// a busy machine may take milliseconds; but a whole window's pixels take several times
// longer on one thread than on a few. So the game asks for a few threads: three, but
// never more than half the cores it may run on, whose others the game's own thread, the
// window system and the sound want, and none where that would be one thread alone.
int GameRendererThreads(int cores);
// The same for the cores this program may run on.
int RendererThreadsHere();
// Sets LP_NUM_THREADS to the game's number unless the player has set it to another;
// returns the line for standard error that says which. It changes the environment, so it runs
// before SDL and the audio start threads that may read it.
std::string ChooseRendererThreads();

// Chooses the cell size, sets the OpenGL state, loads the font map and the window icon.
// again releases the previous font texture first. False (with an "Error: ..." line in the
// log) when the font map or the icon is missing or unusable.
bool SetUpVideo(bool again);
// The "Error: ..." line of the last failed video set-up.
extern std::string VideoSetUpFailure;

// Writes the save banner into row 0 while SavedBannerFrames runs, counting it down.
void WriteSaveBanner();

// The cells drawn over the picture without being part of it ("REC" while a movie records).
struct OverlayCellRecord {
    uint8_t X, Y, Colour, Glyph;
};
int FrameOverlayCells(OverlayCellRecord (&cells)[3]);

// Puts the whole screen with its banner and overlay in the window, then shows it
// (ShowFrame: a swap, or a copy of what changed). Only the cells that changed are
// drawn (platform/framecache.h).
void PresentScreen();
// Everything PresentScreen does before showing the frame.
void DrawScreenFrame();
// Clears and draws every cell and the overlay into what is bound for drawing: the
// window when there is no kept picture, or the kept picture when it is drawn whole.
void DrawEveryCell();

// Quads of one cell on its own, over whatever the cell shows: its ground's block
// (CellGround), then its glyph (DrawCellGlyph). The recording marker is drawn so, among
// the glyphs (between BeginGlyphQuads and EndGlyphQuads).
void DrawCell(int x, int y, uint8_t colour, uint8_t glyph);
// The quads DrawCell sends for a cell.
int CellQuadCount(uint8_t colour, uint8_t glyph);
// One textured quad: the font map's texels from (texelX, texelY), width by height, on
// the logical pixels from (targetX, targetY), tinted.
void DrawGlyphQuad(int texelX, int texelY, int width, int height, int32_t targetX, int32_t targetY, float red,
                   float green, float blue);

// What covers a cell under its glyph: a colour of the palette (0..15), or the cleared
// colour. A glyph that covers its cell (the full block) is its cell's ground, in its own
// colour: it needs nothing under it and no quad of its own on top.
constexpr int8_t ClearedGround = 16;
int8_t CellGround(uint8_t colour, uint8_t glyph);
// The glyph's own quad over the ground: not for a blank glyph, nor for one that covers
// its cell. Where the picture is drawn texel for window pixel, the quad covers only the
// rectangle of the glyph's ink, which gives the pixels the same texels.
bool CellSendsGlyph(uint8_t glyph);
void DrawCellGlyph(int x, int y, uint8_t colour, uint8_t glyph);

// The grounds a frame sends, cell by cell (row by row): a ground of CellGround, or
// NoGroundQuad where the cell sends none and keeps what is there. The cleared colour
// is sent as a wipe.
constexpr int8_t NoGroundQuad = -1;
struct GroundGridRecord {
    int8_t Cells[ScreenRows][ScreenColumns];
};
// The quads of the grounds: one for each run of neighbouring cells of a row with the same ground.
int CountGroundRuns(const GroundGridRecord& grounds);

// A frame's cells go in two passes of quads. First the grounds, a run at a time, in a
// begin and end of their own, untextured and unblended: a ground is one colour to its
// edges and a wipe replaces what is under it, and a software renderer fills such quads
// at a fraction of the cost of a textured, blended one. Then, between BeginGlyphQuads
// and EndGlyphQuads, the glyphs: each keeps the pixels where its texel is ink and leaves
// the others as they are. The font maps' texels are opaque white or transparent, so
// that is blending them by their alpha, without reading and mixing the pixels under them.
// Both passes shade flat: a quad has one colour at its four corners, which the renderer
// then need not work out again for every pixel.
void DrawGroundRuns(const GroundGridRecord& grounds);
void BeginGlyphQuads();
void EndGlyphQuads();

// Switches between window and fullscreen, then sets the video up again.
void ToggleFullscreen();

// The window system changed the window's size (a window manager's resize, a new
// desktop size under a fullscreen window): the size it has now becomes the
// reference size (WindowWidth and WindowHeight, or the desktop's in fullscreen),
// and the video is set up again and the screen presented when that changes it.
void FollowWindowSize();

// Zero-terminated copy of a short string (at most 255 characters) for the platform calls.
std::string ToCString(const std::string& text);
