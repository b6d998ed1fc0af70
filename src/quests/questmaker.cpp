#include "quests/questmaker.h"

#include "platform/stars.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"

// interim: a placeholder screen over the stars until Esc or the close box; compiling
// quests and the picture editor come with the quest system.
void RunQuestMakerMenu() {
    const std::string title = "Q U E S T   M A K E R";
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
    for (bool done = false; !done;) {
        PollInput();
        ClearScreen();
        DrawMenuStars();
        bool overClose = MouseX >= 76 && MouseY <= 3;
        DrawCloseBox(overClose);
        WriteText((80 - static_cast<int>(title.size())) / 2, 20, 15, title);
        WriteText(22, 25, 9, "This part of the game is still being built.");
        WriteText(29, 27, 8, "Press Esc to go back.");
        ReadMouse();
        DrawMouseCursor(1);
        MoveMouseByKeys(true);
        done = KeyHeld[KeyEsc] || (ItemKeyPressed(true) && overClose);
        PresentScreen();
        DelayMs(25);
    }
    ClearKeys();
}
