/*
 * Holds the player's money, the hold's contents and the ship's identity as globals. The changes
 * clamp or saturate instead of refusing. Both capacities depend on the player's hull being in a
 * fixed table. The load is measured three ways: whole units, fractional units, and tenths.
 */
#include "world/credits.h"

#include <algorithm>

#include "world/onfootobjects.h"
#include "world/shiptypes.h"

double PlayerCredits = 0;
uint16_t CargoUnits[CommodityCount + 1] = {};
double CargoPurchasePrice[CommodityCount + 1] = {};
uint16_t RepairNanobots = 0;
bool CargoExpansion = false;
uint16_t HiddenCompartmentCapacity = 0;
uint8_t PlayerShipType = 0;
std::string PlayerFirstName;
std::string PlayerLastName;
uint8_t PlayerGender = 0;

bool PlayerIsMale() { return PlayerGender == 1; }

namespace {
struct ShipTypeCapacity {
    uint8_t ShipType;
    uint8_t Cabins;
};

// The hulls the player can own; any other type has no hold and no cabins.
constexpr ShipTypeCapacity PlayerHullCabins[] = {
    {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 1}, {201, 3}, {202, 10}, {205, 5},
};

// Linear search of the table. An unlisted hull gives null, and both capacities then report 0.
const ShipTypeCapacity* CapacityOfPlayerShip() {
    for (const auto& c : PlayerHullCabins)
        if (c.ShipType == PlayerShipType) return &c;
    return nullptr;
}

// Whatever the amount, the balance stays within 0 .. MaxCredits.
void KeepCreditsInRange() { PlayerCredits = std::clamp(PlayerCredits, 0.0, MaxCredits); }

// Caps at 65535 instead of wrapping.
uint16_t SaturatedUnits(uint32_t units) { return static_cast<uint16_t>(std::min<uint32_t>(units, 65535)); }

}  // namespace

bool IsCommodity(int commodity) { return commodity >= 1 && commodity <= CommodityCount; }

void AddCredits(double amount) {
    PlayerCredits += amount;
    KeepCreditsInRange();
}

void SubtractCredits(double amount) {
    PlayerCredits -= amount;
    KeepCreditsInRange();
}

void AddCargo(uint8_t commodity, uint16_t units) {
    if (!IsCommodity(commodity)) return;
    // Widening to 32 bits first makes 65000 + 1000 saturate at 65535 instead of wrapping.
    CargoUnits[commodity] = SaturatedUnits(uint32_t{CargoUnits[commodity]} + units);
}

void RemoveCargo(uint8_t commodity, uint16_t units) {
    if (!IsCommodity(commodity)) return;
    // Removing more than is held leaves 0.
    CargoUnits[commodity] = units >= CargoUnits[commodity] ? 0 : CargoUnits[commodity] - units;
    // An emptied hold forgets what its goods cost.
    if (CargoUnits[commodity] == 0) CargoPurchasePrice[commodity] = 0;
}

uint16_t PlayerCargoCapacity() {
    const ShipTypeCapacity* c = CapacityOfPlayerShip();
    if (!c) return 0;
    uint16_t units = ShipTypeCargoCapacity(PlayerShipType);
    // The expansion adds half, rounded down: 101 units become 151.
    return CargoExpansion ? units + units / 2 : units;
}

uint8_t PlayerPassengerCapacity() {
    const ShipTypeCapacity* c = CapacityOfPlayerShip();
    return c ? c->Cabins : 0;
}

namespace {
uint32_t CommodityUnitsInHold() {
    uint32_t sum = 0;
    for (int c = 1; c <= CommodityCount; c++) sum += CargoUnits[c];
    return sum;
}
}  // namespace

uint16_t CargoUnitsUsed() {
    // Every started ten nanobots take a whole unit.
    return SaturatedUnits(CommodityUnitsInHold() + (uint32_t{RepairNanobots} + 9) / 10);
}

// 4 units of goods with 25 nanobots give 6.5.
double CargoUnitsUsedExact() { return CommodityUnitsInHold() + RepairNanobots * 0.1; }

// The same hold gives 40 + 25 = 65 tenths.
uint32_t CargoTenthsUsed() { return CommodityUnitsInHold() * 10 + RepairNanobots; }

uint16_t BoardedShipCargoUnits(uint16_t index) {
    if (index >= BoardedShips.size()) return 0;
    uint32_t sum = 0;
    for (int c = 1; c <= CommodityCount; c++) sum += BoardedShips[index].Cargo[c];
    return SaturatedUnits(sum);
}
