/*
 * Keeps the player's missions packed toward slot 1. CompactPlayerMissions shifts missions down
 * over empty slots, and RenumberReferences makes every outside record that named the old slot name
 * the new one. FreeMissionSlot compacts before it searches.
 */
#include "missions/freeslots.h"

#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/rememberedships.h"
#include "world/ships.h"
#include "world/spaceobjects.h"

namespace {

// Only references equal to from change; records naming other missions keep their values.
void Renumber(uint8_t& reference, uint8_t from, uint8_t to) {
    if (reference == from) reference = to;
}

template <typename Entries>
void RenumberShipTags(Entries& entries, uint8_t from, uint8_t to) {
    for (auto& entry : entries) Renumber(entry.ShipTag, from, to);
}

template <typename Ships>
void RenumberMissionTags(Ships& ships, int first, int last, uint8_t from, uint8_t to) {
    // The loop stops at the first slot that Holds rejects, rather than skipping it.
    for (int slot = first; slot <= last && ships.Holds(slot); slot++) Renumber(ships[slot].MissionTag, from, to);
}

// Everything outside the mission tables that names mission `from` names `to`.
void RenumberReferences(uint8_t from, uint8_t to) {
    for (uint8_t& entry : ActiveMissions) Renumber(entry, from, to);
    for (PassengerRecord& passenger : Passengers) Renumber(passenger.Tag, from, to);
    // Character 0 is left out, and the loop also stays inside the vector's size.
    for (int i = 1; i < CharacterCount && i < static_cast<int>(Characters.size()); i++) {
        Renumber(Characters[i].MissionSlot, from, to);
        Renumber(Characters[i].ShipTag, from, to);
    }
    RenumberShipTags(GroundObjects, from, to);
    RenumberShipTags(Smoke, from, to);
    RenumberShipTags(Blood, from, to);
    // Slot 0 is the player's ship.
    RenumberMissionTags(Fighters, 1, FighterCount - 1, from, to);
    RenumberMissionTags(Capitals, 1, CapitalCount - 1, from, to);
    RenumberMissionTags(RememberedFighters, 1, 20, from, to);
    RenumberMissionTags(RememberedCapitals, 1, 10, from, to);
    // What floats in space for a mission, and the ships the player has boarded.
    for (CargoContainerRecord& container : CargoContainers) Renumber(container.MissionSlot, from, to);
    for (EjectedPilotRecord& pilot : EjectedPilots) Renumber(pilot.MissionSlot, from, to);
    for (BoardedShipRecord& ship : BoardedShips) Renumber(ship.ShipTag, from, to);
}

}  // namespace

void CompactPlayerMissions() {
    // A moved mission leaves its old slot empty, so the next step moves the mission after it: with
    // slot 1 empty and slots 2 and 3 held, both shift down one.
    for (uint8_t m = 1; m < MissionSlots; m++) {
        uint8_t next = m + 1;
        if (PlayerMissions[m].Kind != NoMissionKind || PlayerMissions[next].Kind == NoMissionKind) continue;
        PlayerMissions[m] = PlayerMissions[next];
        // The attackers still to come on a transport run go with their mission.
        ActiveMissionCounters[m] = ActiveMissionCounters[next];
        ActiveMissionCounters[next] = 0;
        RenumberReferences(next, m);
        // The old slot is emptied only after the renumbering; its counter was already zeroed, so
        // nothing of the mission stays behind.
        PlayerMissions[next].Kind = 0;
    }
}

uint8_t FreeMissionSlot() {
    // Compaction runs first; the search then takes the lowest empty slot from 1 to MissionSlots.
    CompactPlayerMissions();
    for (uint8_t slot = 1; slot <= MissionSlots; slot++)
        if (PlayerMissions[slot].Kind == NoMissionKind) return slot;
    return 0;
}
