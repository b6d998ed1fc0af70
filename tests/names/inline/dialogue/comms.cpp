// Functions of named namespaces in two units: each reader meets a name with
// two bodies; so does a unit's own helper of the name a namespace holds.
#include <cstdint>

namespace wingmen {
bool IsHiredWingman(bool isCapital, uint16_t slot) { return !isCapital && slot == 1; }
bool WingmanAnswers() { return true; }
}  // namespace wingmen
