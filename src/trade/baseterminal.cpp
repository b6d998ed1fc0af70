#include "trade/baseterminal.h"

#include <string>

#include "platform/input.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "space/flightloops.h"

// interim: a framed screen naming the terminal until Esc; the terminals themselves
// come with the trade screens.
void RunBaseTerminal(uint8_t kind) {
    static const char* const Names[7] = {"TERMINAL",         "EQUIPMENT DEALER", "COMMODITY EXCHANGE", "MERCHANTS' GUILD",
                                         "MERCENARIES' GUILD", "STORE",           "AUTODOC"};
    std::string name = Names[kind <= 6 ? kind : 0];
    ClearKeys();
    do {
        PollInput();
        HandleMovieKey();
        ClearScreen();
        DrawBox(0, 0, 79, 49, 15);
        WriteText((80 - static_cast<int>(name.size())) / 2, 24, 15, name);
        WriteText(29, 47, 8, "Press ESC to leave.");
        PresentScreen();
        DelayMs(25);
        RecordMovieFrame(25);
    } while (!KeyHeld[KeyEsc]);
    ClearKeys();
    ScreenJustClosed = true;
}
