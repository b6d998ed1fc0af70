/*
 * Non-capital slot 2 counts as a hired wingman here; wingmen never answer.
 */
#include <cstdint>

namespace hails::replies {
bool IsHiredWingman(bool isCapital, uint16_t slot) { return !isCapital && slot == 2; }
}  // namespace hails::replies

static bool WingmanAnswers() { return false; }
