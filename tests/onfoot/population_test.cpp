// The people of a base on arrival: the crowd and its police, seats and ranks, the
// people of the player's missions and passengers, the wingmen for hire, the staff
// of every base, the quest people at home, and a crowded map that must not hang
// a landing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/wingmen.h"
#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/landingpassengers.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/population.h"
#include "onfoot/staffposts.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "quests/questengine.h"
#include "testenv.h"
#include "world/baseprofiles.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"

namespace {

namespace fs = std::filesystem;

// An open field of floor with a bar of ten stools and a lounge of ten chairs.
MapFixture FieldWithBar() {
    // Floor of glyph 250 covers 1..88 by 1..84. The bar room 'D' spans columns 10 to 30 and the
    // lounge 'G' spans columns 40 to 60, both over rows 10 to 20.
    MapFixture map;
    map.Fill(1, 1, 88, 84, 250, 'i', 'A');
    map.Room(10, 10, 30, 20, 'D');
    // Ten stools sit on row 12 at columns 12, 14, ... 30. Their 'D' is what the wingmen case later
    // reads as the cell's Kind to tell a bar seat.
    for (int x = 12; x <= 30; x += 2) map.Set(x, 12, '-', 'g', 'D');
    map.Room(40, 10, 60, 20, 'G');
    // Ten lounge chairs, glyph '|', sit at columns 42 to 60 in steps of two.
    for (int x = 42; x <= 60; x += 2) map.Set(x, 12, '|', 'g', 'G');
    return map;
}

// The matches come back in index order and skip the player and anyone absent. Cases that take the
// first officer or bodyguard rely on this order.
std::vector<uint8_t> Named(const std::string& first) {
    std::vector<uint8_t> found;
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].Present && Characters[i].FirstName == first) found.push_back(i);
    return found;
}

// Staff are named by role alone. So a character counts here only if his first name is one of the
// base's post roles and his last name is empty. A patron who shares a role's name but has a
// surname is left out.
std::vector<uint8_t> StaffOf(int base) {
    std::set<std::string> roles;
    for (const StaffPostRecord& p : StaffPostsOfBase(base)) roles.insert(p.Role);
    std::vector<uint8_t> staff;
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (roles.count(Characters[i].FirstName) && Characters[i].LastName.empty()) staff.push_back(i);
    return staff;
}

// Chairs are numbered from 1 to ChairCount, so slot 0 is never compared.
bool OnChair(const CharacterRecord& c) {
    for (int k = 1; k <= ChairCount; k++)
        if (Chairs[k].X == c.X && Chairs[k].Y == c.Y) return true;
    return false;
}

// Everybody present stands on his own cell of the map, which names him.
void ExpectEveryoneOnHisCell() {
    std::set<std::pair<int, int>> cells;
    for (uint8_t i = 0; i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        // Only people present on the base are checked. Those aboard a ship are skipped whatever
        // their coordinates.
        if (!c.Present || c.ShipIndex != OnTheBase) continue;
        ASSERT_TRUE(IsOnWalkingMap(c.X, c.Y)) << CharacterDisplayName(i);
        // The insert's second member is false when the cell is already in the set, so two people
        // on one cell fail here.
        EXPECT_TRUE(cells.insert({c.X, c.Y}).second) << CharacterDisplayName(i) << " shares " << int(c.X) << "," << int(c.Y);
        // The map's Occupant must point back at the same index, so the grid and the list agree.
        EXPECT_EQ(i, WalkingMap[c.X][c.Y].Occupant) << CharacterDisplayName(i);
    }
}

// A landing without its fly-in: the map, its chairs and strips, and the player
// beside the pad the map gave him.
struct Landing : ::testing::Test {
    // Seed 41 makes each case's draws repeat from run to run. TearDown reseeds from the clock so
    // later tests are not tied to it.
    void SetUp() override {
        ForgetListFiles();
        Reset();
        SeedRandom(41);
    }
    void TearDown() override {
        Reset();
        ForgetListFiles();
        SeedRandomFromClock();
    }
    // Reset clears every global a landing reads: characters, on-foot lists, missions, fixer
    // offers, wingmen, quest people, standings, reputation and credits. It puts the player on the
    // base in system 2 with ship type 1.
    static void Reset() {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        ClearOnFootLists();
        PlayerMissions.Fill({});
        FixerOffers.Fill({});
        ClearWingmenForHire();
        QuestCharacters.Fill({});
        QuestRunning = false;
        FactionStanding.Fill(0);
        WingmanReputation = 0;
        PlayerCredits = 0;
        PendingLoadSlot = 0;
        PlayerShipType = 1;
        OnBase = true;
        PlayerOnFoot = false;  // on the base, not aboard a ship an earlier case left him on
        CurrentSystem = 2;
    }
    // Land does the arrival steps in order. It sets the base and its system, resets the people and
    // the on-foot state, and loads the map. The pad is read only after the map is loaded. The
    // player is then put one column right of his pad, and everyone is registered on the grid last,
    // so his cell is marked.
    static void Land(uint8_t base) {
        CurrentBase = base;
        CurrentSystem = SystemOfBase(base);
        ResetCharactersToPlayer();
        ResetOnFootState();
        LoadBaseMap();
        const LandingStripRecord& pad = LandingStrips[PlayerLandingStrip];
        PlayerX = static_cast<uint8_t>(pad.X + 1);
        PlayerY = pad.Y;
        Characters[0].X = PlayerX;
        Characters[0].Y = PlayerY;
        PlaceCharactersOnGrid();
    }
    // Pad is the player's strip. Cases use it to measure how close to the ship people are set
    // down.
    static const LandingStripRecord& Pad() { return LandingStrips[PlayerLandingStrip]; }
};

// Maps of the test's own, with the game's name lists.
struct Population : Landing {
    TestFolder Folder{false};
    // Every data file except the .bas maps is linked into a local data folder. The name lists then
    // come from the game's assets, while maps come only from what a case stores. The links are
    // made before the base SetUp resets and seeds.
    void SetUp() override {
        fs::create_directory("data");
        for (const auto& entry : fs::directory_iterator(fs::path(QV_ASSETS_DIR) / "data"))
            if (entry.path().extension() != ".bas") fs::create_symlink(entry.path(), fs::path("data") / entry.path().filename());
        Landing::SetUp();
    }
};

// The crowd is redrawn case by case on the field stored for base 4. Patrons counts everyone but
// the player, officers included. The count falls from min+1 to max, and equal bounds give min+1:
// 10 and 10 give 11. A max of 0 gives nobody at all. Classes 5 and 12 get no officers.
TEST_F(Population, TheCrowdByTheBasesProfileWithItsPoliceFirst) {
    MapFixture field = FieldWithBar();
    StoreMap(4, field);
    Land(4);
    struct Case {
        const char* name;
        uint8_t min, max, baseClass;
        int patronsLow, patronsHigh, police;
    } cases[] = {
        {"no crowd at all, whatever the least", 3, 0, 2, 0, 0, 0},
        {"ten and ten give eleven", 10, 10, 2, 11, 11, 1},
        {"39 at most: three officers", 5, 39, 2, 6, 39, 3},
        {"a pirate base has no police", 10, 20, 5, 11, 20, 0},
        {"twelve too: a pirate base", 10, 20, 12, 11, 20, 0},
    };
    for (const Case& c : cases) {
        ResetCharactersToPlayer();
        // Rebuilding the walk flags and the grid after the reset starts each case from the map
        // with only the player on it.
        RebuildWalkFlags();
        PlaceCharactersOnGrid();
        BasePopulationMin = c.min;
        BasePopulationMax = c.max;
        BaseClass = c.baseClass;
        // Security is civil in every case, so the base class alone decides whether officers
        // appear.
        BaseSecurity = CivilSecurity;
        PlacePatrons();
        int patrons = CharacterCount - 1;
        EXPECT_GE(patrons, c.patronsLow) << c.name;
        EXPECT_LE(patrons, c.patronsHigh) << c.name;
        std::vector<uint8_t> police = Named("Police Officer");
        ASSERT_EQ(static_cast<size_t>(c.police), police.size()) << c.name;
        for (size_t k = 0; k < police.size(); k++) {
            // The officers take indices 1, 2, 3 and so on before any other patron.
            EXPECT_EQ(k + 1, police[k]) << "the officers come first";
            const CharacterRecord& p = Characters[police[k]];
            EXPECT_EQ(8, p.Affiliation);
            EXPECT_EQ(9, p.Colour);
            EXPECT_EQ(PoliceGroup, p.GuardedCharacter);
            EXPECT_EQ(WalkingStance, p.Stance) << "an officer never sits";
            EXPECT_TRUE(p.LastName.empty());
            EXPECT_EQ((EquipRecord{PlasteelHelmet, 100}), p.Equipment[1]);
            EXPECT_EQ((EquipRecord{AramidVest, 100}), p.Equipment[2]);
            uint8_t left = p.Equipment[7].Item, right = p.Equipment[8].Item;
            // Comparing the two pistol tests with != is an exclusive or: exactly one hand holds
            // the pistol.
            EXPECT_TRUE((left == Pistol) != (right == Pistol)) << int(left) << " " << int(right);
            EXPECT_TRUE(left == StunRod || right == StunRod || left == PepperSpray || right == PepperSpray);
            // Both clip slots hold item 152 with 10.
            EXPECT_EQ((EquipRecord{152, 10}), p.Equipment[3]);
            EXPECT_EQ((EquipRecord{152, 10}), p.Equipment[4]);
            // Each of the three skills of an officer lies from 40 to 59.
            for (uint8_t skill : {p.Speed, p.Precision, p.Strength}) {
                EXPECT_GE(skill, 40);
                EXPECT_LE(skill, 59);
            }
        }
        // Everyone placed is present and will talk, and has no default state. Anyone seated must
        // be on one of the chairs.
        for (uint8_t i = 1; i < CharacterCount; i++) {
            const CharacterRecord& p = Characters[i];
            EXPECT_TRUE(p.Present && p.WillTalk) << c.name;
            EXPECT_EQ(NoDefaultState, p.DefaultState);
            if (p.Stance == SeatedStance) { EXPECT_TRUE(OnChair(p)) << c.name; }
        }
        ExpectEveryoneOnHisCell();
    }
}

// Thirty redraws on the same field give enough patrons for the ratios to settle. Officers are left
// out of both counts.
TEST_F(Population, PatronsSitAtAQuarterOfTheirDrawsAndNavalBasesHaveRanks) {
    StoreMap(1, FieldWithBar());
    Land(1);
    std::map<std::string, int> firstNames;
    int patrons = 0, seated = 0;
    for (int landing = 0; landing < 30; landing++) {
        ResetCharactersToPlayer();
        // Every chair is freed before each draw, so all thirty crowds find the same seats open.
        for (int k = 1; k <= ChairCount; k++) Chairs[k].Taken = false;
        RebuildWalkFlags();
        PlaceCharactersOnGrid();
        PlacePatrons();
        for (uint8_t i = 1; i < CharacterCount; i++) {
            const CharacterRecord& p = Characters[i];
            if (p.FirstName == "Police Officer") continue;
            patrons++;
            seated += p.Stance == SeatedStance;
            firstNames[p.FirstName]++;
        }
    }
    // About a quarter sit. With 400 patrons, for example, that is 100 seated, give or take 32.
    EXPECT_NEAR(patrons / 4.0, seated, patrons * 0.08);
    int ranked = 0;
    for (const char* rank : {"Ensign", "Major", "Colonel", "Sergeant", "Lieutenant", "Commander", "Captain"}) {
        EXPECT_GT(firstNames[rank], 0) << rank;
        ranked += firstNames[rank];
    }
    // The seven ranks together make up about 51% of the names. With 400 patrons that is about 204,
    // give or take 40.
    EXPECT_NEAR(patrons * 0.51, ranked, patrons * 0.1);
}

// Both the fixer's passenger offer and the accepted job at stage 3 point at base 4 in system 2.
// Each of their three people must appear exactly once and unarmed. Each must also carry the same
// RandomSeed and kit at two landings drawn with different crowd seeds.
TEST_F(Population, FixerOffersSeatTheirGiverInTheBarAndTheirPassengerAlikeAtEveryLanding) {
    MapFixture field = FieldWithBar();
    StoreMap(4, field);
    // The nav point must be nonzero. Both the offer and the job store it with system 2 in Params 1
    // and 2 to name this base.
    uint8_t nav = NavPointOfBase(2, 4);
    ASSERT_NE(0, nav);
    MissionRecord2& offer = FixerOffers[7];
    offer.Kind = PassengerJobKind;
    offer.GiverIsClient = false;
    offer.Params[1] = 2;
    offer.Params[2] = nav;
    offer.Params[11] = 0x10D;  // the low byte is the colour
    offer.Params[12] = 12;
    offer.Name1 = "Vito/Brandt/0/1/3";
    offer.Name2 = "Lena/Ward/1/1/1";
    offer.Id = 3000;
    PlayerMissionRecord& job = PlayerMissions[2];
    job.Kind = 103;
    job.GiverIsClient = true;
    job.Params[1] = 2;
    job.Params[2] = nav;
    job.Params[FixerStageParam] = 3;
    job.Params[11] = 5;
    job.Name1 = "Otto/Kern/0/3/3";
    job.Id = 99;
    // Seen keeps what must match between the two landings. Its Id field holds the person's
    // RandomSeed.
    struct Seen {
        uint16_t Id;
        EquipmentSlots Kit;
        uint8_t Colour, Stance;
    };
    std::map<std::string, std::vector<Seen>> landings;
    for (uint32_t seed : {5u, 6u}) {
        // Seed 100 before landing gives both landings the same map. The seed after it changes only
        // the crowd.
        SeedRandom(100);
        Land(4);
        SeedRandom(seed);
        PopulateBase();
        for (const char* name : {"Vito Brandt", "Lena Ward", "Otto Kern"}) {
            int found = 0;
            for (uint8_t i = 1; i < CharacterCount; i++) {
                if (CharacterDisplayName(i) != name) continue;
                found++;
                const CharacterRecord& c = Characters[i];
                landings[name].push_back({c.RandomSeed, c.Equipment, c.Colour, c.Stance});
                for (int hand : {7, 8}) EXPECT_EQ(0, c.Equipment[hand].Item) << name << ": no stance, no weapon";
            }
            EXPECT_EQ(1, found) << name;
        }
    }
    for (const auto& [name, seen] : landings) {
        ASSERT_EQ(2u, seen.size()) << name;
        EXPECT_EQ(seen[0].Id, seen[1].Id) << name;
        EXPECT_EQ(seen[0].Kit, seen[1].Kit) << name;
    }
    // 0x10D has the low byte 0x0D, so the offer's giver wears colour 13 and sits. The passenger
    // Lena takes her colour 12 from Params[12].
    EXPECT_EQ(13, landings["Vito Brandt"][0].Colour);
    EXPECT_EQ(SeatedStance, landings["Vito Brandt"][0].Stance);
    EXPECT_EQ(SeatedStance, landings["Otto Kern"][0].Stance);
    EXPECT_EQ(12, landings["Lena Ward"][0].Colour);
    ExpectEveryoneOnHisCell();
}

// The map has no chairs. The job's giver Otto, at stage 2, is still placed but walks. The offer's
// giver Vito and the wingman Cy are not placed at all.
TEST_F(Population, WithoutAFreeBarSeatGiversWalkAndWingmenAndOfferedGiversStayAway) {
    MapFixture field;
    field.Fill(1, 1, 88, 84, 250, 'i', 'A');  // no chairs at all
    StoreMap(4, field);
    uint8_t nav = NavPointOfBase(2, 4);
    PlayerMissions[1].Kind = 101;
    PlayerMissions[1].GiverIsClient = true;
    PlayerMissions[1].Params[1] = 2;
    PlayerMissions[1].Params[2] = nav;
    PlayerMissions[1].Params[FixerStageParam] = 2;
    PlayerMissions[1].Name1 = "Otto/Kern/0/3/3";
    FixerOffers[1].Kind = 101;
    FixerOffers[1].Params[1] = 2;
    FixerOffers[1].Params[2] = nav;
    FixerOffers[1].Name1 = "Vito/Brandt/0/1/3";
    WingmenForHire[1].Base = 4;
    WingmenForHire[1].Name = "Cy/Moro/0/1/1";
    Land(4);
    PopulateBase();
    std::vector<uint8_t> giver = Named("Otto");
    ASSERT_EQ(1u, giver.size());
    EXPECT_EQ(WalkingStance, Characters[giver[0]].Stance);
    EXPECT_TRUE(Named("Vito").empty());
    EXPECT_TRUE(Named("Cy").empty());
}

// Base 4 and base 11 each get four wingmen, the fourth already hired, plus a fifth that belongs to
// the next base.
TEST_F(Population, WingmenForHireTakeBarSeatsExceptTheHiredAndOnPirateBases) {
    MapFixture field = FieldWithBar();
    for (uint8_t base : {4, 11}) {
        StoreMap(base, field);
        ClearWingmenForHire();
        const char* names[] = {"Cy/Moro/0/1/1", "Ann/Hale/1/1/1", "Bo/Tran/0/2/2", "Ed/Lusk/0/1/1"};
        for (int w = 1; w <= 4; w++) {
            WingmenForHire[w].Base = base;
            WingmenForHire[w].Name = names[w - 1];
            WingmenForHire[w].Colour = static_cast<uint8_t>(10 + w);
            WingmenForHire[w].Id = static_cast<uint16_t>(500 + w);
        }
        WingmenForHire[4].Hired = true;
        // Base plus one is another base, so Di must never show up here.
        WingmenForHire[5].Base = static_cast<uint8_t>(base + 1);  // another base's
        WingmenForHire[5].Name = "Di/Voss/1/1/1";
        Land(base);
        PopulateBase();
        int placed = 0;
        for (const char* first : {"Cy", "Ann", "Bo"}) {
            std::vector<uint8_t> found = Named(first);
            if (found.empty()) continue;
            placed++;
            const CharacterRecord& c = Characters[found[0]];
            EXPECT_EQ(SeatedStance, c.Stance);
            EXPECT_EQ('D', WalkingMap[c.X][c.Y].Kind) << "a bar seat";
            EXPECT_TRUE(c.WillTalk);
        }
        // At base 4 all three unhired wingmen sit on bar seats and will talk. At base 11 none of
        // them appears.
        EXPECT_EQ(base == 4 ? 3 : 0, placed) << "base " << int(base);
        EXPECT_TRUE(Named("Ed").empty());
        EXPECT_TRUE(Named("Di").empty());
    }
}

// Each case puts one rescued person aboard with RandomSeed 4321, and adds an active passenger
// entry with a tag of 200 plus a faction. The person is set down near the pad and the entry goes
// inactive. For factions the standings run 90 to 110, 110 to 120 and -50 to -30. The pilot tag 250
// raises wingman reputation instead: 40 to 50, 140 to 145. Tags 208 and 209 change neither.
TEST_F(Population, RescuedPeopleArePaidForAndSetDownBesideTheShip) {
    MapFixture field = FieldWithBar();
    StoreMap(4, field);
    struct Case {
        const char* name;
        uint8_t tag;
        int8_t standingBefore, standingAfter;  // of the rescued person's faction
        uint8_t wingmenBefore, wingmenAfter;
        bool paid;
    } cases[] = {
        {"a Vessari below 100", 203, 90, 110, 0, 0, true},
        {"a Vessari at 110", 203, 110, 120, 0, 0, true},
        {"a merchant at -50", 204, -50, -30, 0, 0, true},
        {"a pilot", 250, 0, 0, 40, 50, false},
        {"a pilot well thought of", 250, 0, 0, 140, 145, false},
        {"a police officer: no standing to change", 208, 0, 0, 0, 0, true},
        {"a civilian: none either", 209, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Reset();
        Land(4);
        // The faction is the tag less 200, so 203 gives 3 and 250 gives 50. A standing is set and
        // checked only where FactionStanding holds that index.
        uint8_t faction = static_cast<uint8_t>(c.tag - 200);
        if (FactionStanding.Holds(faction)) FactionStanding[faction] = c.standingBefore;
        WingmanReputation = c.wingmenBefore;
        uint8_t aboard = AllocCharacter();
        Characters[aboard].FirstName = "Mira";
        Characters[aboard].LastName = "Solis";
        Characters[aboard].ShipIndex = PlayerShipPlace;
        Characters[aboard].RandomSeed = 4321;
        Characters[aboard].X = 5;
        Characters[aboard].Y = 5;
        Passengers.push_back({true, c.tag, "Mira/Solis/1/1/1"});
        PlayerCredits = 100;
        // The credit reward is checked through LastQuestEvent, so the quest machinery is running.
        QuestRunning = true;
        PopulateBase();
        const CharacterRecord& m = Characters[aboard];
        EXPECT_EQ(OnTheBase, m.ShipIndex) << c.name;
        EXPECT_EQ(TravellingStance, m.Stance) << c.name;
        EXPECT_EQ(NoDefaultState, m.DefaultState) << c.name;
        // The person is set down within six cells of the pad in both directions, on a floor cell
        // of glyph 250.
        EXPECT_LE(std::abs(m.X - Pad().X), 6) << c.name;
        EXPECT_LE(std::abs(m.Y - Pad().Y), 6) << c.name;
        EXPECT_EQ(250, WalkingMap[m.X][m.Y].Glyph) << c.name;
        EXPECT_FALSE(Passengers.back().Active) << c.name;
        if (FactionStanding.Holds(faction)) { EXPECT_EQ(c.standingAfter, FactionStanding[faction]) << c.name; }
        EXPECT_EQ(c.wingmenAfter, WingmanReputation) << c.name;
        // Paid cases record the tag as the person's MissionSlot. The pilot is not paid and keeps
        // 0.
        EXPECT_EQ(c.paid ? c.tag : 0, m.MissionSlot) << c.name;
        if (c.paid) {
            // His reward follows from who he is: the same at every rescue.
            uint32_t state = RandomGeneratorState();
            // Seed 4321 is the person's own RandomSeed, so the expected reward of Random(3000)+500
            // is redrawn here. The generator state is saved around the draw so the test leaves the
            // stream as it found it.
            SeedRandom(4321);
            double reward = Random(3000) + 500;
            RestoreRandomGeneratorState(state);
            EXPECT_EQ(100 + reward, PlayerCredits) << c.name;
            EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
            EXPECT_EQ(100, LastQuestEvent.Value);
        } else {
            EXPECT_EQ(100, PlayerCredits) << c.name;
        }
    }
}

// Five passengers, each tied to a mission slot. A passenger steps off only where his job has
// expired, or where it points at this base and any step it waits for is done. Eli's slot holds
// kind 2, so his entry is released. He stays aboard all the same, because he is fighting the
// player (State 12 against target 0).
TEST_F(Population, PassengersLeaveWhenTheirJobIsOverAndArrivalsStepOffAtTheirBase) {
    MapFixture field = FieldWithBar();
    StoreMap(4, field);
    Land(4);
    uint8_t nav = NavPointOfBase(2, 4);
    struct Person {
        const char* key;
        uint8_t tag;  // mission slot
    } people[] = {
        {"Ada/One/1/1/1", 1},   // her job expired
        {"Bea/Two/1/1/1", 2},   // still on her way elsewhere
        {"Cal/Three/0/1/1", 3}, // arrives here now
        {"Dov/Four/0/1/1", 4},  // arrives here, but his first step is not done
        {"Eli/Five/0/1/1", 5},  // fights the player: cannot leave
    };
    PlayerMissions[1] = {};
    PlayerMissions[1].Kind = PassengerJobKind;
    PlayerMissions[1].Expired = true;
    PlayerMissions[2].Kind = PassengerJobKind;
    PlayerMissions[2].Name2 = "Bea/Two/1/1/1";
    // The destination, system 5 at nav point 1, is not this base, so Bea stays aboard.
    PlayerMissions[2].Params[3] = 5;
    PlayerMissions[2].Params[4] = 1;
    PlayerMissions[3].Kind = PassengerJobKind;
    PlayerMissions[3].Name2 = "Cal/Three/0/1/1";
    PlayerMissions[3].Params[3] = 2;
    PlayerMissions[3].Params[4] = nav;
    PlayerMissions[4].Kind = 109;
    PlayerMissions[4].Name2 = "Dov/Four/0/1/1";
    // Kind 109 keeps its destination in Params 5 and 6 instead of 3 and 4.
    PlayerMissions[4].Params[5] = 2;
    PlayerMissions[4].Params[6] = nav;
    PlayerMissions[5].Kind = 2;  // no longer a passenger's job
    std::map<std::string, uint8_t> index;
    for (const Person& p : people) {
        uint8_t i = AllocCharacter();
        std::string key = p.key;
        Characters[i].FirstName = key.substr(0, 3);
        // The last name is the text between the first and second '/'. For "Ada/One/1/1/1" the
        // search from offset 4 finds '/' at 7, which gives length 3, "One". The first name is
        // always taken as three letters.
        Characters[i].LastName = key.substr(4, key.find('/', 4) - 4);
        Characters[i].ShipIndex = PlayerShipPlace;
        Characters[i].MissionSlot = p.tag;
        Characters[i].Stance = WalkingStance;
        index[key.substr(0, 3)] = i;
        Passengers.push_back({true, p.tag, p.key});
    }
    Characters[index["Eli"]].State = 12;
    Characters[index["Eli"]].Target = 0;
    PopulateBase();
    auto off = [&](const char* who) { return Characters[index[who]].ShipIndex == OnTheBase; };
    EXPECT_TRUE(off("Ada"));
    EXPECT_FALSE(off("Bea"));
    EXPECT_TRUE(off("Cal"));
    EXPECT_FALSE(off("Dov"));
    EXPECT_FALSE(off("Eli"));
    EXPECT_FALSE(Passengers[0].Active);
    EXPECT_TRUE(Passengers[1].Active);
    EXPECT_FALSE(Passengers[4].Active) << "released, though he stays aboard";
    // Those who step off lose their mission slot and walk, within six cells of the pad.
    for (const char* who : {"Ada", "Cal"}) {
        const CharacterRecord& c = Characters[index[who]];
        EXPECT_EQ(0, c.MissionSlot) << who;
        EXPECT_EQ(WalkingStance, c.Stance) << who;
        EXPECT_LE(std::abs(c.X - Pad().X), 6) << who;
        EXPECT_LE(std::abs(c.Y - Pad().Y), 6) << who;
    }
    // Once his first step is done the passenger of kind 109 steps off too.
    PlayerMissions[4].StepDone[1] = true;
    // A second population on the same landing, now with Dov's first step done.
    PopulateBase();
    EXPECT_TRUE(off("Dov"));
}

// The target of kind 114 has his destination in Params 3 and 4. Params[5] asks for two bodyguards,
// and Params[12] gives his colour 4. His cell and his guards' cells must be equal at two landings
// with crowd seeds 8 and 9. So the placement follows from the mission, not from the crowd draw.
TEST_F(Population, ADangerousTargetCarriesHisArmsAndHisBodyguardsStandAroundHimAlikeAtEveryLanding) {
    MapFixture field = FieldWithBar();
    StoreMap(4, field);
    uint8_t nav = NavPointOfBase(2, 4);
    PlayerMissionRecord& m = PlayerMissions[6];
    m.Kind = 114;
    m.Params[3] = 2;
    m.Params[4] = nav;
    m.Params[5] = 2;
    m.Params[12] = 4;
    m.Name2 = "Rex/Vane/0/1/1";
    // The target's record has five fields: left hand, right hand, clips, precision and strength
    // (51, 52, 2, 70, 80). Each bodyguard then has eight: colour, left, right, clips, armour,
    // precision, speed and strength. Records are separated by '/'.
    m.Text = "51-52-2-70-80/9-53-102-3-2-60-40-65/9-0-55-9-1-61-41-66/";
    m.Id = 1234;
    struct Landing {
        uint8_t x, y;
        std::vector<std::pair<int, int>> guards;
    };
    std::vector<Landing> landings;
    for (uint32_t seed : {8u, 9u}) {
        SeedRandom(100);  // the same map, parked ships and all
        Land(4);
        SeedRandom(seed);
        PopulateBase();
        std::vector<uint8_t> rex = Named("Rex");
        ASSERT_EQ(1u, rex.size());
        const CharacterRecord& t = Characters[rex[0]];
        EXPECT_EQ(4, t.Colour);
        EXPECT_EQ(50, t.Speed);
        EXPECT_EQ(70, t.Precision);
        EXPECT_EQ(80, t.Strength);
        // Each weapon carries the count of its clips. Clip items are the weapon item plus 100: 52
        // gives 152 and 53 gives 153.
        EXPECT_EQ((EquipRecord{51, 6}), t.Equipment[7]);
        EXPECT_EQ((EquipRecord{52, 10}), t.Equipment[8]);
        EXPECT_EQ((EquipRecord{152, 10}), t.Equipment[3]) << "the right hand's clips win";
        EXPECT_EQ((EquipRecord{152, 10}), t.Equipment[4]);
        Landing landing{t.X, t.Y, {}};
        std::vector<uint8_t> guards = Named("Bodyguard");
        ASSERT_EQ(2u, guards.size());
        for (uint8_t g : guards) {
            const CharacterRecord& b = Characters[g];
            EXPECT_EQ(rex[0], b.GuardedCharacter);
            EXPECT_EQ(9, b.Colour);
            EXPECT_EQ(WalkingStance, b.Stance);
            // Each guard stands within five cells of the target in both directions.
            EXPECT_LE(std::abs(b.X - t.X), 5);
            EXPECT_LE(std::abs(b.Y - t.Y), 5);
            landing.guards.push_back({b.X, b.Y});
        }
        const CharacterRecord& first = Characters[guards[0]];
        // The first guard's three clips fill slots 3, 4 and 5. Armour 2 gives the titanium vest,
        // and the right hand's third field yields the stun rod.
        EXPECT_EQ((EquipRecord{53, 12}), first.Equipment[7]);
        EXPECT_EQ(StunRod, first.Equipment[8].Item);
        EXPECT_EQ((EquipRecord{153, 12}), first.Equipment[5]);
        EXPECT_EQ((EquipRecord{TitaniumVest, 100}), first.Equipment[2]);
        EXPECT_EQ(60, first.Precision);
        EXPECT_EQ(40, first.Speed);
        EXPECT_EQ(65, first.Strength);
        // Nine clips would reach past the belt into the hands: four at most.
        const CharacterRecord& second = Characters[guards[1]];
        EXPECT_EQ((EquipRecord{55, 4}), second.Equipment[8]);
        for (int slot = 3; slot <= 6; slot++) EXPECT_EQ((EquipRecord{155, 4}), second.Equipment[slot]);
        EXPECT_EQ(0, second.Equipment[7].Item);
        // Armour 1 gives the aramid vest.
        EXPECT_EQ((EquipRecord{AramidVest, 100}), second.Equipment[2]);
        landings.push_back(landing);
        ExpectEveryoneOnHisCell();
    }
    EXPECT_EQ(landings[0].x, landings[1].x);
    EXPECT_EQ(landings[0].y, landings[1].y);
    EXPECT_EQ(landings[0].guards, landings[1].guards);
}

// ReadTargetArms returns exactly the number of bodyguard records asked for. Missing records and
// fields are zeros, and text past the count is ignored. A field that is not a plain number, such
// as "3a" or "+4", reads as 0. Hand items outside the catalogue (77, 160) become 0. Clips are
// capped at 4, so 40 gives 4, and larger fields at 255, so 300 and 99999 give 255.
TEST(TargetArms, TheMissionTextIsReadLeniently) {
    struct Case {
        const char* name;
        const char* text;
        int guards;
        ArmedPersonRecord target;
        std::vector<ArmedPersonRecord> bodyguards;
    } cases[] = {
        {"in full", "51-99-2-70-80/9-53-0-1-2-60-40-65/", 1, {0, 51, 99, 2, 0, 70, 0, 80}, {{9, 53, 0, 1, 2, 60, 40, 65}}},
        {"empty", "", 1, {}, {{}}},
        {"fields missing", "52-/7", 2, {0, 52, 0, 0, 0, 0, 0, 0}, {{7, 0, 0, 0, 0, 0, 0, 0}, {}}},
        {"not numbers", "x-52-3a-+4-80/", 0, {0, 0, 52, 0, 0, 0, 0, 80}, {}},
        {"items outside the catalogue", "77-160-1-1-1/", 0, {0, 0, 0, 1, 0, 1, 0, 1}, {}},
        {"too large", "51-51-40-300-99999/", 0, {0, 51, 51, 4, 0, 255, 0, 255}, {}},
        {"no bodyguards asked", "51-51-1-1-1/9-53-0-1-2-60-40-65/", 0, {0, 51, 51, 1, 0, 1, 0, 1}, {}},
    };
    for (const Case& c : cases) {
        TargetArmsRecord arms = ReadTargetArms(c.text, c.guards);
        // The comparison covers all eight fields, in the order the bodyguard text lists them.
        auto same = [](const ArmedPersonRecord& a, const ArmedPersonRecord& b) {
            return a.Colour == b.Colour && a.LeftHand == b.LeftHand && a.RightHand == b.RightHand && a.Clips == b.Clips &&
                   a.Armour == b.Armour && a.Precision == b.Precision && a.Speed == b.Speed && a.Strength == b.Strength;
        };
        EXPECT_TRUE(same(c.target, arms.Target)) << c.name;
        ASSERT_EQ(c.bodyguards.size(), arms.Bodyguards.size()) << c.name;
        for (size_t g = 0; g < c.bodyguards.size(); g++) EXPECT_TRUE(same(c.bodyguards[g], arms.Bodyguards[g])) << c.name;
    }
    // A count past the list of people asks no more than the list holds.
    EXPECT_EQ(250u, ReadTargetArms("", 65535).Bodyguards.size());
}

// Quest people count as at home here when their HomeName equals this base's name in capitals. Each
// order sets hostility, state and target. TALK or ATTACK against PLAYER target character 0. An
// unknown target such as NOBODY gives NoCharacter and state 0. PROTECT names the guarded person by
// full name in capitals.
TEST_F(Population, QuestPeopleLiveAtHomeWithTheirOrders) {
    MapFixture field = FieldWithBar();
    StoreMap(4, field);
    Land(4);
    std::string home = UpperCaseText(BaseNameInSystem(2, 4));
    ASSERT_FALSE(home.empty());
    // The record is cleared first, so only the fields set here count. All share colour 11, faction
    // 6, stance 8, health 90, speed 66 and item 52 with 7 in slot 8.
    auto quester = [&](int q, const char* first, uint8_t x, uint8_t y, const char* order, const char* target) {
        QuestCharacterRecord& r = QuestCharacters[q];
        r = {};
        r.Active = true;
        r.HomeName = home;
        r.FirstName = first;
        r.LastName = "Quill";
        r.Colour = 11;
        r.Faction = 6;
        r.Stance = 8;
        r.MapX = x;
        r.MapY = y;
        r.Order = order;
        r.OrderTarget = target;
        r.Equipment[8] = {52, 7};
        r.TotalHealth = 90;
        r.Speed = 66;
    };
    quester(1, "Ana", 12, 12, "TALK", "PLAYER");  // on a bar stool
    quester(2, "Bo", 30, 30, "ATTACK", "PLAYER");
    quester(3, "Cy", 31, 30, "ATTACK", "NOBODY");
    quester(4, "Di", 0, 0, "PROTECT", "BO QUILL");    // anywhere
    quester(5, "Ed", PlayerX, PlayerY, "NONE", "");   // where the player stands
    quester(6, "Fay", 200, 90, "", "");                // off the map
    quester(7, "Gil", 40, 40, "", "");
    QuestCharacters[7].Template = 3;                   // placed by its template, not here
    quester(8, "Hal", 41, 41, "", "");
    QuestCharacters[8].HomeName = "ELSEWHERE";
    quester(9, "Ivo", 42, 42, "", "");
    QuestCharacters[9].TotalHealth = 0;                // died here on an earlier stay
    // The squatter stands on Bo's home cell 30,30 and is registered on the grid before the
    // population, so Bo must displace him.
    uint8_t squatter = AllocCharacter();
    Characters[squatter].FirstName = "Squatter";
    Characters[squatter].X = 30;
    Characters[squatter].Y = 30;
    Characters[squatter].ShipIndex = OnTheBase;
    PlaceCharactersOnGrid();
    QuestRunning = true;
    PopulateBase();
    EXPECT_FALSE(Characters[squatter].Present) << "the home's occupant leaves";
    const CharacterRecord& ana = Characters[Named("Ana")[0]];
    // Ana's record takes its stance, affiliation (faction 6), health (TotalHealth 90), speed and
    // kit from her quest record. She also takes her stool at 12,12.
    EXPECT_EQ(19, ana.State);
    EXPECT_EQ(0, ana.Target);
    EXPECT_FALSE(ana.Hostile);
    EXPECT_EQ(8, ana.Stance);
    EXPECT_EQ(6, ana.Affiliation);
    EXPECT_EQ(90, ana.Health);
    EXPECT_EQ(66, ana.Speed);
    EXPECT_EQ((EquipRecord{52, 7}), ana.Equipment[8]);
    EXPECT_EQ(1, ana.NameTag1);
    bool stoolTaken = false;
    for (int k = 1; k <= ChairCount; k++) stoolTaken |= Chairs[k].X == 12 && Chairs[k].Y == 12 && Chairs[k].Taken;
    EXPECT_TRUE(stoolTaken);
    const CharacterRecord& bo = Characters[Named("Bo")[0]];
    EXPECT_TRUE(bo.Hostile);
    EXPECT_EQ(11, bo.State);
    EXPECT_EQ(0, bo.Target);
    EXPECT_EQ(30, bo.X);
    const CharacterRecord& cy = Characters[Named("Cy")[0]];
    EXPECT_FALSE(cy.Hostile);
    EXPECT_EQ(0, cy.State);
    EXPECT_EQ(NoCharacter, cy.Target);
    // Di guards Bo's index. Her home of 0,0 lies off the map, so she is given a cell on it.
    const CharacterRecord& di = Characters[Named("Di")[0]];
    EXPECT_EQ(Named("Bo")[0], di.GuardedCharacter);
    EXPECT_TRUE(IsOnWalkingMap(di.X, di.Y));
    // The player keeps his cell; the quest person takes a free one.
    EXPECT_TRUE(Characters[0].Present);
    EXPECT_EQ(0, WalkingMap[PlayerX][PlayerY].Occupant);
    const CharacterRecord& ed = Characters[Named("Ed")[0]];
    EXPECT_FALSE(ed.X == PlayerX && ed.Y == PlayerY);
    const CharacterRecord& fay = Characters[Named("Fay")[0]];
    EXPECT_TRUE(IsOnWalkingMap(fay.X, fay.Y));
    EXPECT_TRUE(Named("Gil").empty());
    EXPECT_TRUE(Named("Hal").empty());
    EXPECT_TRUE(Named("Ivo").empty()) << "the dead stay dead";
    ExpectEveryoneOnHisCell();
}

TEST_F(Population, ACrowdedMapFillsAsFarAsItCanWithoutHanging) {
    // Floor nowhere but three cells (the strips' markings included): three
    // patrons find them, the rest stay out.
    MapFixture open;  // no chairs to sit on either
    open.Fill(1, 1, 88, 84, 250, 'i', 'A');
    StoreMap(4, open);
    // Every floor cell of glyph 250 not listed turns to ':'. This runs after Land, so the strips
    // are already laid out when floor is taken away.
    auto floorOnly = [](std::set<std::pair<int, int>> cells) {
        for (int x = 1; x <= WalkingMapWidth; x++)
            for (int y = 1; y <= WalkingMapHeight; y++)
                if (WalkingMap[x][y].Glyph == 250 && !cells.count({x, y})) WalkingMap[x][y].Glyph = ':';
    };
    Land(4);
    floorOnly({{3, 80}, {50, 80}, {86, 80}});
    PopulateBase();
    int walkers = 0;
    for (uint8_t i = 1; i < CharacterCount; i++) walkers += Characters[i].Stance == WalkingStance;
    EXPECT_EQ(3, walkers) << "each free cell taken once, nobody on a taken one";
    // The count is the base's staff plus the three patrons, so the staff are placed even with
    // almost no floor.
    EXPECT_EQ(StaffPostsOfBase(4).size() + 3, static_cast<size_t>(CharacterCount - 1));
    ExpectEveryoneOnHisCell();
    // Not one free cell: nobody of the crowd, and rescued people stay aboard.
    Land(4);
    floorOnly({});
    uint8_t aboard = AllocCharacter();
    Characters[aboard].FirstName = "Mira";
    Characters[aboard].LastName = "Solis";
    Characters[aboard].ShipIndex = PlayerShipPlace;
    Passengers.push_back({true, 203, "Mira/Solis/1/1/1"});
    PopulateBase();
    // The plus one is Mira's record, allocated before the population, so no crowd came. With no
    // free cell she stays aboard and her entry stays active.
    EXPECT_EQ(StaffPostsOfBase(4).size() + 1, static_cast<size_t>(CharacterCount - 1));
    EXPECT_EQ(PlayerShipPlace, Characters[aboard].ShipIndex);
    EXPECT_TRUE(Passengers.back().Active);
}

// The staff on the game's own maps.
struct BaseStaff : Landing {
    TestFolder Folder;  // the game's data folders, maps included
};

// For bases 1 to 46, each post's occupant must be a character of the list. He carries the role as
// first name, no last name, the post's stance and the post's colour when that is nonzero. Any
// colour must be 3 to 7 or 9 and up. Guards, Security Guards and Prison Administrators will talk,
// and no other staff do.
TEST_F(BaseStaff, EveryBaseHasItsStaffAtTheirPosts) {
    for (uint8_t base = 1; base <= 46; base++) {
        Reset();
        Land(base);
        PopulateBase();
        std::vector<StaffPostRecord> posts = StaffPostsOfBase(base);
        ASSERT_FALSE(posts.empty()) << "base " << int(base);
        for (const StaffPostRecord& post : posts) {
            uint8_t i = WalkingMap[post.X][post.Y].Occupant;
            // An occupant index past the list fails here before any record is read.
            ASSERT_LT(i, CharacterCount) << "base " << int(base) << " " << post.Role;
            const CharacterRecord& c = Characters[i];
            EXPECT_EQ(post.Role, c.FirstName) << "base " << int(base);
            EXPECT_TRUE(c.LastName.empty());
            EXPECT_EQ(post.Stance, c.Stance) << "base " << int(base) << " " << post.Role;
            if (post.Colour != 0) { EXPECT_EQ(post.Colour, c.Colour) << "base " << int(base) << " " << post.Role; }
            EXPECT_TRUE((c.Colour >= 3 && c.Colour <= 7) || c.Colour >= 9) << int(c.Colour);
            bool lawman = post.Role == std::string("Guard") || post.Role == std::string("Security Guard") ||
                          post.Role == std::string("Prison Administrator");
            EXPECT_EQ(lawman, c.WillTalk) << "base " << int(base) << " " << post.Role;
            // For others this compares GuardedCharacter with itself, so only lawmen are bound to
            // PoliceGroup.
            EXPECT_EQ(lawman ? PoliceGroup : c.GuardedCharacter, c.GuardedCharacter);
        }
        // The staff count equals the post count, so no extra role-named person without a surname
        // was placed.
        EXPECT_EQ(posts.size(), StaffOf(base).size()) << "base " << int(base);
        ExpectEveryoneOnHisCell();
    }
}

// Three bases are checked in full. Their staff come in index order and must match the listed role,
// cell, colour (0 means not checked) and stance, with 5 for guards and 4 for the rest. Each armed
// guard has a helmet, a titanium vest, item 51 with 6 in one hand and a stun rod in the other, and
// clips 151 in slots 3 and 4. The prison administrator has no helmet, an aramid vest and 52 in
// exactly one hand.
TEST_F(BaseStaff, ThePrisonAcornAndTheSeatOfGovernmentInFull) {
    struct Member {
        const char* role;
        uint8_t x, y, colour, stance;
    };
    struct Case {
        uint8_t base;
        std::vector<Member> staff;
    } cases[] = {
        {20, {{"Prison Administrator", 33, 39, 9, 4}, {"Guard", 39, 41, 9, 5}, {"Guard", 39, 43, 9, 5}}},
        {38, {{"Clerk", 40, 37, 15, 4}, {"Security Guard", 44, 35, 9, 5}, {"Security Guard", 43, 51, 9, 5}}},
        {46,
         {{"Bartender", 31, 76, 3, 4},   {"Guild Master", 30, 6, 15, 4}, {"Hotel Concierge", 7, 29, 0, 4},
          {"Receptionist", 22, 9, 13, 4}, {"Ship Dealer", 80, 28, 14, 4}, {"Shopkeeper", 59, 79, 0, 4},
          {"Guard", 26, 51, 9, 5},       {"Guard", 26, 55, 9, 5},        {"Guard", 60, 53, 9, 5}}},
    };
    for (auto& c : cases) {
        // Base 46 also has fourteen Government Clerks: seven per row on rows 46 and 60, at columns
        // 35, 39, ... 59.
        if (c.base == 46)
            for (uint8_t row : {46, 60})
                for (uint8_t x = 35; x <= 59; x += 4) c.staff.push_back({"Government Clerk", x, row, 0, 4});
        Reset();
        Land(c.base);
        PopulateBase();
        std::vector<uint8_t> staff = StaffOf(c.base);
        ASSERT_EQ(c.staff.size(), staff.size()) << "base " << int(c.base);
        for (size_t k = 0; k < staff.size(); k++) {
            const CharacterRecord& s = Characters[staff[k]];
            const Member& m = c.staff[k];
            EXPECT_EQ(m.role, s.FirstName) << "base " << int(c.base) << " #" << k;
            EXPECT_EQ(m.x, s.X) << m.role;
            EXPECT_EQ(m.y, s.Y) << m.role;
            if (m.colour) { EXPECT_EQ(m.colour, s.Colour) << m.role; }
            EXPECT_EQ(m.stance, s.Stance) << m.role;
            std::string role = m.role;
            if (role == "Guard" || role == "Security Guard") {
                EXPECT_EQ((EquipRecord{PlasteelHelmet, 100}), s.Equipment[1]);
                EXPECT_EQ((EquipRecord{TitaniumVest, 100}), s.Equipment[2]);
                EXPECT_TRUE((s.Equipment[7] == EquipRecord{51, 6} && s.Equipment[8].Item == StunRod) ||
                            (s.Equipment[8] == EquipRecord{51, 6} && s.Equipment[7].Item == StunRod));
                for (int slot = 3; slot <= 4; slot++) EXPECT_EQ((EquipRecord{151, 6}), s.Equipment[slot]);
            } else if (role == "Prison Administrator") {
                EXPECT_EQ(0, s.Equipment[1].Item);
                EXPECT_EQ((EquipRecord{AramidVest, 100}), s.Equipment[2]);
                EXPECT_TRUE((s.Equipment[7] == EquipRecord{52, 10}) != (s.Equipment[8] == EquipRecord{52, 10}));
                for (int slot = 3; slot <= 4; slot++) EXPECT_EQ((EquipRecord{152, 10}), s.Equipment[slot]);
            } else {
                for (int slot : {1, 2, 7, 8}) EXPECT_EQ(0, s.Equipment[slot].Item) << m.role;
            }
        }
        // At bases 20 and 38 there is no crowd, so everyone but the player is staff.
        if (c.base != 46) { EXPECT_EQ(staff.size(), static_cast<size_t>(CharacterCount - 1)) << "no crowd at " << int(c.base); }
    }
}

// The game's own map and profile for base 4 are used, with seed 2. The profile is loaded again
// after populating only to read its bounds. Patrons are everyone but the player and the staff, and
// must fall from min+1 to max.
TEST_F(BaseStaff, ANewGameOnBasinFillsTheBase) {
    SeedRandom(2);
    Land(4);
    PopulateBase();
    EXPECT_EQ(1u, Named("Bartender").size());
    LoadBaseProfile(4);
    int patrons = CharacterCount - 1 - static_cast<int>(StaffPostsOfBase(4).size());
    EXPECT_GE(patrons, BasePopulationMin + 1);
    EXPECT_LE(patrons, BasePopulationMax);
    ExpectEveryoneOnHisCell();
}

}  // namespace
