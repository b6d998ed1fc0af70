#include "fleets/control.h"

// interim: nobody holds any system; the war simulation that fills the slots
// at the start of a game and as fleets move is not built yet.
std::array<std::array<uint8_t, 4>, 33> SystemControl = [] {
    std::array<std::array<uint8_t, 4>, 33> none{};
    for (auto& slots : none) slots.fill(NoFaction);
    return none;
}();
std::array<uint8_t, 33> SystemOwner = [] {
    std::array<uint8_t, 33> none{};
    none.fill(NoFaction);
    return none;
}();

void ClearSystemControl(uint8_t system) {
    if (system < 1 || system > 32) return;
    SystemControl[system].fill(NoFaction);
    SystemOwner[system] = NoFaction;
    SystemOccupation[system].Faction = NoFaction;
}

// interim: no system has a home faction yet; the table of the factions' home
// systems comes with the war simulation.
uint8_t HomeFactionOfSystem(uint8_t) { return NoFaction; }

// interim: no fleets yet; the fixed starting fleets come with the war simulation.
void CreateStartingFleets(uint8_t) {}
