// Functions of named namespaces in two units: each reader meets a name with
// two bodies.
#include <cstdint>

namespace wingmen {
bool IsHiredWingman(bool isCapital, uint16_t slot) { return !isCapital && slot == 1; }
}  // namespace wingmen
