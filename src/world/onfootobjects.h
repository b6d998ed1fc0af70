// Things of the on-foot world besides the characters: objects on the ground,
// the player's backpack and locker, blood and smoke, the lists rebuilt for each
// place (areas in sight, doors, reserved cells, chairs, landing strips, free
// cells), the ships the player has boarded, the people aboard the player's ship
// and the rows of the item listings of terminals.
//
// Ground objects, blood and smoke carry the place triple of CharacterRecord
// (ShipIndex, ShipTag, ShipInFighterTable): they belong to the place on show
// when all three match it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/indexedarray.h"

// WalkedShip and DockedShip when the player walks no other ship.
constexpr uint16_t NoWalkedShip = 65501;

// One thing lying on the ground. Item 0 is a free entry.
struct ObjectRecord {
    uint8_t Item = 0;   // OnFootItemCode
    uint8_t Load = 0;   // rounds, armour condition, credits / 100, an armed grenade's fuse
    uint8_t X = 0;
    uint8_t Y = 0;
    uint16_t ShipIndex = 0;
    uint8_t ShipTag = 0;
    bool ShipInFighterTable = false;
};

constexpr uint16_t MaxGroundObjects = 65000;
// The objects on the ground of every place at once, indexed from 0;
// GroundObjectCount is always its size.
extern std::vector<ObjectRecord> GroundObjects;
extern uint16_t GroundObjectCount;

// A stack of like items in the backpack or the locker.
struct BackpackItemRecord {
    uint8_t Item = 0;    // OnFootItemCode
    uint8_t Load = 0;    // the load of every item of the stack
    uint16_t Count = 0;  // items in the stack
};

// What the player carries, and what stays aboard his own ship; indexed from 0,
// ordered by item group and label. The counts are always their sizes.
extern std::vector<BackpackItemRecord> Backpack;
extern uint16_t BackpackCount;
extern std::vector<BackpackItemRecord> Locker;
extern uint16_t LockerCount;
// Grams the player carries: his equipment and the backpack (ComputeCarriedWeight).
extern int32_t CarriedWeight;

// One wound on the player's body figure; a slot with Severity 0 holds none.
// Other characters keep only their condition values.
struct WoundRecord {
    bool Bleeding = false;  // cleared when treated
    uint8_t Glyph = 0;      // the mark drawn on the body figure
    uint8_t Severity = 0;   // 1..12 light, 13..24 serious, 25 and above critical
    uint8_t X = 0;          // the mark's cell on the body figure
    uint8_t Y = 0;
    uint8_t Region = 0;     // 1 head, 2 torso, 3 left arm, 4 right arm, 5 left leg, 6 right leg
};
constexpr int MaxPlayerWounds = 20;
extern IndexedArray<WoundRecord, 1, MaxPlayerWounds> PlayerWounds;

// One blood stain, tinted red when drawn.
struct BloodRecord {
    uint8_t X = 0;
    uint8_t Y = 0;
    uint16_t ShipIndex = 0;
    uint8_t ShipTag = 0;
    bool ShipInFighterTable = false;
};

constexpr uint8_t MaxBloodStains = 250;
extern std::vector<BloodRecord> Blood;  // indexed from 0; BloodCount is its size
extern uint8_t BloodCount;

// One cell of a smoke cloud, drawn as a '*'. Density 0 is a free entry.
struct SmokeRecord {
    uint8_t X = 0;
    uint8_t Y = 0;
    uint8_t Colour = 0;
    uint8_t Density = 0;  // remaining life
    uint16_t ShipIndex = 0;
    uint8_t ShipTag = 0;
    bool ShipInFighterTable = false;
};

constexpr uint16_t MaxSmokeCells = 65000;
extern std::vector<SmokeRecord> Smoke;  // indexed from 0; SmokeCount is its size
extern uint16_t SmokeCount;

// An area letter of the walking map in the player's sight; OtherSide: it lies in
// the other ship's half (columns up to 43) of a scene of two docked ships.
struct AreaVisibleRecord {
    char Area = 0;
    bool OtherSide = false;
};
extern std::vector<AreaVisibleRecord> VisibleAreas;

// An automatic door: a '-' or '|' (Vertical) in colour 15 on the map.
struct AutomaticDoorRecord {
    uint8_t X = 0;
    uint8_t Y = 0;
    bool Vertical = false;
};
extern std::vector<AutomaticDoorRecord> AutomaticDoors;

struct XYRecord {
    uint8_t X = 0;
    uint8_t Y = 0;
};
using FreeTileRecord = XYRecord;

// Cells of a base where nobody is spawned or placed.
extern std::vector<XYRecord> ReservedCells;
// Scratch list of unoccupied cells, one drawn at random to place a character aboard a ship.
extern std::vector<FreeTileRecord> FreeTiles;

struct ChairRecord {
    bool Taken = false;
    uint8_t X = 0;
    uint8_t Y = 0;
};
constexpr int MaxChairs = 40;
extern IndexedArray<ChairRecord, 1, MaxChairs> Chairs;
extern uint8_t ChairCount;

// The doors of the hotel's rooms ('+' beside the lobby, kind 'G'), in the map's
// column order; a rented room is an index into this list.
constexpr int MaxHotelRoomDoors = 10;
extern IndexedArray<XYRecord, 1, MaxHotelRoomDoors> HotelRoomDoors;
extern uint8_t HotelRoomDoorCount;

// A landing strip of the current base; Direction 0 is an entry with no strip.
struct LandingStripRecord {
    uint8_t Direction = 0;        // 1..4, from the strip's marker toward the ship cell
    bool ForCapitalShip = false;  // a 5 x 5 pad instead of a single marker cell
    uint8_t X = 0;                // the walking-map cell of the ship on the strip
    uint8_t Y = 0;
    uint8_t ParkedClass = 0;      // ShipClassCode of the ship parked on it, 0 none
};
constexpr int MaxLandingStrips = 7;
extern IndexedArray<LandingStripRecord, 1, MaxLandingStrips> LandingStrips;

// One ship the player has boarded; found again by its ship triple.
struct BoardedShipRecord {
    uint16_t Cargo[41] = {};       // units per CommodityCode 1..40 still aboard (slot 0 unused)
    bool CargoExpansion = false;   // its hold takes half again its class capacity
    bool TurretFitted[5] = {};     // turret seats 2 (rear), 3 (starboard), 4 (port)
    uint8_t ShipTag = 0;           // the ship's MissionTag when boarded
    uint16_t ShipIndex = 0;        // its slot in its ship table; 0 = entry free
    bool ShipInFighterTable = false;
};

constexpr size_t MaxBoardedShips = 65000;
extern std::vector<BoardedShipRecord> BoardedShips;  // indexed from 0

// One person carried aboard the player's ship. An inactive entry is free.
struct PassengerRecord {
    bool Active = false;
    uint8_t Tag = 0;   // mission slot 1..15, 200 + faction for a rescued pilot, 250 the wingman
    std::string Name;  // the person's name key, at most 40 characters
};

extern std::vector<PassengerRecord> Passengers;
extern uint16_t PassengerListCount;  // entries of Passengers; the list never shrinks

// One row of the list a terminal is showing (the inventory's pick-up list
// counts its rows in TerminalRowCount too).
struct ItemRecord {
    std::string Text;    // the row as shown, at most 69 characters
    uint16_t Code = 0;   // what the row stands for, by list: ShipEquipmentCode, OnFootItemCode, a commodity or stock
    uint8_t Slot = 0;    // which of several like things (a mount on the ship; the exchange: the mission, 0 own cargo)
    int32_t Price = 0;   // credits for one unit, a sale already reduced by damage
    uint16_t Amount = 0; // units of an exchange cargo row
};
constexpr int TerminalRowCapacity = 96;
constexpr std::size_t TerminalRowTextLength = 69;
extern IndexedArray<ItemRecord, 1, TerminalRowCapacity> TerminalRows;
extern uint8_t TerminalRowCount;  // rows in use; the rows above keep old contents nobody reads

// 1 + the index of a free GroundObjects entry (the first free one, else a new
// one at the end), or 0 when all 65000 are in use; then the caller drops nothing.
uint16_t AllocGroundObject();
// Moves the used entries down over the free ones and shortens the table.
void CompactGroundObjects();

// Whether a stain of that place lies on the cell.
bool StainedAt(uint8_t x, uint8_t y, uint16_t shipIndex, uint8_t shipTag, bool inFighterTable);
// A stain at the cell of a bleeding character, in its place; when that cell is
// stained already, on a random unstained floor cell (glyph 250) next to it.
// False, with nothing added, when 250 stains exist or no cell is left.
bool AddBloodStain(uint8_t x, uint8_t y, uint16_t shipIndex, uint8_t shipTag, bool inFighterTable);

// Appends a row (text cut to 69 characters); Amount keeps what the row held.
// False, adding nothing, when all 96 rows are in use.
bool AddTerminalRow(uint8_t code, uint8_t slot, const std::string& text, int32_t price);

// Empties every list of this unit (counts 0), frees all chairs and landing
// strips, as at the start and the end of every game.
void ClearOnFootLists();
