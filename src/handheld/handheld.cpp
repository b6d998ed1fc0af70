#include "handheld/handheld.h"

// interim: the handheld is not built yet; it opens nothing.
void OpenHandheld() {}
