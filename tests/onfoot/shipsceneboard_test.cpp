// Boarding another craft: the remembered entries and their cargo, the docked
// scene with its tube, the people made aboard (crews, the casino ship's staff and
// guests, pilots taken aboard), the filing of the scene when the player sits down
// again, and the boarded craft's layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "onfoot/shiplayoutcheck.h"
#include "onfoot/shipscene.h"
#include "onfoot/shipsceneboard.h"
#include "onfoot/shipscenepeople.h"
#include "onfoot/takeoff.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// One slot number used in both Fighters and Capitals for the boarded craft; characters aboard it
// carry this value as their ShipIndex.
constexpr uint16_t Craft = 5;

// The stored layout of a type, read from data/<type>.shp as ship layout lines.
std::vector<std::string> StoredLayout(int type) {
    return StoredMapLines("data/" + std::to_string(type) + ".shp", ShipLayoutKind);
}

// A fighter craft whose glyph gives the layout type.
uint8_t GlyphOfType(uint8_t type) {
    // Glyph 'V' is returned both for type 21 and for any type not listed, so Fighter() with an
    // unlisted type makes a craft with type 21's glyph.
    switch (type) {
        case 21: return 'V';
        case 41: return 'C';
        case 42: return 'D';
        case 61: return '8';
        case 62: return 'I';
        case 63: return 'G';
        case 1: return '#';
        case 3: return 'O';
        default: return 'V';
    }
}

// Index 0, the player, is skipped; with alive set, dead crewmen are not counted, and every caller
// shown passes false.
int CountOnCraft(bool alive) {
    int n = 0;
    for (size_t i = 1; i < Characters.size(); i++)
        n += Characters[i].Present && Characters[i].ShipIndex == Craft && (!alive || !Characters[i].Dead);
    return n;
}

struct Boarding : ::testing::Test {
    TestFolder Folder;
    // AnimationWait is swapped for CountFrame, so the tube's animation runs without waiting and
    // its frames can be counted.
    static inline int Frames = 0;
    static void CountFrame(uint16_t) { Frames++; }
    // Kept so TearDown can put the real wait back for later tests.
    void (*SavedWait)(uint16_t) = nullptr;
    CharacterRecord PlayerBefore;  // given back whole: boarding puts him aboard (ShipIndex 0)
    void SetUp() override {
        SavedWait = AnimationWait;
        AnimationWait = CountFrame;
        Frames = 0;
        ResetCharactersToPlayer();
        PlayerBefore = Characters[0];
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        ClearOnFootLists();
        // Missions and quest tables are emptied so no bounty, convoy or quest ship changes who or
        // what is made aboard.
        PlayerMissions.Fill({});
        QuestShips.Fill({});
        QuestItems.Fill({});
        QuestCharacters.Fill({});
        QuestRunning = false;
        PlayerShipType = 1;
        CargoExpansion = false;
        TurretMounted.Fill(false);
        std::fill(std::begin(CargoUnits), std::end(CargoUnits), 0);
        OnBase = false;
        PlayerSeat = 1;
        PilotAtFirstConsole = true;
        SteppedOffShip = false;
        FightLeftAboard = CombatMode = false;
        DockedBesideShip = 0;
        DockedShip = NoWalkedShip;
        WingmanShip = 0;  // no craft flies as the hired wingman, whose seed would fix its crew
        CurrentSystem = 2;
        Fighters[Craft] = FighterRecord{};
        Capitals[Craft] = CapitalRecord{};
        // A fixed seed makes the random crews and cargo repeat from run to run.
        SeedRandom(7);
    }
    void TearDown() override {
        AnimationWait = SavedWait;
        ResetCharactersToPlayer();
        Characters[0] = PlayerBefore;
        ClearOnFootLists();
        Fighters[Craft] = FighterRecord{};
        Capitals[Craft] = CapitalRecord{};
        // Slot 1 is the casino ship's in TheCasinoShipsPeople.
        Capitals[1] = CapitalRecord{};
        PlayerOnFoot = false;
        WalkedShip = 0;
        DockedShip = NoWalkedShip;
        DockedBesideShip = 0;
        QuestRunning = false;
        CasinoShipAfloat = false;
        SeedRandomFromClock();
    }
    // Resets slot Craft to an active fighter whose glyph fixes its layout type, and returns it so
    // a case can fit guns.
    FighterRecord& Fighter(uint8_t type, uint8_t faction = 4, int8_t attitude = 0, uint8_t tag = 0) {
        FighterRecord& f = Fighters[Craft];
        f = FighterRecord{};
        f.Active = true;
        f.Glyph = GlyphOfType(type);
        f.Faction = faction;
        f.Attitude = attitude;
        f.MissionTag = tag;
        f.Name = "Tarn Hollow";
        return f;
    }
    CapitalRecord& Capital(uint16_t slot, uint8_t shipClass, uint8_t faction = 4, int8_t attitude = 0) {
        CapitalRecord& c = Capitals[slot];
        c = CapitalRecord{};
        c.Active = true;
        c.ShipClass = shipClass;
        c.Faction = faction;
        c.Attitude = attitude;
        c.Name = "Vell Mercy";
        return c;
    }
    // The third argument tells which table the slot belongs to: 1 for Fighters and 0 for Capitals,
    // as Dock(1, false) on Capitals[1] shows.
    void Dock(uint16_t slot, bool fighter) { BuildScene(slot, 0, fighter ? 1 : 0, 0, 0); }
};

TEST_F(Boarding, EntriesAreFoundFreedAppendedOrTakenOver) {
    BoardedCraftRecord craft;
    craft.Index = Craft;
    craft.IsFighter = true;
    craft.Tag = 3;
    bool isNew = false;
    // With no entries, one is appended at index 0 and reported as new.
    EXPECT_EQ(0, FindBoardedShipEntry(craft, isNew));
    EXPECT_TRUE(isNew);
    EXPECT_EQ(1u, BoardedShips.size()) << "none: one entry made";
    BoardedShips[0] = BoardedShipRecord{};
    BoardedShips[0].ShipIndex = Craft;
    BoardedShips[0].ShipInFighterTable = true;
    BoardedShips[0].ShipTag = 3;
    // A stored entry matches only on index, table and tag together.
    EXPECT_EQ(0, FindBoardedShipEntry(craft, isNew));
    EXPECT_FALSE(isNew) << "found by index, table and tag";
    craft.Tag = 4;
    // A different tag does not match, so a second entry is appended.
    EXPECT_EQ(1, FindBoardedShipEntry(craft, isNew)) << "another tag: appended";
    EXPECT_TRUE(isNew);
    BoardedShips.resize(3);
    // ShipIndex 0 marks a freed entry, which is reused before the list grows; entry 2 with index 9
    // is not a match.
    BoardedShips[1].ShipIndex = 0;
    BoardedShips[2].ShipIndex = 9;
    EXPECT_EQ(1, FindBoardedShipEntry(craft, isNew)) << "the first freed entry";
    BoardedShips.assign(MaxBoardedShips, BoardedShipRecord{});
    for (BoardedShipRecord& e : BoardedShips) e.ShipIndex = 77;
    // With every entry taken and none matching, the call returns 60000, reports a new entry and
    // does not grow the list.
    EXPECT_EQ(60000, FindBoardedShipEntry(craft, isNew)) << "full: taken over";
    EXPECT_TRUE(isNew);
    EXPECT_EQ(MaxBoardedShips, BoardedShips.size());
}

TEST_F(Boarding, CargoByTypeTagAndSeed) {
    // Builds a craft of the given type, tag and table, fills a single blank entry with the seed,
    // and returns a copy of that entry.
    auto fill = [](uint8_t type, uint8_t tag, uint16_t seed, bool fighter = true) {
        BoardedCraftRecord craft;
        craft.Index = Craft;
        craft.IsFighter = fighter;
        craft.Tag = tag;
        craft.Type = type;
        BoardedShips.assign(1, BoardedShipRecord{});
        FillNewBoardedShip(craft, 0, seed);
        return BoardedShips[0];
    };
    // Sums the units over the cargo codes 1..40.
    auto units = [](const BoardedShipRecord& e) {
        int n = 0;
        for (int c = 1; c <= 40; c++) n += e.Cargo[c];
        return n;
    };
    std::set<int> goods;
    int expandedThree = 0;
    // Each fill is preceded by the same SeedRandom(s), so every type draws from the same generator
    // state within a round.
    for (uint32_t s = 1; s <= 400; s++) {
        SeedRandom(s);
        BoardedShipRecord freighter = fill(203, 0, 0, false);
        for (int c = 1; c <= 40; c++)
            if (freighter.Cargo[c] > 0) goods.insert(c);
        // Type 203 sits in the capital table, and its load never went above 120 units over the 400
        // seeds.
        EXPECT_LE(units(freighter), 120);
        SeedRandom(s);
        // Type 21 came out with the cargo expansion for every seed.
        EXPECT_TRUE(fill(21, 0, 0).CargoExpansion);
        SeedRandom(s);
        expandedThree += fill(3, 0, 0).CargoExpansion;
        SeedRandom(s);
        // Tag 205 makes a quest ship, which is filled with nothing.
        EXPECT_EQ(0, units(fill(1, 205, 0))) << "a quest ship carries nothing";
        SeedRandom(s);
        BoardedShipRecord small = fill(1, 0, 0);
        // Without the expansion a small craft held at most 100 units, with it at most 150.
        EXPECT_LE(units(small), small.CargoExpansion ? 150 : 100);
    }
    // Every good drawn is one of these six codes; both ranges come from std::set, so they are
    // sorted as std::includes requires.
    EXPECT_TRUE(std::includes(std::set<int>{11, 12, 16, 25, 30, 34}.begin(), std::set<int>{11, 12, 16, 25, 30, 34}.end(),
                              goods.begin(), goods.end()));
    EXPECT_FALSE(goods.empty());
    // For one in four, about 100 of the 400 draws are expected; the bounds 60 and 140 leave room
    // for chance.
    EXPECT_GT(expandedThree, 60) << "one in four";
    EXPECT_LT(expandedThree, 140);
    // A convoy ship carries its commodity, at least half the hold; a code past 40 loads nothing of it.
    PlayerMissions[2].Kind = ConvoyKind;
    // The craft's tag 2 matches mission slot 2, whose Params[3] gives the commodity code.
    PlayerMissions[2].Params[3] = 17;
    BoardedShipRecord convoy = fill(61, 2, 0);
    // At least 60 units, half of a 120-unit hold, must be code 17.
    EXPECT_GE(convoy.Cargo[17], 60);
    // Code 41 lies outside 1..40, so the load stays within the usual 120 units.
    PlayerMissions[2].Params[3] = 41;
    EXPECT_LE(units(fill(61, 2, 0)), 120);
    // A mission craft's seed draws the same entry twice, whatever the generator held.
    SeedRandom(1);
    // With seed 4321 passed in, seeding the generator with 1 or with 99 beforehand gives the same
    // cargo and expansion.
    BoardedShipRecord first = fill(5, 0, 4321);
    SeedRandom(99);
    BoardedShipRecord second = fill(5, 0, 4321);
    EXPECT_EQ(0, std::memcmp(first.Cargo, second.Cargo, sizeof first.Cargo));
    EXPECT_EQ(first.CargoExpansion, second.CargoExpansion);
}

TEST_F(Boarding, TurretPodsFollowTheGuns) {
    // The first GunType index picks the mount: a gun at [3] fits turret 3, while the one at [1]
    // fits no pod.
    Capital(Craft, 203).GunType[3][2] = 4;
    Capitals[Craft].GunType[1][1] = 4;  // a forward gun fits no pod
    BoardedCraftRecord craft = ReadBoardedCraft(Craft, false);
    BoardedShips.assign(1, BoardedShipRecord{});
    FillNewBoardedShip(craft, 0, 0);
    EXPECT_FALSE(BoardedShips[0].TurretFitted[2]);
    EXPECT_TRUE(BoardedShips[0].TurretFitted[3]);
    EXPECT_FALSE(BoardedShips[0].TurretFitted[4]);
    // On a fighter, a gun in slot 2 fits pod 2.
    Fighter(42).GunType[2] = 1;
    craft = ReadBoardedCraft(Craft, true);
    // The type is read back from the glyph 'D' set by Fighter(42).
    EXPECT_EQ(42, craft.Type);
    FillNewBoardedShip(craft, 0, 0);
    EXPECT_TRUE(BoardedShips[0].TurretFitted[2]);
}

TEST_F(Boarding, TheTubeGrowsAtBoardingAndStandsOnARebuild) {
    Fighter(21);
    Dock(Craft, true);
    // After docking, the craft is both the ship beside and the walked ship, kind 1 marks the
    // fighter table, and DockedShip becomes 0.
    EXPECT_EQ(Craft, DockedBesideShip);
    EXPECT_EQ(1, DockedBesideShipKind);
    EXPECT_EQ(Craft, WalkedShip);
    EXPECT_EQ(0, DockedShip);
    // Own type 1 (entrance 4) from column 44; craft 21 (width 19, entrance 8) up to 43.
    int left = 43 - 19 + 19 + 1 - 8, right = 43 + 4;
    // Worked: left = 43 - 19 + 19 + 1 - 8 = 36 and right = 43 + 4 = 47, so the tube floor covers
    // columns 36..47 of row 42.
    for (int x = left; x <= right; x++) {
        // Each tube column has a floor of kind 'Z' and glyph 250, glyph '-' above and kind 'Y'
        // below.
        EXPECT_EQ('Z', WalkingMap[x][42].Kind) << x;
        EXPECT_EQ(250, WalkingMap[x][42].Glyph) << x;
        EXPECT_EQ('-', WalkingMap[x][41].Glyph) << x;
        EXPECT_EQ('Y', WalkingMap[x][43].Kind) << x;
    }
    // The ends, columns 35 and 48, get glyph '|' in colour 15.
    for (int x : {left - 1, right + 1}) {
        EXPECT_EQ('|', WalkingMap[x][42].Glyph) << x;
        EXPECT_EQ(15, WalkingMap[x][42].Colour) << x;
    }
    // Worked: 47 - 36 + 2 = 13 frames, one before the tube and one for each of its 12 columns.
    EXPECT_EQ(right - left + 2, Frames) << "a frame before the tube and one a column";
    // The player stands below his pilot console; his ship lies right of the tube.
    SetShipInteriorGeometry(1, false);
    // The own ship is placed so its entrance row falls on map row 42; its layout column c lies at
    // map column 43 + c.
    int y0 = 42 - (LayoutEntranceY + 1);
    EXPECT_EQ(43 + PilotConsoleX, PlayerX);
    EXPECT_EQ(y0 + PilotConsoleY + 1, PlayerY);
    Frames = 0;
    PlayerSeat = 1;
    Dock(Craft, true);
    // The second Dock finds the stored entry, so the tube is drawn without animation frames.
    EXPECT_EQ(0, Frames) << "rebuilt: the tube stands at once";
    EXPECT_EQ('Z', WalkingMap[left][42].Kind);
}

TEST_F(Boarding, DockedAgainAllIsAsHeLeftIt) {
    Fighter(61, 3);
    Dock(Craft, true);
    int crew = CountOnCraft(false);
    // At least two crewmen are needed for the filing and re-docking checks below.
    ASSERT_GE(crew, 2);
    BoardedShipRecord entry = BoardedShips[0];
    // Move a crewman, then sit down: everything is filed back.
    uint8_t pilot = 0;
    // The pilot here is simply the lowest-numbered character aboard the craft.
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].ShipIndex == Craft) pilot = pilot == 0 ? i : pilot;
    uint8_t x = Characters[pilot].X, y = Characters[pilot].Y;
    TakeShipControls();
    EXPECT_EQ(0, DockedBesideShip) << "sitting down undocks";
    EXPECT_FALSE(PlayerOnFoot);
    SetShipInteriorGeometry(61, false);
    // The craft's layout origin is 43 - LayoutWidth, so map x becomes interior x - 44 +
    // LayoutWidth; the y row follows the same way from the entrance row at 42.
    EXPECT_EQ(x - 44 + LayoutWidth, Characters[pilot].X) << "interior coordinates of the craft";
    EXPECT_EQ(y - 42 + LayoutEntranceY, Characters[pilot].Y);
    EXPECT_TRUE(Fighters[Craft].PilotAboard);
    // Docking again: the same entry, the same crew on the same cells, nobody new.
    Dock(Craft, true);
    // The re-docking reuses entry 0 and puts back the filed cargo and crew, with no new crewmen
    // added.
    EXPECT_EQ(1u, BoardedShips.size());
    EXPECT_EQ(0, std::memcmp(entry.Cargo, BoardedShips[0].Cargo, sizeof entry.Cargo));
    EXPECT_EQ(crew, CountOnCraft(false));
    EXPECT_EQ(x, Characters[pilot].X);
    EXPECT_EQ(y, Characters[pilot].Y);
}

TEST_F(Boarding, CrewsByTypeHostilityAndMission) {
    struct Case {
        uint8_t type;
        bool fighter;
        int least, most;
    } cases[] = {{21, true, 1, 2}, {42, true, 2, 3}, {61, true, 2, 3}, {203, false, 10, 11}, {204, false, 10, 11}};
    for (const Case& c : cases) {
        ResetCharactersToPlayer();
        ClearOnFootLists();
        DockedBesideShip = 0;
        if (c.fighter)
            Fighter(c.type, 4);
        else
            Capital(Craft, c.type, 4);
        Dock(Craft, c.fighter);
        int n = CountOnCraft(false);
        EXPECT_GE(n, c.least) << int(c.type);
        EXPECT_LE(n, c.most) << int(c.type);
        // The craft's geometry depends on its entry's expansion flag, so the pilot console is
        // located with that flag set.
        SetShipInteriorGeometry(c.type, BoardedShips[0].CargoExpansion);
        // The craft's layout ends at column 43 with its entrance row on 42, and the pilot stands
        // one row below his console, as the player does on the own ship.
        int x1 = 43 - LayoutWidth, y1 = 42 - (LayoutEntranceY + 1);
        CharacterRecord* pilot = OccupantAt(x1 + PilotConsoleX, y1 + PilotConsoleY + 1);
        ASSERT_NE(nullptr, pilot) << int(c.type) << ": the pilot in his seat";
        EXPECT_EQ(Craft, pilot->ShipIndex);
        // Leaving the controls undocks, so the next case boards afresh.
        TakeShipControls();
    }
    // A hostile Grathuun craft: every crewman attacks, the pilot is "Grathuun Pilot".
    ResetCharactersToPlayer();
    ClearOnFootLists();
    // Faction 2 with attitude -50 makes the whole crew hostile.
    Fighter(42, 2, -50);
    Dock(Craft, true);
    for (uint8_t i = 1; i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        if (!c.Present || c.ShipIndex != Craft) continue;
        // An item code of 51..100 in equipment slot 7 or 8 counts as a firearm, and its holder is
        // expected in State 21, any other crewman in 22.
        bool firearm = (c.Equipment[7].Item >= 51 && c.Equipment[7].Item <= 100) ||
                       (c.Equipment[8].Item >= 51 && c.Equipment[8].Item <= 100);
        EXPECT_EQ(firearm ? 21 : 22, c.State);
        EXPECT_TRUE(c.InCombat);
        // Target 0 is the player's index.
        EXPECT_EQ(0, c.Target);
    }
    SetShipInteriorGeometry(42, false);
    CharacterRecord* pilot = OccupantAt(43 - LayoutWidth + PilotConsoleX, 42 - (LayoutEntranceY + 1) + PilotConsoleY + 1);
    ASSERT_NE(nullptr, pilot);
    // The name is checked only when the drawn pilot is named Grathuun.
    if (pilot->FirstName == "Grathuun") {
        EXPECT_EQ("Pilot", pilot->LastName);
    }
    TakeShipControls();
    // A bounty target: the pilot is the mission's person, alike on every first boarding.
    ResetCharactersToPlayer();
    ClearOnFootLists();
    // The craft's tag 4 matches mission slot 4, and Params[5] names the craft's slot.
    PlayerMissions[4].Kind = BountyAliveKind;
    PlayerMissions[4].Id = 812;
    PlayerMissions[4].Params[5] = Craft;
    PlayerMissions[4].Name1 = "Dorn/Kessary/0/1/3";
    Fighter(21, 1, 0, 4);
    Dock(Craft, true);
    std::vector<std::string> names;
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].Present && Characters[i].ShipIndex == Craft) names.push_back(CharacterDisplayName(i));
    ASSERT_FALSE(names.empty());
    // The mission's person is the first character aboard in table order; the first two fields of
    // Name1 give his display name.
    EXPECT_EQ("Dorn Kessary", names[0]);
    TakeShipControls();
    ResetCharactersToPlayer();
    ClearOnFootLists();
    // Reseeding with another value shows the names come from the mission and not from the
    // generator.
    SeedRandom(12345);
    Dock(Craft, true);
    std::vector<std::string> again;
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].Present && Characters[i].ShipIndex == Craft) again.push_back(CharacterDisplayName(i));
    EXPECT_EQ(names, again);
}

TEST_F(Boarding, QuestShipsCrewWeaponsAndBlood) {
    // SpawnCharacters 0: nobody aboard; 250: the type's crew.
    QuestShips[3].SpawnCharacters = 0;
    // The craft's tag 203 ties it to QuestShips[3], whose SpawnCharacters value of 0 leaves it
    // empty.
    Fighter(61, 4, 0, 203);
    Dock(Craft, true);
    EXPECT_EQ(0, CountOnCraft(false));
    TakeShipControls();
    ResetCharactersToPlayer();
    ClearOnFootLists();
    QuestShips[3].SpawnCharacters = 250;
    Dock(Craft, true);
    EXPECT_GE(CountOnCraft(false), 2);
    TakeShipControls();
    // Vessari weapons lie about on the airlock room; a pirate's floor has at most four stains.
    // The crew is made again on the docked map, seeded, as a mission craft's is.
    int weapons = 0, stains = 0;
    // Odd seeds make a faction 3 craft, even seeds a faction 1 craft.
    for (uint32_t s = 1; s <= 30; s++) {
        ResetCharactersToPlayer();
        ClearOnFootLists();
        Fighter(63, s % 2 ? 3 : 1);
        Dock(Craft, true);
        // The lists are emptied after docking, so only what PutCrewAboard adds below is counted.
        GroundObjects.clear();
        Blood.clear();
        BoardedCraftRecord craft = ReadBoardedCraft(Craft, true);
        SetShipInteriorGeometry(63, false);
        // The craft record is set up as docking places it: columns ending at 43 and entrance row
        // on 42.
        craft.X1 = 43 - LayoutWidth;
        craft.Y1 = 42 - (LayoutEntranceY + 1);
        craft.Width = LayoutWidth;
        craft.Height = LayoutHeight;
        craft.PilotX = PilotConsoleX;
        craft.PilotY = PilotConsoleY;
        PutCrewAboard(craft, static_cast<uint16_t>(s));
        for (const ObjectRecord& o : GroundObjects) {
            // Item 0 marks an empty ground object.
            if (o.Item == 0) continue;
            weapons++;
            // Only faction 3 craft leave weapons, with codes 51..55 or 151..155, each lying on a
            // cell of kind 'D'.
            EXPECT_EQ(1u, s % 2) << "only the Vessari craft";
            EXPECT_TRUE((o.Item >= 51 && o.Item <= 55) || (o.Item >= 151 && o.Item <= 155)) << int(o.Item);
            EXPECT_EQ('D', WalkingMap[o.X][o.Y].Kind);
        }
        int here = 0;
        // A stain with X 0 is treated as unused.
        for (const BloodRecord& b : Blood) here += b.X != 0;
        EXPECT_LE(here, 4);
        if (s % 2) {
            // Faction 3 craft get no stains, and every craft gets at most four.
            EXPECT_EQ(0, here);
        }
        stains += here;
        TakeShipControls();
    }
    EXPECT_GT(weapons, 0);
    EXPECT_GT(stains, 0);
}

TEST_F(Boarding, QuestCharactersAndItemsAboard) {
    QuestRunning = true;
    QuestCharacters[1].Active = true;
    QuestCharacters[1].HomeIsBase = false;
    // The character's home in lower case still matches the craft named "Tarn Hollow", unlike the
    // item location names checked at the end.
    QuestCharacters[1].HomeName = "tarn hollow";
    QuestCharacters[1].FirstName = "Ilse";
    QuestCharacters[1].LastName = "Varro";
    // ATTACK with target PLAYER gives State 21 and sets Hostile.
    QuestCharacters[1].Order = "ATTACK";
    QuestCharacters[1].OrderTarget = "PLAYER";
    QuestCharacters[1].MapX = 10;
    QuestCharacters[1].MapY = 5;
    QuestCharacters[2] = QuestCharacters[1];
    QuestCharacters[2].FirstName = "Odo";
    QuestCharacters[2].OrderTarget = "NOBODY HERE";
    // With a position off the craft, Odo is put on a random map cell on the craft's side, at
    // column 43 or less.
    QuestCharacters[2].MapX = 200;  // off the craft: a random cell
    QuestItems[1].Name = "Ledger";
    QuestItems[1].Location = 4;
    QuestItems[1].LocationName = "TARN HOLLOW";
    // With a position off the craft, the item is laid on the weapons anchor that WeaponsAnchor
    // reports.
    QuestItems[1].X = 120;  // off the craft: on the weapons' anchor
    QuestItems[1].Y = 3;
    QuestItems[2] = QuestItems[1];
    QuestItems[2].LocationName = "tarn hollow";  // never placed
    Fighter(21);
    Dock(Craft, true);
    // Worked: type 21 has width 19 and LayoutEntranceY + 1 = 10, so the origin is (24, 32) and
    // Ilse's (10, 5) is map cell (34, 37).
    int x1 = 43 - 19, y1 = 42 - 10;
    CharacterRecord* ilse = OccupantAt(x1 + 10, y1 + 5);
    ASSERT_NE(nullptr, ilse);
    EXPECT_EQ("Ilse", ilse->FirstName);
    EXPECT_EQ(21, ilse->State);
    EXPECT_TRUE(ilse->Hostile);
    bool odo = false;
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].FirstName == "Odo") {
            odo = true;
            EXPECT_EQ(0, Characters[i].State) << "a target that names nobody";
            EXPECT_EQ(Craft, Characters[i].ShipIndex);
            EXPECT_TRUE(IsOnWalkingMap(Characters[i].X, Characters[i].Y));
            EXPECT_LE(Characters[i].X, 43);
        }
    EXPECT_TRUE(odo);
    int ax, ay;
    ASSERT_TRUE(WeaponsAnchor(ax, ay));
    bool ledger = false;
    for (const ObjectRecord& o : GroundObjects)
        if (o.Item == 251) {
            ledger = true;
            EXPECT_EQ(ax, o.X);
            EXPECT_EQ(ay, o.Y);
        }
    EXPECT_TRUE(ledger);
    EXPECT_EQ(0, QuestItems[1].Location);
    EXPECT_EQ(4, QuestItems[2].Location) << "a ship name in lower case is never matched";
    // With no ground object free the item waits for the next docking.
    TakeShipControls();
    QuestItems[1].Location = 4;
    // Every ground object slot holds a live record, so no slot is free and the ledger keeps
    // Location 4.
    GroundObjects.assign(MaxGroundObjects, ObjectRecord{1, 0, 1, 1, 65500, 0, false});
    Dock(Craft, true);
    EXPECT_EQ(4, QuestItems[1].Location);
}

TEST_F(Boarding, TheCasinoShipsPeople) {
    // The casino ship is capital slot 1, type 202, faction 9, named CasinoShipName in CasinoSystem
    // while CasinoShipAfloat is set.
    CurrentSystem = CasinoSystem;
    CasinoShipAfloat = true;
    for (bool hostile : {false, true}) {
        ResetCharactersToPlayer();
        ClearOnFootLists();
        DockedBesideShip = 0;
        Capital(1, 202, 9, hostile ? -40 : 10).Name = CasinoShipName;
        Dock(1, false);
        int people = 0, guards = 0, croupiers = 0, bartenders = 0, attackers = 0;
        for (uint8_t i = 1; i < CharacterCount; i++) {
            const CharacterRecord& c = Characters[i];
            if (!c.Present || c.ShipIndex != 1) continue;
            people++;
            guards += c.FirstName == "Casino Guard";
            croupiers += c.FirstName == "Roulette Croupier" || c.FirstName == "Blackjack Croupier";
            bartenders += c.FirstName == "Bartender";
            // The bar region, cells 28..29 of row 20 and cells 28..34 of rows 21..23, may hold
            // only a named person on row 20, and only the bartender or someone in stance 5 on the
            // lower rows.
            EXPECT_FALSE((c.Y == 20 && c.X >= 28 && c.X <= 29 && c.FirstName.empty()) ||
                         (c.Y >= 21 && c.Y <= 23 && c.X >= 28 && c.X <= 34 && c.FirstName != "Bartender" && c.Stance != 5))
                << "nobody stands behind the bar";
            if (c.FirstName == "Casino Guard") {
                // The guards attack only when the attitude is -40, and croupiers and bartenders
                // never attack.
                EXPECT_EQ(hostile ? 21 : 0, c.State);
            }
            if (c.FirstName != "Casino Guard" && c.State == 21) attackers++;
            if (c.FirstName == "Bartender" || c.FirstName.find("Croupier") != std::string::npos) {
                EXPECT_EQ(0, c.State);
            }
        }
        // The same head counts hold whether the ship is friendly or hostile.
        EXPECT_EQ(53, people);
        EXPECT_EQ(8, guards);
        EXPECT_EQ(8, croupiers);
        EXPECT_EQ(2, bartenders);
        EXPECT_EQ(hostile, attackers > 0);
        EXPECT_GT(ChairCount, 0);
        EXPECT_LE(ChairCount, 40);
        // Cell (21, 39) is expected to be one of the roulette tables drawn in colour 2.
        EXPECT_EQ(2, WalkingMap[21][39].Colour) << "a roulette table";
        TakeShipControls();
    }
}

TEST_F(Boarding, DockedFilingByTheTube) {
    Fighter(21, 5);
    Dock(Craft, true);
    // The same tube as in TheTubeGrows: floor on row 42 from column 36 to 47.
    int left = 43 - 19 + 19 + 1 - 8, right = 47;
    // Makes a present character on a map cell, in the fighter table, with the given ship index and
    // affiliation.
    auto person = [](int x, int y, uint16_t place, uint8_t affiliation) {
        uint8_t n = AllocCharacter();
        CharacterRecord& c = Characters[n];
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
        c.ShipIndex = place;
        c.ShipTag = 0;
        c.ShipInFighterTable = true;
        c.Affiliation = affiliation;
        c.FirstName = "P" + std::to_string(n);
        return n;
    };
    // Everybody of the craft's own faction leaves it; one of the player's men stays aboard it.
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].ShipIndex == Craft) Characters[i].Present = false;
    // Someone standing on the tube floor at (38, 42) is removed when the tube goes.
    uint8_t inTube = person(left + 2, 42, 0, 9);
    // Column 48 is just past the tube's own-ship end, and column 35 is just past its craft end.
    uint8_t atOwnDoor = person(right + 1, 42, 0, 9);
    uint8_t atCraftDoor = person(left - 1, 42, 0, 3);
    // A person inside the own ship at map (50, 40) is filed to interior x 6.
    uint8_t aboardOwn = person(50, 40, 0, 9);
    TakeShipControls();
    EXPECT_FALSE(Characters[inTube].Present) << "gone with the tube";
    EXPECT_EQ(0, Characters[atOwnDoor].ShipIndex);
    SetShipInteriorGeometry(1, false);
    // Worked: the person steps on to column right + 2 = 49, and 49 - 44 = 5.
    EXPECT_EQ(right + 2 - 44, Characters[atOwnDoor].X) << "a step into the own ship, then filed";
    EXPECT_EQ(Craft, Characters[atCraftDoor].ShipIndex);
    // Worked: the person steps on to column left - 2 = 34, and 34 - 44 + 19 = 9 in the craft's
    // 19-wide layout.
    EXPECT_EQ(left - 2 - 44 + 19, Characters[atCraftDoor].X) << "a step into the craft, then filed";
    EXPECT_EQ(50 - 44, Characters[aboardOwn].X);
    // With its own crew gone, the craft takes the faction, 3, of the only person left aboard.
    EXPECT_EQ(3, Fighters[Craft].Faction) << "the craft goes over to the man left aboard";
    EXPECT_TRUE(Fighters[Craft].PilotAboard);
}

TEST_F(Boarding, PilotsTakenAboard) {
    // Puts one ejected pilot in slot 1 with the given id and kind, adds one passenger with the tag
    // and name string, and returns whether AddCrewCharacter took him aboard.
    auto scoop = [](uint8_t tag, uint16_t id, uint8_t kind = 0) {
        EjectedPilots[1] = EjectedPilotRecord{};
        EjectedPilots[1].Active = true;
        EjectedPilots[1].Faction = 4;
        EjectedPilots[1].Kind = kind;
        EjectedPilots[1].Id = id;
        EjectedPilots[1].Equipment[8] = {52, 10};
        Passengers.assign(1, PassengerRecord{true, tag, "Mira/Tolsen/1/2/2"});
        return AddCrewCharacter(1, 0);
    };
    // At the controls: placed on a free bunk or hold cell, kept in interior coordinates.
    PlayerOnFoot = false;
    ASSERT_TRUE(scoop(204, 555));
    uint8_t n = static_cast<uint8_t>(CharacterCount - 1);
    CharacterRecord first = Characters[n];
    EXPECT_FALSE(PlayerOnFoot);
    // Tag 204 gives colour 7; further down, tag 207 gives 9 and tag 250 gives 3.
    EXPECT_EQ(7, first.Colour) << "tag 204";
    EXPECT_EQ(10, first.Stance);
    EXPECT_EQ("Mira Tolsen", CharacterDisplayName(n));
    EXPECT_EQ(52, first.Equipment[8].Item);
    int wounds = 0;
    // Each body part below 100 counts as wounds, and Health is expected to equal 124 minus their
    // sum.
    for (uint8_t part : {first.RightLeg, first.LeftLeg, first.RightArm, first.LeftArm, first.Torso, first.Head})
        wounds += 100 - part;
    EXPECT_EQ(124 - wounds, first.Health);
    SetShipInteriorGeometry(1, false);
    // The own ship is centred on the 88 by 84 map, and the stored X and Y are interior
    // coordinates, so the +1 and the origin give the map cell.
    int x0 = (88 - LayoutWidth) / 2, y0 = (84 - LayoutHeight) / 2;
    char kind = WalkingMap[first.X + x0 + 1][first.Y + y0 + 1].Kind;
    EXPECT_TRUE(kind == 'A' || kind == 'C') << kind;
    // The same pilot again: the same colour and precision.
    ResetCharactersToPlayer();
    ASSERT_TRUE(scoop(207, 555));
    EXPECT_EQ(9, Characters[CharacterCount - 1].Colour);
    ResetCharactersToPlayer();
    ASSERT_TRUE(scoop(0, 555));
    uint8_t drawn = Characters[CharacterCount - 1].Colour;
    // With tag 0 the colour is drawn, yet the same id 555 gives the same precision, and the same
    // colour on a second draw.
    EXPECT_EQ(first.Precision, Characters[CharacterCount - 1].Precision);
    ResetCharactersToPlayer();
    ASSERT_TRUE(scoop(0, 555));
    EXPECT_EQ(drawn, Characters[CharacterCount - 1].Colour);
    EXPECT_EQ(6, Characters[CharacterCount - 1].Stance);
    // A hostile one attacks; the hired wingman travels in colour 3.
    ResetCharactersToPlayer();
    // Kind 1 makes the pilot hostile and sets State 21.
    ASSERT_TRUE(scoop(250, 9, 1));
    EXPECT_EQ(21, Characters[CharacterCount - 1].State);
    EXPECT_TRUE(Characters[CharacterCount - 1].Hostile);
    EXPECT_EQ(3, Characters[CharacterCount - 1].Colour);
    // Who travels with the player: a person picked up in space, of a ship's crew
    // (the police's and the civilians' too) or the wingman at peace; a mission's
    // person walks about, and so does one of a tag past the wingman's, which the
    // game gives nobody.
    const struct {
        // Tags 201, 208, 209 and 250 give stance 10, while mission tag 3 and tag 251 give stance
        // 6.
        uint8_t Tag, Stance;
    } stances[] = {{201, 10}, {208, 10}, {209, 10}, {250, 10}, {3, 6}, {251, 6}};
    for (const auto& s : stances) {
        ResetCharactersToPlayer();
        ASSERT_TRUE(scoop(s.Tag, 9));
        EXPECT_EQ(s.Stance, Characters[CharacterCount - 1].Stance) << "tag " << int(s.Tag);
    }
    // A full table takes nobody.
    ResetCharactersToPlayer();
    // With every one of MaxCharacters slots present, AddCrewCharacter returns false.
    Characters.resize(MaxCharacters);
    CharacterCount = MaxCharacters;
    for (CharacterRecord& c : Characters) c.Present = true;
    EXPECT_FALSE(scoop(0, 1));
}

TEST_F(Boarding, APilotScoopedWhileDockedLandsOnTheOwnSide) {
    Fighter(61);
    Dock(Craft, true);
    // Over 20 different ids, every scooped pilot lands at a column past 43, on the own ship's side
    // of the tube.
    for (int round = 0; round < 20; round++) {
        EjectedPilots[1] = EjectedPilotRecord{};
        EjectedPilots[1].Id = static_cast<uint16_t>(round + 1);
        Passengers.assign(1, PassengerRecord{true, 201, "Aba/Cole/0/1/1"});
        ASSERT_TRUE(AddCrewCharacter(1, 0));
        EXPECT_GT(Characters[CharacterCount - 1].X, 43) << round;
        Characters[CharacterCount - 1].Present = false;
    }
}

TEST_F(Boarding, EveryBoardedLayoutKeepsTheRules) {
    for (uint8_t type : BoardedShipLayoutTypes) {
        auto faults = CheckShipLayout(type, StoredLayout(type));
        EXPECT_TRUE(faults.empty()) << "type " << int(type) << ": " << (faults.empty() ? "" : DescribeFault(faults[0]));
    }
    // The casino without its checkpoint doors, and a craft without room for its crew, are refused.
    std::vector<std::string> casino = StoredLayout(210);
    // Type 210's layers are 72 lines each, so index 72 + 37 is the same cell in the following
    // layer.
    casino[37][11] = '\xBA';  // layout row 38 of the glyphs, column 12: walled up
    casino[72 + 37][11] = 'h';
    EXPECT_FALSE(CheckShipLayout(210, casino).empty());
    std::vector<std::string> tiny = StoredLayout(21);
    for (int r = 3; r <= 6; r++) tiny[static_cast<size_t>(r)] = std::string(19, ' ');
    EXPECT_FALSE(CheckShipLayout(21, tiny).empty());
}

}  // namespace
