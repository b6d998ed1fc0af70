// The war news of fleet events and what follows from them: control and
// occupation of systems, battles, constructions, followers and markers.
#include <gtest/gtest.h>

#include "dialogue/messageline.h"
#include "fleetfixture.h"
#include "fleets/fleetevents.h"
#include "fleets/fleetsinspace.h"
#include "fleets/news.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "space/flightstate.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/textlines.h"

namespace {

using FleetEvents = FleetFixture;

// LookUpUniverse fills shared globals, so the system name is copied out here before a later lookup
// overwrites it; nav point 1 serves only to make the lookup.
std::string NameOf(uint8_t system) {
    LookUpUniverse(system, 1);
    return UniverseSystemName;
}

std::string StoryText() { return DialogueLines[1] + DialogueLines[2] + DialogueLines[3]; }

// Only control slots 1 and 2 take factions; slots 0 and 3 are set to NoFaction, and the tests read
// back slots 1 and 2 alone.
void Control(uint8_t system, uint8_t a, uint8_t b, uint8_t owner, uint8_t occupier) {
    SystemControl[system] = {NoFaction, a, b, NoFaction};
    SystemOwner[system] = owner;
    SystemOccupation[system].Faction = occupier;
}

TEST_F(FleetEvents, AFleetEnteringASystemChangesItsControl) {
    const uint8_t N = NoFaction;
    const std::string n = NameOf(7);
    // Slot1, Slot2, Owner and Occupier give the system before the event; Enemy adds a Vessari
    // fleet with no ships; Passing gives the fleet order 4 toward system 9; an empty Story means
    // no news is expected; the New fields give control afterwards.
    struct {
        const char* Name;
        uint8_t Slot1, Slot2, Owner, Occupier;
        bool Enemy, Passing;
        std::string Story;
        uint8_t NewSlot1, NewSlot2, NewOccupier;
    } cases[] = {
        {"empty, own", N, N, 1, N, false, false,
         "Pirate fleet enters the " + n + " system. The system is now back under Pirate control.", 1, N, N},
        {"empty, foreign", N, N, 3, N, false, false,
         "Pirate fleet enters the " + n + " system. The system is now occupied by the Pirate forces.", 1, N, 1},
        {"held, no enemy", 3, N, 3, N, false, false,
         "Pirate fleet enters Vessari controlled space in the " + n +
             " system. Meeting no opposition, the system is now occupied by the Pirate forces.",
         1, N, 1},
        {"enemy there", 3, N, 3, N, true, false,
         "Pirate fleet enters Vessari controlled space in the " + n + " system. The system is now disputed.", 3, 1, N},
        {"enemy, occupied", 3, N, 3, 2, true, false,
         "Pirate fleet enters Grathuun occupied space in the " + n + " system. The system is now disputed.", 3, 1, 2},
        {"already its own", 1, N, 1, N, false, false, "", 1, N, N},
        {"passing through", 3, N, 3, N, false, true,
         "Pirate fleet enters the " + n + " system. Reports indicate that it is just passing through.", 3, N, N},
    };
    // Each case clears the fleets and the news feed, so fleets and lines from the case before
    // cannot change control or the line count.
    for (const auto& c : cases) {
        ClearFleetTables();
        ResetNewsFeed();
        Control(7, c.Slot1, c.Slot2, c.Owner, c.Occupier);
        uint16_t f = MakeFleet(7, 1, 22000, 22000, 1, {{21, 1, 1}});
        // The comma operator sets both order and target. In the passing case this leaves control
        // as it was: slot 1 stays Vessari and nobody occupies.
        if (c.Passing) Fleets[f].Order = 4, Fleets[f].OrderTarget = 9;
        // This fleet lists no ships, yet in the enemy cases its presence is enough to make the
        // system disputed rather than occupied.
        if (c.Enemy) MakeFleet(7, 3, 22000, 22000, 1, {});
        ReportFleetEvent(f, 0, FleetEntersEvent);
        // A bool compared with 0 or 1: an expected story must produce at least one news line, and
        // an empty one must produce none.
        EXPECT_EQ(c.Story.empty() ? 0 : 1, NewsLineCount > 0) << c.Name;
        if (!c.Story.empty()) {
            EXPECT_EQ(c.Story, StoryText()) << c.Name;
        }
        EXPECT_EQ(c.NewSlot1, SystemControl[7][1]) << c.Name;
        EXPECT_EQ(c.NewSlot2, SystemControl[7][2]) << c.Name;
        EXPECT_EQ(c.NewOccupier, SystemOccupation[7].Faction) << c.Name;
        // The countdown is checked only when faction 1 newly becomes the occupier; it must fall
        // between 175 and 249.
        if (c.NewOccupier == 1 && c.Occupier != 1) {
            EXPECT_GE(SystemOccupation[7].Countdown, 175) << c.Name;
            EXPECT_LE(SystemOccupation[7].Countdown, 249) << c.Name;
        }
        if (!c.Story.empty()) {
            // Every story of a fleet entering a system is filed as news kind 4.
            EXPECT_EQ(4, NewsKinds[0]) << c.Name;
        }
    }
}

TEST_F(FleetEvents, AStoryReachesTheFeedWrappedAndDated) {
    Control(7, NoFaction, NoFaction, 3, NoFaction);
    uint16_t f = MakeFleet(7, 1, 22000, 22000, 1, {{21, 1, 1}});
    ReportFleetEvent(f, 0, FleetEntersEvent);
    std::string text;
    // Every line but the last is joined with a bar, so the date stamp must close a line of its own
    // and the story must begin at the very first character.
    for (uint16_t i = 0; i + 1 < NewsLineCount; i++) text += NewsLines[i] + "|";
    EXPECT_EQ(0u, text.find("Pirate fleet enters the " + NameOf(7))) << text;
    EXPECT_NE(std::string::npos, text.find("(3042.007.05)|"));
    EXPECT_EQ("", NewsLines[NewsLineCount - 1]);
}

TEST_F(FleetEvents, AnAttackOpensABattleOrJoinsTheOneUnderWay) {
    uint16_t a = MakeFleet(2, 1, 22000, 22000, 0, {{21, 1, 1}});
    uint16_t b = MakeFleet(2, 3, 22000, 22000, 1, {{62, 1, 1}});
    uint16_t c = MakeFleet(2, 2, 22000, 22000, 1, {{41, 1, 1}});
    // Fleet b has a ship to rebuild, repair slot 2 and a construction entry; opening the battle
    // must clear all three.
    Fleets[b].RebuildShip = 0;
    Fleets[b].RepairSlots[2] = 0;
    FleetConstructions = {{b, 2}};
    FleetConstructionCount = 1;
    ReportFleetEvent(a, b, FleetBattleEvent);
    ASSERT_EQ(1, FleetBattleCount);
    EXPECT_EQ(2, FleetBattles[0].System);
    EXPECT_EQ((std::vector<uint16_t>{a, b}), FleetBattles[0].Fleets);
    EXPECT_EQ("Pirate fleet engages Vessari fleet in the " + NameOf(2) + " system. Many casualties expected on both sides.",
              StoryText());
    EXPECT_EQ(4, NewsKinds[0]);
    EXPECT_EQ(NoFleet, Fleets[b].RebuildShip);
    EXPECT_EQ(NoFleet, Fleets[b].RepairSlots[2]);
    EXPECT_EQ(0, FleetConstructionCount);
    EXPECT_EQ(FleetFree, Fleets[a].Order);  // a stopped fleet is set free
    // Again between the same two: no story.
    uint16_t lines = NewsLineCount;
    // The same two fleets in the opposite order neither add a news line nor open a second battle.
    ReportFleetEvent(b, a, FleetBattleEvent);
    EXPECT_EQ(lines, NewsLineCount);
    EXPECT_EQ(1, FleetBattleCount);
    // A third fleet attacking one of them joins.
    ReportFleetEvent(c, a, FleetBattleEvent);
    EXPECT_EQ(1, FleetBattleCount);
    // The joining fleet is appended to the battle under way, raising its count to 3, and its story
    // is filed as kind 14, not 4.
    EXPECT_EQ(3, FleetBattles[0].FleetCount);
    EXPECT_EQ("Grathuun fleet gets involved in space battle in the " + NameOf(2) + " system.", StoryText());
    EXPECT_EQ(14, NewsKinds[0]);
}

TEST_F(FleetEvents, AFleetAlreadyFightingIsNotGivenASecondBattle) {
    uint16_t a = MakeFleet(2, 1, 22000, 22000, 1, {{21, 1, 1}});
    uint16_t b = MakeFleet(2, 3, 22000, 22000, 1, {{62, 1, 1}});
    uint16_t c = MakeFleet(2, 3, 22000, 22000, 1, {{62, 1, 1}});
    uint16_t d = MakeFleet(2, 1, 22000, 22000, 1, {{21, 1, 1}});
    // a fights in the first battle of the system; the second lists neither a nor c.
    FleetBattles = {FleetBattleRecord{2, {a, b}, 2, 5}, FleetBattleRecord{2, {d, NoFleet}, 2, 0}};
    FleetBattleCount = 2;
    ReportFleetEvent(c, a, FleetBattleEvent);
    EXPECT_EQ(2, FleetBattleCount);
    EXPECT_EQ((std::vector<uint16_t>{a, b, c}), FleetBattles[0].Fleets);
    // Joining a battle resets its round count to 0, while the second battle keeps its two entries.
    EXPECT_EQ(0, FleetBattles[0].Rounds);
    EXPECT_EQ(2, FleetBattles[1].FleetCount);
}

TEST_F(FleetEvents, ADestroyedFleetLeavesTheSystemToWhoStandsThere) {
    const std::string n = NameOf(7);
    struct {
        const char* Name;
        uint8_t Slot1, Owner, Occupier;
        uint8_t Survivor;  // faction of another fleet with ships there, 0 none
        std::string Closing;
        uint8_t Kind;
    } cases[] = {
        {"alone, own", 1, 1, NoFaction, 0, " The system remains under Pirate control.", 4},
        {"alone, regained", NoFaction, 1, NoFaction, 0, " The system is now back under Pirate control.", 4},
        {"alone, foreign", NoFaction, 3, NoFaction, 0, " The system is now occupied by Pirate forces.", 4},
        {"survivor occupies", 1, 1, 3, 3, " The system continues to be occupied by Vessari forces.", 9},
        {"nobody, occupied", 1, 1, 5, 0, " The system is not under the control of any faction now.", 4},
    };
    for (const auto& c : cases) {
        ClearFleetTables();
        ResetNewsFeed();
        Control(7, c.Slot1, NoFaction, c.Owner, c.Occupier);
        // The destroyed fleet lists no ships; a survivor, when present, has one ship, which is
        // what lets it keep occupying the system.
        uint16_t f = MakeFleet(7, 1, 22000, 22000, 1, {});
        if (c.Survivor) MakeFleet(7, c.Survivor, 22000, 22000, 1, {{62, 1, 1}});
        ReportFleetEvent(f, 0, FleetDestroyedEvent);
        EXPECT_EQ("Pirate fleet completely destroyed in the " + n + " system.", DialogueLines[1]) << c.Name;
        EXPECT_EQ(c.Closing, DialogueLines[2]) << c.Name;
        // Kind 9 is filed only when a surviving fleet keeps the system occupied; every other
        // closing is kind 4.
        EXPECT_EQ(c.Kind, NewsKinds[0]) << c.Name;
    }
}

TEST_F(FleetEvents, ADestroyedFleetInAFightThatGoesOnOrUnderConstruction) {
    uint16_t f = MakeFleet(7, 1, 22000, 22000, 1, {});
    uint16_t g = MakeFleet(7, 3, 22000, 22000, 1, {{62, 1, 1}});
    uint16_t h = MakeFleet(7, 1, 22000, 22000, 1, {{21, 1, 1}});
    // A rebuild marker together with a construction entry is what makes the story say the fleet
    // was under construction.
    Fleets[f].RebuildShip = 0;
    FleetConstructions = {{f, 1}, {g, 1}};
    FleetConstructionCount = 2;
    FleetBattles = {FleetBattleRecord{7, {f, g, h}, 3, 0}};
    FleetBattleCount = 1;
    ReportFleetEvent(f, 0, FleetDestroyedEvent);
    EXPECT_EQ("Pirate fleet under construction completely destroyed in the " + NameOf(7) + " system.",
              DialogueLines[1]);
    EXPECT_EQ(" But the space battle in the system wages on.", DialogueLines[2]);
    // Only f's construction entry is cleared; g's entry and the battle record itself remain.
    EXPECT_EQ(NoFleet, FleetConstructions[0].Fleet);
    EXPECT_EQ(7, FleetBattles[0].System);
    // The battle keeps its system and its other fleets, because g and h still fight; f's place in
    // it becomes NoFleet.
    EXPECT_EQ(NoFleet, FleetBattles[0].Fleets[0]);
}

TEST_F(FleetEvents, DamagedFleetsOfTheSystemAreSentHomeByTheirDamage) {
    // Over 49 percent always, 20 percent or less never.
    struct {
        int Lost;
        bool Sent;
    } cases[] = {{1, false}, {51, true}};
    for (const auto& c : cases)
        for (uint32_t seed = 1; seed <= 20; seed++) {
            ClearFleetTables();
            SeedRandom(seed);
            Control(2, 3, NoFaction, 3, NoFaction);
            uint16_t f = MakeFleet(2, 1, 22000, 22000, 1, {});
            uint16_t g = MakeFleet(2, 3, 22000, 22000, 1, {});
            // The Vessari fleet gets 100 ships, of which the first Lost are missing, so Lost reads
            // directly as a percentage; ship 99 is forced to exist so the fleet is never empty.
            Fleets[g].Ships.resize(100);
            Fleets[g].ShipCount = 100;
            for (int i = 0; i < 100; i++) Fleets[g].Ships[i].Exists = i >= c.Lost;
            Fleets[g].Ships[99].Exists = true;
            ReportFleetEvent(f, 0, FleetDestroyedEvent);
            // Across all 20 seeds the outcome must match, so 1 percent lost never sends the fleet
            // to dock and 51 percent always does.
            EXPECT_EQ(c.Sent, Fleets[g].Order == FleetDockAtBase) << c.Lost << " seed " << seed;
        }
}

TEST_F(FleetEvents, ALeavingFleetGivesUpItsSystemAndItsFollowersTakeNewOrders) {
    Control(7, 1, 3, 3, NoFaction);
    uint16_t f = MakeFleet(8, 1, 22000, 22000, 1, {{21, 1, 1}});  // it has jumped on to 8
    // A shipless Vessari fleet in system 7 is what returns the system to Vessari control once the
    // Pirates leave.
    MakeFleet(7, 3, 22000, 22000, 1, {});
    // Both fleets follow f: the follower in the system left behind must hold at a nav point there,
    // while the one in system 9 is sent to system 7.
    uint16_t here = MakeFleet(7, 3, 22000, 22000, 3, {{62, 1, 1}});
    uint16_t away = MakeFleet(9, 3, 22000, 22000, 3, {{62, 1, 1}});
    Fleets[here].OrderTarget = Fleets[away].OrderTarget = f;
    ReportFleetEvent(f, 7, FleetLeavesEvent);
    EXPECT_EQ("Pirate fleet leaves the " + NameOf(7) + " system. The system is now back under Vessari control.",
              DialogueLines[1] + DialogueLines[2]);
    EXPECT_EQ(9, NewsKinds[0]);
    // Slot 1 goes back to Vessari and slot 2, which the Pirates held, is cleared.
    EXPECT_EQ(3, SystemControl[7][1]);
    EXPECT_EQ(NoFaction, SystemControl[7][2]);
    EXPECT_EQ(FleetHoldAtNavPoint, Fleets[here].Order);
    EXPECT_GE(Fleets[here].OrderTarget, 1);
    EXPECT_EQ(FleetGoToSystem, Fleets[away].Order);
    EXPECT_EQ(7, Fleets[away].OrderTarget);
}

TEST_F(FleetEvents, TheDestinationFleetLeavingThePlayersSystemStopsTheFlightToIt) {
    uint16_t f = MakeFleet(2, 1, 22000, 22000, 1, {{21, 1, 1}});
    uint16_t g = MakeFleet(2, 3, 22000, 22000, 1, {{62, 1, 1}});
    PlaceFleetsInSpace(2);
    RebuildFleetMarkers();
    ASSERT_EQ(2, FleetMarkerCount);
    SelectedFleetMarker = 0;
    FleetIsNavTarget = true;
    MessageText.clear();
    uint8_t toward = 0;
    // The first nav point of system 2 with a jump target, among nav points 1 to 10, gives the
    // system that f is moved to.
    for (uint8_t n = 1; n <= 10 && toward == 0; n++) {
        LookUpUniverse(2, n);
        if (UniverseJumpTarget != 0) toward = UniverseJumpTarget;
    }
    ASSERT_GT(toward, 0);
    Fleets[f].System = toward;
    ReportFleetEvent(f, 2, FleetLeavesEvent);
    EXPECT_TRUE(DestinationFleetLeft);
    EXPECT_EQ("DESTINATION FLEET HAS LEFT THE SYSTEM", MessageText);
    EXPECT_FALSE(FleetIsNavTarget);
    // After the event the selected nav point is the jump point leading to the system where f now
    // stands.
    LookUpUniverse(2, SelectedNavPoint);
    EXPECT_EQ(toward, UniverseJumpTarget);
    EXPECT_EQ(NoFleet, SelectedFleetMarker);
    // A fleet still naming the system (a war move while landed) leaves no jump point to select.
    DestinationFleetLeft = false;
    // With f still in system 2 no jump point leads to it, so the selection falls back to nav point
    // 0.
    Fleets[f].System = 2;
    RebuildFleetMarkers();
    SelectedFleetMarker = 0;
    FleetIsNavTarget = true;
    ReportFleetEvent(f, 2, FleetLeavesEvent);
    EXPECT_TRUE(DestinationFleetLeft);
    EXPECT_EQ(0, SelectedNavPoint);
    // Another fleet's marker stays selected.
    RebuildFleetMarkers();
    // Marker 1 belongs to g, and the event must leave it selected because only the leaving fleet's
    // marker is dropped.
    SelectedFleetMarker = 1;
    ReportFleetEvent(f, 2, FleetLeavesEvent);
    EXPECT_EQ(g, FleetMarkers[SelectedFleetMarker].Fleet);
}

TEST_F(FleetEvents, ConstructionStoriesNameTheBase) {
    uint8_t nav = NavPointWithBase(2, 0);
    LookUpUniverse(2, nav);
    std::string base = UniverseBaseName;
    uint16_t f = MakeFleet(2, 5, 22000, 22000, 1, {});
    ReportFleetEvent(f, nav, FleetConstructionStartedEvent);
    EXPECT_EQ("Kelvite forces start construction of new fleet at " + base + " in the " + NameOf(2) + " system.",
              StoryText());
    EXPECT_EQ(5, NewsKinds[0]);
    ReportFleetEvent(f, nav, FleetConstructionDoneEvent);
    EXPECT_EQ("Construction of new Kelvite fleet has completed at " + base + " in the " + NameOf(2) + " system.",
              StoryText());
    uint16_t lines = NewsLineCount;
    // Event kinds 9 and 0 add no news lines, and the dialogue lines from the last story are
    // emptied.
    ReportFleetEvent(f, nav, 9);
    ReportFleetEvent(f, nav, 0);
    EXPECT_EQ(lines, NewsLineCount);
    EXPECT_EQ("", StoryText());
}

}  // namespace
