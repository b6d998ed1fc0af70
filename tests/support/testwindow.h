// The game's real window for tests and benchmarks: OpenGL 2.1 compatibility, double
// buffered, as start-up opens it (under Xvfb, or SDL's offscreen driver without a display).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Opens a window of that size (windowed), makes its context current and sets the
// window globals; with setUpVideo also runs SetUpVideo(false) and returns its result.
bool OpenTestWindow(int width, int height, bool keepAspect = true, bool setUpVideo = true);
// Releases the font texture, the context and the window, and shuts SDL down.
void CloseTestWindow();

// The frame drawn so far and not yet swapped (the back buffer) as RGB bytes, top row first.
// Read before the swap: what a swapped-out buffer holds afterwards is undefined, and
// llvmpipe under X hands back no front buffer.
std::vector<uint8_t> ReadDrawnPixels(int width, int height);

// What the window shows, as the player sees it, as RGB bytes, top row first: read from the
// X server, after what was sent to it has been done. Empty where the window is not X11's.
std::vector<uint8_t> ReadWindowPixels(int width, int height);

// Under X11 the window gets a picture of its own that the X server keeps and shows
// (Composite's redirection): the windows of tests running side by side on one X server
// overlap, and a window read back must give its own pixels. OpenTestWindow calls it.
void KeepWindowApart();

// Paints the X11 window white through the X server, as a window over it leaves it
// spoilt until the game shows its picture again; false where the window is not X11's.
bool SpoilWindow();

// Clears what is bound for drawing and draws every cell on its own, as the plain way of
// drawing the cells has it (a quad for its ground's block, where it has a ground, then a
// quad for its glyph over the whole cell, each textured and blended), and the recording
// marker: the picture every frame must show, however it was drawn.
void DrawEveryCellOnItsOwn();

// Draws the frame as PresentScreen does (without the swap), reads it, draws every cell
// on its own straight into the window (DrawEveryCellOnItsOwn), reads that, and compares
// the two byte for byte: empty when they are equal, else the first pixel that differs. Where the
// back buffer keeps the picture (an X11 window with the copy), the frame is also shown
// (ShowFrame) and what the window then shows is compared with the full draw.
// Swapping afterwards is left to the caller (ShowFrame, which copies nothing more).
std::string CompareFrameWithFullDraw();

// The game's pointer in the window's top left corner, where a run starts it, without
// moving the window system's pointer; the window system's mouse events are dropped
// from now on, as an input script drops them.
void PutPointerInTheCorner();

// Moves the window system's pointer off the window and the game's mouse cell to the top
// left corner, drops the window system's mouse events from now on and lets the events of
// the opening arrive, so that only scripted motion (and the game's own warps) moves the
// mouse cell.
void SettleTestWindow();

// A 640 by 400 window in SDL's offscreen driver, settled, for the tests of screens that
// wait in the window for an answer; false when it cannot open (SDL_GetError says why).
bool OpenOffscreenTestWindow();
// Closes it and lets the next test choose its video driver again.
void CloseOffscreenTestWindow();
