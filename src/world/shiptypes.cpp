/*
 * Holds fixed per-type tables of ship interiors, hold sizes, cargo-expansion eligibility and the
 * cargo ships offered for transport jobs. SetShipInteriorGeometry finds the layout serving a type
 * and copies it into the shared globals, so readers see the type passed in the latest call.
 * ShipTypeCargoCapacity and CargoExpansionFits answer by linear search. PickCargoShipType combines
 * them to keep the cargo ships whose hold, grown by half where the expansion fits, takes an
 * amount, then chooses one at random.
 */
#include "world/shiptypes.h"

#include <vector>

#include "platform/random.h"

// These start at 0, so before the first SetShipInteriorGeometry call they read like a type without
// an interior.
uint16_t LayoutWidth = 0, LayoutHeight = 0;
uint8_t LayoutEntranceX = 0, LayoutEntranceY = 0;
uint16_t CargoAreaX = 0, CargoAreaY = 0;
uint8_t CargoRowLength = 0;
uint16_t PilotConsoleX = 0, PilotConsoleY = 0;
uint16_t SecondPilotConsoleX = 0, SecondPilotConsoleY = 0;
IndexedArray<uint16_t, 2, 4> TurretConsoleX, TurretConsoleY;
IndexedArray<uint8_t, 2, 4> TurretPodLength;

namespace {

struct TurretSeat {
    uint16_t X, Y;
    uint8_t PodLength;  // 0 no turret at this seat
};

// One interior layout. Several ship types share a layout (up to three numbers, 0 unused).
struct LayoutGeometry {
    // Unused entries are 0; LayoutOfType never matches them because it rejects type 0 before
    // searching.
    uint8_t Types[3];
    uint16_t Width, Height;
    uint8_t EntranceX, EntranceY;
    // CargoYExpanded replaces CargoY when the expansion is fitted and equals it where the row does
    // not move; e.g. type 4 moves from row 20 to 22, while type 6 stays at 28.
    uint16_t CargoX, CargoY, CargoYExpanded;
    uint8_t CargoRow;
    uint16_t PilotX, PilotY, SecondPilotX, SecondPilotY;
    // Turrets[0] is seat 2; an empty seat has X, Y and PodLength all 0.
    TurretSeat Turrets[3];  // seats 2, 3, 4
};

constexpr TurretSeat NoTurret{0, 0, 0};

constexpr LayoutGeometry Layouts[] = {
    // types          W   H  EX  EY  CX  CY  CY+  CL  P1      P2      T2              T3             T4
    {{1, 81, 0},     15, 23,  4, 11,  6, 18, 18,  5,  6,  4, 10, 4, {NoTurret, NoTurret, NoTurret}},
    {{2, 121, 0},    27, 24,  9, 12, 11, 20, 20,  1, 14,  8,  0, 0, {NoTurret, NoTurret, NoTurret}},
    {{3, 122, 0},    33, 26, 14, 11, 12, 20, 20,  3, 17,  4,  0, 0, {{17, 22, 3}, NoTurret, NoTurret}},
    {{4, 82, 0},     35, 31, 15, 11, 14, 20, 22,  4, 18,  5,  0, 0, {{18, 26, 3}, NoTurret, NoTurret}},
    {{5, 83, 0},     33, 32,  8,  9, 14, 23, 25,  7, 16, 13, 18, 13, {{17, 30, 3}, NoTurret, NoTurret}},
    {{6, 123, 0},    39, 36, 17, 16, 19, 28, 28,  3, 20, 12,  0, 0, {NoTurret, NoTurret, NoTurret}},
    {{21, 101, 141}, 19, 25,  8,  9,  9, 16, 16,  3, 10,  6,  0, 0, {NoTurret, NoTurret, NoTurret}},
    {{41, 0, 0},     27, 20, 12, 12,  0,  0,  0,  0, 14, 10,  0, 0, {NoTurret, NoTurret, NoTurret}},
    {{42, 0, 0},     41, 34, 19,  8,  0,  0,  0,  0, 21,  4,  0, 0, {{21, 30, 5}, NoTurret, NoTurret}},
    {{61, 0, 0},     43, 29, 14, 15, 16, 23, 23,  4, 21,  5, 23, 5, {{22, 27, 5}, NoTurret, NoTurret}},
    {{62, 0, 0},     39, 37, 17, 14, 19, 24, 24,  3, 20,  8,  0, 0, {NoTurret, NoTurret, NoTurret}},
    {{63, 0, 0},     41, 21, 15, 13,  0,  0,  0,  0, 21,  4,  0, 0, {NoTurret, NoTurret, NoTurret}},
    {{201, 0, 0},    41, 41, 16, 16, 22, 24, 26,  5, 21, 11,  0, 0, {{21, 39, 6}, NoTurret, NoTurret}},
    {{202, 210, 0},  39, 72,  4, 37, 13, 48, 48, 15, 20, 11,  0, 0, {{20, 66, 3}, {38, 42, 5}, {2, 42, 5}}},
    {{203, 0, 0},    43, 72, 11, 36, 19, 63, 63,  2, 20,  7, 25, 7, {{22, 71, 4}, {34, 41, 4}, {10, 41, 4}}},
    {{204, 0, 0},    43, 65, 14, 30, 18, 46, 46,  9, 21,  6, 23, 6, {{22, 64, 4}, {33, 28, 6}, {11, 28, 6}}},
    {{205, 0, 0},    39, 36,  7, 20, 24, 10, 13,  5, 14,  6,  0, 0, {{20, 33, 5}, {34, 17, 4}, {6, 17, 4}}},
};

// Returns the first layout listing the type; types sharing a layout, such as 202 and 210, resolve
// to the same row.
const LayoutGeometry* LayoutOfType(uint8_t shipType) {
    if (shipType == 0) return nullptr;
    for (const LayoutGeometry& layout : Layouts)
        for (uint8_t type : layout.Types)
            if (type == shipType) return &layout;
    return nullptr;
}

struct TypeCapacity {
    uint8_t ShipType;
    uint16_t CargoUnits;
};

// Every type missing here (0, 41, 42, 63, 101, 141, 142, 210 ...) holds nothing.
constexpr TypeCapacity HoldCapacities[] = {
    {1, 100},  {2, 50},   {3, 50},   {4, 150},  {5, 250},  {6, 50},    {21, 60},  {61, 120}, {62, 30},
    {81, 100}, {82, 150}, {83, 250}, {121, 50}, {122, 50}, {123, 50},  {201, 100}, {202, 1350},
    {203, 120}, {204, 180}, {205, 150},
};

constexpr uint8_t ExpandableTypes[] = {1, 3, 4, 5, 21, 201, 202, 205};

// The cargo ships a transport job may fly, in the order they are offered.
constexpr uint8_t CargoShipTypes[] = {81, 82, 83, 121, 122, 123, 201, 202, 205};

}  // namespace

// Everything is zeroed first so that a type without a layout keeps no values from the previous
// call.
void SetShipInteriorGeometry(uint8_t shipType, bool cargoExpansion) {
    LayoutWidth = LayoutHeight = 0;
    LayoutEntranceX = LayoutEntranceY = 0;
    CargoAreaX = CargoAreaY = 0;
    CargoRowLength = 0;
    PilotConsoleX = PilotConsoleY = SecondPilotConsoleX = SecondPilotConsoleY = 0;
    for (int seat = 2; seat <= 4; seat++) {
        TurretConsoleX[seat] = TurretConsoleY[seat] = 0;
        TurretPodLength[seat] = 0;
    }
    const LayoutGeometry* layout = LayoutOfType(shipType);
    if (!layout) return;
    LayoutWidth = layout->Width;
    LayoutHeight = layout->Height;
    LayoutEntranceX = layout->EntranceX;
    LayoutEntranceY = layout->EntranceY;
    CargoAreaX = layout->CargoX;
    CargoAreaY = cargoExpansion ? layout->CargoYExpanded : layout->CargoY;
    CargoRowLength = layout->CargoRow;
    PilotConsoleX = layout->PilotX;
    PilotConsoleY = layout->PilotY;
    SecondPilotConsoleX = layout->SecondPilotX;
    SecondPilotConsoleY = layout->SecondPilotY;
    // All three seats are copied, empty ones included, so TurretPodLength 0 marks a seat without a
    // turret.
    for (int seat = 2; seat <= 4; seat++) {
        const TurretSeat& turret = layout->Turrets[seat - 2];
        TurretConsoleX[seat] = turret.X;
        TurretConsoleY[seat] = turret.Y;
        TurretPodLength[seat] = turret.PodLength;
    }
}

uint16_t ShipTypeCargoCapacity(uint8_t shipType) {
    for (const TypeCapacity& c : HoldCapacities)
        if (c.ShipType == shipType) return c.CargoUnits;
    return 0;
}

bool CargoExpansionFits(uint8_t shipType) {
    for (uint8_t type : ExpandableTypes)
        if (type == shipType) return true;
    return false;
}

uint8_t PickCargoShipType(uint16_t amount) {
    std::vector<uint8_t> candidates;
    for (uint8_t type : CargoShipTypes) {
        uint32_t capacity = ShipTypeCargoCapacity(type);
        // The capacity is widened to 32 bits before half is added. For example, type 202 holds
        // 1350 + 675 = 2025 and type 205 holds 150 + 75 = 225, while type 81 stays at 100 because
        // it is not in ExpandableTypes.
        if (CargoExpansionFits(type)) capacity += capacity / 2;
        if (capacity >= amount) candidates.push_back(type);
    }
    // An amount above 2025, the largest expanded hold, leaves no candidate; an amount of 0 admits
    // every listed type.
    if (candidates.empty()) return 0;
    return candidates[Random(static_cast<int32_t>(candidates.size()))];
}
