// A platform file that reaches up into the game: the floor check must catch it.
#include "platform/screen.h"
#include "shell/gamedriver.h"
