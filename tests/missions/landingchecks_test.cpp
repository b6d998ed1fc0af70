// Deliveries ending on landing: goods unloaded, passengers set down, pilots brought home.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "missionfixture.h"
#include "missions/missionboards.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"

namespace {

using LandingChecks = MissionTest;

// Basin, where the fixture has the player land, is nav point 7 of Loye (system 2).
constexpr uint16_t Here = 2, HereNav = 7;

// Adds a present character with the given names and keeps CharacterCount equal to the list's
// length, so the landing check sees the person at the landing place.
void Seat(const std::string& first, const std::string& last) {
    CharacterRecord c;
    c.Present = true;
    c.FirstName = first;
    c.LastName = last;
    Characters.push_back(c);
    CharacterCount = static_cast<uint8_t>(Characters.size());
}

}  // namespace

TEST_F(LandingChecks, GoodsAreUnloadedWhereTheyGoWhenEnoughAreAboard) {
    struct Case {
        const char* What;
        uint8_t Kind;
        std::initializer_list<uint16_t> Params;
        uint16_t Held;
        int32_t UnitsDone;
        bool ConvoyIn;
        bool Completes;
    };
    // Each case holds 20 units of commodity 11 against a mission wanting 20. Adding 256 keeps the
    // low byte of the system or commodity equal to the matching value, yet no such delivery
    // completes, so the whole parameter must match.
    const Case cases[] = {
        {"delivery", DeliveryKind, {Here, HereNav, 11}, 20, 0, false, true},
        {"delivery, too few", DeliveryKind, {Here, HereNav, 11}, 19, 0, false, false},
        {"delivery, another base", DeliveryKind, {Here, 1, 11}, 20, 0, false, false},
        {"delivery, a damaged system", DeliveryKind, {Here + 256, HereNav, 11}, 20, 0, false, false},
        {"delivery, a damaged commodity", DeliveryKind, {Here, HereNav, 11 + 256}, 20, 0, false, false},
        {"transport, all bought", TransportKind, {Here, HereNav, 5, 3, 11}, 20, 20, false, true},
        {"transport, part bought elsewhere", AmbushedTransportKind, {Here, HereNav, 5, 3, 11}, 25, 19, false, false},
        {"convoy, caravan in", ConvoyKind, {Here, HereNav, 11}, 20, 0, true, true},
        {"convoy, caravan out", ConvoyKind, {Here, HereNav, 11}, 20, 0, false, false},
        {"scout never", ScoutKind, {Here, HereNav, 11}, 20, 0, false, false},
    };
    for (const Case& c : cases) {
        // Empties the hold so units left over from the previous case do not count.
        for (auto& u : CargoUnits) u = 0;
        CargoUnits[11] = c.Held;
        PlayerMissionRecord& m = HoldMission(2, c.Kind, c.Params, 20, c.UnitsDone);
        // The two convoy cases differ only in this flag: the caravan must be in for the convoy to
        // complete.
        m.StepDone[1] = c.ConvoyIn;
        CheckMissionsOnLanding();
        EXPECT_EQ(m.Completed, c.Completes) << c.What;
        // A completing case takes exactly the 20 units wanted, so 20 held leaves 0. A failing one
        // takes nothing, so 19 held stays 19.
        EXPECT_EQ(CargoUnits[11], c.Completes ? c.Held - 20 : c.Held) << c.What;
        if (c.Kind == ConvoyKind) {
            EXPECT_EQ(m.StepDone[2], c.Completes) << c.What;
        }
    }
}

// Both missions want 20 units from a hold of 30. Slot 2 is served first and leaves 10, too few for
// slot 5.
TEST_F(LandingChecks, TheLowerSlotIsServedFirstFromOneHold) {
    CargoUnits[11] = 30;
    HoldMission(5, DeliveryKind, {Here, HereNav, 11}, 20);
    HoldMission(2, DeliveryKind, {Here, HereNav, 11}, 20);
    CheckMissionsOnLanding();
    EXPECT_TRUE(PlayerMissions[2].Completed);
    EXPECT_FALSE(PlayerMissions[5].Completed);
    EXPECT_EQ(CargoUnits[11], 10);
    // A finished mission is not served again.
    CargoUnits[11] = 40;
    // With 40 units only slot 5 takes its 20, leaving 20. Serving slot 2 again would have left 0.
    CheckMissionsOnLanding();
    EXPECT_TRUE(PlayerMissions[5].Completed);
    EXPECT_EQ(CargoUnits[11], 20);
}

TEST_F(LandingChecks, APassengerLeavesTheShipAndCompletesOnlyWhomHeMeetsIsHere) {
    for (bool met : {true, false}) {
        ResetCharactersToPlayer();
        Passengers.clear();
        PassengerListCount = 0;
        PlayerMissionRecord& m = HoldMission(3, PassengerJobKind, {0, 0, Here, HereNav});
        m.GiverIsClient = true;
        m.Name1 = "Ilsa/Voren";
        // The second argument of AddPassenger is the passenger's tag. Only the passenger tagged 3,
        // the mission's slot, is meant to leave the ship.
        AddPassenger("Ilsa/Voren", 9);  // another mission's passenger of the same name
        // Retagging the first passenger to 250 shows that a wingman of the same name stays aboard
        // whether or not the mission completes.
        Passengers[0].Tag = 250;        // a wingman, not a mission's passenger
        AddPassenger("Ilsa/Voren", 3);
        if (met) Seat("Ilsa", "Voren");
        CheckMissionsOnLanding();
        EXPECT_EQ(m.Completed, met);
        // Passenger 0 stays active and passenger 1 leaves whether or not the person is seated.
        // Only completion depends on the seating.
        EXPECT_TRUE(Passengers[0].Active);
        EXPECT_FALSE(Passengers[1].Active);
    }
}

TEST_F(LandingChecks, ARescuedPilotBroughtHomeCompletesTheRescue) {
    struct Case {
        const char* What;
        bool PickedUp;
        uint8_t Tag;
        bool Completes;
    };
    const Case cases[] = {
        {"picked up", true, 4, true},
        {"not yet picked up", false, 4, false},
        {"a wingman of that name", true, 250, false},
    };
    for (const Case& c : cases) {
        Passengers.clear();
        PassengerListCount = 0;
        PlayerMissionRecord& m = HoldMission(4, RescueToldPilotKind, {0, 0, 0, 0, Here, HereNav});
        m.Name2 = "Oskar/Bren";
        // StepDone[1] marks the pilot as picked up. Without it, landing here completes nothing.
        m.StepDone[1] = c.PickedUp;
        AddPassenger("Oskar/Bren", c.Tag);
        CheckMissionsOnLanding();
        EXPECT_EQ(m.Completed, c.Completes) << c.What;
        // The pilot's passenger entry goes inactive exactly when the rescue completes. A tag of
        // 250 neither completes the rescue nor leaves the ship.
        EXPECT_EQ(Passengers[0].Active, !c.Completes) << c.What;
    }
}
