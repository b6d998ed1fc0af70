// The fixers' and officials' jobs of a system: how many each base offers, in
// what order, of which kinds, and what each kind's fields hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "missionfixture.h"
#include "missions/fixeroffers.h"
#include "missions/offerdraws.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "trade/economy.h"
#include "world/baseprofiles.h"
#include "world/missionrecords.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

using FixerOffersTest = MissionTest;

// Each pause must ask for one frame's length. The first test expects exactly one pause per offer
// made.
int Pauses = 0;
void CountPause(int16_t ms) {
    EXPECT_EQ(FrameMs, ms);
    Pauses++;
}

int OffersMade() {
    int n = 0;
    for (const MissionRecord2& o : FixerOffers) n += o.Kind != 0;
    return n;
}

// The last part is pushed even when it is empty: "a/b/" splits into "a", "b" and "".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// A name counts only if some nav point of some system has that exact base name; an empty lookup
// never matches.
bool IsBaseName(const std::string& name) {
    for (uint8_t s = 1; s <= SystemCount; s++)
        for (uint8_t n = 1; n <= NavCountOf(s); n++) {
            LookUpUniverse(s, n);
            if (!UniverseBaseName.empty() && UniverseBaseName == name) return true;
        }
    return false;
}

}  // namespace

// Halfway has one base, the depot XNN-26, whose two patrons make two offers:
// the first a messenger's job to a ship, the second a killing on Loye Naval
// Base, each drawn field by field.
TEST_F(FixerOffersTest, TheDrawsOfTwoJobsComeInTheirOrder) {
    Pauses = 0;
    MissionOfferPause = CountPause;
    // Asked must list every range requested, in order, and Used must show that every scripted draw
    // was consumed, so any extra or missing draw in the generator fails this test.
    MissionDrawScript script({0,                                                    // two offers, not one less
                              0, 1, 0, 15, 1, 2, 8, 6, 0, 299,                    // a message to a ship in Loye
                              65399, 13, 3, 15, 1, 1, 0, 3, 1,                    // a general on Loye Naval Base
                              0, 7, 10, 5,                                         // his gun in his left hand
                              95, 1, 50, 19, 0, 29, 0, 2, 0, 99, 0, 0, 0,          // two bodyguards
                              1000, 100, 200, 0, 499});                            // the pay
    GenerateFixerOffers(16);
    EXPECT_TRUE(script.Used());
    EXPECT_EQ((std::vector<int32_t>{1,  65400, 4, 4, 32, 32, 9, 9, 73, 300, 300, 65400, 14, 4, 32, 32, 9,  3,  6,  3,
                                    2,  100,   50, 40, 100, 2, 100, 20, 20, 30, 100, 3, 2, 100, 20, 20, 30, 2000, 300,
                                    300, 500, 500}),
              script.Asked());
    EXPECT_EQ(2, Pauses);
    EXPECT_EQ(2, OffersMade());

    const MissionRecord2& message = FixerOffers[1];
    EXPECT_EQ(102, message.Kind);
    EXPECT_TRUE(message.GiverIsClient);
    // Params[1] holds the system passed to GenerateFixerOffers, here 16.
    EXPECT_EQ(16, message.Params[1]);
    EXPECT_EQ(2, message.Params[2]);
    EXPECT_EQ(2, message.Params[3]);
    EXPECT_EQ(3, message.Params[4]);
    EXPECT_EQ(205, message.Params[6]);
    EXPECT_EQ(0, message.Params[13]);
    EXPECT_EQ(1, message.Id);
    EXPECT_EQ(1, message.TextVariant);
    EXPECT_EQ(1, message.CompanyIndex);
    EXPECT_EQ(700 + 999, message.Amounts[1]);
    EXPECT_EQ(0, message.Text.rfind("meet me at ", 0)) << message.Text;
    EXPECT_TRUE(IsBaseName(message.Text.substr(11))) << message.Text;
    EXPECT_FALSE(message.Name2.empty());
    EXPECT_EQ(5u, Split(message.Name1, '/').size()) << "the giver";

    const MissionRecord2& killing = FixerOffers[2];
    EXPECT_EQ(114, killing.Kind);
    EXPECT_FALSE(killing.GiverIsClient);
    EXPECT_EQ(65400, killing.Id);
    EXPECT_EQ(2, killing.Params[3]);
    EXPECT_EQ(2, killing.Params[4]);
    EXPECT_EQ(2, killing.Params[5]);
    EXPECT_EQ("General", Split(killing.Name2, '/')[0]);
    EXPECT_EQ(7000 + 800 + 900 + 2000 + 2499, killing.Amounts[1]);
    std::vector<std::string> party = Split(killing.Text, '/');
    // The killing's text lists the target and then each guard, every one followed by '/', so two
    // guards give four parts with an empty last one.
    ASSERT_EQ(4u, party.size()) << killing.Text;  // the target, two guards, and nothing after the last "/"
    EXPECT_EQ("52-0-0-30-35", party[0]);
    std::vector<std::string> first = Split(party[1], '-'), second = Split(party[2], '-');
    // The first '-' field of each guard is dropped before the comparison.
    first.erase(first.begin());  // the colours come from the game's generator
    second.erase(second.begin());
    EXPECT_EQ((std::vector<std::string>{"0", "100", "0", "1", "69", "40", "69"}), first);
    EXPECT_EQ((std::vector<std::string>{"52", "0", "4", "3", "50", "40", "40"}), second);
    EXPECT_EQ("", party[3]);
    // Only two offers were made, so slots 3 to 40 must stay empty.
    for (int p = 3; p <= 40; p++) EXPECT_EQ(0, FixerOffers[p].Kind) << p;
}

// Every base of the system offers its population less a random part of half of
// it, at most ten, base after base in nav-point order; its first offer is a
// simple job (101 to 104).
TEST_F(FixerOffersTest, EachBaseOffersByItsPopulationInNavPointOrder) {
    std::map<uint8_t, std::set<int>> counts;  // by base number, over the seeds
    for (uint32_t seed = 1; seed <= 12; seed++)
        for (uint8_t system = 1; system <= SystemCount; system++) {
            SeedRandom(seed);
            CurrentSystem = system;
            GenerateFixerOffers(system);
            int place = 1;
            for (uint8_t nav = 1; nav <= NavCountOf(system); nav++) {
                NavPlaceRecord base = LookUpNavPlace(system, nav);
                if (base.BaseNumber == 0) continue;
                LoadBaseProfile(base.BaseNumber);
                int population = BasePopulationMin;
                int made = 0;
                // A base's offers are the slots that follow, with Params[2] equal to its nav.
                // Place carries over from one base to the next, so offers out of nav-point order
                // would end the run early and fail the bounds.
                for (; place <= 40 && FixerOffers[place].Kind != 0 && FixerOffers[place].Params[2] == nav; place++, made++) {
                    const MissionRecord2& o = FixerOffers[place];
                    EXPECT_EQ(system, o.Params[1]);
                    if (made == 0) {
                        EXPECT_LE(o.Kind, 104) << "the first offer of base " << int(base.BaseNumber);
                    }
                    EXPECT_GE(o.Kind, 101);
                    EXPECT_LE(o.Kind, 114);
                }
                int most = std::min(population, 10);
                int least = std::min(population - std::max(population / 2 - 1, 0), 10);
                EXPECT_GE(made, least) << "base " << int(base.BaseNumber);
                EXPECT_LE(made, most) << "base " << int(base.BaseNumber);
                counts[base.BaseNumber].insert(made);
            }
            // Every slot after the system's last offer must be empty.
            for (; place <= 40; place++) EXPECT_EQ(0, FixerOffers[place].Kind) << "system " << int(system);
        }
    EXPECT_EQ(std::set<int>{0}, counts[20]) << "the prison, with no patrons, offers nothing";
    EXPECT_EQ(std::set<int>{2}, counts[26]);
    EXPECT_EQ(std::set<int>{3}, counts[8]);
    EXPECT_EQ(std::set<int>{10}, counts[5]) << "forty patrons make ten offers";
    EXPECT_GT(counts[6].size(), 2u) << "ten patrons make six to ten";
}

// What each kind's fields hold, over the jobs of every system and a few seeds.
TEST_F(FixerOffersTest, EveryKindsFieldsHoldWhatTheJobNeeds) {
    std::set<int> kinds;
    // The lambda narrows the uint16_t parameters to the uint8_t that LookUpNavPlace takes.
    auto base = [](uint16_t system, uint16_t nav) { return LookUpNavPlace(static_cast<uint8_t>(system), static_cast<uint8_t>(nav)); };
    for (uint32_t seed = 1; seed <= 6; seed++)
        for (uint8_t system = 1; system <= SystemCount; system++) {
            // The seed changes with both the round and the system, so every system is checked
            // under six different draws.
            SeedRandom(seed * 100 + system);
            CurrentSystem = system;
            GenerateFixerOffers(system);
            for (const MissionRecord2& o : FixerOffers) {
                if (o.Kind == 0) continue;
                kinds.insert(o.Kind);
                std::string job = "kind " + std::to_string(o.Kind) + " from system " + std::to_string(system);
                int jumps = JumpDistance(system, static_cast<uint8_t>(o.Params[3]));
                NavPlaceRecord place = base(o.Params[3], o.Params[4]);
                // Every kind except 105 sends the player to a system other than the current one,
                // held in Params[3], with the nav in Params[4].
                if (o.Kind != 105) {
                    EXPECT_NE(system, o.Params[3]) << job;
                }
                EXPECT_TRUE(o.Params[11] >= 3 && o.Params[11] != 8 && o.Params[11] != 9 && o.Params[11] != 10) << job;
                EXPECT_EQ(0, o.Params[13]) << job;
                EXPECT_FALSE(o.Deadline.empty()) << job;
                switch (o.Kind) {
                case 101:
                case 102:
                    EXPECT_FALSE(o.Text.empty()) << job;
                    // Kinds 101 and 102 must carry a text, and then share the pay bounds of 103
                    // and 104: 700 to 999 a jump, for example 1400 to 1998 over two jumps.
                    [[fallthrough]];
                case 103:
                case 104:
                    EXPECT_GE(o.Amounts[1], 700 * jumps) << job;
                    EXPECT_LE(o.Amounts[1], 999 * jumps) << job;
                    if (o.Kind == 101) {
                        EXPECT_NE(0, place.BaseNumber) << job;
                    }
                    if (o.Kind == 103) {
                        EXPECT_TRUE(IsFixerBase(place)) << job;
                    }
                    break;
                case 105:
                    EXPECT_NE(0, o.Amounts[2]) << job;
                    // For kind 105, Amounts[2] must equal one of Params 3 to 6.
                    EXPECT_TRUE(o.Amounts[2] == o.Params[3] || o.Amounts[2] == o.Params[4] || o.Amounts[2] == o.Params[5] ||
                                o.Amounts[2] == o.Params[6]) << job;
                    EXPECT_TRUE(o.Params[9] == 3 || o.Params[9] == 4 || o.Params[9] == 6 || o.Params[9] == 7) << job;
                    break;
                case 106:
                    EXPECT_TRUE(IsFixerBase(place)) << job;
                    // GiverIsClient must be set exactly when the two names are the same.
                    EXPECT_EQ(o.GiverIsClient, o.Name1 == o.Name2) << job;
                    EXPECT_GE(o.Amounts[1], 1000 * jumps) << job;
                    EXPECT_LE(o.Amounts[1], 1499 * jumps) << job;
                    break;
                case 107:
                    EXPECT_TRUE(IsContraband(o.Params[5])) << job;
                    EXPECT_TRUE(IsFixerBase(place)) << job;
                    // The contraband in Params[5] must be something the target base neither stocks
                    // nor restocks.
                    EXPECT_EQ(0, BaseTargetStock(place.BaseNumber, o.Params[5])) << job;
                    EXPECT_EQ(0, BaseStockRate(place.BaseNumber, o.Params[5])) << job;
                    EXPECT_TRUE(o.Amounts[2] >= 10 && o.Amounts[2] <= 100) << job;
                    break;
                case 108:
                    EXPECT_TRUE(IsContraband(o.Params[7])) << job;
                    // For kind 108 the place in Params[3] and Params[4] must have no base.
                    EXPECT_EQ(0, place.BaseNumber) << job;
                    EXPECT_TRUE(o.Amounts[2] >= 10 && o.Amounts[2] <= 150) << job;
                    EXPECT_NE(0, o.Params[6]) << job;
                    break;
                case 109:
                case 110:
                    // The second place must lie in a third system, differ from the first system,
                    // and have a fixer base. Amounts[2] must be a nav number of the first system.
                    EXPECT_NE(o.Params[3], o.Params[5]) << job;
                    EXPECT_NE(system, o.Params[5]) << job;
                    EXPECT_TRUE(IsFixerBase(base(o.Params[5], o.Params[6]))) << job;
                    EXPECT_TRUE(o.Amounts[2] >= 1 && o.Amounts[2] <= NavCountOf(static_cast<uint8_t>(o.Params[3]))) << job;
                    EXPECT_FALSE(o.GiverIsClient) << job;
                    break;
                case 111:
                case 112:
                    EXPECT_TRUE(o.Amounts[2] >= 1 && o.Amounts[2] <= NavCountOf(static_cast<uint8_t>(o.Params[3]))) << job;
                    EXPECT_GE(o.Amounts[1], 2000 * jumps) << job;
                    break;
                case 113: {
                    NavPlaceRecord to = base(o.Params[3], o.Params[5]);
                    EXPECT_NE(o.Params[4], o.Params[5]) << job;
                    // The destination nav in Params[5] must differ from the start nav and hold a
                    // base or a jump target.
                    EXPECT_TRUE(to.BaseNumber != 0 || to.JumpTarget != 0) << job;
                    EXPECT_GE(o.Amounts[1], 8000 + 1000 * jumps) << job;
                    break;
                }
                case 114:
                    EXPECT_TRUE(IsFixerBase(place)) << job;
                    EXPECT_TRUE(o.Params[5] >= 1 && o.Params[5] <= 3) << job;
                    // A text holding the target, Params[5] guards and an empty tail splits into
                    // guards + 2 parts.
                    EXPECT_EQ(static_cast<size_t>(o.Params[5]) + 2, Split(o.Text, '/').size()) << job;
                    break;
                default: ADD_FAILURE() << job;
                }
            }
        }
    // Across all seeds and systems, all fourteen kinds from 101 to 114 must appear at least once.
    EXPECT_EQ(14u, kinds.size()) << "every kind was made";
}

TEST_F(FixerOffersTest, AJumpIntoASystemMakesANewSetOfJobs) {
    GenerateFixerOffers(2);
    std::vector<uint16_t> first;
    for (const MissionRecord2& o : FixerOffers) first.push_back(o.Id);
    GenerateFixerOffers(2);
    std::vector<uint16_t> second;
    for (const MissionRecord2& o : FixerOffers) second.push_back(o.Id);
    // Making the jobs of the same system twice gives different Ids, so the second call builds a
    // new set instead of keeping the old one.
    EXPECT_NE(first, second);
    GenerateFixerOffers(3);  // one base, Hooper's Hope, with ten patrons
    EXPECT_LE(OffersMade(), 10);
    // System 3 makes at most ten offers, so slot 11 stays empty.
    EXPECT_EQ(0, FixerOffers[11].Kind);
}

// Three of the phrases end with a base's name, two with a commodity's.
TEST_F(FixerOffersTest, AMessengersPhraseMayNameABaseOrACommodity) {
    struct Case {
        int32_t Draw;
        const char* Start;
        int Ends;  // 0 nothing, 1 a base, 2 a commodity
    };
    // Each draw picks the phrase with that number. The rest after Start must be empty, a base's
    // name, or a commodity's name, depending on Ends.
    const Case cases[] = {{0, "everything is ready as ordered", 0}, {5, "stay away from ", 1},
                          {6, "meet me at ", 1},                     {7, "the target is moving to ", 1},
                          {21, "we require more ", 2},               {22, "stop sending us ", 2},
                          {50, "your nothing without me", 0},       {72, "consider yourself served", 0}};
    for (const Case& c : cases) {
        MissionDrawScript script({c.Draw});
        std::string phrase = PickSecretMessage();
        ASSERT_EQ(0, phrase.rfind(c.Start, 0)) << phrase;
        std::string rest = phrase.substr(std::string(c.Start).size());
        if (c.Ends == 0) {
            EXPECT_EQ("", rest);
        }
        if (c.Ends == 1) {
            EXPECT_TRUE(IsBaseName(rest)) << rest;
        }
        if (c.Ends == 2) {
            bool commodity = false;
            // The rest counts as a commodity if it matches the lower-case name of any of
            // commodities 1 to 40.
            for (uint8_t k = 1; k <= 40; k++) commodity = commodity || rest == CommodityNameLower(k);
            EXPECT_TRUE(commodity) << rest;
        }
    }
}
