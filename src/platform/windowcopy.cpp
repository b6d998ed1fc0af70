#include "platform/windowcopy.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#include "platform/video.h"

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The GLX calls, looked up through SDL so that the game links no GLX library itself.
using QueryExtensionsCall = const char* (*)(Display*, int);
using CurrentDrawableCall = XID (*)();
using CopySubBufferCall = void (*)(Display*, XID, int, int, int, int);

struct WindowCopyRecord {
    // What the answer below is for: a new context or window asks again.
    SDL_GLContext Context;
    Display* XDisplay;
    Window XWindow;
    bool Available;
    CopySubBufferCall Copy;
};

WindowCopyRecord Copier{};

bool HasWord(const char* list, const char* word) {
    size_t length = std::strlen(word);
    for (const char* at = list; (at = std::strstr(at, word)) != nullptr; at += length)
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// The context must draw through GLX (SDL may be told to use EGL on X11): its current
// drawable is then the window itself.
bool LookUpCopy(WindowCopyRecord& c) {
    if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) return false;
    auto query = reinterpret_cast<QueryExtensionsCall>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto drawable = reinterpret_cast<CurrentDrawableCall>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    c.Copy = reinterpret_cast<CopySubBufferCall>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!query || !drawable || !c.Copy || drawable() != c.XWindow) return false;
    const char* extensions = query(c.XDisplay, DefaultScreen(c.XDisplay));
    return extensions && HasWord(extensions, "GLX_MESA_copy_sub_buffer");
}
#endif

}  // namespace

#if defined(SDL_VIDEO_DRIVER_X11)
bool WindowCopyAvailable() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!GLContext || !MainWindow || !SDL_GetWindowWMInfo(MainWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    if (Copier.Context != GLContext || Copier.XDisplay != info.info.x11.display || Copier.XWindow != info.info.x11.window) {
        Copier = {GLContext, info.info.x11.display, info.info.x11.window, false, nullptr};
        Copier.Available = LookUpCopy(Copier);
    }
    return Copier.Available;
}

void CopyToWindow(int x, int y, int width, int height) {
    if (WindowCopyAvailable() && width > 0 && height > 0) Copier.Copy(Copier.XDisplay, Copier.XWindow, x, y, width, height);
}
#else
bool WindowCopyAvailable() { return false; }
void CopyToWindow(int, int, int, int) {}
#endif
