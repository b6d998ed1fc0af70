// The ship classes: fighter classes and 5 capital-ship classes, each fixing
// a ship's name, picture, colour, speeds, handling, armour, shields, guns,
// missiles and faction.
#pragma once
#include <cstdint>

// ShipClassCode: fighter classes 1..200 (above 20 the faction is class div 20;
// 1..6 the hulls the player can own), capital classes from 201. Type 210 names
// only the casino ship's interior and has no class.
constexpr uint8_t FirstCapitalClass = 201;
// A class or type number of the fighters' range, whether the table has it or not:
// such a ship lives in Fighters, any other in Capitals. The one place that draws
// this line; every other asks it (scripts/find-bare-fighter-rule.sh).
constexpr bool IsFighterHull(int shipClass) { return shipClass < FirstCapitalClass; }

// The cruising top speed of a class; 0 for a value that is no class.
uint8_t ShipClassMaxSpeed(uint8_t shipClass);

// True for the classes of the class tables.
bool IsFighterClass(uint8_t shipClass);
bool IsCapitalClass(uint8_t shipClass);

// What a class fits into each gun mount.
struct GunFit {
    uint8_t Type = 0;
    uint8_t Boost = 0;
    uint8_t Cooler = 0;
};

struct FighterClassRow {
    uint8_t Class;
    const char* Name;
    uint8_t Faction;
    uint8_t Glyph;
    uint8_t Colour;
    uint8_t MaxSpeed, AfterburnerSpeed, AccelerationDelay, TurnDelay;
    uint16_t Armour[4];  // front, right, rear, left
    uint16_t Shield;
    uint16_t DisabledDuration;
    GunFit Guns[2];
    uint8_t MissileType, MissileCount;
    uint8_t PeacefulTo;
    bool Fanatic;
};

struct CapitalClassRow {
    uint8_t Class;
    const char* Name;
    uint8_t Faction;
    uint8_t Colour;
    bool LargeHull;
    uint8_t MaxSpeed, AfterburnerSpeed, AccelerationDelay, TurnDelay;
    uint16_t Armour[4];
    uint16_t Shield;
    uint16_t DisabledDuration;
    uint8_t MissileType, MissileCount;  // both launchers
    uint8_t PeacefulTo;
    bool Fanatic;
    const char* Shape[5];
};

// The row of a class, or null for a value that is no class of the table.
const FighterClassRow* FighterClassOf(uint8_t shipClass);
const CapitalClassRow* CapitalClassOf(uint8_t shipClass);
