#include "fleets/fleetcreation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fleets/fleetships.h"
#include "platform/random.h"
#include "world/fleetrecords.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// Every index of a fleet and of its ships stays below the 65500 that means none.
constexpr uint32_t FleetTableLimit = NoFleet;

// A point on the northern arc of the circle of radius 80 around (navX, navY).
void PlaceByNavPoint(FleetRecord& fleet, uint16_t navX, uint16_t navY) {
    NorthernArcPoint(navX, navY, 80, 40 - Random(80), fleet.X, fleet.Y);
}

}  // namespace

uint16_t FindFreeFleetSlot() {
    uint16_t count = static_cast<uint16_t>(std::min<size_t>(FleetCount, Fleets.size()));
    for (uint16_t i = 0; i < count; i++)
        if (IsFleetSlotFree(Fleets[i])) return i;
    if (count >= FleetTableLimit) return NoFleet;
    Fleets.resize(count + 1u);
    Fleets[count] = FleetRecord{};
    FleetCount = static_cast<uint16_t>(count + 1);
    return count;
}

uint16_t CreateFleetAtNavPoint(uint8_t system, uint8_t navPoint, uint8_t faction) {
    if (system < 1 || system > SystemCount) return NoFleet;
    LookUpUniverse(system, 1);
    if (navPoint < 1 || navPoint > UniverseNavCount) return NoFleet;
    LookUpUniverse(system, navPoint);
    uint16_t index = FindFreeFleetSlot();
    if (index == NoFleet) return NoFleet;
    FleetRecord& fleet = Fleets[index];
    fleet.System = system;
    fleet.Ships.clear();
    fleet.ShipCount = 0;
    fleet.Present = true;
    fleet.Speed = NewFleetSpeed;
    fleet.Order = NewFleetOrder;
    fleet.Faction = faction;
    PlaceByNavPoint(fleet, UniverseNavX, UniverseNavY);
    fleet.RepairSlots.Fill(NoFleet);
    fleet.RebuildShip = NoFleet;
    fleet.RebuildCountdown = 0;
    return index;
}

uint16_t AddShipToFleet(uint16_t fleet, uint8_t shipClass, uint8_t variant, uint8_t order, uint8_t orderTarget,
                        const std::string& name) {
    if (fleet >= FleetCount || fleet >= Fleets.size()) return NoFleet;
    FleetRecord& record = Fleets[fleet];
    if (record.ShipCount >= FleetTableLimit) return NoFleet;
    record.Ships.resize(record.ShipCount);  // the list and its count agree from here on
    ShipRecord ship;
    ship.Exists = true;
    ship.Class = shipClass;
    ship.Variant = variant;
    ship.Order = order;
    ship.OrderTarget = orderTarget;
    ship.Id = static_cast<uint16_t>(Random(65500));
    ship.OriginalClass = shipClass;
    ship.OriginalVariant = variant;
    ship.Name = name.empty() ? ShipTypeName(shipClass) : name.substr(0, MaxFleetShipNameLength);
    ship.OriginalName = ship.Name;
    record.Ships.push_back(ship);
    uint16_t index = record.ShipCount++;
    record.Ships[index].CombatValue = FleetShipCombatValue(fleet, index, 0);
    return index;
}
