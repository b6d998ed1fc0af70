/*
 * Builds the other craft of a docked scene. AddBoardedCraft reads the craft's ship record, finds
 * or makes its BoardedShips entry and fills a new entry under the mission craft's seed. It then
 * sets the interior geometry, stamps the layout left of the player's ship and moves the craft's
 * people, stains, smoke and objects from interior coordinates onto the map. On a first boarding it
 * makes the people aboard; while a quest runs it lays quest items, and last it moves anyone
 * standing where he cannot. Every record is matched to the craft by index, table and tag together.
 */
#include "onfoot/shipsceneboard.h"

#include <algorithm>

#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/shipscene.h"
#include "onfoot/shipscenepeople.h"
#include "onfoot/walkedship.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

// Returned, with isNew left true, when no entry belongs to the craft, none is free and the table
// already holds MaxBoardedShips entries.
constexpr size_t TakenOverEntry = 60000;

// All three must match, so a table slot reused by a craft with another mission tag does not
// inherit the old craft's cargo or turret pods.
bool Belongs(const BoardedShipRecord& e, const BoardedCraftRecord& craft) {
    return e.ShipIndex == craft.Index && e.ShipInFighterTable == craft.IsFighter && e.ShipTag == craft.Tag;
}

// The same test as Belongs, for records that carry the three fields on their own.
bool OfCraft(uint16_t shipIndex, bool inFighterTable, uint8_t tag, const BoardedCraftRecord& craft) {
    return shipIndex == craft.Index && inFighterTable == craft.IsFighter && tag == craft.Tag;
}

// Layout types that may get the larger hold one time in two and may be loaded with up to two whole
// lots of one good.
bool IsLoadedType(uint8_t t) { return t == 1 || t == 4 || t == 5 || t == 202; }

// The larger hold: one chance in two for the loaded types, one in four for type 3, always for type
// 21 and never otherwise. Only types 1, 4, 5, 202 and 3 draw a number here, which shifts every
// later draw of a seeded fill.
bool HasExpansion(uint8_t t) {
    if (IsLoadedType(t)) return Random(2) == 0;
    if (t == 3) return Random(4) == 0;
    return t == 21;
}

// The six goods of the bulk freighters.
bool BulkGood(int c) { return c == 11 || c == 12 || c == 16 || c == 25 || c == 30 || c == 34; }

// Bulk freighters (61, 203, 204) carry only the six bulk goods, about c0/6 each, and other types
// about c0/40 of any good. For c0 = 600 a bulk good starts at 100, less or more Random(60), and
// half the time gains another Random(60).
int32_t UnitsOfCommodity(uint8_t t, int c, int32_t c0) {
    if (t == 61 || t == 203 || t == 204) {
        if (!BulkGood(c)) return 0;
        int32_t spread = Random(c0 / 10);
        int32_t a = Random(2) != 0 ? c0 / 6 - spread : c0 / 6 + spread;
        if (Random(2) == 0) a += Random(c0 / 10);
        return a;
    }
    int32_t spread = Random(c0 / 40);
    int32_t a = Random(2) != 0 ? c0 / 40 - spread : c0 / 40 + spread;
    if (Random(2) == 0) a += Random(c0 / 20);
    return a;
}

// Pods 2 to 4 are cleared first. A fighter can have only pod 2, from its gun 2; a capital ship has
// pod q when any of its three slots for that pod holds a gun.
void TurretsOf(const BoardedCraftRecord& craft, BoardedShipRecord& e) {
    for (int q = 2; q <= 4; q++) e.TurretFitted[q] = false;
    if (craft.IsFighter) {
        e.TurretFitted[2] = Fighters[craft.Index].GunType[2] != 0;
        return;
    }
    const CapitalRecord& ship = Capitals[craft.Index];
    for (int q = 2; q <= 4; q++)
        for (int slot = 1; slot <= 3; slot++)
            if (ship.GunType[q][slot] != 0) e.TurretFitted[q] = true;
}

// Moves the craft's records from interior coordinates onto the map; a person
// takes his cell when nobody stands there yet.
void MoveCraftRecords(const BoardedCraftRecord& craft) {
    // Layout cell (1, 1) lies on map cell (X1 + 1, Y1 + 1), so stored interior coordinates shift
    // by origin plus one.
    int dx = craft.X1 + 1, dy = craft.Y1 + 1;
    // Starts at 1, so character 0 is never moved.
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        CharacterRecord& c = Characters[i];
        if (!c.Present || !OfCraft(c.ShipIndex, c.ShipInFighterTable, c.ShipTag, craft)) continue;
        c.X = ClampByte(c.X + dx);
        c.Y = ClampByte(c.Y + dy);
        // A cell is claimed only while it is free; anyone left on a cell held by another is moved
        // later by PlaceMisplacedCrew.
        if (IsOnWalkingMap(c.X, c.Y) && WalkingMap[c.X][c.Y].Occupant == NoOccupant)
            WalkingMap[c.X][c.Y].Occupant = static_cast<uint8_t>(i);
    }
    // An X of 0 marks an unused stain, smoke or object record, which is left alone.
    for (BloodRecord& b : Blood)
        if (b.X != 0 && OfCraft(b.ShipIndex, b.ShipInFighterTable, b.ShipTag, craft))
            b.X = ClampByte(b.X + dx), b.Y = ClampByte(b.Y + dy);
    for (SmokeRecord& s : Smoke)
        if (s.X != 0 && OfCraft(s.ShipIndex, s.ShipInFighterTable, s.ShipTag, craft))
            s.X = ClampByte(s.X + dx), s.Y = ClampByte(s.Y + dy);
    for (ObjectRecord& o : GroundObjects)
        if (o.Item != 0 && OfCraft(o.ShipIndex, o.ShipInFighterTable, o.ShipTag, craft))
            o.X = ClampByte(o.X + dx), o.Y = ClampByte(o.Y + dy);
}

// Quest items hidden aboard a craft of this name go onto its floor, on every
// docking, so that an item added later is still put aboard. An item is marked
// placed only once it lies there.
void PlaceQuestItemsAboard(const BoardedCraftRecord& craft) {
    // Names are compared upper-cased, so LocationName must be stored upper-case to match.
    std::string name = UpperCaseText(craft.Name);
    for (uint8_t q = 1; q <= QuestItemSlots; q++) {
        QuestItemRecord& item = QuestItems[q];
        if (item.Location != QuestItemOnShip || item.LocationName != name || item.Name.empty()) continue;
        uint16_t slot = AllocGroundObject();
        // With no free ground object the item stays QuestItemOnShip and is tried again on the next
        // docking.
        if (slot == 0) continue;
        int x = craft.X1 + item.X, y = craft.Y1 + item.Y;
        // Item X and Y are layout cells. Off the craft's layout, WeaponsAnchor moves (x, y) to the
        // first 'D' cell when there is one.
        if (!IsCraftLayoutCell(craft, x, y) && !WeaponsAnchor(x, y)) {
            // No anchor either: just inside the airlock the tube joins.
            x = craft.X1 + craft.Width - craft.EntranceX - 1;
            y = 42;
        }
        ObjectRecord& o = GroundObjects[slot - 1];
        // AllocGroundObject numbers slots from 1, so its record is one lower.
        o.Item = QuestItemCodeOf(q);
        o.Load = 0;
        o.X = ClampByte(x);
        o.Y = ClampByte(y);
        o.ShipIndex = craft.Index;
        o.ShipTag = craft.Tag;
        o.ShipInFighterTable = craft.IsFighter;
        // Moving Location off QuestItemOnShip keeps the next docking from laying the item a second
        // time.
        item.Location = QuestItemNotPlaced;
    }
}

// Cells of kind 'D' or 'X' never take a misplaced crewman, even when enterable.
bool FreeOfCraft(int x, int y) {
    char k = WalkingMap[x][y].Kind;
    return TileEnterable(x, y) && k != 'D' && k != 'X';
}

void PlaceMisplacedCrew(const BoardedCraftRecord& craft) {
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        CharacterRecord& c = Characters[i];
        if (!c.Present || c.Dead || !OfCraft(c.ShipIndex, c.ShipInFighterTable, c.ShipTag, craft)) continue;
        bool misplaced = !IsOnWalkingMap(c.X, c.Y);
        if (!misplaced) {
            const BaseFieldRecord& cell = WalkingMap[c.X][c.Y];
            // His own mark on the cell does not count against him; a cell held by another, a 'D'
            // cell or an 'X' cell does.
            misplaced = (!TileEnterable(c.X, c.Y) && cell.Occupant != i) || cell.Kind == 'D' || cell.Kind == 'X';
        }
        if (!misplaced) continue;
        int x, y;
        // With no ring cell free he stays where he was.
        if (!FindRingCell(c.X, c.Y, FreeOfCraft, x, y)) continue;
        c.X = ClampByte(x);
        c.Y = ClampByte(y);
        WalkingMap[x][y].Occupant = static_cast<uint8_t>(i);
    }
}

}  // namespace

BoardedCraftRecord ReadBoardedCraft(uint16_t index, bool isFighter) {
    BoardedCraftRecord craft;
    craft.Index = index;
    craft.IsFighter = isFighter;
    // A slot its table does not hold returns the craft with Type 0 and no name, tag or faction.
    if (isFighter ? !Fighters.Holds(index) : !Capitals.Holds(index)) return craft;
    auto read = [&](const auto& ship) {
        craft.Tag = ship.MissionTag;
        craft.Name = ship.Name;
        craft.Faction = ship.Faction;
        craft.Hostile = ship.Attitude < -19;
    };
    if (isFighter)
        read(Fighters[index]);
    else
        read(Capitals[index]);
    // WalkedShipLayoutType reads the WalkedShip pair, so the pair is pointed at this craft for the
    // one call and then restored for the rest of the scene.
    uint16_t walked = WalkedShip;
    bool walkedIsFighter = WalkedShipIsFighter;
    WalkedShip = index;
    WalkedShipIsFighter = isFighter;
    craft.Type = WalkedShipLayoutType();
    WalkedShip = walked;
    WalkedShipIsFighter = walkedIsFighter;
    return craft;
}

uint16_t FindBoardedShipEntry(const BoardedCraftRecord& craft, bool& isNew) {
    isNew = true;
    // The first entry ever is entry 0 and new.
    if (BoardedShips.empty()) {
        BoardedShips.emplace_back();
        return 0;
    }
    for (size_t i = 0; i < BoardedShips.size(); i++)
        if (Belongs(BoardedShips[i], craft)) {
            isNew = false;
            return static_cast<uint16_t>(i);
        }
    // A ShipIndex of 0 marks an entry no craft holds; it is reused as new.
    for (size_t i = 0; i < BoardedShips.size(); i++)
        if (BoardedShips[i].ShipIndex == 0) return static_cast<uint16_t>(i);
    if (BoardedShips.size() < MaxBoardedShips) {
        BoardedShips.emplace_back();
        return static_cast<uint16_t>(BoardedShips.size() - 1);
    }
    return TakenOverEntry;
}

void DrawBoardedCargo(const BoardedCraftRecord& craft, uint16_t entry) {
    BoardedShipRecord& e = BoardedShips[entry];
    uint8_t t = craft.Type;
    int32_t c0 = ShipTypeCargoCapacity(t);
    // The larger hold adds half: c0 = 400 gives room 600.
    int32_t room = e.CargoExpansion ? c0 + c0 / 2 : c0;
    // A convoy mission's craft carries half to all of its room in the mission's good (Params[3]);
    // for room 600 that is Random(300) + 300.
    if (PlayerMissions.Holds(craft.Tag) && PlayerMissions[craft.Tag].Kind == ConvoyKind) {
        uint16_t good = PlayerMissions[craft.Tag].Params[3];
        int32_t a = Random(room / 2) + room / 2;
        // A commodity code out of range loads nothing rather than a hold that is not there.
        if (good >= 1 && good <= 40) {
            e.Cargo[good] = static_cast<uint16_t>(a);
            room -= a;
        }
    }
    int32_t k;
    if (IsLoadedType(t)) {
        for (int twice = 0; twice < 2; twice++) {
            // Each of the two tries loads one time in three, a good picked among 1 to 40, skipped
            // when that good is already aboard.
            if (Random(3) != 0) continue;
            int c = Random(40) + 1;
            if (e.Cargo[c] != 0) continue;
            int32_t a = Random(room / 2) + room / 2;
            e.Cargo[c] = static_cast<uint16_t>(a);
            room -= a;
        }
        // Each good then gets a share one time in k: k is 4 to 8 for loaded types, 8 to 10 for
        // type 21 and 20 to 25 otherwise.
        k = Random(5) + 4;
    } else if (t == 21) {
        k = Random(3) + 8;
    } else {
        k = Random(6) + 20;
    }
    if (Random(8) == 0) k = 0;
    for (int c = 1; c <= 40; c++) {
        if (Random(k) != 0) continue;
        // Capped by the room left, and skipped when the draw or the room is at or below zero.
        int32_t a = std::min(UnitsOfCommodity(t, c, c0), room);
        if (a <= 0) continue;
        e.Cargo[c] = static_cast<uint16_t>(a);
        room -= a;
    }
}

void FillNewBoardedShip(const BoardedCraftRecord& craft, uint16_t entry, uint16_t seed) {
    BoardedShipRecord& e = BoardedShips[entry];
    // A reused entry keeps nothing of its former craft.
    e = BoardedShipRecord{};
    e.ShipTag = craft.Tag;
    e.ShipIndex = craft.Index;
    e.ShipInFighterTable = craft.IsFighter;
    // A mission craft's seed makes the expansion, cargo and turret draws the same on every visit,
    // as long as their order stays as it is. The clock reseeds afterwards so later draws are not
    // fixed.
    if (seed != 0) SeedRandom(seed);
    e.CargoExpansion = HasExpansion(craft.Type);
    // Goods are drawn for traffic and the ships of the player's missions, never for a quest's ships.
    if (craft.Tag <= QuestShipTagBase && ShipTypeCargoCapacity(craft.Type) != 0) DrawBoardedCargo(craft, entry);
    TurretsOf(craft, e);
    if (seed != 0) SeedRandomFromClock();
}

int AddBoardedCraft(uint16_t index, bool isFighter) {
    // A slot its table does not hold has no interior: the tube ends at the hull.
    if (isFighter ? !Fighters.Holds(index) : !Capitals.Holds(index)) return 44;
    BoardedCraftRecord craft = ReadBoardedCraft(index, isFighter);
    bool isNew = false;
    craft.Entry = FindBoardedShipEntry(craft, isNew);
    uint16_t seed = MissionShipSeed(index, isFighter);
    if (isNew) FillNewBoardedShip(craft, craft.Entry, seed);
    // Geometry must be set before the origin, the Layout values and the stamp are read, and for
    // the expansion the entry holds.
    SetShipInteriorGeometry(craft.Type, BoardedShips[craft.Entry].CargoExpansion);
    DockedCraftOrigin(craft.X1, craft.Y1);
    craft.Width = LayoutWidth;
    craft.Height = LayoutHeight;
    craft.PilotX = PilotConsoleX;
    craft.PilotY = PilotConsoleY;
    craft.EntranceX = LayoutEntranceX;
    // The tube stops at the craft's airlock: X1 = 10, Width = 30 and EntranceX = 3 give column 38.
    int tubeLeft = craft.X1 + LayoutWidth + 1 - LayoutEntranceX;
    StampInteriorLayout(craft.Type, craft.Entry, craft.X1, craft.Y1, false);
    // The stamp and the walk flags come before the records are moved and checked against the map.
    RebuildWalkFlags();
    MoveCraftRecords(craft);
    // People are made only on a first boarding; on later ones the records kept aboard are what
    // MoveCraftRecords put on the map.
    if (isNew) {
        // Quest characters come first, so the crew drawn after them avoids the cells they hold.
        PutQuestCharactersAboard(craft);
        if (craft.Type == CasinoLayoutType)
            PutCasinoPeopleAboard(craft);
        else
            PutCrewAboard(craft, seed);
    }
    if (QuestRunning) PlaceQuestItemsAboard(craft);
    // Last, once everyone aboard has been put on the map.
    PlaceMisplacedCrew(craft);
    return tubeLeft;
}
