// A quest's SHIP blocks made into ships: class by TYPE, place, orders,
// hull factors, pilot and guns, and whether anybody flies it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/random.h"
#include "space/questships.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

struct QuestShips_ : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        CurrentSystem = 2;
        NavPointCount = 4;
        QuestShips.Fill({});
        QuestCharacters.Fill({});
        FactionStanding.Fill(0);
        SeedRandom(7);
    }
};

// A SHIP block with only TYPE (and a NAME) given, placed at (x, y).
QuestShipRecord& Block(uint8_t n, const std::string& type, uint16_t x = 21000, uint16_t y = 21000) {
    // Each call overwrites the whole record with a default one first, so fields set on the same
    // slot by an earlier case (Order, Faction, Template and so on) never carry over; callers set
    // further fields through the returned reference.
    QuestShipRecord& q = QuestShips[n];
    q = QuestShipRecord{};
    q.Active = true;
    q.ClassName = type;
    q.ShipName = "Wren";
    // The default place (21000, 21000) is non-zero on both axes, so the spawn keeps it rather than
    // choosing one; passing (0, 0) asks it to choose.
    q.X = x;
    q.Y = y;
    return q;
}

// The one ship the last spawn made (the fighters' or the capitals' last slot).
FighterRecord& LastFighter() { return Fighters[FighterCount - 1]; }
// Slot 0 of each list is in use before any spawn (the system-entry test reads from 1 up), so the
// newest ship sits at Count - 1; this is only meaningful after a spawn that actually added a ship.
CapitalRecord& LastCapital() { return Capitals[CapitalCount - 1]; }

}  // namespace

TEST_F(QuestShips_, EachTypeBuildsItsClassAndAnUnknownOneBuildsNothingAndDrawsNothing) {
    struct Case {
        const char* Type;
        uint8_t Faction;
        int Class;
    } cases[] = {
        {"HALVBRAND", 1, 61}, {"CORVANTIS", 1, 123}, {"VORKAL", 1, 121}, {"ZHEVRAK", 1, 41}, {"HAULDREN", 1, 202},
        {"STRADENT", 1, 82}, {"ARROWEN", 3, 63},     {"ARROWEN", 7, 142}, {"MARDULK", 1, 42},  {"RUVOKH", 1, 204},
        {"CALVAREL", 1, 205}, {"MELQUOR", 1, 122},   {"SENNABAR", 1, 203}, {"TOVALLIS", 1, 201}, {"FENNICK", 1, 62},
        {"SKERRIT", 1, 21},  {"SKERRIT", 5, 101},    {"SKERRIT", 6, 141}, {"TESSARN", 1, 81},  {"PELLAMY", 1, 83},
        {"GALLEON", 1, 0},   {"", 1, 0},
    };
    // SetUp is called again for every case, so each spawn starts from an empty scene with random
    // seed 7; the faction matters for some types, e.g. ARROWEN gives 63 with faction 3 but 142
    // with faction 7.
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(c.Class, QuestShipClass(c.Type, c.Faction)) << c.Type;
        // The block is placed at (0, 0) so the unknown-type branch can show that no place was
        // chosen for it either.
        Block(4, c.Type, 0, 0).Faction = c.Faction;
        uint16_t fighters = FighterCount, capitals = CapitalCount;
        // The generator state is taken before the spawn so an unknown TYPE can be shown to use no
        // random draws at all.
        uint32_t state = RandomGeneratorState();
        SpawnQuestShip(2, 4, false);
        if (c.Class == 0) {
            EXPECT_EQ(fighters, FighterCount) << c.Type;
            EXPECT_EQ(capitals, CapitalCount) << c.Type;
            EXPECT_EQ(state, RandomGeneratorState()) << c.Type;
            EXPECT_EQ(0, QuestShips[4].X);
        } else if (IsFighterHull(c.Class)) {
            ASSERT_EQ(fighters + 1, FighterCount) << c.Type;
            EXPECT_EQ(FighterClassOf(static_cast<uint8_t>(c.Class))->Glyph, LastFighter().Glyph) << c.Type;
            // The mission tag is 200 plus the block number: block 4 gives 204 here, block 9 gives
            // 209 and block 30 gives 230 in later tests.
            EXPECT_EQ(204, LastFighter().MissionTag);
            EXPECT_EQ(c.Faction, LastFighter().Faction);
        } else {
            ASSERT_EQ(capitals + 1, CapitalCount) << c.Type;
            EXPECT_EQ(c.Class, LastCapital().ShipClass);
            EXPECT_EQ(204, LastCapital().MissionTag);
        }
    }
}

TEST_F(QuestShips_, AShipWithoutAPlaceComesInOnTheCircleOrByItsNavPointAndKeepsThatPlace) {
    // Sixty seeds cover many random angles; with (0, 0) as the place and the third argument true,
    // each ship lands about 150 units from (20000, 20000).
    for (uint32_t seed = 1; seed <= 60; seed++) {
        SetUp();
        SeedRandom(seed);
        Block(1, "SKERRIT", 0, 0);
        SpawnQuestShip(0, 1, true);
        const FighterRecord& f = LastFighter();
        double r = std::hypot(f.X - 20000.0, f.Y - 20000.0);
        EXPECT_LE(r, 150.0) << seed;
        EXPECT_GT(r, 149.0) << seed;  // the root is cut to a whole number
        EXPECT_EQ(QuestShips[1].X, f.X);
        EXPECT_EQ(QuestShips[1].Y, f.Y);
    }
    // By its nav point (a number the system lacks reads as 1), within 40 on each axis.
    for (uint8_t nav : {3, 200, 0}) {
        SetUp();
        // The expected centre is nav 3 for the value 3 and nav 1 for both 200 (beyond
        // NavPointCount 4) and 0.
        LookUpUniverse(2, nav == 3 ? 3 : 1);
        uint16_t nx = UniverseNavX, ny = UniverseNavY;
        // Thirty spawns per nav value exercise the random offset, which must stay within 40 of the
        // nav point on each axis and be written back into the block.
        for (int i = 0; i < 30; i++) {
            QuestShipRecord& q = Block(1, "SKERRIT", 0, 0);
            q.NavPoint = nav;
            SpawnQuestShip(2, 1, false);
            EXPECT_LE(std::abs(q.X - nx), 40) << int(nav);
            EXPECT_LE(std::abs(q.Y - ny), 40) << int(nav);
            EXPECT_EQ(q.X, LastFighter().X);
        }
    }
    // One coordinate given: the place stays as stored.
    QuestShipRecord& q = Block(1, "SKERRIT", 20500, 0);
    SpawnQuestShip(2, 1, false);
    EXPECT_EQ(20500, q.X);
    EXPECT_EQ(0, q.Y);
    EXPECT_EQ(20500, LastFighter().X);
}

// A fighter "Vigil" and a capital ship "Bastion" in the scene.
void Others(uint16_t& vigil, uint16_t& bastion) {
    // Slots come from AddFighter and AddCapital, so after each SetUp the same calls yield the same
    // slot numbers the case table captured earlier.
    vigil = AddFighter(20100, 20100);
    Fighters[vigil].Name = "Vigil";
    bastion = AddCapital(20300, 20300);
    Capitals[bastion].Name = "Bastion";
}

TEST_F(QuestShips_, OrdersFindTheirShipOrNavPoint) {
    uint16_t vigil = 0, bastion = 0;
    // Called once before building the table so that vigil and bastion hold real slot numbers for
    // the expected targets.
    Others(vigil, bastion);
    struct Case {
        const char* Name;
        uint8_t Order;
        const char* Target;
        uint8_t PlayerType;
        int WantOrder, WantTarget;
        int WantFighter;  // -1 not checked
    } cases[] = {
        {"attack the player", AttackOrder, "PLAYER", 1, AttackOrder, 0, 1},
        {"attack the player's capital ship", AttackOrder, "PLAYER", 201, AttackOrder, 0, 0},
        {"escort a fighter by name", EscortNorthOrder, "VIGIL", 1, EscortNorthOrder, vigil, 1},
        {"dock at a capital ship", DockOrder, "BASTION", 1, DockOrder, bastion, 0},
        {"a ship not there", AttackOrder, "NOBODY", 1, FreeFlightOrder, 0, -1},
        {"not itself", AttackOrder, "WREN", 1, FreeFlightOrder, 0, -1},
        {"move to nav 3", MoveToOrder, "3", 1, MoveToOrder, 3, -1},
        {"land at a nav the system lacks", LandOrder, "9", 1, LandOrder, 1, -1},
        {"jump at nav 0", JumpOutOrder, "0", 1, JumpOutOrder, 1, -1},
        {"an order without target", AttackOrder, "", 1, FreeFlightOrder, -1, -1},
    };
    // SetUp clears the scene, so Others is repeated for each case; the case values assume it hands
    // back the same slots as at the first call.
    for (const Case& c : cases) {
        SetUp();
        Others(vigil, bastion);
        // With player type 201 an attack on PLAYER still targets slot 0 but not as a fighter, so
        // the type decides the TargetIsFighter flag.
        PlayerShipType = c.PlayerType;
        QuestShipRecord& q = Block(2, "SKERRIT");
        q.Order = c.Order;
        // Targets are matched against upper-case text: VIGIL finds the fighter named Vigil, while
        // WREN, the ship's own name, and an unknown name fall back to free flight; digits name nav
        // points, and 9 or 0 fall back to nav 1 as in the placement test.
        q.OrderTarget = c.Target;
        SpawnQuestShip(2, 2, false);
        const FighterRecord& f = LastFighter();
        EXPECT_EQ(c.WantOrder, f.Order) << c.Name;
        if (c.WantTarget >= 0) {
            EXPECT_EQ(c.WantTarget, f.Target) << c.Name;
        }
        if (c.WantFighter >= 0) {
            EXPECT_EQ(c.WantFighter == 1, f.TargetIsFighter) << c.Name;
        }
    }
    // DONTMOVE: it stays where it is.
    QuestShipRecord& q = Block(3, "TOVALLIS");
    // A stop order must leave both the current and the set speed at zero.
    q.Order = StopOrder;
    SpawnQuestShip(2, 3, false);
    EXPECT_EQ(StopOrder, LastCapital().Order);
    EXPECT_EQ(0, LastCapital().Speed);
    EXPECT_EQ(0, LastCapital().SetSpeed);
    // A capital ship is not its own target either, but finds a fighter of its name.
    Fighters[vigil].Name = "Tide";
    QuestShipRecord& t = Block(4, "TOVALLIS");
    t.ShipName = "Tide";
    t.Order = AttackOrder;
    t.OrderTarget = "TIDE";
    SpawnQuestShip(2, 4, false);
    EXPECT_EQ(vigil, LastCapital().Target);
    EXPECT_TRUE(LastCapital().TargetIsFighter);
}

TEST_F(QuestShips_, TheBlockGivesNameSideAttitudeFactorsPilotAndMissiles) {
    // The standing of faction 5 is set so the attitude result can be compared; with attitude 145
    // and standing -40 the ship ends at 20.
    FactionStanding[5] = -40;
    QuestShipRecord& q = Block(9, "SKERRIT");
    q.Faction = 5;
    q.Attitude = 145;
    q.Armour = 3;
    q.Shields = 2;
    q.Ecm = 2;
    q.Experience = 3;
    q.Morale = 2;
    q.MissileAmount = 7;
    q.MissileType = 2;
    SpawnQuestShip(2, 9, false);
    const FighterRecord& f = LastFighter();
    // Faction 5 with TYPE SKERRIT selects class 101, so that row's armour and shield are what the
    // factors multiply.
    const FighterClassRow& row = *FighterClassOf(101);
    EXPECT_EQ(209, f.MissionTag);
    EXPECT_EQ("Wren", f.Name);
    EXPECT_EQ(5, f.Faction);
    EXPECT_EQ(20, f.Attitude);
    // Sides 1..4 of the ship read row entries 0..3, each multiplied by the armour factor 3, for
    // both the maximum and the current value.
    for (int side = 1; side <= 4; side++) {
        EXPECT_EQ(row.Armour[side - 1] * 3, f.MaxArmour[side]);
        EXPECT_EQ(row.Armour[side - 1] * 3, f.Armour[side]);
    }
    EXPECT_EQ(row.Shield * 2, f.MaxShield);
    EXPECT_EQ(2, f.EcmLevel);
    // Experience becomes the AI level and morale the AI style.
    EXPECT_EQ(3, f.AiLevel);
    EXPECT_EQ(2, f.AiStyle);
    EXPECT_EQ(7, f.MissileCount);
    EXPECT_EQ(2, f.MissileType);
    // Only TYPE and NAME: the class's hull, missiles and guns, pro and timid, no extras.
    QuestShipRecord& plain = Block(10, "SKERRIT", 0, 0);
    SpawnQuestShip(1, 10, false);
    const FighterRecord& p = LastFighter();
    // Faction left at its default of 1 makes SKERRIT class 21, whose row supplies the plain ship's
    // values.
    const FighterClassRow& pirate = *FighterClassOf(21);
    EXPECT_EQ(1, p.Faction);
    EXPECT_EQ(pirate.Armour[0], p.MaxArmour[1]);
    EXPECT_EQ(pirate.MissileCount, p.MissileCount);
    EXPECT_EQ(pirate.Guns[0].Type, p.GunType[1]);
    EXPECT_EQ(0, p.GunBoost[1]);
    EXPECT_EQ(0, p.GunCooler[1]);
    EXPECT_EQ(2, p.AiLevel);
    EXPECT_EQ(1, p.AiStyle);
    EXPECT_EQ(0, p.EcmLevel);
    // The block started at (0, 0); a non-zero X shows the spawn stored the place it chose.
    EXPECT_NE(0, plain.X);
    // Factors outside 2..5 change nothing.
    Block(11, "SKERRIT").Armour = 6;
    SpawnQuestShip(2, 11, false);
    EXPECT_EQ(pirate.Armour[0], LastFighter().MaxArmour[1]);
}

TEST_F(QuestShips_, GunsGoToEachMountAsGiven) {
    QuestShipRecord& q = Block(1, "SKERRIT");
    // On a fighter mount 1 takes the gun fields and mount 2 the rear-turret fields.
    q.Gun = 5;
    q.GunBoost = 2;
    q.GunCooler = 3;
    q.TurretRear = 2;
    q.TurretRearBoost = 4;  // not below 4: booster and cooler stay
    q.TurretRearCooler = 1;
    SpawnQuestShip(2, 1, false);
    const FighterRecord& f = LastFighter();
    const FighterClassRow& row = *FighterClassOf(21);
    EXPECT_EQ(5, f.GunType[1]);
    EXPECT_EQ(2, f.GunBoost[1]);
    EXPECT_EQ(3, f.GunCooler[1]);
    EXPECT_EQ(2, f.GunType[2]);
    EXPECT_EQ(row.Guns[1].Boost, f.GunBoost[2]);
    EXPECT_EQ(row.Guns[1].Cooler, f.GunCooler[2]);
    // A capital ship: every slot of the mount that has a value of that field, and
    // slot 3; the same draws build the same class armament for the comparison.
    Block(2, "TOVALLIS");
    // Both capitals are spawned after seeding 31 so the random class armament is identical and the
    // second can be compared slot by slot with the first.
    SeedRandom(31);
    SpawnQuestShip(2, 2, false);
    CapitalRecord before = LastCapital();
    QuestShipRecord& c = Block(3, "TOVALLIS");
    SeedRandom(31);
    c.Gun = 8;
    c.TurretLeft = 9;
    c.TurretLeftCooler = 2;
    // Mount 3 keeps the armament the class built, as the loop checks.
    c.TurretRight = 10;  // not below 10: kept
    SpawnQuestShip(2, 3, false);
    const CapitalRecord& s = LastCapital();
    for (int slot = 1; slot <= 5; slot++) {
        // A given weapon goes only into slots that held a gun in the class build, plus slot 3
        // always; the boost in those slots is cleared to 0 because no boost was given.
        EXPECT_EQ(slot == 3 || before.GunType[1][slot] > 0 ? 8 : 0, s.GunType[1][slot]) << slot;
        EXPECT_EQ(slot == 3 || before.GunType[4][slot] > 0 ? 9 : 0, s.GunType[4][slot]) << slot;
        EXPECT_EQ(slot == 3 || before.GunCooler[4][slot] > 0 ? 2 : 0, s.GunCooler[4][slot]) << slot;
        EXPECT_EQ(slot == 3 || before.GunBoost[1][slot] > 0 ? 0 : before.GunBoost[1][slot], s.GunBoost[1][slot]);
        EXPECT_EQ(before.GunType[3][slot], s.GunType[3][slot]) << slot;
    }
}

TEST_F(QuestShips_, AShipWithoutCrewFliesOnlyWithAQuestPilotAboardAbleToFly) {
    struct Case {
        const char* Name;
        void (*Pilot)(QuestCharacterRecord&);  // null: nobody
        bool Flies;
    } cases[] = {
        {"nobody aboard", nullptr, false},
        {"a pilot at home", [](QuestCharacterRecord&) {}, true},
        {"blinded 90", [](QuestCharacterRecord& c) { c.Blinded = 90; }, true},
        {"blinded 91", [](QuestCharacterRecord& c) { c.Blinded = 91; }, false},
        {"unconscious 50", [](QuestCharacterRecord& c) { c.Unconscious = 50; }, true},
        {"unconscious 51", [](QuestCharacterRecord& c) { c.Unconscious = 51; }, false},
        {"stunned 91", [](QuestCharacterRecord& c) { c.Stunned = 91; }, false},
        {"living on a base", [](QuestCharacterRecord& c) { c.HomeIsBase = true; }, false},
        {"a template", [](QuestCharacterRecord& c) { c.Template = 2; }, false},
        {"a civilian", [](QuestCharacterRecord& c) { c.Faction = 9; }, false},
        {"not in the scene", [](QuestCharacterRecord& c) { c.Active = false; }, false},
        {"another ship", [](QuestCharacterRecord& c) { c.HomeName = "Heron"; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.Pilot) {
            // The character's home is the ship's name in upper case ("WREN" for "Wren"), and each
            // case then spoils one condition.
            QuestCharacterRecord& p = QuestCharacters[3];
            p.Active = true;
            p.HomeName = "WREN";
            p.HomeIsBase = false;
            p.Faction = 1;
            c.Pilot(p);
        }
        // SpawnCharacters 0 is the no-crew value; the cases show the limits: blinded up to 90 and
        // unconscious up to 50 still fly, 91 and 51 do not.
        Block(1, "SKERRIT").SpawnCharacters = 0;
        SpawnQuestShip(2, 1, false);
        const FighterRecord& f = LastFighter();
        EXPECT_EQ(c.Flies, f.PilotAboard) << c.Name;
        if (!c.Flies) {
            // A ship with nobody able to fly must have neither a current nor a set speed.
            EXPECT_EQ(0, f.Speed + f.SetSpeed) << c.Name;
        }
    }
    // A crew of its own (any other value): the builder's pilot stays.
    SetUp();
    // SpawnCharacters left at its default keeps the builder's pilot.
    Block(1, "SKERRIT");
    SpawnQuestShip(2, 1, false);
    EXPECT_TRUE(LastFighter().PilotAboard);
}

TEST_F(QuestShips_, SystemEntryMakesTheShipsPlacedThereButNoTemplates) {
    Block(1, "SKERRIT").System = 2;
    Block(2, "SKERRIT").System = 3;
    QuestShipRecord& t = Block(3, "SKERRIT");
    t.System = 2;
    t.Template = 1;
    Block(4, "SKERRIT").System = 2;
    QuestShips[4].Active = false;
    // A capital in block 30 checks that capitals are made too and that the block number, not the
    // spawn order, sets the tag.
    Block(30, "TOVALLIS").System = 2;
    SpawnSystemQuestShips(2);
    std::vector<int> tags;
    for (uint16_t i = 1; i < FighterCount; i++) tags.push_back(Fighters[i].MissionTag);
    for (uint16_t i = 1; i < CapitalCount; i++) tags.push_back(Capitals[i].MissionTag);
    // Only blocks 1 and 30 qualify: block 2 is in system 3, block 3 is a template and block 4 is
    // inactive; fighters are listed before capitals.
    EXPECT_EQ((std::vector<int>{201, 230}), tags);
}
