// The equipment dealer's actions: buying (fitted at once, placed on the
// drawing, refused), placing at every mount of every hull, selling and
// repairing, with the credits, the status message and the quest's CREDITS
// event; and the three mends (the engine's energy, an armour side's damage,
// the shield generator's sale).
#include <gtest/gtest.h>

#include <functional>

#include "dealerfixture.h"
#include "quests/questengine.h"
#include "trade/equipmentdealer.h"
#include "trade/equipmentlists.h"
#include "trade/shipdiagrams.h"
#include "trade/shipfittings.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/equipment.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using EquipmentDealer = DealerTest;

// A list of one row, as the dealer's list shows it.
void OfferRow(int code, int32_t price, int slot = 0) {
    // Builds the one row that BuyEquipment(1) acts on. Rows are numbered from 1, and ListFirstRow
    // = 1 puts that row at the top of the visible list, which is the row the callers' argument 1
    // names.
    TerminalRowCount = 1;
    // The name is only a label. The code and the slot are narrowed to 16 and 8 bits, which every
    // item code and slot in these tests fits. The price is passed in so that each case can charge
    // what the dealer charges for that hull class.
    TerminalRows[1] = ItemRecord{"row", static_cast<uint16_t>(code), static_cast<uint8_t>(slot), price, 0};
    ListFirstRow = 1;
}

// The row of the built list with that code (and slot), scrolled to the top.
bool ShowRow(void (*build)(), int code, int slot = -1) {
    // The list is rebuilt from the ship as it stands now. A case's set-up must therefore run
    // before this call, or the rows would show the ship as it was before.
    build();
    for (int r = 1; r <= TerminalRowCount; r++) {
        // A slot of -1 accepts a row of any slot, while 0 or more must match exactly. When several
        // rows share a code, the first row that fits wins.
        if (TerminalRows[r].Code != code || (slot >= 0 && TerminalRows[r].Slot != slot)) continue;
        ListFirstRow = static_cast<uint8_t>(r);
        return true;
    }
    // ADD_FAILURE is non-fatal, so the test goes on. Buy, Sell and Repair skip the action when
    // this returns false, so a missing row never acts on whatever row happens to be at the top.
    ADD_FAILURE() << "no row " << code << " slot " << slot;
    return false;
}

// Each of the three helpers selects its tab (2 BUY, 3 SELL, 4 REPAIR), builds that tab's list,
// scrolls the wanted row to the top and acts on visible row 1, as a click on the first row would.
void Buy(int code) {
    ShowTab(2);
    if (ShowRow(BuildEquipmentPriceList, code)) BuyEquipment(1);
}
void Sell(int code, int slot = -1) {
    ShowTab(3);
    if (ShowRow(BuildEquipmentResaleList, code, slot)) SellEquipment(1);
}
void Repair(int code, int slot = -1) {
    ShowTab(4);
    if (ShowRow(BuildRepairList, code, slot)) RepairEquipment(1);
}

// Puts the mouse on a cell of the drawing with that hotspot; false when none.
bool MouseOnHotspot(uint8_t hotspot) {
    for (int y = 5; y <= 46; y++)
        for (int x = 41; x <= 77; x++) {
            MouseAt(x, y);
            if (TerminalHotspot(EquipmentDealerTerminal, 1) == hotspot) return true;
        }
    return false;
}

// A message whose frames have run out counts as no message. An action that sets no status is
// therefore expected as "".
std::string Status() { return TerminalStatusFrames > 0 ? TerminalStatusText : ""; }

// The expected state after one action. Selection is the code of the item waiting to be placed (5
// for a laser, 60 for an AI controller), or 0 when nothing waits.
struct Outcome {
    std::string Status;
    double Credits;
    int Selection;
};

// All three values are checked after every action, so a refusal that still charged credits or left
// an item waiting would fail here.
void ExpectOutcome(const Outcome& o, const std::string& what) {
    EXPECT_EQ(o.Status, Status()) << what;
    EXPECT_EQ(o.Credits, PlayerCredits) << what;
    EXPECT_EQ(o.Selection, TerminalSelection) << what;
}

// The cases write to the first fighter or the first capital record, depending on the hull they
// give. Hulls above 200 are capitals, as the price lookup's second argument shows.
FighterRecord& Ship() { return Fighters[0]; }
CapitalRecord& Capital() { return Capitals[0]; }

}  // namespace

// Each case starts a fresh ship, changes it, offers one row and buys it. A purchase that needs a
// place leaves the credits alone and puts the code in TerminalSelection. One that fits at once
// charges the price: the afterburner at 3000 takes 3500 down to 500, exactly 3000 buys it, and
// 2999 is refused. A full store refuses the purchase: ten missiles on one launcher, twenty on two,
// or nanobots beyond the hold's capacity.
TEST_F(EquipmentDealer, EachItemIsFittedAtOnceAskedForItsPlaceOrRefused) {
    struct Case {
        const char* what;
        uint8_t hull;
        double credits;
        std::function<void()> set;
        int code;
        Outcome outcome;
        std::function<bool()> fitted;  // checked after
    } cases[] = {
        {"laser, gun 1 empty", 1, 3500, [] {}, 5, {"SELECT PLACEMENT", 3500, 5}, [] { return Ship().GunType[1] == 0; }},
        {"laser, gun 1 taken", 1, 3500, [] { Ship().GunType[1] = 1; }, 5, {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"laser, gun 1 taken, an empty turret", 3, 3500, [] { Ship().GunType[1] = 1, TurretMounted[2] = true; }, 5,
         {"SELECT PLACEMENT", 3500, 5}, {}},
        {"laser, gun 1 taken, no turret", 3, 3500, [] { Ship().GunType[1] = 1; }, 5, {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"laser, hull 202's only forward gun taken", 202, 3500, [] { Capital().GunType[1][3] = 1; }, 5,
         {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"laser, hull 201's centre gun taken", 201, 3500, [] { Capital().GunType[1][3] = 1; }, 5,
         {"SELECT PLACEMENT", 3500, 5}, {}},
        {"boost, a gun without one", 1, 40000, [] { Ship().GunType[1] = 1; }, 15, {"SELECT PLACEMENT", 40000, 15}, {}},
        {"boost, the gun has one", 1, 40000, [] { Ship().GunType[1] = 1, Ship().GunBoost[1] = 1; }, 15,
         {"NO ROOM ON SHIP", 40000, 0}, {}},
        {"cooler, no gun", 1, 30000, [] {}, 17, {"NO ROOM ON SHIP", 30000, 0}, {}},
        {"cooler, the turret's gun of a sold turret", 4, 30000, [] { Ship().GunType[2] = 3; }, 17,
         {"SELECT PLACEMENT", 30000, 17}, {}},
        {"missile launcher, none fitted", 1, 10000, [] {}, 20, {"SELECT PLACEMENT", 10000, 20}, {}},
        {"torpedo launcher, one fitted", 1, 3500, [] { Ship().MissileType = 2; }, 21, {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"torpedo launcher, capital with one free", 205, 3500, [] { Capital().MissileType[1] = 1; }, 21,
         {"SELECT PLACEMENT", 3500, 21}, {}},
        {"turret, hull 1", 1, 10000, [] {}, 22, {"NO ROOM ON SHIP", 10000, 0}, {}},
        {"turret, hull 4", 4, 10000, [] {}, 22, {"SELECT PLACEMENT", 10000, 22}, {}},
        {"turret, hull 4 has one", 4, 10000, [] { TurretMounted[2] = true; }, 22, {"NO ROOM ON SHIP", 10000, 0}, {}},
        {"turret, hull 201 has its one", 201, 10000, [] { TurretMounted[2] = true; }, 22, {"NO ROOM ON SHIP", 10000, 0}, {}},
        {"turret, hull 202 has the rear one", 202, 10000, [] { TurretMounted[2] = true; }, 22,
         {"SELECT PLACEMENT", 10000, 22}, {}},
        {"AI controller, a bare turret", 4, 5000, [] { TurretMounted[2] = true; }, 60, {"SELECT TURRET", 5000, 60}, {}},
        {"AI controller, no turret", 4, 5000, [] {}, 60, {"NO ROOM ON SHIP", 5000, 0}, {}},
        {"capacitor, hull 205's port turret", 205, 10000, [] { TurretMounted[4] = true; }, 61,
         {"SELECT TURRET", 10000, 61}, {}},
        {"capacitor, every turret has one", 5, 10000, [] { TurretMounted[2] = TurretCapacitor[2] = true; }, 61,
         {"NO ROOM ON SHIP", 10000, 0}, {}},
        {"afterburner", 1, 3500, [] {}, 23, {"ITEM BOUGHT", 500, 0},
         [] { return ComponentFitted[AfterburnerComponent] && Ship().ComponentDamage[AfterburnerComponent] == 0; }},
        {"afterburner, fitted", 1, 3500, [] { ComponentFitted[AfterburnerComponent] = true; }, 23,
         {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"afterburner, destroyed", 1, 3500,
         [] { ComponentFitted[AfterburnerComponent] = true, Ship().ComponentDamage[AfterburnerComponent] = 100; }, 23,
         {"ITEM BOUGHT", 500, 0}, [] { return Ship().ComponentDamage[AfterburnerComponent] == 0; }},
        {"jump drive", 1, 10000, [] {}, 24, {"ITEM BOUGHT", 0, 0}, [] { return ComponentFitted[JumpDriveComponent]; }},
        {"cargo scoop", 1, 20000, [] { Ship().ComponentDamage[ScoopComponent] = 30; }, 42, {"ITEM BOUGHT", 0, 0},
         [] { return ComponentFitted[ScoopComponent] && Ship().ComponentDamage[ScoopComponent] == 0; }},
        {"engine upgrade 2, none fitted", 2, 30000,
         [] { EngineLevel = 0, Ship().ComponentDamage[GeneratorComponent] = Ship().ComponentDamage[ThrustersComponent] = 40; },
         26, {"ITEM BOUGHT", 0, 0},
         [] {
             // Engine upgrade 2 raises the energy store to 4000 and also clears the generator's
             // and the thrusters' damage of 40.
             return EngineLevel == 2 && EnergyCapacity == 4000 && Ship().ComponentDamage[GeneratorComponent] == 0 &&
                    Ship().ComponentDamage[ThrustersComponent] == 0;
         }},
        {"engine upgrade 2 over upgrade 1", 2, 30000, [] {}, 26, {"NO ROOM ON SHIP", 30000, 0},
         [] { return EngineLevel == 1; }},
        {"shield generator 2, none fitted", 1, 30000,
         [] { ShieldGeneratorLevel = 0, ComponentFitted[ShieldsComponent] = false, Ship().ComponentDamage[ShieldsComponent] = 100; },
         36, {"ITEM BOUGHT", 0, 0},
         [] {
             // Generator 2 gives a maximum shield of 200 and fills the shield to it. It also marks
             // the shields fitted and undamaged, from fully destroyed before.
             return ShieldGeneratorLevel == 2 && Ship().MaxShield == 200 && Ship().Shield[3] == 200 &&
                    ComponentFitted[ShieldsComponent] && Ship().ComponentDamage[ShieldsComponent] == 0;
         }},
        {"shield generator 2 over generator 1", 1, 30000, [] {}, 36, {"NO ROOM ON SHIP", 30000, 0}, {}},
        {"cargo expansion", 1, 5000, [] {}, 41, {"ITEM BOUGHT", 0, 0}, [] { return CargoExpansion; }},
        {"cargo expansion, fitted", 1, 5000, [] { CargoExpansion = true; }, 41, {"NO ROOM ON SHIP", 5000, 0}, {}},
        {"hidden compartment", 1, 3500, [] { HiddenCompartmentCapacity = 2; }, 43, {"ITEM BOUGHT", 1500, 0},
         [] { return HiddenCompartmentCapacity == 3; }},
        {"hidden compartment, the hold all hidden", 1, 3500, [] { HiddenCompartmentCapacity = PlayerCargoCapacity(); }, 43,
         {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"repair droid", 1, 30000, [] {}, 44, {"ITEM BOUGHT", 0, 0}, [] { return RepairDroidFitted; }},
        {"repair droid, fitted", 1, 30000, [] { RepairDroidFitted = true; }, 44, {"NO ROOM ON SHIP", 30000, 0}, {}},
        {"armour, a bare side", 1, 3500, [] { ArmourMaterial[3] = 0; }, 46, {"SELECT PLACEMENT", 3500, 46}, {}},
        {"armour, every side plated", 1, 3500, [] {}, 46, {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"ECM 2, none fitted", 1, 15000, [] { Ship().EcmLevel = 0; }, 49, {"ITEM BOUGHT", 0, 0},
         [] { return Ship().EcmLevel == 2; }},
        {"ECM 2 over ECM 1", 1, 15000, [] {}, 49, {"NO ROOM ON SHIP", 15000, 0}, {}},
        {"radar 5, none fitted", 1, 50000,
         [] { RadarModel = 0, RadarRange = 0, ComponentFitted[TargetingComponent] = false, Ship().ComponentDamage[TargetingComponent] = 100; },
         55, {"ITEM BOUGHT", 0, 0},
         [] {
             // Radar model 5 has a range of 250. Buying it refits the targeting component and
             // clears its damage of 100.
             return RadarModel == 5 && RadarRange == 250 && ComponentFitted[TargetingComponent] &&
                    Ship().ComponentDamage[TargetingComponent] == 0;
         }},
        {"radar over radar", 1, 50000, [] {}, 55, {"NO ROOM ON SHIP", 50000, 0}, [] { return RadarModel == 1; }},
        {"nanobots, room in the hold", 1, 100, [] { CargoUnits[1] = static_cast<uint16_t>(PlayerCargoCapacity() - 1), RepairNanobots = 9; },
         62, {"ITEM BOUGHT", 50, 0}, [] { return RepairNanobots == 10; }},
        {"nanobots, the hold full", 1, 100, [] { CargoUnits[1] = static_cast<uint16_t>(PlayerCargoCapacity() - 1), RepairNanobots = 10; },
         62, {"NO ROOM ON SHIP", 100, 0}, [] { return RepairNanobots == 10; }},
        {"a dumb-fire missile, no launcher", 1, 3500, [] {}, 1, {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"the tenth missile", 1, 3500, [] { Ship().MissileType = 2, PlayerMissiles[2] = 4, PlayerMissiles[5] = 5; }, 2,
         {"ITEM BOUGHT", 3465, 0}, [] { return PlayerMissiles[3] == 1; }},
        {"an eleventh missile", 1, 3500, [] { Ship().MissileType = 2, PlayerMissiles[3] = 4, PlayerMissiles[4] = 6; }, 63,
         {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"a torpedo beside ten missiles", 1, 3500, [] { Ship().MissileType = 1, PlayerMissiles[2] = 10; }, 64,
         {"ITEM BOUGHT", 2900, 0}, [] { return PlayerMissiles[6] == 1; }},
        {"the twentieth missile of two launchers", 201, 3500,
         [] { Capital().MissileType.Fill(2), PlayerMissiles[2] = 19; }, 1, {"ITEM BOUGHT", 3480, 0},
         [] { return PlayerMissiles[2] == 20; }},
        {"a twenty-first", 201, 3500, [] { Capital().MissileType.Fill(3), PlayerMissiles[2] = 20; }, 1,
         {"NO ROOM ON SHIP", 3500, 0}, {}},
        {"one credit short", 1, 2999, [] {}, 23, {"INSUFFICIENT CREDITS", 2999, 0},
         [] { return !ComponentFitted[AfterburnerComponent]; }},
        {"one credit short of a placement", 1, 999, [] {}, 5, {"INSUFFICIENT CREDITS", 999, 0}, {}},
        {"credits equal to the price", 1, 3000, [] {}, 23, {"ITEM BOUGHT", 0, 0}, {}},
    };
    // The "over" cases change nothing first. They rely on GiveDealerShip leaving engine upgrade 1,
    // shield generator 1, ECM 1, radar 1 and every armour side plated, and set() runs after it to
    // override those values.
    for (const Case& c : cases) {
        GiveDealerShip(c.hull, c.credits);
        c.set();
        // The row is priced with EquipmentBuyPrice for the hull class, so "credits equal to the
        // price" and "one credit short" test the same price the purchase charges.
        OfferRow(c.code, EquipmentBuyPrice(c.code, c.hull > 200));
        BuyEquipment(1);
        ExpectOutcome(c.outcome, c.what);
        // An empty std::function converts to false, so cases without a check skip it.
        if (c.fitted) {
            EXPECT_TRUE(c.fitted()) << c.what;
        }
    }
}

// A placement purchase charges only when it lands. Dropping it costs nothing, and the laser then
// costs 1000 at gun 1, taking 10000 down to 9000.
TEST_F(EquipmentDealer, APlacementChargesOnlyAtAMountThatTakesTheItem) {
    GiveDealerShip(1, 10000);
    Buy(5);  // a laser for the empty gun 1 of hull 1
    ExpectOutcome({"SELECT PLACEMENT", 10000, 5}, "bought");
    // Column 5 lies outside the drawing, so the click drops the waiting laser. The status still
    // reads SELECT PLACEMENT, but the selection returns to 0.
    MouseAt(5, 5);
    PlaceEquipment();  // a click elsewhere drops it
    ExpectOutcome({"SELECT PLACEMENT", 10000, 0}, "elsewhere");
    EXPECT_EQ(0, Ship().GunType[1]);

    Buy(5);
    // Hotspot 17 is where the laser lands on gun 1 of hull 1.
    ASSERT_TRUE(MouseOnHotspot(17));
    PlaceEquipment();
    ExpectOutcome({"ITEM BOUGHT", 9000, 0}, "gun 1");
    EXPECT_EQ(1, Ship().GunType[1]);

    // With a waiting plating only the bare sides answer; a plated one is no place.
    ArmourMaterial[2] = 0;
    // Code 47 plates with material 3 for 4000, taking 9000 down to 5000.
    Buy(47);
    // Side 1 (hotspot 22) is still plated, so it must not answer while the plating waits.
    ASSERT_FALSE(MouseOnHotspot(22));
    ASSERT_TRUE(MouseOnHotspot(23));
    PlaceEquipment();
    ExpectOutcome({"ITEM BOUGHT", 5000, 0}, "side 2");
    // Hull 1's bare side holds 80, and material 3 triples it to 240. Both the maximum and the
    // current armour are set.
    EXPECT_EQ(3, ArmourMaterial[2]);
    EXPECT_EQ(240, Ship().MaxArmour[2]);
    EXPECT_EQ(240, Ship().Armour[2]);
}

// For each hull the diagram lists the turret seats, the launchers and the gun positions. Each
// mount is tried on a fresh ship with a million credits, and the credits left prove that exactly
// the expected prices were charged. Hotspots run from seat + 9, launcher + 13, gun position + 14
// and side + 21.
TEST_F(EquipmentDealer, EveryMountOfEveryHullTakesItsItem) {
    for (uint8_t hull : {1, 2, 3, 4, 5, 6, 201, 202, 205}) {
        const ShipDiagramRecord* d = ShipDiagramOf(hull);
        ASSERT_NE(nullptr, d);
        std::string name = "hull " + std::to_string(hull);
        for (const TurretPlaceRecord& t : d->Turrets) {
            GiveDealerShip(hull, 1e6);
            Buy(22);
            // Buying the turret (code 22) waits for a place, and the click on the seat fits it.
            // Only then can the AI controller and the capacitor find a turret on that seat.
            ASSERT_TRUE(MouseOnHotspot(static_cast<uint8_t>(t.Seat + 9))) << name;
            PlaceEquipment();
            EXPECT_TRUE(TurretMounted[t.Seat]) << name << " seat " << int(t.Seat);
            // The AI controller and the capacitor go onto the same seat. The AI is expected to be
            // switched on as soon as it is fitted.
            for (int code : {60, 61}) {
                Buy(code);
                ASSERT_TRUE(MouseOnHotspot(static_cast<uint8_t>(t.Seat + 9))) << name;
                PlaceEquipment();
            }
            EXPECT_TRUE(TurretAiFitted[t.Seat] && TurretAiOn[t.Seat] && TurretCapacitor[t.Seat]) << name;
            // 25000 is the turret's, the controller's and the capacitor's prices together.
            EXPECT_EQ(1e6 - 25000, PlayerCredits) << name;
        }
        for (const LauncherPlaceRecord& l : d->Launchers) {
            for (int code : {20, 21}) {
                GiveDealerShip(hull, 1e6);
                *PlayerLauncher(l.Launcher).Damage = 40;
                Buy(code);
                ASSERT_TRUE(MouseOnHotspot(static_cast<uint8_t>(l.Launcher + 13))) << name;
                PlaceEquipment();
                // Code 20 gives launcher type 2 and code 21 gives type 1, and the sale cases treat
                // these as missiles and torpedoes.
                EXPECT_EQ(code == 20 ? 2 : 1, *PlayerLauncher(l.Launcher).Type) << name;
                EXPECT_EQ(0, *PlayerLauncher(l.Launcher).Damage) << name;
                EXPECT_EQ(1e6 - EquipmentBuyPrice(code, false), PlayerCredits) << name;
            }
        }
        for (const GunPlaceRecord& g : d->Guns) {
            GiveDealerShip(hull, 1e6);
            // Every turret is marked mounted, so every gun position in the diagram, turret guns
            // included, can take the cannon.
            TurretMounted.Fill(true);
            // Code 13 fits gun type 9, and codes 16 and 18 then add boost III and cooler II to the
            // same gun.
            Buy(13);
            ASSERT_TRUE(MouseOnHotspot(static_cast<uint8_t>(g.Position + 14))) << name << " gun " << int(g.Position);
            PlaceEquipment();
            // PlayerGun gives pointers into the ship, so the later reads through gun see the boost
            // and cooler fitted after this line.
            GunFittingRecord gun = PlayerGun(g.Position);
            EXPECT_EQ(9, *gun.Type) << name << " gun " << int(g.Position);
            for (int code : {16, 18}) {
                Buy(code);
                ASSERT_TRUE(MouseOnHotspot(static_cast<uint8_t>(g.Position + 14))) << name;
                PlaceEquipment();
            }
            EXPECT_EQ(3, *gun.Boost) << name;
            EXPECT_EQ(2, *gun.Cooler) << name;
            // The charge is 100000 for the cannon, 75000 for the boost and 50000 for the cooler.
            EXPECT_EQ(1e6 - 100000 - 75000 - 50000, PlayerCredits) << name;
        }
        for (int side = 1; side <= 4; side++) {
            GiveDealerShip(hull, 1e6);
            // Every side is made bare, so each side can take the plating in turn. The bare maximum
            // is read before the purchase, because the plating changes it.
            ArmourMaterial.Fill(0);
            uint16_t bare = WithPlayerShip([side](auto& s) { return s.MaxArmour[side]; });
            Buy(46);
            ASSERT_TRUE(MouseOnHotspot(static_cast<uint8_t>(side + 21))) << name << " side " << side;
            PlaceEquipment();
            // Code 46 gives material 2, which doubles the side's armour over its bare maximum.
            EXPECT_EQ(2, ArmourMaterial[side]) << name;
            EXPECT_EQ(2 * bare, WithPlayerShip([side](auto& s) { return s.Armour[side]; })) << name;
            EXPECT_EQ(1e6 - EquipmentBuyPrice(46, hull > 200), PlayerCredits) << name;
        }
    }
}

// Each sale starts from 1000 credits, so the outcome's credits minus 1000 is the payment, and a
// fitting is paid half its buying price. For example, the fusion cannon (100000), boost III
// (75000) and cooler I (30000) pay 50000 + 37500 + 15000. Selling a launcher also sells the
// missiles or torpedoes it alone could hold.
TEST_F(EquipmentDealer, SellingTakesTheFittingOutAndPaysItsWorth) {
    struct Case {
        const char* what;
        uint8_t hull;
        std::function<void()> set;
        int code, slot;
        Outcome outcome;
        std::function<bool()> gone;
    } cases[] = {
        {"one of three torpedoes", 1, [] { Ship().MissileType = 1, PlayerMissiles[1] = 3; }, 4, 0, {"ITEM SOLD", 1007, 0},
         [] { return PlayerMissiles[1] == 2 && Ship().MissileType == 1; }},
        {"a fusion cannon with boost III and cooler I", 1,
         [] { Ship().GunType[1] = 9, Ship().GunBoost[1] = 3, Ship().GunCooler[1] = 1; }, 13, 3,
         {"ITEM SOLD", 1000 + 50000 + 37500 + 15000, 0},
         [] { return Ship().GunType[1] == 0 && Ship().GunBoost[1] == 0 && Ship().GunCooler[1] == 0; }},
        {"the rear turret's boost", 4, [] { Ship().GunType[2] = 1, Ship().GunBoost[2] = 2; }, 15, 5,
         {"ITEM SOLD", 21000, 0}, [] { return Ship().GunType[2] == 1 && Ship().GunBoost[2] == 0; }},
        {"a cooler of a capital ship's port turret", 205,
         [] { TurretMounted[4] = true, Capital().GunType[4][3] = 2, Capital().GunCooler[4][3] = 2; }, 18, 7,
         {"ITEM SOLD", 26000, 0}, [] { return Capital().GunCooler[4][3] == 0 && Capital().GunType[4][3] == 2; }},
        {"a fighter's missile launcher and every missile", 1,
         [] {
             // A launcher of type 2 is fitted, with missiles of four kinds loaded and no
             // torpedoes. Selling it must therefore empty every missile count.
             Ship().MissileType = 2;
             PlayerMissiles[2] = 4, PlayerMissiles[3] = 3, PlayerMissiles[4] = 2, PlayerMissiles[5] = 1;
             PlayerMissiles[1] = 0;
         },
         20, 0, {"ITEM SOLD", 1000 + 5000 + 40 + 51 + 100 + 175, 0},
         [] { return Ship().MissileType == 0 && PlayerMissiles[2] + PlayerMissiles[3] + PlayerMissiles[4] + PlayerMissiles[5] == 0; }},
        {"one of two missile launchers with 15 missiles", 201,
         [] { Capital().MissileType.Fill(2), PlayerMissiles[2] = 6, PlayerMissiles[3] = 9; }, 20, 1,
         {"ITEM SOLD", 1000 + 5000 + 50, 0},
         [] { return Capital().MissileType[1] == 0 && PlayerMissiles[2] == 1 && PlayerMissiles[3] == 9; }},
        {"a capital torpedo launcher beside a missile launcher", 205,
         [] { Capital().MissileType[1] = 1, Capital().MissileType[2] = 2, PlayerMissiles[1] = 3, PlayerMissiles[6] = 2; },
         21, 1, {"ITEM SOLD", 1000 + 1000 + 21 + 600, 0},
         [] { return Capital().MissileType[1] == 0 && PlayerMissiles[1] + PlayerMissiles[6] == 0; }},
        {"a turret with its AI and capacitor", 5,
         [] { TurretMounted[2] = TurretAiFitted[2] = TurretCapacitor[2] = true; }, 22, 0,
         {"ITEM SOLD", 1000 + 5000 + 2500 + 2500, 0},
         [] { return !TurretMounted[2] && !TurretAiFitted[2] && !TurretCapacitor[2]; }},
        {"a starboard AI controller", 202, [] { TurretMounted[3] = TurretAiFitted[3] = true; }, 60, 3,
         {"ITEM SOLD", 3500, 0}, [] { return TurretMounted[3] && !TurretAiFitted[3]; }},
        {"a capacitor", 3, [] { TurretMounted[2] = TurretCapacitor[2] = true; }, 61, 0, {"ITEM SOLD", 6000, 0},
         [] { return !TurretCapacitor[2]; }},
        {"an afterburner", 1, [] { ComponentFitted[AfterburnerComponent] = true; }, 23, 0, {"ITEM SOLD", 2500, 0},
         [] { return !ComponentFitted[AfterburnerComponent]; }},
        {"the scoop", 1, [] { ComponentFitted[ScoopComponent] = true; }, 42, 0, {"ITEM SOLD", 11000, 0},
         [] { return !ComponentFitted[ScoopComponent]; }},
        {"the droid", 1, [] { RepairDroidFitted = true; }, 44, 0, {"ITEM SOLD", 16000, 0}, [] { return !RepairDroidFitted; }},
        {"Tungsten of side 2", 1, [] { ArmourMaterial[2] = 2, Ship().MaxArmour[2] = 161, Ship().Armour[2] = 20; }, 46, 2,
         {"ITEM SOLD", 1000 + 90, 0},
         [] { return ArmourMaterial[2] == 0 && Ship().MaxArmour[2] == 80 && Ship().Armour[2] == 80; }},
        {"the ECM", 1, [] {}, 48, 0, {"ITEM SOLD", 3500, 0}, [] { return Ship().EcmLevel == 0; }},
        {"the radar", 1, [] {}, 51, 0, {"ITEM SOLD", 6000, 0},
         [] { return RadarModel == 0 && RadarRange == 0 && !ComponentFitted[TargetingComponent]; }},
        {"one nanobot", 1, [] { RepairNanobots = 3; }, 62, 0, {"ITEM SOLD", 1025, 0}, [] { return RepairNanobots == 2; }},
    };
    // A slot of 0 here matches only rows of slot 0, unlike ShowRow's default of -1.
    for (const Case& c : cases) {
        GiveDealerShip(c.hull, 1000);
        c.set();
        Sell(c.code, c.slot);
        ExpectOutcome(c.outcome, c.what);
        EXPECT_TRUE(c.gone()) << c.what;
    }
}

// Shrinking the hidden compartment by one unit costs 200 credits rather than paying, and only at a
// pirate base. Base 11 takes 1000 down to 800, base 21 takes exactly 200 down to 0, and base 37
// with 199 refuses. Base 4 refuses with its own message, whatever the credits.
TEST_F(EquipmentDealer, TheHiddenCompartmentShrinksOnlyAtAPirateBase) {
    struct Case {
        uint8_t base;
        double credits;
        std::string status;
        double after;
        uint16_t units;
    } cases[] = {
        {11, 1000, "", 800, 2}, {21, 200, "", 0, 2}, {37, 199, "INSUFFICIENT CREDITS", 199, 3},
        {4, 1000, "ONLY SELLABLE AT PIRATE BASE", 1000, 3},
    };
    for (const Case& c : cases) {
        GiveDealerShip(1, c.credits);
        HiddenCompartmentCapacity = 3;
        // The base is set after GiveDealerShip so that the ship's set-up cannot override it.
        CurrentBase = c.base;
        Sell(43);
        ExpectOutcome({c.status, c.after, 0}, "base " + std::to_string(c.base));
        EXPECT_EQ(c.units, HiddenCompartmentCapacity);
    }
}

// A repair clears all of one item's damage and charges for the whole amount. Gun 2's damage of 40
// costs 300, and the jets at 99 cost 297. The slot picks which gun or launcher is repaired, so the
// undamaged twin keeps its damage. Both credit cases show that the cost is charged only when the
// credits reach it.
TEST_F(EquipmentDealer, RepairsRestoreTheWholeItem) {
    struct Case {
        const char* what;
        uint8_t hull;
        std::function<void()> set;
        int code, slot;
        double credits;
        Outcome outcome;
        std::function<bool()> whole;
    } cases[] = {
        {"gun 2 of a fighter", 3, [] { Ship().GunType.Fill(2), Ship().GunDamage.Fill(40); }, 6, 2, 1000,
         {"ITEM REPAIRED", 700, 0}, [] { return Ship().GunDamage[2] == 0 && Ship().GunDamage[1] == 40; }},
        {"a capital's launcher 2", 202, [] { Capital().MissileType.Fill(1), Capital().LauncherDamage.Fill(50); }, 21, 2,
         1000, {"ITEM REPAIRED", 800, 0}, [] { return Capital().LauncherDamage[2] == 0 && Capital().LauncherDamage[1] == 50; }},
        {"armour side 3", 1, [] { Ship().Armour[3] = 50; }, 45, 3, 1000, {"ITEM REPAIRED", 850, 0},
         [] { return Ship().Armour[3] == 100; }},
        {"the engine", 1, [] { Ship().ComponentDamage[GeneratorComponent] = 30, Ship().ComponentDamage[ThrustersComponent] = 20; },
         25, 1, 1000, {"ITEM REPAIRED", 800, 0},
         [] { return Ship().ComponentDamage[GeneratorComponent] + Ship().ComponentDamage[ThrustersComponent] == 0; }},
        {"the shields", 1, [] { Ship().ComponentDamage[ShieldsComponent] = 50; }, 35, 1, 1000, {"ITEM REPAIRED", 900, 0},
         [] { return Ship().ComponentDamage[ShieldsComponent] == 0; }},
        {"the jets", 1, [] { Ship().ComponentDamage[JetsComponent] = 99; }, 60, 1, 1000, {"ITEM REPAIRED", 703, 0},
         [] { return Ship().ComponentDamage[JetsComponent] == 0; }},
        {"the afterburner", 1, [] { Ship().ComponentDamage[AfterburnerComponent] = 50; }, 23, 1, 1000,
         {"ITEM REPAIRED", 900, 0}, [] { return Ship().ComponentDamage[AfterburnerComponent] == 0; }},
        {"the jump drive", 1, [] { Ship().ComponentDamage[JumpDriveComponent] = 50; }, 24, 1, 1000,
         {"ITEM REPAIRED", 700, 0}, [] { return Ship().ComponentDamage[JumpDriveComponent] == 0; }},
        {"the scoop", 1, [] { Ship().ComponentDamage[ScoopComponent] = 50; }, 42, 1, 1000, {"ITEM REPAIRED", 750, 0},
         [] { return Ship().ComponentDamage[ScoopComponent] == 0; }},
        {"the radar", 1, [] { Ship().ComponentDamage[TargetingComponent] = 50; }, 51, 1, 1000, {"ITEM REPAIRED", 850, 0},
         [] { return Ship().ComponentDamage[TargetingComponent] == 0; }},
        {"credits equal to the cost", 1, [] { Ship().ComponentDamage[TargetingComponent] = 50; }, 51, 1, 150,
         {"ITEM REPAIRED", 0, 0}, [] { return Ship().ComponentDamage[TargetingComponent] == 0; }},
        {"one credit short", 1, [] { Ship().ComponentDamage[TargetingComponent] = 50; }, 51, 1, 149,
         {"INSUFFICIENT CREDITS", 149, 0}, [] { return Ship().ComponentDamage[TargetingComponent] == 50; }},
    };
    // Every case starts from a fresh ship, so damage from one case never carries into the next.
    for (const Case& c : cases) {
        GiveDealerShip(c.hull, c.credits);
        c.set();
        Repair(c.code, c.slot);
        ExpectOutcome(c.outcome, c.what);
        EXPECT_TRUE(c.whole()) << c.what;
    }
}

// The cases run in order on one ship. The sale sells the afterburner the purchase bought, and the
// placement lands the laser that the fourth case left waiting. An action that leaves the credits
// unchanged, such as a refusal or a placement asked for, must offer no event. An action that
// changes them offers exactly one, carrying the credits held before the change.
TEST_F(EquipmentDealer, ARunningQuestHearsOfEveryChangeOfCredits) {
    QuestRunning = true;
    struct Case {
        const char* what;
        std::function<void()> act;
        bool heard;
    } cases[] = {
        {"a purchase", [] { Buy(23); }, true},
        {"a refusal", [] { Buy(25); }, false},
        {"a sale", [] { Sell(23); }, true},
        {"a placement asked", [] { Buy(5); }, false},
        {"the placement",
         [] {
             MouseOnHotspot(17);
             PlaceEquipment();
         },
         true},
        {"a repair",
         [] {
             Ship().ComponentDamage[JetsComponent] = 10;
             Repair(60);
         },
         true},
    };
    for (const Case& c : cases) {
        QuestEventsOffered = 0;
        double before = PlayerCredits;
        c.act();
        EXPECT_EQ(c.heard ? 1u : 0u, QuestEventsOffered) << c.what;
        if (!c.heard) continue;
        EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind) << c.what;
        // The credits are a double, and the event carries them cut down to a 32-bit integer.
        EXPECT_EQ(static_cast<int32_t>(before), LastQuestEvent.Value) << c.what;
        EXPECT_EQ("", LastQuestEvent.Name);
        EXPECT_EQ(0, LastQuestEvent.Number);
    }
    // QuestRunning was set for the whole test, so it is cleared here once the cases are done.
    QuestRunning = false;
}

// Selling the engine upgrade used to leave the energy store of the engine
// sold (up to 22000) until the next launch.
TEST_F(EquipmentDealer, SellingTheEngineShrinksTheEnergyStoreAtOnce) {
    // Level 10 is given its full energy store so that the sale has the largest store to shrink.
    EngineLevel = 10;
    EnergyCapacity = EngineEnergyCapacity(10);
    Sell(34);
    EXPECT_EQ(0, EngineLevel);
    // With no engine upgrade, the store is 1000.
    EXPECT_EQ(1000, EnergyCapacity);
}

// A side of no full armour divided by zero, and one above its full armour (a
// damaged save) sold above half price and coloured outside the damage colours.
TEST_F(EquipmentDealer, AnArmourSidesDamageStaysWithin0And100) {
    // An armour side sells and colours by its armour over its maximum. A full side resells for
    // 500, an empty one for 0, and a side with no maximum counts as fully damaged. Armour of 300
    // over 100 is limited to full, so it sells for the same 500 and shows a damage of 0.
    struct Case {
        uint16_t armour, max;
        int32_t resale;
    } cases[] = {{0, 0, 0}, {50, 0, 0}, {300, 100, 500}, {100, 100, 500}, {0, 100, 0}};
    for (const Case& c : cases) {
        GiveDealerShip(1);
        Ship().Armour[1] = c.armour;
        Ship().MaxArmour[1] = c.max;
        ASSERT_TRUE(ShowRow(BuildEquipmentResaleList, 45, 1));
        EXPECT_EQ(c.resale, TerminalRows[ListFirstRow].Price) << c.armour << " of " << c.max;
        EXPECT_EQ(c.max == 0 || c.armour == 0 ? 100 : 0, ArmourDamage(1)) << c.armour << " of " << c.max;
    }
}

// Selling the generator took (level - 1) x 100 off an unsigned MaxShield,
// which wrapped where it was lower.
TEST_F(EquipmentDealer, SellingTheShieldGeneratorLowersTheShieldsAsLosingItInFlight) {
    // The sale takes (level - 1) x 100 off the maximum shield but stops at hull 1's class shield
    // of 100. A maximum already below 100 stays as it is. For example, level 6 from 600 gives 100,
    // from 250 it also gives 100, and level 3 from 40 stays 40.
    struct Case {
        uint8_t level;
        uint16_t maxShield, after;
    } cases[] = {{6, 600, 100}, {6, 250, 100}, {3, 40, 40}, {1, 100, 100}, {4, 700, 400}};
    for (const Case& c : cases) {
        // No credits are needed, since a sale pays.
        GiveDealerShip(1, 0);  // hull 1's class shield is 100
        ShieldGeneratorLevel = c.level;
        Ship().MaxShield = c.maxShield;
        Ship().Shield.Fill(c.maxShield);
        // Generator codes follow 34 by level, so level 1 sells as code 35.
        Sell(34 + c.level);
        EXPECT_EQ(c.after, Ship().MaxShield) << "level " << int(c.level) << " from " << c.maxShield;
        EXPECT_EQ(0, ShieldGeneratorLevel);
        // The shield is emptied and the component is left unfitted and fully damaged, as when the
        // generator is lost in flight.
        EXPECT_EQ(0, Ship().Shield[2]);
        EXPECT_FALSE(ComponentFitted[ShieldsComponent]);
        EXPECT_EQ(100, Ship().ComponentDamage[ShieldsComponent]);
    }
}
