// A program of the game's library that resets a game's state without ever
// having kept the fresh copy a program keeps at its start: the reset must stop
// it (tests/shell/gamereset_test.cpp).
#include "shell/gamereset.h"

int main() {
    ResetGameState();
    return 0;
}
