// The end of a ship in space and of a fleet ship: what lets go of the removed
// ship, the sound it makes, and the fleet's bookkeeping (its last ship, a new
// leader for its escorts, the jump handed on, the maps' markers).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "casino/casinoship.h"
#include "dialogue/messageline.h"
#include "fleets/fleetlosses.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/convoys.h"
#include "space/flightstate.h"
#include "space/shipremoval.h"
#include "spacefixture.h"
#include "world/characters.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// Every sound RemoveShip plays, as effect and loudness pairs, collected through SoundTraceHook by
// Listen.
std::vector<std::pair<int, int>> Heard;
void Listen(uint8_t effect, uint8_t loudness) { Heard.emplace_back(effect, loudness); }

// Resets the scene and every global table that the removal functions touch, so each test and each
// hand-run case starts clean.
class ShipRemoval : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        Heard.clear();
        // Installed for every test and taken out in TearDown, so later suites play real sound.
        SoundTraceHook = Listen;
        // A fixed seed keeps any random draw repeatable; TearDown reseeds from the clock.
        SeedRandom(5);
        QuestRunning = false;
        CasinoShipAfloat = true;
        // System 3 is the system LiveFleet is given below.
        CurrentSystem = 3;
        OnBase = false;
        ClearFleetTables();
        // Entry 0 is left as an empty character; the aboard test fills entries 1 and 2.
        Characters.assign(1, CharacterRecord{});
        CharacterCount = 1;
        Blood.clear();
        Smoke.clear();
        GroundObjects.clear();
        BoardedShips.clear();
        for (QuestShipRecord& q : QuestShips) q.Active = false;
    }
    void TearDown() override {
        SoundTraceHook = nullptr;
        QuestRunning = false;
        ClearFleetTables();
        Characters.assign(1, CharacterRecord{});
        CharacterCount = 1;
        BoardedShips.clear();
        SeedRandomFromClock();
    }
};

}  // namespace

TEST_F(ShipRemoval, TheShipLeavesItsSlotAndTheGridWithASoundByDistance) {
    uint16_t f = AddFighter(20030, 20000);
    uint16_t c = AddCapital(20040, 20000);
    RemoveShip(0, f);
    RemoveShip(1, c);
    EXPECT_FALSE(Fighters[f].Active);
    EXPECT_FALSE(Capitals[c].Active);
    EXPECT_EQ(0, GridEntriesOf(f, true));
    EXPECT_EQ(0, GridEntriesOf(c, false));
    // Loudness falls by one per cell of distance from 20000: a fighter 30 cells away is heard at
    // 75 - 30, and a capital ship 40 cells away at 100 - 40.
    std::vector<std::pair<int, int>> expected = {{FighterExplosionSound, 75 - 30}, {CapitalExplosionSound, 100 - 40}};
    EXPECT_EQ(expected, Heard);
    // Far away the sound is silent, not wrapped round.
    Heard.clear();
    uint16_t far = AddFighter(20200, 20000);
    RemoveShip(0, far);
    // 200 cells is beyond both starting loudnesses, and the level comes out as 0.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{FighterExplosionSound, 0}}), Heard);
}

TEST_F(ShipRemoval, UnderTheAutopilotNothingIsHeard) {
    uint16_t f = AddFighter(20005, 20000);
    AutopilotEngaged = true;
    RemoveShip(0, f);
    EXPECT_FALSE(Fighters[f].Active);
    // With the autopilot engaged not even a silent entry is recorded.
    EXPECT_TRUE(Heard.empty());
}

// The player's target, Fighters[0].Target, is dropped only when it names this slot in the same
// table and the lock is not on a pilot or container of that number.
TEST_F(ShipRemoval, ThePlayersTargetLetsGoOfTheShipButNotOfAPilotOrContainer) {
    struct Case {
        const char* name;
        bool selected, pilot, container, sameTable;
        bool dropped;
    };
    const Case cases[] = {
        {"target on the readout", true, false, false, true, true},
        // The navigation map clears TargetPanelShowsTarget on every autopilot frame.
        {"target kept under the autopilot", false, false, false, true, true},
        {"a pilot of that number", true, true, false, true, false},
        {"a container of that number", true, false, true, true, false},
        {"a capital ship of that number", true, false, false, false, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t f = AddFighter(20005, 20000);
        Fighters[0].Target = f;
        // A slot number alone could mean a pilot, a container or a capital ship; the table flag
        // and the pilot and container flags tell which.
        Fighters[0].TargetIsFighter = k.sameTable;
        Fighters[0].MissileLocked = true;
        TargetPanelShowsTarget = k.selected;
        TargetLocked = true;
        TargetIsPilot = k.pilot;
        TargetIsContainer = k.container;
        RemoveShip(0, f);
        // A dropped target becomes NoShip, and the missile lock and target lock come off with it.
        EXPECT_EQ(k.dropped, Fighters[0].Target == NoShip) << k.name;
        EXPECT_EQ(k.dropped, !Fighters[0].MissileLocked) << k.name;
        EXPECT_EQ(k.dropped, !TargetLocked) << k.name;
        // The next ship built into the slot is not the player's target.
        if (k.dropped) {
            EXPECT_NE(f, Fighters[0].Target) << k.name;
        }
    }
}

// Each kind of link to the removed leader ends its own way. A dock order becomes free flight. A
// tactical dock order is cleared while the main order stays. An escort flies free from where it
// is.
TEST_F(ShipRemoval, DockingWithTheShipEndsAndItsEscortsPatrolWhereTheyAre) {
    uint16_t leader = AddFighter(20010, 20000);
    uint16_t standing = AddFighter(20020, 20000);
    Fighters[standing].Order = DockOrder;
    Fighters[standing].Target = leader;
    Fighters[standing].TargetIsFighter = true;
    uint16_t tactical = AddCapital(20030, 20000);
    Capitals[tactical].Order = MoveToOrder;
    Capitals[tactical].TacticalOrder = DockNoEngageOrder;
    Capitals[tactical].TacticalTarget = leader;
    Capitals[tactical].TacticalTargetIsFighter = true;
    uint16_t escort = AddFighter(20011, 20014);
    Fighters[escort].Order = EscortSouthOrder;
    Fighters[escort].Target = leader;
    Fighters[escort].TargetIsFighter = true;
    uint16_t attacker = AddFighter(20040, 20000);
    Fighters[attacker].Order = AttackOrder;
    Fighters[attacker].Target = leader;
    Fighters[attacker].TargetIsFighter = true;
    DockedBesideShip = leader;
    DockedBesideShipKind = 1;  // the table flag the scene builder takes: a fighter
    RemoveShip(0, leader);
    EXPECT_EQ(FreeFlightOrder, Fighters[standing].Order);
    EXPECT_EQ(NoTacticalOrder, Capitals[tactical].TacticalOrder);
    EXPECT_EQ(MoveToOrder, Capitals[tactical].Order);
    EXPECT_EQ(FreeFlightOrder, Fighters[escort].Order);
    // The escort's waypoint is its own position, so it holds there.
    EXPECT_EQ(20011, Fighters[escort].WaypointX);
    EXPECT_EQ(20014, Fighters[escort].WaypointY);
    EXPECT_EQ(AttackOrder, Fighters[attacker].Order);  // an attack ends by the guns, not here
    EXPECT_EQ(0, DockedBesideShip);
}

// Things aboard are matched by slot, mission tag and table together; a record with the same slot
// but the capital table is left alone.
TEST_F(ShipRemoval, PeopleAndThingsAboardGoWithTheShip) {
    uint16_t f = AddFighter(20005, 20000);
    Fighters[f].MissionTag = 4;
    CharacterRecord aboard;
    aboard.Present = true;
    aboard.ShipIndex = f;
    aboard.ShipTag = 4;
    aboard.ShipInFighterTable = true;
    CharacterRecord elsewhere = aboard;
    elsewhere.ShipInFighterTable = false;  // a capital ship of the same slot
    Characters = {CharacterRecord{}, aboard, elsewhere};
    CharacterCount = 3;
    Blood.push_back({});
    Blood[0].X = 5;
    Blood[0].ShipIndex = f;
    Blood[0].ShipTag = 4;
    Blood[0].ShipInFighterTable = true;
    GroundObjects.push_back({});
    GroundObjects[0].Item = 51;
    GroundObjects[0].ShipIndex = f;
    GroundObjects[0].ShipTag = 4;
    GroundObjects[0].ShipInFighterTable = true;
    BoardedShipRecord hold{};
    hold.ShipTag = 4;
    hold.ShipIndex = f;
    hold.ShipInFighterTable = true;
    BoardedShips = {hold, hold};
    RemoveShip(0, f);
    EXPECT_TRUE(Characters[1].Dead) << "his corpse stays in the table";
    EXPECT_EQ(0, Characters[1].Health);
    EXPECT_TRUE(Characters[2].Present);
    // Entries are zeroed in place, not erased, so index 0 can still be read.
    EXPECT_EQ(0, Blood[0].X);
    EXPECT_EQ(0, GroundObjects[0].Item);
    EXPECT_EQ(0, BoardedShips[0].ShipIndex);
    EXPECT_EQ(f, BoardedShips[1].ShipIndex);  // only the first entry is let go
}

// The casino ship is lost only when the capital ship removed is the first one added, in system 24,
// and named exactly "Lucky Lady"; a later slot, another system or another name leaves it afloat.
TEST_F(ShipRemoval, TheCasinoShipIsGoneForGoodOnlyFromItsHomeSlot) {
    struct Case {
        uint16_t slotsBefore;
        uint8_t system;
        const char* name;
        bool afloat;
    };
    const Case cases[] = {
        {0, 24, "Lucky Lady", false},
        {1, 24, "Lucky Lady", true},
        {0, 23, "Lucky Lady", true},
        {0, 24, "Lucky Lad", true},
    };
    for (const Case& k : cases) {
        SetUp();
        CurrentSystem = k.system;
        for (uint16_t i = 0; i < k.slotsBefore; i++) AddCapital(21000, 21000);
        uint16_t c = AddCapital(20050, 20000);
        Capitals[c].Name = k.name;
        RemoveShip(1, c);
        EXPECT_EQ(k.afloat, CasinoShipAfloat) << "slot " << c << " system " << int(k.system) << " " << k.name;
    }
}

TEST_F(ShipRemoval, QuestShipsAreNotMadeAgainAndTheQuestHearsOfTheLoss) {
    uint16_t f = AddFighter(20005, 20000);
    // Here the tag 207 is tied to quest ship 7, which is switched off so that it is not built
    // again.
    Fighters[f].MissionTag = 207;
    Fighters[f].Faction = 2;
    Fighters[f].Name = "Grey Moth";
    QuestShips[7].Active = true;
    QuestRunning = true;
    uint32_t before = QuestEventsOffered;
    RemoveShip(0, f);
    EXPECT_FALSE(QuestShips[7].Active);
    EXPECT_EQ(before + 1, QuestEventsOffered);
    EXPECT_EQ(QuestEventShipDestroyed, LastQuestEvent.Kind);
    EXPECT_EQ(2, LastQuestEvent.Number);
    // The event carries the ship's faction as its number and its name in capitals.
    EXPECT_EQ("GREY MOTH", LastQuestEvent.Name);
}

// The player's ship, Fighters[0], is lost only when WalkedShip and the capital table both match; a
// fighter with the same number spares it.
TEST_F(ShipRemoval, ThePlayerWalkingAboardIsLostWithTheShip) {
    uint16_t c = AddCapital(20005, 20000);
    PlayerOnFoot = true;
    WalkedShip = c;
    WalkedShipIsFighter = true;  // a fighter of the same number: nothing happens to him
    RemoveShip(1, c);
    EXPECT_TRUE(Fighters[0].Active);
    uint16_t c2 = AddCapital(20005, 20010);
    WalkedShip = c2;
    WalkedShipIsFighter = false;
    RemoveShip(1, c2);
    EXPECT_FALSE(Fighters[0].Active);
    PlayerOnFoot = false;
}

TEST_F(ShipRemoval, RemovingAGoneOrUnknownShipChangesNothing) {
    uint16_t f = AddFighter(20005, 20000);
    RemoveShip(0, f);
    Heard.clear();
    // A repeat removal, a slot beyond the table and an outsized number all return without a sound.
    RemoveShip(0, f);
    RemoveShip(0, 999);
    RemoveShip(1, 65500);
    EXPECT_TRUE(Heard.empty());
}

// ---- Fleets -----------------------------------------------------------------

namespace {

// A fleet in the current system with `n` fighters, each live in the fighter table.
uint16_t LiveFleet(int n, uint8_t system) {
    // Appends a fleet and builds one live fighter per entry, 10 cells apart at y 20100, each
    // linked back by FleetIndex and FleetShipIndex so that SlotOf can find it.
    uint16_t fleet = FleetCount++;
    Fleets.resize(FleetCount);
    FleetRecord& f = Fleets[fleet];
    f.System = system;
    f.Faction = 1;
    for (int k = 0; k < n; k++) {
        ShipRecord r;
        r.Exists = true;
        r.Class = 3;
        r.Name = "Ship " + std::to_string(k);
        // Ids of 100 + k let the promotion test see which entry moved.
        r.Id = static_cast<uint16_t>(100 + k);
        r.Order = FreeFlightOrder;
        f.Ships.push_back(r);
        uint16_t slot = AddFighter(static_cast<uint16_t>(20100 + 10 * k), 20100);
        Fighters[slot].FleetIndex = fleet;
        Fighters[slot].FleetShipIndex = static_cast<uint16_t>(k);
        Fighters[slot].Order = FreeFlightOrder;
    }
    f.ShipCount = static_cast<uint16_t>(n);
    return fleet;
}

// A linear search from slot 1, skipping the player's slot 0; it returns NoShip when no fighter is
// linked to that entry.
uint16_t SlotOf(uint16_t fleet, uint16_t ship) {
    for (uint16_t i = 1; i < FighterCount; i++)
        if (Fighters[i].FleetIndex == fleet && Fighters[i].FleetShipIndex == ship) return i;
    return NoShip;
}

}  // namespace

// Losing a fleet's only ship wipes the fleet. The destination is reported destroyed only if the
// fleet was the nav target, and the message is shown only when flying by hand.
TEST_F(ShipRemoval, TheLastShipEndsTheFleetAndTheAutopilotTripToIt) {
    struct Case {
        const char* name;
        bool navTarget, autopilot, onFoot;
        bool destroyedFlag, message;
    };
    const Case cases[] = {
        {"flying by hand", true, false, false, true, true},
        {"under the autopilot", true, true, false, true, false},
        {"walking aboard", true, false, true, true, false},
        {"marker only selected", false, false, false, false, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t other = LiveFleet(1, 3);
        uint16_t fleet = LiveFleet(1, 3);
        // The other fleet hunts this one, to check that it gets released.
        Fleets[other].Order = FleetAttackFleet;
        Fleets[other].OrderTarget = fleet;
        FleetMarkers.resize(2);
        FleetMarkerCount = 2;
        FleetMarkers[1].Fleet = fleet;
        SelectedFleetMarker = 1;
        FleetIsNavTarget = k.navTarget;
        DestinationFleetDestroyed = false;
        AutopilotEngaged = k.autopilot;
        PlayerOnFoot = k.onFoot;
        MessageText.clear();
        RemoveShipFromFleet(fleet, 0, true, SlotOf(fleet, 0), true);
        EXPECT_EQ(0, Fleets[fleet].System) << k.name;
        EXPECT_EQ(0, Fleets[fleet].ShipCount) << k.name;
        EXPECT_TRUE(Fleets[fleet].Ships.empty()) << k.name;
        EXPECT_EQ(FleetFree, Fleets[fleet].Order) << k.name;
        EXPECT_EQ(k.destroyedFlag, DestinationFleetDestroyed) << k.name;
        EXPECT_EQ(k.message, MessageText == "DESTINATION FLEET HAS BEEN DESTROYED") << k.name;
        EXPECT_EQ(NoShip, SelectedFleetMarker) << k.name;
        EXPECT_FALSE(FleetIsNavTarget) << k.name;
        // The fleet that hunted it is given its order again, which finds the fleet gone: it is free.
        EXPECT_EQ(FleetFree, Fleets[other].Order) << k.name;
        // OrderTarget still names fleet 1, the destroyed one; only the order was reset.
        EXPECT_EQ(1, Fleets[other].OrderTarget) << k.name;
        AutopilotEngaged = false;
        PlayerOnFoot = false;
    }
}

// Once an entry is gone, a repeat report, an entry beyond the list or NoFleet changes nothing.
TEST_F(ShipRemoval, ALossToldTwiceChangesNothing) {
    uint16_t fleet = LiveFleet(2, 3);
    RemoveShipFromFleet(fleet, 0, true, SlotOf(fleet, 0), true);
    ASSERT_EQ(3, Fleets[fleet].System);
    RemoveShipFromFleet(fleet, 1, true, SlotOf(fleet, 1), true);
    ASSERT_EQ(0, Fleets[fleet].System);
    // A new fleet takes the freed slot; a late second word of the old loss leaves it be.
    Fleets[fleet].System = 5;
    Fleets[fleet].Ships.assign(1, ShipRecord{});
    Fleets[fleet].Ships[0].Exists = false;
    Fleets[fleet].ShipCount = 1;
    RemoveShipFromFleet(fleet, 0, true, 1, true);
    EXPECT_EQ(5, Fleets[fleet].System);
    EXPECT_EQ(1, Fleets[fleet].ShipCount);
    RemoveShipFromFleet(fleet, 7, true, 1, true);  // no such entry
    RemoveShipFromFleet(NoFleet, 0, true, 1, true);
    EXPECT_EQ(5, Fleets[fleet].System);
}

// The lost leader's entry swaps places with the last entry that follows nobody, here ship 5. The
// stored entries keep their own orders. The live fighter of ship 5 takes the lost ship's order,
// waypoint and entry index, and the lost ship's escorts now target it.
TEST_F(ShipRemoval, ALostLeaderHandsItsEscortsToTheLastShipThatLeadsNobody) {
    // Ship 0 leads 1 and 2; ship 3 leads ship 4; ship 5 flies free.
    uint16_t fleet = LiveFleet(6, 3);
    FleetRecord& f = Fleets[fleet];
    auto follow = [&](uint16_t k, uint16_t leader, uint8_t order) {
        f.Ships[k].Order = order;
        // OrderTarget holds the leader's entry number plus one.
        f.Ships[k].OrderTarget = static_cast<uint8_t>(leader + 1);
        uint16_t s = SlotOf(fleet, k);
        Fighters[s].Order = order;
        Fighters[s].Target = SlotOf(fleet, leader);
        Fighters[s].TargetIsFighter = true;
    };
    follow(1, 0, 9);
    follow(2, 0, 13);
    follow(4, 3, 11);
    uint16_t lost = SlotOf(fleet, 0);
    uint16_t promoted = SlotOf(fleet, 5);
    Fighters[lost].Order = MoveToOrder;
    Fighters[lost].Target = 2;
    Fighters[lost].WaypointX = 30000;
    Fighters[lost].WaypointY = 31000;
    RemoveShipFromFleet(fleet, 0, true, lost, true);
    EXPECT_TRUE(f.Ships[0].Exists);
    EXPECT_EQ("Ship 5", f.Ships[0].Name);
    EXPECT_EQ(105, f.Ships[0].Id);
    EXPECT_FALSE(f.Ships[5].Exists);
    EXPECT_EQ("Ship 0", f.Ships[5].Name);
    EXPECT_EQ(FreeFlightOrder, f.Ships[0].Order);  // orders stay with the entries
    EXPECT_EQ(MoveToOrder, Fighters[promoted].Order);
    EXPECT_EQ(30000, Fighters[promoted].WaypointX);
    EXPECT_EQ(31000, Fighters[promoted].WaypointY);
    EXPECT_EQ(0, Fighters[promoted].FleetShipIndex);
    EXPECT_EQ(promoted, Fighters[SlotOf(fleet, 1)].Target);
    EXPECT_EQ(promoted, Fighters[SlotOf(fleet, 2)].Target);
    // Ship 4's leader was not lost, so its target is kept.
    EXPECT_EQ(SlotOf(fleet, 3), Fighters[SlotOf(fleet, 4)].Target);
}

TEST_F(ShipRemoval, AJumpingShipHandsItsJumpToTheNextSurvivor) {
    uint16_t fleet = LiveFleet(3, 3);
    uint16_t lost = SlotOf(fleet, 0);
    Fighters[lost].Order = JumpOutOrder;
    Fighters[lost].Target = 4;
    RemoveShipFromFleet(fleet, 0, true, lost, true);
    uint16_t next = SlotOf(fleet, 1);
    // The next entry's fighter gets the jump as a tactical order with the same target; entries
    // after it get nothing.
    EXPECT_EQ(JumpOutOrder, Fighters[next].TacticalOrder);
    EXPECT_EQ(4, Fighters[next].TacticalTarget);
    EXPECT_EQ(0, Fighters[SlotOf(fleet, 2)].TacticalOrder);
    // The last ship in the list has nobody after it: the fleet is reported gone.
    uint16_t last = SlotOf(fleet, 2);
    Fighters[last].TacticalOrder = JumpOutOrder;
    Fighters[last].TacticalTarget = 4;
    RemoveShipFromFleet(fleet, 2, true, last, true);
    EXPECT_EQ(JumpOutOrder, Fighters[next].TacticalOrder);
    // Entry 1 is still alive, so the fleet keeps system 3, and entry 1's inherited jump stays.
    EXPECT_EQ(3, Fleets[fleet].System);
}

TEST_F(ShipRemoval, ALossFarAwayOnlyMarksTheStoredShip) {
    uint16_t fleet = LiveFleet(3, 3);
    uint16_t lost = SlotOf(fleet, 0);
    Fighters[lost].Order = JumpOutOrder;
    Fighters[lost].Target = 4;
    // With the last argument false, the stored entry is only marked as not existing and no jump is
    // handed on.
    RemoveShipFromFleet(fleet, 0, true, lost, false);
    EXPECT_FALSE(Fleets[fleet].Ships[0].Exists);
    EXPECT_EQ(0, Fighters[SlotOf(fleet, 1)].TacticalOrder);
}

// ---- Convoys ----------------------------------------------------------------

TEST_F(ShipRemoval, AConvoyKeepsThePaceOfItsSlowestFriendAndThePlayer) {
    struct Case {
        const char* name;
        uint8_t kind;
        uint8_t playerMax, playerThrusters;
        bool playerDisabled;
        uint8_t freighterMax, freighterThrusters;
        bool freighterDisabled;
        uint8_t pirateMax;
        uint8_t cap;
    };
    // The cap starts at 50 and drops to the player's top speed or that of the faction 4 freighter.
    // A freighter's speed is scaled by its thruster damage, so 40 at 50 % gives 20, with 1 as the
    // floor and 0 once it is disabled. Neither the faction 1 ship, a player with no thrust, nor
    // another mission's ship counts. Under mission kinds 55 and 56 only the player counts.
    const Case cases[] = {
        {"no ship, fast player", 7, 60, 0, false, 0, 0, false, 0, 50},
        {"no ship, slower player", 7, 40, 0, false, 0, 0, false, 0, 40},
        {"slow freighter", 7, 60, 0, false, 30, 0, false, 0, 30},
        {"damaged freighter", 7, 60, 0, false, 40, 50, false, 0, 20},
        {"freighter with no thrust", 7, 60, 0, false, 40, 100, false, 0, 1},
        {"disabled freighter", 7, 60, 0, false, 40, 0, true, 0, 0},
        {"slow pirate ambusher", 7, 60, 0, false, 45, 0, false, 10, 45},
        {"escort mission: only the player", 55, 35, 0, false, 20, 0, false, 0, 35},
        {"player without thrust", 7, 60, 100, false, 30, 0, false, 0, 30},
        {"disabled player", 56, 60, 0, true, 0, 0, false, 0, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        PlayerMissions[3].Kind = k.kind;
        Fighters[0].MaxSpeed = k.playerMax;
        Fighters[0].ComponentDamage[8] = k.playerThrusters;
        Fighters[0].Disabled = k.playerDisabled;
        if (k.freighterMax > 0) {
            uint16_t c = AddCapital(20100, 20000);
            Capitals[c].MissionTag = 3;
            Capitals[c].Faction = 4;
            Capitals[c].MaxSpeed = k.freighterMax;
            Capitals[c].ComponentDamage[8] = k.freighterThrusters;
            Capitals[c].Disabled = k.freighterDisabled;
        }
        if (k.pirateMax > 0) {
            uint16_t p = AddFighter(20100, 20050);
            Fighters[p].MissionTag = 3;
            Fighters[p].Faction = 1;
            Fighters[p].MaxSpeed = k.pirateMax;
        }
        uint16_t stranger = AddFighter(20200, 20000);  // another mission's ship
        Fighters[stranger].MissionTag = 4;
        Fighters[stranger].MaxSpeed = 5;
        EXPECT_EQ(k.cap, ConvoySpeedCap(3)) << k.name;
    }
    // Mission records are global, so they are cleared after the loop.
    PlayerMissions.Fill({});
}

// Only escorts of that fighter are freed. Their order becomes free flight at their own position
// and their tactical orders stay. Each one raises a quest event, so three in all, and the last is
// named after the last escort freed. A capital ship's escort with the same number and an attacker
// are left alone.
TEST_F(ShipRemoval, ReleasingEscortsFreesOnlyThoseOfThatLeaderAndTable) {
    uint16_t leader = AddFighter(20010, 20000);
    uint16_t onFighter[3], onCapital;
    for (uint16_t& e : onFighter) {
        e = AddFighter(20020, 20000);
        Fighters[e].Order = EscortEastOrder;
        Fighters[e].TacticalOrder = AttackOrder;
        Fighters[e].Target = leader;
        Fighters[e].TargetIsFighter = true;
        Fighters[e].Name = "Escort " + std::to_string(e);
    }
    onCapital = AddFighter(20030, 20000);
    Fighters[onCapital].Order = WideEscortEastOrder;
    Fighters[onCapital].Target = leader;
    Fighters[onCapital].TargetIsFighter = false;
    uint16_t attacker = AddFighter(20040, 20000);
    Fighters[attacker].Order = AttackOrder;
    Fighters[attacker].Target = leader;
    Fighters[attacker].TargetIsFighter = true;
    QuestRunning = true;
    uint32_t before = QuestEventsOffered;
    ReleaseEscorts(true, leader);
    for (uint16_t e : onFighter) {
        EXPECT_EQ(FreeFlightOrder, Fighters[e].Order);
        EXPECT_EQ(AttackOrder, Fighters[e].TacticalOrder);  // tactical orders are left alone
        EXPECT_EQ(20020, Fighters[e].WaypointX);
    }
    EXPECT_EQ(WideEscortEastOrder, Fighters[onCapital].Order);
    EXPECT_EQ(AttackOrder, Fighters[attacker].Order);
    EXPECT_EQ(before + 3, QuestEventsOffered);
    EXPECT_EQ(QuestEventShipOrderCompleted, LastQuestEvent.Kind);
    EXPECT_EQ("ESCORT " + std::to_string(onFighter[2]), LastQuestEvent.Name);
}
