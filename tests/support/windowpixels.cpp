// Reading the X11 window apart from the rest of the test window's code: X11's headers
// name types (KeyCode) that the game's input names too.
#include <SDL.h>
#include <SDL_syswm.h>
#if defined(QV_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>
#endif

#include <cstdint>
#include <vector>

#include "platform/video.h"
#include "testwindow.h"

#if defined(QV_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
namespace {
// Counts the zero bits below the lowest set bit of the mask, so a mask of 0xFF00 gives 8; a zero
// mask gives 0 rather than looping for ever.
int MaskShift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        shift++;
    }
    return shift;
}
// Keeps the pixel's bits under the mask and moves them down to bit 0, keeping the low eight bits:
// with a red mask of 0xFF0000, pixel 0x123456 gives 0x12. A visual with no such mask gives 0.
uint8_t Channel(unsigned long pixel, unsigned long mask) {
    return mask ? static_cast<uint8_t>((pixel & mask) >> MaskShift(mask) & 255) : 0;
}
}  // namespace

// Gives the same layout as ReadDrawnPixels (RGB, top row first, left to right) so that the two can
// be compared byte for byte; empty where the window is not X11's or the server hands back no
// image.
std::vector<uint8_t> ReadWindowPixels(int width, int height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(MainWindow, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    // Waits until the server has carried out every request already sent, so the image holds the
    // last frame shown and not an older one.
    XSync(display, False);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(Channel(pixel, image->red_mask));
            rgb.push_back(Channel(pixel, image->green_mask));
            rgb.push_back(Channel(pixel, image->blue_mask));
        }
    XDestroyImage(image);
    return rgb;
}

void KeepWindowApart() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(MainWindow, &info) || info.subsystem != SDL_SYSWM_X11) return;
    int event, error;
    if (!XCompositeQueryExtension(info.info.x11.display, &event, &error)) return;
    // Automatic redirection keeps the window's contents in a picture of its own that the server
    // still shows, so windows overlapping on a shared server do not spoil each other's read-back.
    // Without Composite the window stays as it is.
    XCompositeRedirectWindow(info.info.x11.display, info.info.x11.window, CompositeRedirectAutomatic);
    XSync(info.info.x11.display, False);
}

bool SpoilWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(MainWindow, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    GC gc = XCreateGC(display, info.info.x11.window, 0, nullptr);
    XSetForeground(display, gc, WhitePixel(display, DefaultScreen(display)));
    // A rectangle larger than any window the tests open; the server clips it to the window, so the
    // whole window turns white whatever its size.
    XFillRectangle(display, info.info.x11.window, gc, 0, 0, 65535, 65535);
    XFreeGC(display, gc);
    XSync(display, False);
    return true;
}
#else
// Builds without X11 read nothing, keep nothing apart and spoil nothing, so the callers' X11-only
// checks skip there.
std::vector<uint8_t> ReadWindowPixels(int, int) { return {}; }
void KeepWindowApart() {}
bool SpoilWindow() { return false; }
#endif

