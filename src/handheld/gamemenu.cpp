#include "handheld/gamemenu.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"

namespace {

// The question in a box over the game, answered Yes or No below it.
bool AskInBox(const std::string& question) {
    DrawFilledBox(22, 18, 57, 30, 15, 0);
    WriteTextOpaque(40 - static_cast<int>(question.size()) / 2, 21, 15, question);
    return AskYesNo(false);
}

}  // namespace

// interim: asks only whether to quit; Continue, Options and leaving the controls
// come with the in-game menu.
bool ShowGameMenu() { return AskInBox("Quit game?"); }

bool ConfirmQuitGame() { return AskInBox("Really quit game?"); }

bool OptionsAndQuitKeys() {
    bool options = ShiftHeld() && LetterHeld('o');
    if (options) {
        RunOptionsScreen();
        ClearKeys();
    }
    if (ShiftHeld() && LetterHeld('q')) {
        if (ConfirmQuitGame()) QuitRequested = true;
        ClearKeys();
    }
    return options;
}
