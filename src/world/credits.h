// The player's money, the cargo in the hold of the player's own ship and the
// ship's two capacities. The operations never refuse: callers check what the
// player can afford and how much room is left, then call them, and raise the
// quest events for money and cargo themselves.
#pragma once
#include <cstdint>
#include <string>

constexpr int CommodityCount = 40;           // CommodityCode 1..40
bool IsCommodity(int commodity);
constexpr uint8_t RepairNanobotsCode = 100;  // commodity code of the repair nanobots
constexpr uint8_t MissionCargoCode = 250;    // commodity code of mission cargo
constexpr double MaxCredits = 9999999999.0;

extern double PlayerCredits;                          // always within 0 .. MaxCredits
extern uint16_t CargoUnits[CommodityCount + 1];       // units per CommodityCode (slot 0 unused)
extern double CargoPurchasePrice[CommodityCount + 1];  // average price paid per unit now in the hold
extern uint16_t RepairNanobots;                       // ten of them take one cargo unit
extern bool CargoExpansion;                           // the hold is half as large again
extern uint16_t HiddenCompartmentCapacity;            // units of contraband it hides; 0 = none
extern uint8_t PlayerShipType;                        // 1..6 fighter hulls, 201 and above capital ships
extern std::string PlayerFirstName;
extern std::string PlayerLastName;
extern uint8_t PlayerGender;  // 1 man, 0 woman
bool PlayerIsMale();

void AddCredits(double amount);
void SubtractCredits(double amount);
// Codes outside 1..40 are ignored; a count never wraps past 0 or 65535.
void AddCargo(uint8_t commodity, uint16_t units);
void RemoveCargo(uint8_t commodity, uint16_t units);

uint16_t PlayerCargoCapacity();
uint8_t PlayerPassengerCapacity();
// The load of the hold: the commodities plus one unit per started ten nanobots.
uint16_t CargoUnitsUsed();
// The same load with the nanobots counted at a tenth of a unit each.
double CargoUnitsUsedExact();
// The same load in tenths of a unit, exact where the double is not: room is
// counted in these, so that a hold is never filled past its capacity.
uint32_t CargoTenthsUsed();
// Units in the hold of boarded ship `index` (from 0); 0 for an index past the list.
uint16_t BoardedShipCargoUnits(uint16_t index);
