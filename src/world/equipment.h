// The ship equipment the dealers sell and buy back: ShipEquipmentCode 1..64
// with their names and prices, and what a fitting is worth when it leaves the
// ship, sold at the equipment dealer or traded in with the hull.
#pragma once
#include <cstdint>
#include <string>

// ShipEquipmentCode: what a row of the equipment dealer's lists stands for.
using ShipEquipmentCode = uint8_t;
constexpr int EquipmentCodeCount = 64;
constexpr ShipEquipmentCode DumbFireMissileEquipment = 1;
constexpr ShipEquipmentCode HeatSeekingMissileEquipment = 2;
constexpr ShipEquipmentCode FriendOrFoeMissileEquipment = 3;
constexpr ShipEquipmentCode ProtonTorpedoEquipment = 4;
constexpr ShipEquipmentCode FirstGunEquipment = 5;  // a gun of GunCode g is g + 4
constexpr ShipEquipmentCode LastGunEquipment = 13;
constexpr ShipEquipmentCode FirstBoostEquipment = 14;  // boost level b is b + 13
constexpr ShipEquipmentCode LastBoostEquipment = 16;
constexpr ShipEquipmentCode FirstCoolerEquipment = 17;  // cooler level c is c + 16
constexpr ShipEquipmentCode LastCoolerEquipment = 19;
constexpr ShipEquipmentCode MissileLauncherEquipment = 20;
constexpr ShipEquipmentCode TorpedoLauncherEquipment = 21;
constexpr ShipEquipmentCode TurretEquipment = 22;
constexpr ShipEquipmentCode AfterburnerEquipment = 23;
constexpr ShipEquipmentCode JumpDriveEquipment = 24;
constexpr ShipEquipmentCode FirstEngineEquipment = 25;  // engine upgrade L is L + 24
constexpr ShipEquipmentCode LastEngineEquipment = 34;
constexpr ShipEquipmentCode FirstShieldGeneratorEquipment = 35;  // generator L is L + 34
constexpr ShipEquipmentCode LastShieldGeneratorEquipment = 40;
constexpr ShipEquipmentCode CargoExpansionEquipment = 41;
constexpr ShipEquipmentCode CargoScoopEquipment = 42;
constexpr ShipEquipmentCode HiddenCompartmentEquipment = 43;
constexpr ShipEquipmentCode RepairDroidEquipment = 44;
constexpr ShipEquipmentCode FirstArmourEquipment = 45;  // ArmourMaterial m is m + 44
constexpr ShipEquipmentCode LastArmourEquipment = 47;
constexpr ShipEquipmentCode FirstEcmEquipment = 48;  // ECM level l is l + 47
constexpr ShipEquipmentCode LastEcmEquipment = 50;
constexpr ShipEquipmentCode FirstRadarEquipment = 51;  // RadarModel r is r + 50
constexpr ShipEquipmentCode LastRadarEquipment = 59;
constexpr ShipEquipmentCode TurretAiEquipment = 60;
// The repair list names the maneuvering jets by the turret AI controller's code.
constexpr ShipEquipmentCode ManeuveringJetsEquipment = 60;
constexpr ShipEquipmentCode TurretCapacitorEquipment = 61;
constexpr ShipEquipmentCode RepairNanobotsEquipment = 62;
constexpr ShipEquipmentCode DisablerMissileEquipment = 63;
constexpr ShipEquipmentCode EmpTorpedoEquipment = 64;

constexpr bool IsGunEquipment(int code) { return code >= FirstGunEquipment && code <= LastGunEquipment; }
constexpr bool IsBoostEquipment(int code) { return code >= FirstBoostEquipment && code <= LastBoostEquipment; }
constexpr bool IsCoolerEquipment(int code) { return code >= FirstCoolerEquipment && code <= LastCoolerEquipment; }
constexpr bool IsLauncherEquipment(int code) {
    return code == MissileLauncherEquipment || code == TorpedoLauncherEquipment;
}
constexpr bool IsTurretPartEquipment(int code) { return code == TurretAiEquipment || code == TurretCapacitorEquipment; }
constexpr bool IsArmourEquipment(int code) { return code >= FirstArmourEquipment && code <= LastArmourEquipment; }
constexpr bool IsEngineEquipment(int code) { return code >= FirstEngineEquipment && code <= LastEngineEquipment; }
constexpr bool IsShieldGeneratorEquipment(int code) {
    return code >= FirstShieldGeneratorEquipment && code <= LastShieldGeneratorEquipment;
}
constexpr bool IsEcmEquipment(int code) { return code >= FirstEcmEquipment && code <= LastEcmEquipment; }
constexpr bool IsRadarEquipment(int code) { return code >= FirstRadarEquipment && code <= LastRadarEquipment; }

// The catalogue name ("Proton Torpedo", "Engine Upgrade 3"); empty for a code
// outside 1..64.
std::string EquipmentName(int code);
// The dealer's price of one item; armour plating costs three times as much
// for a capital hull. 0 for a code outside 1..64.
int32_t EquipmentBuyPrice(int code, bool capitalHull);
// What the dealer pays back for one undamaged item: half the price,
// truncated. A unit of the hidden compartment is the exception: taking it
// out costs 200.
int32_t EquipmentResalePrice(int code, bool capitalHull);
// A worth less the share of `figure` that is damaged, each step truncated
// toward zero: worth - trunc(damage / 100 * figure).
int32_t LessDamage(int32_t worth, int damagePercent, int32_t figure);
// What full damage (both the generator and the thrusters destroyed, so 200)
// takes off the resale price of engine upgrade 1..10: 0 for other levels.
int32_t EngineDamageFigure(int level);

// The missile kind (MissileCode 1..6) of a missile or torpedo item, 0 for
// other codes; and the item of a missile kind, 0 for other kinds.
uint8_t MissileCodeOfEquipment(int code);
ShipEquipmentCode EquipmentOfMissileCode(int missileCode);
