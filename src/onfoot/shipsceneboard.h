// The other craft of a docked scene: what the player's ship remembers of every
// craft it has boarded in a stay (its cargo and turret pods), the stamping of
// its interior left of the player's ship and the placing of what is aboard.
#pragma once
#include <cstdint>
#include <string>

// The craft being boarded, read once from its ship record.
struct BoardedCraftRecord {
    uint16_t Index = 0;
    bool IsFighter = false;
    uint8_t Tag = 0;       // its MissionTag
    std::string Name;
    uint8_t Faction = 0;
    bool Hostile = false;  // Attitude below -19
    uint8_t Type = 0;      // its interior layout type
    uint16_t Entry = 0;    // its BoardedShips entry
    int X1 = 0, Y1 = 0;    // its layout origin on the map
    int Width = 0, Height = 0;  // its layout's size
    uint16_t PilotX = 0, PilotY = 0;  // its pilot console in layout cells
    uint8_t EntranceX = 0;            // its airlocks' distance from the edges
};

// The craft `index` of its table, read from its ship record; Type 0 for a slot
// the table does not hold.
BoardedCraftRecord ReadBoardedCraft(uint16_t index, bool isFighter);
// The BoardedShips entry of the craft: the one that belongs to it, else a free
// or a new one (entry 60000 taken over when 65000 are in use), which is new.
uint16_t FindBoardedShipEntry(const BoardedCraftRecord& craft, bool& isNew);
// Fills a new entry: the larger hold by the type's chance, the cargo (none for a
// quest ship) and the turret pods the craft's guns call for. A mission craft's
// seed makes the same draws every time.
void FillNewBoardedShip(const BoardedCraftRecord& craft, uint16_t entry, uint16_t seed);
// The cargo of a new entry, drawn from the generator as it stands.
void DrawBoardedCargo(const BoardedCraftRecord& craft, uint16_t entry);
// The other half of a docked scene, after the player's ship is stamped: the
// craft's interior left of column 44 with its airlock on row 42, everybody and
// everything aboard, the people made on a first boarding, quest items aboard and
// the misplaced moved. Returns the tube's left end.
int AddBoardedCraft(uint16_t index, bool isFighter);
