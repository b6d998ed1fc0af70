// interim: until the main menu exists the program opens the window as start-up will, shows a
// test screen of the font map and the palette, and ends on any key or the close button.
// It lacks the options, audio, sounds, the title screen and the main menu.
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <fstream>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "shell/folders.h"

namespace {

// interim: the video part of start-up; false after an error line in the log.
bool OpenWindow() {
    std::ofstream(UserFolder + "log.txt", std::ios::trunc);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        AppendLog("Error: Unable to initialize SDL video!");
        SDL_Quit();
        return false;
    }
    AppendLog("SDL video initialized.");
    SDL_DisplayMode mode;
    bool known = SDL_GetCurrentDisplayMode(0, &mode) == 0;
    DesktopWidth = static_cast<uint16_t>(known ? mode.w : 800);
    DesktopHeight = static_cast<uint16_t>(known ? mode.h : 600);
    Fullscreen = false;
    KeepAspect = true;
    WindowWidth = std::min<uint16_t>(1280, DesktopWidth);
    WindowHeight = std::min<uint16_t>(800, DesktopHeight);

    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    AppendLog("Setting video mode...");
    MainWindow = SDL_CreateWindow(ToCString("Quorvane Sector v" + VersionText).c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, WindowWidth, WindowHeight, SDL_WINDOW_OPENGL);
    if (!MainWindow) {
        AppendLog("Error: Unable to set video mode!");
        SDL_Quit();
        return false;
    }
    GLContext = SDL_GL_CreateContext(MainWindow);
    SDL_GL_SetSwapInterval(0);
    SDL_ShowCursor(SDL_DISABLE);
    return SetUpVideo(false);
}

void CloseWindow() {
    if (FontTexture) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &FontTexture);
    }
    if (GLContext) SDL_GL_DeleteContext(GLContext);
    if (MainWindow) SDL_DestroyWindow(MainWindow);
    SDL_Quit();
}

// Every glyph in a 16 by 16 chart, the 16 colours as foreground and background, and the mouse cell.
void DrawTestScreen() {
    ClearScreen();
    WriteText(2, 1, 15, "Quorvane Sector v" + VersionText + " - display test");
    for (int code = 0; code < 256; code++) PutCell(4 + (code % 16) * 2, 4 + code / 16, 7, static_cast<uint8_t>(code));
    for (int c = 0; c < 16; c++) {
        WriteTextOpaque(42, 4 + c, static_cast<uint8_t>(c), "Colour " + std::to_string(c));
        WriteTextOpaque(54, 4 + c, static_cast<uint8_t>(15 + 16 * c), " on colour " + std::to_string(c) + " ");
        PutCell(70, 4 + c, static_cast<uint8_t>(c), 219);
    }
    DrawBox(2, 22, 77, 26, 31);
    WriteText(4, 24, 31, "Move the mouse or the arrow keys; any other key ends. Alt+Enter or F12: fullscreen.");
    PutCell(MouseX, MouseY, 240, ScreenBuffer[MouseX][MouseY].Glyph);
}

bool AnyKeyButArrows() {
    for (int k = KeySpace; k <= KeyF1 + 10; k++)
        if (KeyFreshPress(k)) return true;
    return false;
}

}  // namespace

int main() {
    CreateUserFolders();
    if (!OpenWindow()) {
        CloseWindow();
        return 1;
    }
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
    for (;;) {
        FrameStartTicks = SDL_GetTicks();
        PollInput();
        ReadMouse();
        MoveMouseByKeys(true);
        if (AnyKeyButArrows()) break;
        DrawTestScreen();
        PresentScreen();
        PaceFrame();
    }
    CloseWindow();
    AppendLog("Program successfully shut down.");
    return 0;
}
