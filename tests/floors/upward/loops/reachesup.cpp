// A loop that reaches up into the shell: the floor check must catch it.
#include "onfoot/walkstep.h"
#include "shell/gamedriver.h"
