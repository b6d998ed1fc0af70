#include "platform/startup.h"

#include <SDL.h>
#include <cstdlib>

bool AskBeforeQuit = false;

// interim: ends the program at once; the question, the scratch-file clean-up and the saving of the options come with start-up and shut-down.
void ConfirmQuitProgram() {
    SDL_Quit();
    std::exit(0);
}
