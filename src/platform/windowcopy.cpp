#include "platform/windowcopy.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>

#include "platform/video.h"

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The GLX calls, from the GLX library itself: SDL may draw an X11 window through EGL,
// and then no GLX context is current and the copy is not the window's.
using CurrentContextCall = void* (*)();
using CurrentDrawableCall = XID (*)();
using QueryExtensionsCall = const char* (*)(Display*, int);
using ProcAddressCall = void* (*)(const unsigned char*);
using CopySubBufferCall = void (*)(Display*, XID, int, int, int, int);
using GeometryCall = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

struct GlxCallsRecord {
    bool Looked;  // the library is looked for once a run
    CurrentContextCall CurrentContext;
    CurrentDrawableCall CurrentDrawable;
    QueryExtensionsCall QueryExtensions;
    ProcAddressCall ProcAddress;
    GeometryCall Geometry;  // X11's own, for the window's size as the server has it
};

GlxCallsRecord Glx{};

template <typename Call>
bool Load(void* library, Call& call, const char* name) {
    call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
    return call != nullptr;
}

bool GlxLoaded() {
    if (Glx.Looked) return Glx.ProcAddress != nullptr;
    Glx.Looked = true;
    void* library = SDL_LoadObject("libGLX.so.0");
    if (!library) library = SDL_LoadObject("libGL.so.1");
    if (!library) return false;
    bool found = Load(library, Glx.CurrentContext, "glXGetCurrentContext");
    found = Load(library, Glx.CurrentDrawable, "glXGetCurrentDrawable") && found;
    found = Load(library, Glx.QueryExtensions, "glXQueryExtensionsString") && found;
    found = Load(library, Glx.ProcAddress, "glXGetProcAddressARB") && found;
    void* x11 = SDL_LoadObject("libX11.so.6");
    found = x11 && Load(x11, Glx.Geometry, "XGetGeometry") && found;
    if (!found) Glx.ProcAddress = nullptr;
    SDL_ClearError();
    return found;
}

// The answer of the last look-up, for the copies that follow it.
struct WindowCopyRecord {
    Display* XDisplay;
    Window XWindow;
    bool Available;
    CopySubBufferCall Copy;
    // The size of the back buffer as the window system made it: a copy beyond it is an
    // error that ends the program.
    int BufferWidth, BufferHeight;
};

WindowCopyRecord Copier{};

bool HasWord(const char* list, const char* word) {
    size_t length = std::strlen(word);
    for (const char* at = list; (at = std::strstr(at, word)) != nullptr; at += length)
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// The current context must be GLX's, drawing into the window itself.
bool LookUpCopy(WindowCopyRecord& c) {
    if (!GlxLoaded() || !Glx.CurrentContext() || Glx.CurrentDrawable() != c.XWindow) return false;
    const char* extensions = Glx.QueryExtensions(c.XDisplay, DefaultScreen(c.XDisplay));
    if (!extensions || !HasWord(extensions, "GLX_MESA_copy_sub_buffer")) return false;
    c.Copy = reinterpret_cast<CopySubBufferCall>(Glx.ProcAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    return c.Copy != nullptr;
}
#endif

}  // namespace

#if defined(SDL_VIDEO_DRIVER_X11)
// Looked up afresh each time (a few calls that ask nothing of the X server but the
// window's information SDL holds): a context or window that is new may sit at the
// address of an old one.
bool WindowCopyAvailable() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    Copier.Available = false;
    if (!GLContext || !MainWindow || !SDL_GetWindowWMInfo(MainWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    if (Copier.XDisplay != info.info.x11.display || Copier.XWindow != info.info.x11.window)
        Copier = {info.info.x11.display, info.info.x11.window, false, nullptr, 0, 0};
    Copier.Available = LookUpCopy(Copier);
    return Copier.Available;
}

void FollowWindowBuffer() {
    if (!Copier.Available) return;
    // The swap shows what the back buffer holds, the picture the window already shows.
    SDL_GL_SwapWindow(MainWindow);
    glClear(GL_COLOR_BUFFER_BIT);  // the renderer takes the new size before it draws
    Window root;
    int x, y;
    unsigned width = 0, height = 0, border, depth;
    if (!Glx.Geometry(Copier.XDisplay, Copier.XWindow, &root, &x, &y, &width, &height, &border, &depth)) width = height = 0;
    Copier.BufferWidth = static_cast<int>(width);
    Copier.BufferHeight = static_cast<int>(height);
}

void CopyToWindow(int x, int y, int width, int height) {
    if (!Copier.Available) return;
    int right = std::min(x + width, Copier.BufferWidth), top = std::min(y + height, Copier.BufferHeight);
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (right > x && top > y) Copier.Copy(Copier.XDisplay, Copier.XWindow, x, y, right - x, top - y);
}
#else
bool WindowCopyAvailable() { return false; }
void FollowWindowBuffer() {}
void CopyToWindow(int, int, int, int) {}
#endif
