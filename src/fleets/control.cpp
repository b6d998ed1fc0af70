#include "fleets/control.h"

#include "platform/runstate.h"
#include "world/fleetrecords.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t PirateFaction = 1, VessariFaction = 3;

// The faction holding each system 0..32 when a game starts: the Vessari
// fifteen systems, the pirates three, nobody the other fourteen (nor 0).
constexpr uint8_t HomeFactions[SystemCount + 1] = {
    NoFaction,      VessariFaction, VessariFaction, VessariFaction, VessariFaction, PirateFaction,  VessariFaction,
    NoFaction,      NoFaction,      VessariFaction, VessariFaction, VessariFaction, VessariFaction, PirateFaction,
    NoFaction,      NoFaction,      VessariFaction, NoFaction,      NoFaction,      VessariFaction, NoFaction,
    NoFaction,      VessariFaction, VessariFaction, NoFaction,      PirateFaction,  NoFaction,      VessariFaction,
    VessariFaction, NoFaction,      NoFaction,      NoFaction,      NoFaction,
};

}  // namespace

uint8_t HomeFactionOfSystem(uint8_t system) { return system <= SystemCount ? HomeFactions[system] : NoFaction; }

// interim: no fleets yet; the fixed starting fleets come with the war simulation.
void CreateStartingFleets(uint8_t) {}

bool FactionHasControlSlot(uint8_t system, uint8_t faction) {
    if (system < 1 || system > SystemCount) return false;
    for (int slot = 1; slot <= 3; slot++)
        if (SystemControl[system][slot] == faction) return true;
    return false;
}

uint16_t FindOpposingFleet(uint8_t system, uint8_t faction) {
    for (uint16_t f = 0; f < FleetCount && f < Fleets.size(); f++)
        if (Fleets[f].System == system && Fleets[f].Faction != faction) return f;
    return NoFleet;
}

bool IsFleetLive(uint16_t fleet) {
    return fleet < FleetCount && fleet < Fleets.size() && Fleets[fleet].System == CurrentSystem && !OnBase;
}
