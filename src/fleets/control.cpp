#include "fleets/control.h"

// interim: nobody holds any system; the war simulation that fills the slots
// at the start of a game and as fleets move is not built yet.
std::array<std::array<uint8_t, 4>, 33> SystemControl = [] {
    std::array<std::array<uint8_t, 4>, 33> none{};
    for (auto& slots : none) slots.fill(NoFaction);
    return none;
}();
