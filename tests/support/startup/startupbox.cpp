// Test programs run under a private X server where nobody would close a desktop
// message box: a start-up that fails says why on standard error alone.
#include "platform/startup.h"

namespace {

void NoFailureBox(const std::string&) {}

const bool StartUpBoxesOff = [] {
    StartUpFailureBox = NoFailureBox;
    return true;
}();

}  // namespace
