/*
 * Defines the on-foot world's tables and the operations that keep them: ground-object slots, blood
 * stains, terminal rows and the reset of every list. After changing a vector, the functions here
 * set its count global to the vector's size. AllocGroundObject reuses entries whose Item is 0, and
 * CompactGroundObjects later removes those entries. An index handed out before a compaction may
 * therefore name another object afterwards. ClearOnFootLists also empties PathingDirections, so
 * any PathSlot kept through it names no path.
 */
#include "world/onfootobjects.h"

#include <algorithm>

#include "world/characters.h"
#include "world/pathing.h"
#include "platform/random.h"
#include "world/walkingmap.h"

std::vector<ObjectRecord> GroundObjects;
uint16_t GroundObjectCount = 0;
std::vector<BackpackItemRecord> Backpack;
uint16_t BackpackCount = 0;
std::vector<BackpackItemRecord> Locker;
uint16_t LockerCount = 0;
int32_t CarriedWeight = 0;
IndexedArray<WoundRecord, 1, MaxPlayerWounds> PlayerWounds;
std::vector<BloodRecord> Blood;
uint8_t BloodCount = 0;
std::vector<SmokeRecord> Smoke;
uint16_t SmokeCount = 0;
std::vector<AreaVisibleRecord> VisibleAreas;
std::vector<AutomaticDoorRecord> AutomaticDoors;
std::vector<XYRecord> ReservedCells;
std::vector<FreeTileRecord> FreeTiles;
IndexedArray<ChairRecord, 1, MaxChairs> Chairs;
uint8_t ChairCount = 0;
IndexedArray<XYRecord, 1, MaxHotelRoomDoors> HotelRoomDoors;
uint8_t HotelRoomDoorCount = 0;
IndexedArray<LandingStripRecord, 1, MaxLandingStrips> LandingStrips;
std::vector<BoardedShipRecord> BoardedShips;
std::vector<PassengerRecord> Passengers;
uint16_t PassengerListCount = 0;
IndexedArray<ItemRecord, 1, TerminalRowCapacity> TerminalRows;
uint8_t TerminalRowCount = 0;

// Scans from index 0 and returns 1 + the first free index, so 0 can mean failure; entries [used,
// free, free] give 2. The entry comes back still free, so the caller must set Item before the next
// call or it gets the same slot again.
uint16_t AllocGroundObject() {
    for (size_t i = 0; i < GroundObjects.size(); i++)
        if (GroundObjects[i].Item == 0) return static_cast<uint16_t>(i + 1);
    // The cap of 65000 keeps i + 1 and the size within uint16_t.
    if (GroundObjects.size() >= MaxGroundObjects) return 0;
    GroundObjects.emplace_back();
    GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
    return GroundObjectCount;
}

void CompactGroundObjects() {
    // Keeps the used entries in their order.
    std::erase_if(GroundObjects, [](const ObjectRecord& object) { return object.Item == 0; });
    GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
}

bool StainedAt(uint8_t x, uint8_t y, uint16_t shipIndex, uint8_t shipTag, bool inFighterTable) {
    return std::any_of(Blood.begin(), Blood.end(), [&](const BloodRecord& stain) {
        return stain.X == x && stain.Y == y && stain.ShipIndex == shipIndex && stain.ShipTag == shipTag &&
               stain.ShipInFighterTable == inFighterTable;
    });
}

bool AddBloodStain(uint8_t x, uint8_t y, uint16_t shipIndex, uint8_t shipTag, bool inFighterTable) {
    if (Blood.size() >= MaxBloodStains) return false;
    // An occupied cell pushes the stain to one of the up to eight neighbours that lie on the map,
    // show the floor glyph and carry no stain of this place. For example, a stain at (10,5) where
    // only (9,5) and (11,6) are clean floor goes to one of those two.
    if (StainedAt(x, y, shipIndex, shipTag, inFighterTable)) {
        std::vector<XYRecord> floor;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++) {
                // Uses int rather than uint8_t, so x = 0 with dx = -1 gives -1 for IsOnWalkingMap
                // to reject instead of wrapping to 255; that check runs before WalkingMap is
                // indexed.
                int nx = x + dx, ny = y + dy;
                if ((dx == 0 && dy == 0) || !IsOnWalkingMap(nx, ny) || WalkingMap[nx][ny].Glyph != FloorGlyph) continue;
                auto cell = XYRecord{static_cast<uint8_t>(nx), static_cast<uint8_t>(ny)};
                if (!StainedAt(cell.X, cell.Y, shipIndex, shipTag, inFighterTable)) floor.push_back(cell);
            }
        if (floor.empty()) return false;
        XYRecord chosen = floor[static_cast<size_t>(Random(static_cast<int32_t>(floor.size())))];
        x = chosen.X;
        y = chosen.Y;
    }
    Blood.push_back(BloodRecord{x, y, shipIndex, shipTag, inFighterTable});
    // There are at most 250 stains, so the size fits uint8_t.
    BloodCount = static_cast<uint8_t>(Blood.size());
    return true;
}

bool AddTerminalRow(uint8_t code, uint8_t slot, const std::string& text, int32_t price) {
    if (TerminalRowCount >= TerminalRowCapacity) return false;
    // Rows are 1-based: the count rises first and the new row sits at that index, so rows
    // 1..TerminalRowCount are in use; Amount is left untouched.
    TerminalRowCount++;
    ItemRecord& row = TerminalRows[TerminalRowCount];
    row.Text = text.substr(0, TerminalRowTextLength);
    row.Code = code;
    row.Slot = slot;
    row.Price = price;
    return true;
}

void ClearOnFootLists() {
    GroundObjects.clear();
    GroundObjectCount = 0;
    Backpack.clear();
    BackpackCount = 0;
    Locker.clear();
    LockerCount = 0;
    Blood.clear();
    BloodCount = 0;
    Smoke.clear();
    SmokeCount = 0;
    VisibleAreas.clear();
    AutomaticDoors.clear();
    ReservedCells.clear();
    FreeTiles.clear();
    // The fixed arrays cannot shrink, so their entries are reset to defaults; TerminalRows keeps
    // its old rows and only its count drops. PlayerWounds and CarriedWeight are not touched.
    Chairs.Fill(ChairRecord{});
    ChairCount = 0;
    HotelRoomDoors.Fill(XYRecord{});
    HotelRoomDoorCount = 0;
    LandingStrips.Fill(LandingStripRecord{});
    BoardedShips.clear();
    Passengers.clear();
    PassengerListCount = 0;
    TerminalRowCount = 0;
    PathingDirections.clear();
}
