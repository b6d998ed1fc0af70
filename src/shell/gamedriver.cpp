#include "shell/gamedriver.h"

#include "platform/movie.h"
#include "platform/music.h"
#include "platform/startup.h"
#include "shell/interimscreen.h"

bool GameRunning = false;
bool OnBase = false;
uint8_t PendingLoadSlot = 0;
int32_t MaxCarriedWeight = 100000;
int32_t CarryThreshold = 20000;

// interim: a placeholder screen standing for a game, with the quit question armed while
// it shows; the base and flight loops, the per-game state and its clean-up come with the game driver.
void PlayGame() {
    GameRunning = true;
    AskBeforeQuit = true;
    ShowInterimScreen("G A M E");
    AskBeforeQuit = false;
    GameRunning = false;
    // The end of every game silences the music and ends a movie with its last frame.
    StopMusic();
    StopMovieRecording();
}
