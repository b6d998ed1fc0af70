#include "handheld/handheld.h"

bool HandheldGameLoaded = false;

// interim: the handheld is not built yet; it opens nothing.
void OpenHandheld() {}
