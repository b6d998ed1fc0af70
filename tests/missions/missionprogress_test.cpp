// Missions in flight: the nav points they mark, the points the player reaches,
// the steps that complete them, the ships they lose and the cargo they hand over.
#include <algorithm>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "missionfixture.h"
#include "missions/missionprogress.h"
#include "missions/missionships.h"
#include "quests/questengine.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/records.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// The player flies a fighter at (20000, 20000) in Loye (system 2), whose four
// nav points lie 100 cells apart to the east.
struct MissionFlight : MissionTest {
    // Clears the quest markers and the ejected flag as well as the scene; both are globals that
    // other tests set, and the ejected flag decides whether a bounty kill counts.
    void SetUp() override {
        MissionTest::SetUp();
        ResetSpaceSceneAmongFourNavPoints();
        QuestNavMarkers.clear();
        MissionPersonEjected = false;
    }
};

// Marks the listed steps done; an empty list leaves the steps as HoldMission set them.
void Steps(PlayerMissionRecord& m, std::initializer_list<int> done) {
    for (int k : done) m.StepDone[k] = true;
}

// A computer ship of the mission in the next fighter (or capital) slot.
uint16_t MissionFighter(uint8_t mission, const std::string& name, uint16_t x = 21000, uint16_t y = 21000) {
    // The tag ties the ship to the player mission slot of the same number; the mission code also
    // matches ships by name, so the tests set both.
    uint16_t s = AddFighter(x, y);
    Fighters[s].MissionTag = mission;
    Fighters[s].Name = name;
    return s;
}
uint16_t MissionCapital(uint8_t mission, const std::string& name, uint16_t x = 22000, uint16_t y = 22000) {
    uint16_t s = AddCapital(x, y);
    Capitals[s].MissionTag = mission;
    Capitals[s].Name = name;
    return s;
}

// The player's ship moved to (x, y).
void PlayerAt(uint16_t x, uint16_t y) {
    // The player's ship is fighter slot 0, so its record and PlayerSpaceX/Y are moved together to
    // keep the two positions equal.
    Fighters[0].X = PlayerSpaceX = x;
    Fighters[0].Y = PlayerSpaceY = y;
}

}  // namespace

// Each case holds one mission in slot 3 and asks whether the nav point At, given as system and
// point, is marked. Param 1 is usually the system and later params name points by kind. For a
// patrol {2,1,3,4}, param 2 is the faction and step k ticks off the point in param k+2, so step 2
// clears point 4. A delivery stops marking once completed, failed or expired, while an open patrol
// point stays marked after completion.
TEST_F(MissionFlight, MarksTheNavPointsEachKindPointsAtWhileItRuns) {
    enum State { Running, Completed, Failed, Expired };
    struct Case {
        const char* What;
        uint8_t Kind;
        std::initializer_list<uint16_t> Params;
        std::initializer_list<int> Steps;
        State state;
        std::pair<int, int> At;
        bool Marked;
        int32_t Units = 0, UnitsDone = 0;
    };
    const Case cases[] = {
        {"delivery", DeliveryKind, {5, 3, 7}, {}, Running, {5, 3}, true},
        {"delivery done", DeliveryKind, {5, 3, 7}, {}, Completed, {5, 3}, false},
        {"delivery failed", DeliveryKind, {5, 3, 7}, {}, Failed, {5, 3}, false},
        {"delivery expired", DeliveryKind, {5, 3, 7}, {}, Expired, {5, 3}, false},
        {"scout", ScoutKind, {2, 3}, {}, Running, {2, 3}, true},
        {"scout elsewhere", ScoutKind, {2, 3}, {}, Running, {2, 4}, false},
        {"attack hostiles", AttackHostilesKind, {2, 1, 1}, {}, Running, {2, 1}, true},
        {"defend base", DefendBaseKind, {2, 1, 1}, {}, Running, {2, 1}, true},
        {"transport before pickup", TransportKind, {5, 3, 9, 2, 7}, {}, Running, {9, 2}, true, 10, 9},
        {"transport before pickup, not the goal", TransportKind, {5, 3, 9, 2, 7}, {}, Running, {5, 3}, false, 10, 9},
        {"transport loaded", AmbushedTransportKind, {5, 3, 9, 2, 7}, {}, Running, {5, 3}, true, 10, 10},
        {"to a ship loaded", TransportToShipKind, {5, 3, 9, 2, 7}, {}, Running, {9, 2}, false, 10, 10},
        {"patrol open point", PatrolKind, {2, 1, 3, 4}, {}, Running, {2, 4}, true},
        {"patrol point done", PatrolKind, {2, 1, 3, 4}, {2}, Running, {2, 4}, false},
        {"patrol done, completed kept while open", PatrolKind, {2, 1, 3, 4}, {1}, Completed, {2, 4}, true},
        {"bounty alive prison", BountyAliveKind, {2, 1, 1, 1, 1, 1, 1, 1, 7, 2}, {}, Running, {7, 2}, true},
        {"bounty alive delivered", BountyAliveKind, {2, 1, 1, 1, 1, 1, 1, 1, 7, 2}, {2}, Running, {7, 2}, false},
        {"bounty dead never", BountyDeadKind, {2, 1}, {}, Running, {2, 1}, false},
        {"raid meeting point", RaidKind, {2, 1, 6, 2, 3, 4}, {}, Running, {2, 1}, true},
        {"raid joined", RaidKind, {2, 1, 6, 2, 3, 4}, {1}, Running, {2, 1}, false},
        {"raid target", RaidKind, {2, 1, 6, 2, 3, 4}, {1}, Running, {2, 3}, true},
        {"raid target done", RaidKind, {2, 1, 6, 2, 3, 4}, {1, 3}, Running, {2, 3}, false},
        {"capital ship first point", DestroyCapitalKind, {2, 1, 3}, {}, Running, {2, 3}, true},
        {"capital ship second point", DestroyCapitalKind, {2, 1, 3}, {1}, Running, {2, 1}, true},
        {"message to a person", MessageToPersonKind, {0, 0, 6, 2}, {}, Running, {6, 2}, true},
        {"passenger", PassengerJobKind, {0, 0, 6, 2}, {}, Running, {6, 2}, true},
        {"guarded kill", GuardedKillKind, {0, 0, 6, 2}, {}, Completed, {6, 2}, false},
        {"assassination never", AssassinationKind, {2, 1, 6, 2}, {}, Running, {6, 2}, false},
        {"rescue before pickup", RescuePilotKind, {1, 1, 1, 1, 8, 3}, {}, Running, {8, 3}, false},
        {"rescue picked up", RescuePilotKind, {1, 1, 1, 1, 8, 3}, {1}, Running, {8, 3}, true},
        {"told rescue: the pilot's point", RescueToldPilotKind, {1, 1, 4, 1, 8, 3}, {}, Running, {4, 5}, true, 5},
        {"told rescue: home", RescueToldPilotKind, {1, 1, 4, 1, 8, 3}, {1}, Running, {8, 3}, true, 5},
        {"told container: its point", RecoverToldContainerKind, {9, 2, 4}, {}, Running, {4, 5}, true, 5},
        {"told container: home", RecoverToldContainerKind, {9, 2, 4}, {1}, Running, {9, 2}, true, 5},
        {"container before pickup", RecoverContainerKind, {9, 2, 4}, {}, Running, {9, 2}, false},
        {"ship run: start", ShipRunBetweenNavPointsKind, {9, 2, 4, 1, 3}, {}, Running, {4, 1}, true},
        {"ship run: end", ShipRunBetweenNavPointsKind, {9, 2, 4, 1, 3}, {}, Running, {4, 3}, true},
        {"ship run: home", ShipRunBetweenNavPointsKind, {9, 2, 4, 1, 3}, {1, 2}, Running, {9, 2}, true},
        {"ship run: done", ShipRunBetweenNavPointsKind, {9, 2, 4, 1, 3}, {1, 2}, Completed, {9, 2}, false},
        {"escort before contact: start", EscortKind, {2, 1, 3, 5, 1}, {}, Running, {2, 3}, true},
        {"rendezvous before contact: start", EscortToRendezvousKind, {2, 1, 3, 4, 5, 1}, {}, Running, {2, 1}, true},
        {"escort done", EscortKind, {2, 1, 3, 5, 1}, {1}, Running, {2, 3}, false},
        {"convoy before contact: start", ConvoyKind, {2, 1, 7, 0, 3, 9, 1}, {}, Running, {2, 3}, true},
        {"convoy arrived: the base", ConvoyKind, {2, 1, 7, 0, 3, 9, 1}, {1}, Running, {2, 1}, true},
        {"convoy delivered", ConvoyKind, {2, 1, 7, 0, 3, 9, 1}, {1, 2}, Running, {2, 1}, false},
    };
    for (const Case& c : cases) {
        // Transport cases pass Units and UnitsDone: with 9 of 10 loaded a transport marks its
        // pickup in params 3 and 4, with all 10 loaded it marks params 1 and 2. The told rescue
        // and container cases take the point from the Units value, 5, with the system in param 3.
        PlayerMissionRecord& m = HoldMission(3, c.Kind, c.Params, c.Units, c.UnitsDone);
        Steps(m, c.Steps);
        m.Completed = c.state == Completed;
        m.Failed = c.state == Failed;
        m.Expired = c.state == Expired;
        EXPECT_EQ(IsMissionTargetAt(static_cast<uint8_t>(c.At.first), static_cast<uint8_t>(c.At.second)), c.Marked)
            << c.What;
    }
}

// The contact moves the mark from the start point in param 3 to the point in param 2, but only
// while the fighter kept in param 4 has MissionContacted and the mission's tag 2.
TEST_F(MissionFlight, AContactedEscortMovesTheMarkOnlyWhenTheKeptSlotIsTheMissionsShip) {
    // Slot 5 of the escort names a fighter; it counts only while it carries the tag.
    HoldMission(2, EscortKind, {2, 1, 3, 0, 1}, 0);
    uint16_t s = MissionFighter(2, "HALCYON");
    PlayerMissions[2].Params[4] = s;
    Fighters[s].MissionContacted = true;
    EXPECT_TRUE(IsMissionTargetAt(2, 1));
    EXPECT_FALSE(IsMissionTargetAt(2, 3));
    Fighters[s].MissionTag = 7;  // a stranger took the slot
    EXPECT_FALSE(IsMissionTargetAt(2, 1));
    EXPECT_TRUE(IsMissionTargetAt(2, 3));
    // Before the ships exist the slot is 0, the player's ship, which is never contacted.
    PlayerMissions[2].Params[4] = 0;
    Fighters[0].MissionContacted = true;
    Fighters[0].MissionTag = 2;
    EXPECT_TRUE(IsMissionTargetAt(2, 3));
    // In another system the kept slot names someone else's ship.
    Fighters[s].MissionTag = 2;
    PlayerMissions[2].Params[4] = s;
    // The mission's system is 2, so in system 5 the kept slot is not read and the start point
    // stays marked even with tag and contact set.
    CurrentSystem = 5;
    EXPECT_TRUE(IsMissionTargetAt(2, 3));
}

// A quest marker at (7,4) counts only while QuestRunning is set, and only for its own point.
TEST_F(MissionFlight, QuestMarkersCountWhileAQuestRunsAndNoMissionMarks) {
    AddQuestNavMarker(7, 4);
    EXPECT_FALSE(IsMissionTargetAt(7, 4));
    QuestRunning = true;
    EXPECT_TRUE(IsMissionTargetAt(7, 4));
    EXPECT_FALSE(IsMissionTargetAt(7, 3));
    // Reset so the running flag does not leak into later tests.
    QuestRunning = false;
}

// Nav point 2 lies at x 20200 in system 2; the scout completes at 10 cells off but not at 11. The
// scout of system 3 shares the point number but is not completed, and the point's MissionTriggered
// flag stays clear until the player is in range.
TEST_F(MissionFlight, AScoutCompletesWithinTenCellsOfItsPointOncePerStay) {
    HoldMission(1, ScoutKind, {2, 2});
    HoldMission(4, ScoutKind, {3, 2});  // the same nav point in another system
    PlayerAt(20200 - 11, 20000);
    CheckMissionNavPoints();
    EXPECT_FALSE(PlayerMissions[1].Completed);
    EXPECT_FALSE(NavPoints[2].MissionTriggered);
    PlayerAt(20200 - 10, 20000);
    CheckMissionNavPoints();
    EXPECT_TRUE(PlayerMissions[1].Completed);
    EXPECT_FALSE(PlayerMissions[4].Completed);
    EXPECT_TRUE(NavPoints[2].MissionTriggered);
    EXPECT_EQ(PlayerCredits, 4500);
    // Another scout of the same point taken later waits for the next stay.
    HoldMission(5, ScoutKind, {2, 2});
    // Moving 200 cells off and back to within 10 cells does not re-arm the point, so the new scout
    // stays open.
    PlayerAt(20000, 20000);
    CheckMissionNavPoints();
    PlayerAt(20200, 20010);
    CheckMissionNavPoints();
    EXPECT_FALSE(PlayerMissions[5].Completed);
}

TEST_F(MissionFlight, APatrolTicksOffItsClearPointsAndCompletesWithTheLast) {
    RadarRange = 50;  // the guard of point 3 is out of sight of point 1
    HoldMission(1, PatrolKind, {2, PirateFaction, 1, 3});
    // The pirate sits 5 cells off point 3 with its waypoint there, so it counts as that point's
    // guard.
    uint16_t pirate = MissionFighter(1, "RAKE", 20300, 20005);
    Fighters[pirate].Faction = PirateFaction;
    Fighters[pirate].WaypointX = 20300;
    Fighters[pirate].WaypointY = 20000;
    PlayerAt(20100, 20000);
    // Point 1 is in param 3, so reaching it ticks step 1; point 3 in param 4 is step 2.
    CheckMissionNavPoints();
    EXPECT_TRUE(PlayerMissions[1].StepDone[1]);
    EXPECT_FALSE(PlayerMissions[1].Completed);
    PlayerAt(20300, 20000);
    CheckMissionNavPoints();  // the pirate still guards point 3
    EXPECT_FALSE(PlayerMissions[1].StepDone[2]);
    // The kill of the last guard counts the point the player has reached.
    Fighters[pirate].Active = false;
    UpdateMissionsOnShipDestroyed(0, pirate);
    EXPECT_TRUE(PlayerMissions[1].StepDone[2]);
    EXPECT_TRUE(PlayerMissions[1].Completed);
}

// MarkMissionStepDone sets the step and then completes the mission only if every step the kind
// needs is done. A raid {2,1,6,2,3,0} needs step 1 (joined) and one step per nonzero target param:
// params 4 and 5 give steps 2 and 3, and the 0 in param 6 asks for none, so steps 1, 2 and 3
// complete it.
TEST_F(MissionFlight, AStepCompletesItsMissionOnlyWhenNothingIsLeftOpen) {
    struct Case {
        const char* What;
        uint8_t Kind;
        std::initializer_list<uint16_t> Params;
        std::initializer_list<int> Before;
        uint8_t Step;
        bool Completes;
    };
    const Case cases[] = {
        {"patrol, one of two", PatrolKind, {2, 1, 3, 4}, {}, 1, false},
        {"patrol, last of two", PatrolKind, {2, 1, 3, 4}, {2}, 1, true},
        {"scout, its one point", ScoutKind, {2, 3}, {}, 1, true},
        {"raid, targets done, not joined", RaidKind, {2, 1, 6, 2, 3, 0}, {3}, 2, false},
        {"raid, joined, one target open", RaidKind, {2, 1, 6, 2, 3, 0}, {1}, 2, false},
        {"raid, joined, the last target", RaidKind, {2, 1, 6, 2, 3, 0}, {1, 3}, 2, true},
        {"bounty", AttackHostilesKind, {2, 1, 1}, {}, 1, true},
    };
    for (const Case& c : cases) {
        PlayerMissionRecord& m = HoldMission(6, c.Kind, c.Params);
        Steps(m, c.Before);
        MarkMissionStepDone(6, c.Step);
        EXPECT_TRUE(m.StepDone[c.Step]) << c.What;
        EXPECT_EQ(m.Completed, c.Completes) << c.What;
    }
}

// Raid targets sit in params 4 to 6 and step k ticks off the target in param k+2: here params
// {4,2,3} give points 4, 2 and 3 for steps 2, 3 and 4.
TEST_F(MissionFlight, TheRaidPartyIsSentOnToTheNearestOpenTarget) {
    HoldMission(2, RaidKind, {2, 1, 6, 4, 2, 3});
    uint16_t wing = MissionFighter(2, "WING ONE");
    uint16_t stranger = MissionFighter(2, "WING TWO");
    Fighters[wing].MissionContacted = true;
    PlayerAt(20200, 20000);
    // The player stands on point 2, the nearest open target, so 2 is returned.
    EXPECT_EQ(NearestOpenMissionNavPoint(2), 2);
    PlayerMissions[2].StepDone[1] = true;  // the party joined
    CheckMissionNavPoints();               // nav point 2 reached: its step done
    EXPECT_TRUE(PlayerMissions[2].StepDone[3]);
    // Only the contacted wing is sent on; the uncontacted fighter of the same tag keeps its order.
    EXPECT_EQ(Fighters[wing].Order, MoveToOrder);
    EXPECT_EQ(Fighters[wing].WaypointX, 20300);  // 3 is 100 cells away, 4 is 200
    EXPECT_NE(Fighters[stranger].Order, MoveToOrder);
    // With every target done the query completes the joined raid.
    PlayerMissions[2].StepDone[2] = PlayerMissions[2].StepDone[4] = true;
    // 0 means no open target is left; the query also completes the mission as a side effect.
    EXPECT_EQ(NearestOpenMissionNavPoint(2), 0);
    EXPECT_TRUE(PlayerMissions[2].Completed);
}

// Each case destroys one ship tagged 3 and checks the outcome. Name1 and Name2 choose which ship
// matters by kind: a delivery to a ship fails on its Name1 ship but not on Name2, a convoy or
// rendezvous fails on its Name2 ship, and the hunted capital completes only when it is a capital
// named Name2, not a fighter of that name.
TEST_F(MissionFlight, AShipsEndSettlesTheMissionItBelongsTo) {
    enum Outcome { Nothing, Completes, Fails };
    struct Case {
        const char* What;
        uint8_t Kind;
        bool Capital;
        std::string ShipName;
        Outcome Result;
    };
    const Case cases[] = {
        {"delivery ship", DeliveryToShipKind, false, "MERIDIAN", Fails},
        {"another ship of the delivery", DeliveryToShipKind, false, "DRIFT", Nothing},
        {"pickup ship", AmbushedTransportToShipKind, true, "MERIDIAN", Fails},
        {"convoy ship", ConvoyKind, false, "DRIFT", Fails},
        {"escorted ship", EscortKind, false, "MERIDIAN", Fails},
        {"ship it meets", EscortToRendezvousKind, false, "DRIFT", Fails},
        {"capital ship hunted", DestroyCapitalKind, true, "DRIFT", Completes},
        {"fighter beside it", DestroyCapitalKind, false, "DRIFT", Nothing},
        {"message ship", MessageToShipKind, false, "DRIFT", Fails},
        {"item ship", ItemToShipKind, true, "DRIFT", Fails},
        {"smuggler's buyer", SmuggleToShipKind, false, "DRIFT", Fails},
        {"smuggler's other", SmuggleToShipKind, false, "MERIDIAN", Nothing},
        {"bounty target", BountyDeadKind, false, "Tovan Ashgrove", Completes},
        {"assassination target", AssassinationKind, false, "Tovan Ashgrove", Nothing},
        {"bounty alive", BountyAliveKind, false, "ANY", Fails},
    };
    for (const Case& c : cases) {
        ResetSpaceScene(20000, 20000);
        PlayerMissionRecord& m = HoldMission(3, c.Kind, {2, 1, 3, 0, 0, 0});
        m.Name1 = c.Kind == BountyDeadKind ? "Tovan Ashgrove" : "MERIDIAN";
        m.Name2 = "DRIFT";
        uint16_t s = c.Capital ? MissionCapital(3, c.ShipName) : MissionFighter(3, c.ShipName);
        // The first argument picks the table: 0 for fighters, 1 for capitals.
        UpdateMissionsOnShipDestroyed(c.Capital ? 1 : 0, s);
        EXPECT_EQ(m.Completed, c.Result == Completes) << c.What;
        EXPECT_EQ(m.Failed, c.Result == Fails) << c.What;
    }
}

// A bounty for the dead completes only if the target died with the ship: ejecting or being taken
// off a boarded ship stops it, while a character record still placed on the destroyed fighter,
// matching its index, tag, table and mission slot, lets it count. No case fails the mission.
TEST_F(MissionFlight, ABountyTargetCountsOnlyWhenHeDiedWithHisShip) {
    struct Case {
        const char* What;
        bool Ejected, Boarded, StillAboard;
        bool Completes;
    };
    const Case cases[] = {
        {"went down with the ship", false, false, false, true},
        {"ejected", true, false, false, false},
        {"taken off the boarded ship", false, true, false, false},
        {"left aboard the boarded ship", false, true, true, true},
    };
    for (const Case& c : cases) {
        ResetSpaceScene(20000, 20000);
        // Characters and boarded ships are reset per case so the previous case's entries do not
        // count.
        ResetCharactersToPlayer();
        BoardedShips.clear();
        PlayerMissionRecord& m = HoldMission(4, BountyDeadKind, {2, 1});
        m.Name1 = "Tovan Ashgrove";
        uint16_t s = MissionFighter(4, "Tovan Ashgrove");
        MissionPersonEjected = c.Ejected;
        if (c.Boarded) BoardedShips.push_back(BoardedShipRecord{{}, false, {}, 4, s, true});
        if (c.StillAboard) {
            CharacterRecord target;
            target.Present = true;
            target.ShipIndex = s;
            target.ShipTag = 4;
            target.ShipInFighterTable = true;
            target.MissionSlot = 4;
            Characters.push_back(target);
            CharacterCount = static_cast<uint8_t>(Characters.size());
        }
        UpdateMissionsOnShipDestroyed(0, s);
        EXPECT_EQ(m.Completed, c.Completes) << c.What;
        EXPECT_FALSE(m.Failed) << c.What;
    }
    // Reset so the flag does not leak into later tests.
    MissionPersonEjected = false;
}

// Destroying the ship of a ship run ticks step 1 only while the mission has not failed, but in
// both cases one container of one unit, tagged with slot 5, falls one cell off the wreck on each
// axis.
TEST_F(MissionFlight, AShipRunsCargoFallsBesideTheWreckEvenAfterTheMissionEnded) {
    for (bool failed : {false, true}) {
        ResetSpaceScene(20000, 20000);
        PlayerMissionRecord& m = HoldMission(5, ShipRunBetweenNavPointsKind, {9, 2, 2, 1, 3});
        m.Failed = failed;
        uint16_t s = MissionFighter(5, "GALLANT", 21000, 21000);
        UpdateMissionsOnShipDestroyed(0, s);
        EXPECT_EQ(m.StepDone[1], !failed);
        int found = 0;
        for (const CargoContainerRecord& c : CargoContainers)
            if (c.Active && c.MissionSlot == 5) {
                found++;
                EXPECT_EQ(c.Amount, 1);
                EXPECT_EQ(AbsDiff(c.X, 21000), 1);
                EXPECT_EQ(AbsDiff(c.Y, 21000), 1);
            }
        EXPECT_EQ(found, 1) << failed;
    }
}

// HandOverMissionCargo returns what the ship says; an empty string means the cargo was taken. The
// mission needs 20 units of cargo type 11, and only a completed hand-over removes them (25 held
// leaves 5) and marks the ship contacted. Transport kinds also check UnitsDone, the units loaded
// at the base: 0 and 7 are refused, 20 completes.
TEST_F(MissionFlight, CargoIsHandedOverOnlyWhenEnoughIsAboard) {
    struct Case {
        const char* What;
        uint8_t Kind;
        uint16_t Held;
        int32_t UnitsDone;
        std::string Said;
        bool Completes;
    };
    const Case cases[] = {
        {"to a ship, none", DeliveryToShipKind, 0, 0, "What're you trying to pull? Where's the ", false},
        {"to a ship, some", DeliveryToShipKind, 5, 0, "You've only got 5 units on board. We need 20!", false},
        {"to a ship, enough", DeliveryToShipKind, 25, 0, "", true},
        {"smuggled, some", SmuggleToShipKind, 5, 0, "You've only got 5 units on board. We need 20!", false},
        {"picked up, none aboard", TransportToShipKind, 0, 0, "What're you trying to pull? Where's the ", false},
        {"picked up, nothing from the base", TransportToShipKind, 5, 0, "You haven't got any ", false},
        {"picked up, part", AmbushedTransportToShipKind, 5, 7, "You've only got 7 ", false},
        {"picked up, all", AmbushedTransportToShipKind, 20, 20, "", true},
    };
    for (const Case& c : cases) {
        ResetSpaceScene(20000, 20000);
        for (auto& u : CargoUnits) u = 0;
        PlayerMissionRecord& m = HoldMission(2, c.Kind, {2, 1, 11, 4, 11, 0, 11}, 20, c.UnitsDone);
        m.Name1 = "MERIDIAN";
        m.Name2 = "MERIDIAN";
        if (c.Kind == TransportToShipKind || c.Kind == AmbushedTransportToShipKind) m.Params[3] = 2;
        CargoUnits[11] = c.Held;
        uint16_t s = MissionFighter(2, "MERIDIAN");
        std::string said = HandOverMissionCargo(0, s);
        // Only the prefix is compared; the expected strings stop before the rest of the line.
        EXPECT_EQ(said.substr(0, c.Said.size()), c.Said) << c.What;
        EXPECT_EQ(said.empty(), c.Said.empty()) << c.What;
        EXPECT_EQ(m.Completed, c.Completes) << c.What;
        EXPECT_EQ(CargoUnits[11], c.Completes ? c.Held - 20 : c.Held) << c.What;
        EXPECT_EQ(Fighters[s].MissionContacted, c.Completes) << c.What;
    }
}

// A convoy keeps its ships in params 4 and 6; handing over at the first leaves step 1 open, the
// second completes it and clears the mission's entry in ActiveMissions.
TEST_F(MissionFlight, EscortsEndWhenTheirShipArrives) {
    // A convoy is in when its last ship has arrived.
    HoldMission(1, ConvoyKind, {2, 1, 7, 0, 3, 0, 1});
    AddActiveMission(1);
    uint16_t a = MissionFighter(1, "CARAVAN A"), b = MissionFighter(1, "CARAVAN B");
    PlayerMissions[1].Params[4] = a;
    PlayerMissions[1].Params[6] = b;
    EXPECT_TRUE(IsEscortedMissionShip(0, a));
    HandOverMissionCargo(0, a);
    EXPECT_FALSE(PlayerMissions[1].StepDone[1]);
    HandOverMissionCargo(0, b);
    EXPECT_TRUE(PlayerMissions[1].StepDone[1]);
    EXPECT_EQ(ActiveMissions[1], 0);
    // The rendezvous: the escorted ship goes on alone by nav point 4, its partner is let go.
    HoldMission(2, EscortToRendezvousKind, {2, 1, 3, 2, 0, 1, 0, 1});
    // Point 2 has a base, so the released escorted ship is ordered to land there, Target 2 below.
    NavPoints[2].HasBase = true;
    uint16_t escorted = MissionFighter(2, "MERIDIAN"), partner = MissionFighter(2, "DRIFT");
    PlayerMissions[2].Name1 = "MERIDIAN";
    PlayerMissions[2].Params[5] = escorted;
    PlayerMissions[2].Params[7] = partner;
    // The partner starts on a hold order so the switch to free flight can be seen.
    Fighters[partner].Order = HoldAtWaypointOrder;
    AddActiveMission(2);
    EXPECT_TRUE(IsEscortedMissionShip(0, escorted));
    EXPECT_FALSE(IsEscortedMissionShip(0, partner));
    HandOverMissionCargo(0, escorted);
    EXPECT_TRUE(PlayerMissions[2].Completed);
    // Tag 0 releases the escorted ship from the mission.
    EXPECT_EQ(Fighters[escorted].MissionTag, 0);
    EXPECT_EQ(Fighters[escorted].Order, LandOrder);
    EXPECT_EQ(Fighters[escorted].Target, 2);
    EXPECT_EQ(Fighters[partner].Order, FreeFlightOrder);
    EXPECT_EQ(std::count(ActiveMissions.begin(), ActiveMissions.end(), 2), 0);
    // A ship of the same name under another mission's tag changes nothing.
    HoldMission(3, EscortKind, {2, 1, 3, 0, 1});
    PlayerMissions[3].Name1 = "HALCYON";
    // Tagged 4, not 3, so neither hand-over nor destruction touches mission 3.
    uint16_t other = MissionFighter(4, "HALCYON");
    EXPECT_FALSE(IsEscortedMissionShip(0, other));
    HandOverMissionCargo(0, other);
    UpdateMissionsOnShipDestroyed(0, other);
    EXPECT_FALSE(PlayerMissions[3].Completed || PlayerMissions[3].Failed);
    // Its own ship arriving completes the escort and frees its entry of the active list.
    AddActiveMission(3);
    uint16_t own = MissionFighter(3, "HALCYON");
    HandOverMissionCargo(0, own);
    EXPECT_TRUE(PlayerMissions[3].Completed && PlayerMissions[3].StepDone[1]);
    EXPECT_EQ(std::count(ActiveMissions.begin(), ActiveMissions.end(), 3), 0);
    EXPECT_FALSE(IsEscortedMissionShip(0, own));
}

// Reaching point 3 while a quest runs sends a nav-visited event with the point number and the
// system's name in capitals; a second check at the same spot sends none.
TEST_F(MissionFlight, AQuestHearsOfEachNavPointReached) {
    QuestRunning = true;
    LastQuestEvent = {};
    PlayerAt(20300, 20004);
    CheckMissionNavPoints();
    EXPECT_EQ(LastQuestEvent.Kind, QuestEventNavVisited);
    EXPECT_EQ(LastQuestEvent.Number, 3);
    EXPECT_EQ(LastQuestEvent.Name, "LOYE");
    LastQuestEvent = {};
    CheckMissionNavPoints();
    EXPECT_EQ(LastQuestEvent.Kind, 0);
    // Reset so later tests run without a quest.
    QuestRunning = false;
}
