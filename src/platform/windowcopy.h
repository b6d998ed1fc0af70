// Copies of rectangles of the window's back buffer into the window, for an X11 window
// whose GLX context has the copy (GLX_MESA_copy_sub_buffer). With it the back buffer
// can hold the picture from frame to frame, never swapped, and a frame puts in the
// window only the pixels that changed: a software renderer's swap copies the whole
// window every frame.
#pragma once

// Whether the current context draws into MainWindow through GLX and offers the copy.
// The two calls below use the answer of the last call: the kept picture asks once for
// each new context.
bool WindowCopyAvailable();

// After the window's size may have changed (and before the first copy): the buffers are
// swapped once, since a software renderer looks at the window's size for its back
// buffer only at a swap, and that size is noted; copies are kept within it. The back
// buffer is then cleared; the caller draws the whole picture into it.
void FollowWindowBuffer();

// Copies the rectangle of the back buffer with its lower left corner at (x, y), in
// OpenGL's window pixels (y up), into the window; nothing of it beyond the back buffer.
void CopyToWindow(int x, int y, int width, int height);
