/*
 * Makes and places the people and things aboard. A boarded craft gets its quest characters, its
 * crew (the pilot below his console, the rest on random free floor), or for the casino layout its
 * staff and guests. It also gets its weapons on the floor and its stains. AddCrewCharacter puts an
 * ejected pilot aboard the player's own ship, stamping that ship's map for the moment when the
 * player is not on foot. Everything goes through the shared WalkingMap occupants and the
 * Characters, GroundObjects, Blood, Chairs and FreeTiles tables. Seeded draws are followed by a
 * reseed from the clock.
 */
#include "onfoot/shipscenepeople.h"

#include <vector>

#include "onfoot/basemap.h"
#include "onfoot/characterattacks.h"
#include "onfoot/charactercreation.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/population.h"
#include "onfoot/sceneplace.h"
#include "onfoot/shipscene.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/spaceobjects.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"
#include "world/walkingmap.h"

namespace {

// Random draws tried before RandomCell scans the whole area.
constexpr int RandomCellDraws = 10000;

// A random cell of columns 1..width, rows 1..height that `ok` takes: drawn as the
// game always drew it, but after 10,000 misses chosen among the cells that
// qualify; false when no cell does.
template <typename Test>
bool RandomCell(int width, int height, Test ok, int& x, int& y) {
    // Each draw is x = Random(width) + 1 and y = Random(height) + 1, so the cells drawn keep the
    // same order for a given seed.
    for (int draw = 0; draw < RandomCellDraws; draw++) {
        x = Random(width) + 1;
        y = Random(height) + 1;
        if (ok(x, y)) return true;
    }
    // The fallback tests all width × height cells and uses one more draw only to pick among them.
    std::vector<XYRecord> cells;
    for (int cx = 1; cx <= width; cx++)
        for (int cy = 1; cy <= height; cy++)
            if (ok(cx, cy)) cells.push_back({static_cast<uint8_t>(cx), static_cast<uint8_t>(cy)});
    if (cells.empty()) return false;
    const XYRecord& cell = cells[static_cast<size_t>(Random(static_cast<int32_t>(cells.size())))];
    x = cell.X;
    y = cell.Y;
    return true;
}

// Kinds 'A' to 'V' are the layout's areas.
bool IsAreaKind(char k) { return k >= 'A' && k <= 'V'; }
bool IsStandGlyph(uint8_t g) { return g == '-' || g == '|' || g == FloorGlyph; }

// Floor for a member of a crew: free, of an area or a doorway.
bool CrewCell(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return IsStandGlyph(cell.Glyph) && (IsAreaKind(cell.Kind) || cell.Kind == 'Y') && cell.Occupant == NoOccupant;
}

// Weapons lie only on bare floor of an area, never in doorways; stains may also lie in doorways
// ('Y').
bool BareFloor(int x, int y) { return WalkingMap[x][y].Glyph == FloorGlyph && IsAreaKind(WalkingMap[x][y].Kind); }
bool StainFloor(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return cell.Glyph == FloorGlyph && (IsAreaKind(cell.Kind) || cell.Kind == 'Y');
}

// Coordinates are always stored, but an occupant is marked only for a cell on the map.
void Stand(uint8_t n, int x, int y) {
    Characters[n].X = ClampByte(x);
    Characters[n].Y = ClampByte(y);
    if (IsOnWalkingMap(x, y)) WalkingMap[x][y].Occupant = n;
}

// The three fields OfCraft and Belongs match a craft by.
void PlaceOfCraft(CharacterRecord& c, const BoardedCraftRecord& craft) {
    c.ShipIndex = craft.Index;
    c.ShipInFighterTable = craft.IsFighter;
    c.ShipTag = craft.Tag;
}

// ---- quest characters ----

uint16_t OrderTargetOf(const QuestCharacterRecord& q, uint8_t n) {
    // "PLAYER" means character 0. Otherwise names are compared upper-cased among characters 1 to
    // n, the one just made included.
    if (q.OrderTarget == "PLAYER") return 0;
    for (uint8_t i = 1; i <= n && i < CharacterCount; i++)
        if (UpperCaseText(CharacterDisplayName(i)) == q.OrderTarget) return i;
    return NoCharacter;
}

void TakeOrder(const QuestCharacterRecord& q, uint8_t n) {
    CharacterRecord& c = Characters[n];
    if (q.Order.empty() || q.Order == "NONE") return;
    if (q.Order == "ATTACK") c.State = DockedRangedFightState;
    if (q.Order == "TALK") c.State = TalkState;
    uint16_t target = OrderTargetOf(q, n);
    if (target == NoCharacter) {
        c.State = 0;
        return;
    }
    if (q.Order == "ATTACK" || q.Order == "TALK") c.Target = target;
    if (q.Order == "PROTECT") c.GuardedCharacter = static_cast<uint8_t>(target);
    // Only an attack on the player makes the character hostile.
    if (q.Order == "ATTACK" && target == 0) c.Hostile = true;
}

void PutQuestCharacter(const QuestCharacterRecord& q, const BoardedCraftRecord& craft) {
    uint8_t n = AllocCharacter();
    if (n == NoCharacter) return;
    GiveRandomEquipment(n, false);
    CharacterRecord& c = Characters[n];
    GiveQuestIdentity(c, q);
    PlaceOfCraft(c, craft);
    // MapX and MapY are layout cells of the craft.
    int x = craft.X1 + q.MapX, y = craft.Y1 + q.MapY;
    // A cell the scene leaves open or puts off the craft is drawn like a crewman's.
    if ((q.MapX == 0 && q.MapY == 0) || !IsCraftLayoutCell(craft, x, y)) {
        // Columns 1 to SeamColumn, the craft's side of the seam.
        if (!RandomCell(SeamColumn, WalkingMapHeight, CrewCell, x, y)) {
            c.Present = false;
            return;
        }
    }
    // Whoever already stands there is removed from the scene, so the quest character always keeps
    // his cell.
    if (CharacterRecord* there = OccupantAt(x, y); there && there != &c) there->Present = false;
    Stand(n, x, y);
    // The quest's condition is copied before the order, and the order last.
    CopyQuestCondition(c, q);
    TakeOrder(q, n);
}

// ---- crew ----

uint8_t CrewSize(uint8_t type, uint8_t tag) {
    uint8_t n = CrewOfLayoutType(type);
    // The draw is made even when a quest ship's SpawnCharacters replaces the size, so the seeded
    // draws that follow do not shift. Type 202 gives 4, or 5 one time in 6.
    if (Random(6) == 0) n++;
    uint8_t quest = QuestShipOfTag(tag);
    if (quest != 0 && QuestShips[quest].SpawnCharacters < QuestValueNotGiven) n = QuestShips[quest].SpawnCharacters;
    return n;
}

bool IsMissionTarget(uint8_t tag) {
    if (!PlayerMissions.Holds(tag)) return false;
    uint8_t kind = PlayerMissions[tag].Kind;
    return kind == BountyDeadKind || kind == BountyAliveKind || kind == AssassinationKind;
}

void SeatPilot(uint8_t n, const BoardedCraftRecord& craft, bool target) {
    CharacterRecord& c = Characters[n];
    // The cell one row below the pilot console.
    Stand(n, craft.X1 + craft.PilotX, craft.Y1 + craft.PilotY + 1);
    if (!target) {
        if (c.FirstName == "Grathuun") c.LastName = "Pilot";
        return;
    }
    const PlayerMissionRecord& mission = PlayerMissions[craft.Tag];
    // A target pilot takes the mission's tag and its name: Name2 for an assassination, Name1 for a
    // bounty.
    c.MissionSlot = craft.Tag;
    TakeNameKey(c, mission.Kind == AssassinationKind ? mission.Name2 : mission.Name1);
}

uint8_t WeaponCount(uint8_t type) {
    uint8_t m;
    switch (type) {
        case 42: case 63: case 122: case 142: case 202: m = 3; break;
        case 61: m = 4; break;
        case 201: case 205: m = 5; break;
        case 203: case 204: m = 10; break;
        default: m = 1; break;
    }
    // Half the time the count drops by Random(2) (under 2) or Random(3); else one time in four
    // none are laid. Type 61 gives 4 less Random(3), or 4, or 0.
    if (Random(2) == 0)
        m = static_cast<uint8_t>(m - (m < 2 ? Random(2) : Random(3)));
    else if (Random(4) == 0)
        m = 0;
    return m;
}

uint8_t WeaponItem(uint8_t faction, int k) {
    bool alien = faction == 2;
    int first = alien ? 58 : 51, spread = alien ? 2 : 5;
    // The first weapon is always from the base range. Each later one is from it three times in
    // four (two halves), else from the range 100 higher.
    if (k == 1 || Random(2) == 0) return static_cast<uint8_t>(first + Random(spread));
    if (Random(2) == 0) return static_cast<uint8_t>(first + Random(spread));
    return static_cast<uint8_t>(first + 100 + Random(spread));
}

void LayWeapons(const BoardedCraftRecord& craft) {
    uint8_t f = craft.Faction;
    // Only factions 2, 3, 6 and 7 carry spare weapons.
    if (f != 2 && f != 3 && f != 6 && f != 7) return;
    int ax = 0, ay = 0;
    bool anchored = WeaponsAnchor(ax, ay);
    uint8_t m = WeaponCount(craft.Type);
    for (int k = 1; k <= m; k++) {
        uint16_t slot = AllocGroundObject();
        if (slot == 0) continue;
        ObjectRecord& o = GroundObjects[slot - 1];
        o.ShipIndex = craft.Index;
        o.ShipTag = craft.Tag;
        o.ShipInFighterTable = craft.IsFighter;
        o.Item = WeaponItem(f, k);
        o.Load = DefaultItemLoad(o.Item);
        int x, y;
        if (anchored) {
            // Scattered over the 3×3 cells around the anchor, but kept only on a 'D' cell;
            // otherwise on the anchor itself.
            x = ax + 1 - Random(3);
            y = ay + 1 - Random(3);
            if (!IsOnWalkingMap(x, y) || WalkingMap[x][y].Kind != 'D') x = ax, y = ay;
        } else if (!RandomCell(SeamColumn, WalkingMapHeight, BareFloor, x, y)) {
            // The cleared record has Item 0, which the loops over ground objects skip.
            o = ObjectRecord{};  // nowhere to lie: the weapon is left out
            continue;
        }
        o.X = ClampByte(x);
        o.Y = ClampByte(y);
    }
}

void SpillCraftBlood(const BoardedCraftRecord& craft) {
    // Only faction 1 craft are stained, with Random(5) stains.
    if (craft.Faction != 1) return;
    int m = Random(5);
    for (int i = 0; i < m; i++) {
        int x, y;
        if (!RandomCell(SeamColumn, WalkingMapHeight, StainFloor, x, y)) return;
        // A stained cell or a full table loses that stain without a redraw; BloodCount follows the
        // table's size.
        if (IsStainedCell(x, y) || Blood.size() >= MaxBloodStains) continue;
        Blood.push_back(BloodRecord{ClampByte(x), ClampByte(y), craft.Index, craft.Tag, craft.IsFighter});
        BloodCount = static_cast<uint8_t>(Blood.size());
    }
}

// ---- the casino ship ----

struct Spot {
    uint8_t X, Y;
};
// Fixed map cells of the casino layout, one guard each; the first spot takes the guard made and
// the rest take copies.
constexpr Spot GuardSpots[] = {{33, 44}, {33, 40}, {15, 44}, {15, 40}, {24, 54}, {22, 63}, {34, 34}, {17, 34}};
constexpr Spot BlackjackSpots[] = {{17, 49}, {17, 53}, {17, 57}, {31, 49}, {31, 53}, {31, 57}};

// Staff have affiliation 9, will talk and start seated. NoCharacter is returned when the table is
// full.
uint8_t NewStaff(const BoardedCraftRecord& craft, const char* role, uint8_t colour) {
    uint8_t n = AllocCharacter();
    if (n == NoCharacter) return n;
    GiveRandomEquipment(n, false);
    CharacterRecord& c = Characters[n];
    c.Present = true;
    c.Affiliation = 9;
    c.FirstName = role;
    c.LastName.clear();
    c.WillTalk = true;
    c.Colour = colour;
    c.Stance = SeatedStance;
    PlaceOfCraft(c, craft);
    return n;
}

// A copy of the person made just before, standing on the spot.
uint8_t CopyOf(uint8_t from, Spot spot) {
    if (from == NoCharacter) return from;
    uint8_t n = AllocCharacter();
    if (n == NoCharacter) return n;
    Characters[n] = Characters[from];
    Characters[n].PathSlot = 0;
    Stand(n, spot.X, spot.Y);
    return n;
}

void PostGuards(const BoardedCraftRecord& craft) {
    uint8_t n = NewStaff(craft, "Casino Guard", 3);
    if (n == NoCharacter) return;
    CharacterRecord& guard = Characters[n];
    guard.Equipment[1] = {11, 100};
    guard.Equipment[2] = {1, 100};
    guard.Equipment[7].Item = 103;
    guard.Equipment[8].Item = 99;
    guard.Speed = 60;
    guard.Precision = 80;
    guard.Strength = 80;
    guard.GuardedCharacter = PoliceGroup;
    // On a hostile casino every guard, copies included, opens fire on the player.
    if (craft.Hostile) {
        guard.State = DockedRangedFightState;
        guard.Target = 0;
        guard.InCombat = true;
        guard.Stance = WalkingStance;
    }
    Stand(n, GuardSpots[0].X, GuardSpots[0].Y);
    for (size_t g = 1; g < std::size(GuardSpots); g++) n = CopyOf(n, GuardSpots[g]);
}

uint8_t CopyStaff(uint8_t from, Spot spot, const char* role) {
    uint8_t n = CopyOf(from, spot);
    if (n == NoCharacter) return n;
    // Each copy gets a gang group FirstGangGroup + Random(10); the first croupier keeps what
    // NewStaff gave.
    Characters[n].GuardedCharacter = static_cast<uint8_t>(FirstGangGroup + Random(10));
    if (role) Characters[n].FirstName = role;
    return n;
}

void PostCroupiersAndBartenders(const BoardedCraftRecord& craft) {
    uint8_t n = NewStaff(craft, "Roulette Croupier", 14);
    if (n == NoCharacter) return;
    Stand(n, 24, 38);
    n = CopyStaff(n, {24, 44}, nullptr);
    // Two roulette croupiers, six blackjack croupiers, a bartender, then a copy of the bartender
    // who keeps his name and PostStance.
    for (const Spot& spot : BlackjackSpots) n = CopyStaff(n, spot, "Blackjack Croupier");
    n = CopyStaff(n, {28, 21}, "Bartender");
    if (n != NoCharacter) Characters[n].Stance = PostStance;
    CopyStaff(n, {32, 23}, nullptr);
}

void CollectCasinoChairs() {
    ChairCount = 0;
    // Every chair is first marked taken, so slots past ChairCount are never handed out. Chairs are
    // numbered from 1.
    for (int c = 1; c <= MaxChairs; c++) Chairs[c].Taken = true;
    for (int x = 1; x <= 44; x++)
        for (int y = 1; y <= WalkingMapHeight && ChairCount < MaxChairs; y++) {
            const BaseFieldRecord& cell = WalkingMap[x][y];
            // Chairs are '-' or '|' cells of kind 'E' in colour 6, in columns 1 to 44 only, up to
            // MaxChairs.
            if ((cell.Glyph == '-' || cell.Glyph == '|') && cell.Kind == 'E' && cell.Colour == 6)
                Chairs[++ChairCount] = {false, static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
        }
}

// Row 20 columns 28 to 29 and rows 21 to 23 columns 28 to 34, where the bartenders stand.
bool BehindTheBar(int x, int y) { return (y == 20 && x >= 28 && x <= 29) || (y >= 21 && y <= 23 && x >= 28 && x <= 34); }

bool GuestCell(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return IsStandGlyph(cell.Glyph) && cell.Kind == 'E' && cell.Occupant == NoOccupant && !BehindTheBar(x, y);
}

void SeatGuest(const BoardedCraftRecord& craft) {
    uint8_t n = AllocCharacter();
    if (n == NoCharacter) return;
    GiveRandomEquipment(n, false);
    CharacterRecord& c = Characters[n];
    c.Present = true;
    c.DefaultState = NoDefaultState;
    c.Colour = RandomPersonColour();
    c.Stance = WalkingStance;
    PlaceOfCraft(c, craft);
    std::string key;
    RandomNameKey(key, static_cast<uint8_t>(Random(6) + 1));
    TakeNameKey(c, key);
    bool seated = false;
    // Half the guests try one random chair; a taken chair sends the guest to the floor without a
    // second try.
    if (Random(2) == 0 && ChairCount > 0) {
        ChairRecord& chair = Chairs[Random(ChairCount) + 1];
        if (!chair.Taken) {
            chair.Taken = true;
            c.Stance = SeatedStance;
            Stand(n, chair.X, chair.Y);
            seated = true;
        }
    }
    int x, y;
    if (!seated) {
        if (!RandomCell(44, WalkingMapHeight, GuestCell, x, y)) {
            c.Present = false;  // the floor is full: this guest stays away
            return;
        }
        Stand(n, x, y);
    }
    // On a hostile casino one guest in three fights the player, without InCombat set.
    if (craft.Hostile && Random(3) == 0) {
        c.State = DockedRangedFightState;
        c.Target = 0;
    }
}

// ---- pilots taken aboard ----

// The wingman and the crew of each faction that flies ships wear colours of
// their own aboard; anyone else the one drawn for him.
uint8_t ColourOfTag(uint8_t tag, uint8_t drawn) {
    static constexpr uint8_t crewColours[LastShipFaction + 1] = {Black,     Red,     Yellow, LightBlue,
                                                                 LightGrey, Magenta, Cyan,   LightBlue};
    if (tag == WingmanTag) return Cyan;
    // The colour table has LastShipFaction + 1 entries, indexed by the crew tag's faction.
    if (IsShipCrewTag(tag)) return crewColours[CrewTagFaction(tag)];
    return drawn;
}

void WoundAtRandom(CharacterRecord& c) {
    int t = UnhurtHealth;
    uint8_t* parts[] = {&c.RightLeg, &c.LeftLeg, &c.RightArm, &c.LeftArm, &c.Torso, &c.Head};
    for (uint8_t* part : parts) {
        // Each part is hurt one time in three, to 50 + Random(51); health loses 100 less that
        // value. A leg at 70 costs 30. A wound that would bring health to 0 or below is skipped.
        if (Random(3) != 0) continue;
        int v = 50 + Random(51);
        if (t - (100 - v) <= 0) continue;
        *part = static_cast<uint8_t>(v);
        t -= 100 - v;
    }
    c.Health = static_cast<uint8_t>(t);
}

void ClearWalkingMap() {
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) {
            cell.Glyph = ' ';
            cell.Colour = 0;
            // Kind 'X' marks every cell as outside any layout, as IsCraftLayoutCell and
            // FreeOfCraft read it. Occupants are left as they are.
            cell.Kind = 'X';
        }
}

// Walkable free cells of the bunks and the hold (and the brig of the ships that
// have one) on the player's own ship.
void CollectFreeTiles() {
    // Types 5 and 202 also take brig cells of kind 'Q'.
    bool brig = PlayerShipType == 5 || PlayerShipType == 202;
    bool docked = PlayerOnFoot && DockedShip == 0;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& cell = WalkingMap[x][y];
            // Docked, the other craft's side is not the player's ship.
            if (docked && !SideOfColumn(x)) continue;
            // Cells of kind 'A' or 'C' (and 'Q' with a brig) that are walkable and held by nobody.
            if (!cell.Walkable || cell.Occupant != NoOccupant) continue;
            if (cell.Kind == 'A' || cell.Kind == 'C' || (brig && cell.Kind == 'Q'))
                FreeTiles.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
        }
}

}  // namespace

uint8_t CrewOfLayoutType(uint8_t type) {
    switch (type) {
        // Base crew before CrewSize's extra draw; types not listed have 1.
        case 5: case 42: case 61: case 201: return 2;
        case 202: return 4;
        case 203: case 204: return 10;
        case 205: return 3;
        default: return 1;
    }
}

bool IsCraftLayoutCell(const BoardedCraftRecord& craft, int x, int y) {
    if (!IsOnWalkingMap(x, y)) return false;
    // Inside columns X1 + 1 to X1 + Width and rows Y1 + 1 to Y1 + Height: X1 = 10 and Width = 30
    // give columns 11 to 40.
    if (x <= craft.X1 || x > craft.X1 + craft.Width || y <= craft.Y1 || y > craft.Y1 + craft.Height) return false;
    return WalkingMap[x][y].Kind != 'X';
}

bool WeaponsAnchor(int& x, int& y) {
    // The first 'D' cell by column, then row, in columns 1 to 44.
    for (int cx = 1; cx <= 44; cx++)
        for (int cy = 1; cy <= WalkingMapHeight; cy++)
            if (WalkingMap[cx][cy].Kind == 'D') {
                x = cx;
                y = cy;
                return true;
            }
    return false;
}

void PutQuestCharactersAboard(const BoardedCraftRecord& craft) {
    std::string name = UpperCaseText(craft.Name);
    for (int q = 1; q <= QuestCharacterSlots; q++) {
        const QuestCharacterRecord& record = QuestCharacters[q];
        // Only active quest characters that live aboard a craft, not a base, and use no template;
        // the home name is compared upper-cased.
        if (!record.Active || record.HomeIsBase || record.Template != 0) continue;
        if (UpperCaseText(record.HomeName) != name) continue;
        if (CharacterCount >= MaxCharacters) return;
        PutQuestCharacter(record, craft);
    }
}

void PutCrewAboard(const BoardedCraftRecord& craft, uint16_t seed) {
    // The crew, the weapons and the stains all come from the seed, so a mission craft gets the
    // same people and things each time. The clock reseeds at the end even without a seed.
    if (seed != 0) SeedRandom(seed);
    uint8_t n = CrewSize(craft.Type, craft.Tag);
    bool target = IsMissionTarget(craft.Tag);
    for (uint8_t i = 1; i <= n && CharacterCount < MaxCharacters; i++) {
        uint8_t k = AllocCharacter();
        if (k == NoCharacter) break;
        CreateCharacter(k, craft.Faction, i, target);
        CharacterRecord& c = Characters[k];
        PlaceOfCraft(c, craft);
        if (i == 1) {
            SeatPilot(k, craft, target);
        } else {
            int x, y;
            if (!RandomCell(SeamColumn, WalkingMapHeight, CrewCell, x, y)) {
                c.Present = false;  // no floor left aboard: he is left out
                continue;
            }
            Stand(k, x, y);
        }
        // On a hostile craft everyone fights the player: ranged with a firearm in equipment slot 7
        // or 8, else melee.
        if (craft.Hostile) {
            bool firearm = IsFirearmItem(c.Equipment[7].Item) || IsFirearmItem(c.Equipment[8].Item);
            c.State = firearm ? DockedRangedFightState : DockedMeleeFightState;
            c.Target = 0;
            c.InCombat = true;
        }
    }
    LayWeapons(craft);
    SpillCraftBlood(craft);
    SeedRandomFromClock();
}

void PutCasinoPeopleAboard(const BoardedCraftRecord& craft) {
    PostGuards(craft);
    PostCroupiersAndBartenders(craft);
    // Chairs are collected after the staff stand, then up to 35 guests while the table has room.
    CollectCasinoChairs();
    for (int guest = 0; guest < 35 && CharacterCount < MaxCharacters; guest++) SeatGuest(craft);
}

bool AddCrewCharacter(uint8_t pilot, uint8_t entry) {
    // Whether the player was on foot decides at the end whether the scene is undone or rebuilt.
    bool onFoot = PlayerOnFoot;
    FreeTiles.clear();
    if (!EjectedPilots.Holds(pilot) || entry >= Passengers.size()) return false;
    const EjectedPilotRecord& p = EjectedPilots[pilot];
    const PassengerRecord& passenger = Passengers[entry];
    uint8_t n = AllocCharacter();
    if (n == NoCharacter) return false;
    // Seeded by the pilot's id, so his equipment, precision and drawn colour are the same each
    // time. The clock reseeds before the wounds and the tile.
    SeedRandom(p.Id);
    GiveRandomEquipment(n, false);
    CharacterRecord& c = Characters[n];
    c.Affiliation = p.Faction;
    c.Precision = static_cast<uint8_t>(40 + Random(20));
    uint8_t drawn = RandomPersonColour();
    SeedRandomFromClock();
    c.MissionSlot = passenger.Tag;
    TakeNameKey(c, passenger.Name);
    c.Present = true;
    c.DefaultState = NoDefaultState;
    c.Colour = ColourOfTag(passenger.Tag, drawn);
    c.WillTalk = true;
    WoundAtRandom(c);
    c.ShipIndex = PlayerShipPlace;
    int x0 = 0, y0 = 0;
    if (!onFoot) {
        PlayerOnFoot = true;
        ClearWalkingMap();
        OwnShipAloneOrigin(x0, y0);
        StampInteriorLayout(0, 0, x0, y0, true);
        MoveOwnShipRecords(x0 + 1, y0 + 1);
        RebuildWalkFlags();
        PlaceCharactersOnGrid();
    }
    CollectFreeTiles();
    bool aboard = !FreeTiles.empty();
    if (aboard) {
        const FreeTileRecord& cell = FreeTiles[static_cast<size_t>(Random(static_cast<int32_t>(FreeTiles.size())))];
        c.X = cell.X;
        c.Y = cell.Y;
        c.Stance = WalkingStance;
        // A pilot of kind 1 comes aboard hostile and fighting the player.
        if (p.Kind == 1) {
            c.State = DockedRangedFightState;
            c.Target = 0;
            c.Hostile = true;
            c.InCombat = true;
        } else if (IsRescuedPersonTag(passenger.Tag)) {
            c.Stance = TravellingStance;
        }
        // The pilot's own equipment replaces the random equipment given above.
        for (int s = 1; s <= 8; s++) c.Equipment[s] = p.Equipment[s];
    } else {
        c.Present = false;
    }
    if (!onFoot) {
        PlayerOnFoot = false;
        MoveOwnShipRecords(-(x0 + 1), -(y0 + 1));
    } else {
        // On foot, the walk flags and the grid are rebuilt so the scene takes the new character.
        RebuildWalkFlags();
        PlaceCharactersOnGrid();
    }
    FreeTiles.clear();
    return aboard;
}
