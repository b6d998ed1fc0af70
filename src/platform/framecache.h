// The picture kept between frames. A software renderer spends most of a frame setting
// up the thousands of quads of the cells, and from one frame to the next most cells stay
// as they were. So the cells are drawn into a texture the size of the window (through a
// framebuffer object), each frame draws only the cells whose glyph or colour differ from
// what that texture holds, and one quad shows the whole texture in the window. The
// texture is drawn with the window's own viewport and projection, so each cell covers
// exactly the pixels it covers when drawn straight into the window.
// Showing that texture is itself a pass over every pixel of the window, and a software
// renderer's swap another. So where an X11 window's context can copy rectangles of its
// back buffer into the window, the back buffer is the kept picture: it is never swapped,
// the changed cells are drawn into it and only their rectangles are copied.
#pragma once
#include <cstdint>

// Why a frame drew every cell.
enum class WholeDrawReason : uint8_t {
    None,         // only the changed cells were drawn
    NoPicture,    // there is no kept picture (no framebuffer object, or no context)
    Stale,        // the kept picture was stale: a new layout, font map or context, or a forced redraw
    MostChanged,  // drawing the changed cells would cost more than drawing them all
};

// What the last frame sent to OpenGL.
struct PresentCountRecord {
    uint32_t Quads;    // every quad, the one that shows the kept picture included
    uint16_t Cells;    // cells drawn (a cell of the recording marker counts with the one beneath)
    bool Whole;        // every cell was drawn
    uint8_t Copies;    // rectangles copied into the window by ShowFrame, where the back buffer keeps the picture
    uint32_t CopiedPixels;  // the window pixels those rectangles cover, counted once for each copy
    uint16_t Changed;  // cells that differ from the kept picture, however they were drawn
    WholeDrawReason WholeBecause;
};
extern PresentCountRecord LastPresentCount;

// The next frame draws every cell: for whatever changes the picture other than the
// cells (the cell size, the window's size, fullscreen, the font map). SetUpVideo calls it.
void ForceFullRedraw();

// The next frame copies the whole window, not just what changed: the window system
// lost what the window showed (it was exposed again).
void ForceWholeCopy();

// Draws the cells that changed into the kept picture and shows it in the window's back
// buffer. False when the caller must draw every cell straight into the window: where
// there is no framebuffer object (said once in the log), and in a frame where most of
// the screen changed.
bool DrawKeptPicture();

// Puts the frame drawn in the back buffer into the window: the buffers are swapped, or,
// where the back buffer itself keeps the picture (an X11 window whose context can copy
// rectangles of it), just the areas that changed since the last frame are copied.
void ShowFrame();

// Deletes the framebuffer object and its texture; before the OpenGL context goes.
void ReleaseKeptPicture();
