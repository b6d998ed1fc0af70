#include "platform/dialogs.h"

#include <cstdio>

// interim: writes the failure to standard error; the red error box and the wait for a key come with the dialogs.
void ShowIoError(int16_t code, const std::string& fileName) {
    std::fprintf(stderr, "I/O error %d: %s\n", code, fileName.c_str());
}
