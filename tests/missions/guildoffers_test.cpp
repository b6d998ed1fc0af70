// The guilds' offers kind by kind, their draws scripted: the places searched on
// the star map, the fields in their order and the payments, worked as the
// guild's clerks work them (a Merchants' transport's goods in single precision).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "missionfixture.h"
#include "missions/mercenaryoffers.h"
#include "missions/merchantoffers.h"
#include "missions/offerdraws.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"

namespace {

using GuildOffers = MissionTest;

// What a name field must hold: nothing, a ship's name, a person's name key, or a text as given.
enum class NameIs { Empty, Ship, Person, Text };

// Script holds the values the draws return, in order. Asked holds the value the code passed with
// each draw, in call order, so a draw that is added, dropped or reordered fails the case. Params
// and Amounts are indexed from 1, as in the records.
struct OfferCase {
    const char* Name;
    uint8_t Reputation;
    std::vector<int32_t> Script;
    std::vector<int32_t> Asked;
    uint8_t Kind, TextVariant;
    std::array<uint16_t, 14> Params;  // 1..13; [0] unused
    std::array<int32_t, 4> Amounts;   // 1..3; [0] unused
    NameIs Name1 = NameIs::Empty, Name2 = NameIs::Empty;
    const char* Text1 = "";
};

// A ship name must be non-empty, shorter than 31 characters and free of slashes. A person's key
// must have exactly four slashes, in the same form as "Tomas/Rusk/0/1/1".
void ExpectName(const std::string& name, NameIs is, const char* text, const std::string& what) {
    switch (is) {
    case NameIs::Empty: EXPECT_TRUE(name.empty()) << what; break;
    case NameIs::Ship: EXPECT_TRUE(!name.empty() && name.size() < 31 && name.find('/') == std::string::npos) << what; break;
    case NameIs::Person: EXPECT_EQ(4, std::count(name.begin(), name.end(), '/')) << what << ": " << name; break;
    case NameIs::Text: EXPECT_EQ(text, name) << what; break;
    }
}

// A template, so one check serves both the Mercenaries' MissionRecord and the Merchants'
// MissionRecord2. Every offer must have GiverIsClient false and an empty Text.
template <typename Offer>
void ExpectOffer(const Offer& o, const OfferCase& c) {
    EXPECT_EQ(c.Kind, o.Kind) << c.Name;
    EXPECT_EQ(c.TextVariant, o.TextVariant) << c.Name;
    for (int p = 1; p <= 13; p++) EXPECT_EQ(c.Params[p], o.Params[p]) << c.Name << ", Params[" << p << "]";
    for (int a = 1; a <= 3; a++) EXPECT_EQ(c.Amounts[a], static_cast<int32_t>(o.Amounts[a])) << c.Name << ", Amounts[" << a << "]";
    ExpectName(o.Name1, c.Name1, c.Text1, std::string(c.Name) + ", Name1");
    ExpectName(o.Name2, c.Name2, "", std::string(c.Name) + ", Name2");
    EXPECT_FALSE(o.GiverIsClient) << c.Name;
    EXPECT_TRUE(o.Text.empty()) << c.Name;
}

// The common draws: the kind, the company (5), the Id (100) and the wording.
std::vector<int32_t> Opening(int32_t kindDraw, int32_t wordingDraw) { return {kindDraw, 4, 99, wordingDraw}; }

// Takes the left side by value and appends to it, so Opening(...) + {...} builds a full script
// without changing either operand.
std::vector<int32_t> operator+(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A deadline 12 to 35 hours after 2671.011.10.
bool DeadlineInRange(const std::string& deadline) {
    // The exact hour is not scripted, so the deadline is accepted if it matches the text for any
    // whole hour from 12 to 35.
    for (int h = 12; h <= 35; h++)
        if (deadline == DeadlineTextAfter(static_cast<uint8_t>(h))) return true;
    return false;
}

}  // namespace

// Each draw's result is one below the value stored. The kind draw gives kind 51 plus the draw (0
// gives 51, 9 gives 60), the company draw 4 gives index 5, the Id draw 99 gives Id 100, and the
// wording draw gives TextVariant draw plus one (2 gives 3).
TEST_F(GuildOffers, EachCombatKindDrawsItsPlacesTargetsAndPayInOrder) {
    const OfferCase cases[] = {
        {"patrol of Grathuun in New Beijing", 0, Opening(0, 2) + std::vector<int32_t>{0, 1, 0, 0, 1, 10, 20, 30},
         {3, 87, 65400, 9, 32, 2, 2, 2, 3, 200, 200, 200}, 51, 3,
         {0, 1, 2, 2, 8, 9}, {0, 3660}},
        {"scouting a free nav point of Vortex Prime", 0, Opening(1, 0) + std::vector<int32_t>{2, 4, 0, 2, 7},
         {3, 87, 65400, 4, 32, 9, 9, 3, 400}, 52, 1, {0, 3, 1, 5}, {0, 1507}},
        {"an attack on pirates of strength 2", 20, Opening(2, 0) + std::vector<int32_t>{1, 0, 0, 1, 100},
         {6, 87, 65400, 4, 32, 9, 3, 2, 400}, 53, 1, {0, 2, 1, 1, 55}, {0, 3600}},
        {"a defence of Guamao against Kelvites", 31, Opening(3, 6) + std::vector<int32_t>{4, 0, 1, 0, 2, 2, 0},
         {8, 87, 65400, 7, 32, 32, 9, 9, 3, 3, 400}, 54, 7, {0, 1, 1, 5, 80}, {0, 4500}},
        {"an escort from Basin to a jump point", 16, Opening(4, 0) + std::vector<int32_t>{1, 6, 6, 0, 3, 99},
         {6, 87, 65400, 4, 32, 9, 9, 9, 4, 500}, 55, 1, {0, 2, 1, 7, 0, 202}, {0, 3 * 3031 + 99}, NameIs::Ship},
        {"an escort to a rendezvous in Astra", 16, Opening(5, 0) + std::vector<int32_t>{7, 0, 1, 1, 6, 1, 4, 0, 0},
         {6, 87, 65400, 4, 32, 7, 7, 7, 7, 7, 5, 4, 500}, 56, 1, {0, 8, 2, 7, 2, 0, 122, 0, 81}, {0, 3 * 2731},
         NameIs::Ship, NameIs::Ship},
        {"a rogue Grathuun seen in Porte", 31,
         Opening(6, 4) + std::vector<int32_t>{10, 0, 0, 1, 1, 1, 4, 3, 1, 1, 0},
         {8, 87, 65400, 5, 32, 2, 2, 2, 3, 2, 5, 4, 4, 2, 1500}, 57, 5, {0, 11, 12, 4, 0, 0, 42, 2, 5},
         {0, 5000 + 400 * 11, 12, 2}, NameIs::Text, NameIs::Empty, "Rogue/Grathuun/0/0/0"},
        {"a Kelvite to be brought alive to Trou", 31, Opening(7, 0) + std::vector<int32_t>{11, 1, 0, 1, 2, 0, 0, 0, 5},
         {8, 87, 65400, 4, 32, 2, 2, 2, 6, 5, 4, 2, 2500}, 58, 1, {0, 12, 11, 0, 0, 0, 101, 5, 1, 12, 2},
         {0, 12005 + 400 * 4, 12, 1}, NameIs::Person},
        {"a raid on three of Loye's jump points", 51,
         Opening(8, 0) + std::vector<int32_t>{1, 1, 0, 4, 0, 3, 2, 1, 2, 0, 0, 1, 1, 999},
         {10, 87, 65400, 4, 32, 9, 9, 5, 5, 5, 5, 3, 3, 3, 2, 3, 2, 1000}, 59, 1, {0, 2, 1, 2, 6, 8, 9, 123, 121},
         {0, 3 * 3500 + 999, 122, 0}},
        {"the largest strike, on a Grathuun capital ship", 51,
         Opening(9, 0) + std::vector<int32_t>{0, 1, 1, 2, 3, 0, 0, 0, 1, 2, 2, 2999},
         {10, 87, 65400, 4, 32, 9, 9, 9, 9, 4, 5, 3, 3, 3, 3, 3000}, 60, 1,
         {0, 1, 4, 2, 204, 0, 121, 122, 123, 0, 0, 0, 0, 4}, {0, 53999}, NameIs::Ship},
    };
    for (const OfferCase& c : cases) {
        MercenaryOffers.Fill({});
        // Slot 1 is taken and the rest are cleared, so the new offer lands in slot 2, where it is
        // read below.
        MercenaryOffers[1].Kind = 57;  // the first free place takes the offer
        MercenaryReputation = c.Reputation;
        MissionDrawScript script(c.Script);
        CreateMercenaryOffer();
        // Used() checks that every scripted value was consumed. Asked then checks what the code
        // passed with each draw.
        EXPECT_TRUE(script.Used()) << c.Name;
        EXPECT_EQ(c.Asked, script.Asked()) << c.Name;
        const MissionRecord& o = MercenaryOffers[2];
        ExpectOffer(o, c);
        EXPECT_EQ(5, o.CompanyIndex) << c.Name;
        EXPECT_EQ(100, o.Id) << c.Name;
        EXPECT_TRUE(DeadlineInRange(o.Deadline)) << c.Name << ": " << o.Deadline;
    }
}

TEST_F(GuildOffers, EachCargoKindDrawsItsGoodsPlacesAndPayInOrder) {
    const OfferCase cases[] = {
        {"goods for Basin", 0, Opening(0, 1) + std::vector<int32_t>{10, 4, 140, 7, 1, 6},
         {3, 87, 65400, 4, 40, 40, 240, 2000, 32, 9}, 1, 2, {0, 2, 7, 5}, {0, 2 * 150 * 150 + 7, 150}},
        {"a transport from Chi-Chi One to Loye Naval Base", 6, Opening(1, 0) + std::vector<int32_t>{1, 1, 0, 14, 1, 40, 123},
         {4, 87, 65400, 4, 32, 9, 40, 32, 6, 240, 500}, 2, 1, {0, 2, 2, 15, 2, 1}, {0, 500 + 123 + 9625, 50, 0}},
        {"goods for a ship in Vortex Prime", 0, Opening(2, 0) + std::vector<int32_t>{2, 4, 4, 0, 1999},
         {3, 87, 65400, 4, 32, 9, 40, 240, 2000}, 3, 1, {0, 3, 5, 5}, {0, 2 * 150 * 10 + 1999, 10}, NameIs::Ship},
        {"the same transport past pirates", 6, Opening(3, 0) + std::vector<int32_t>{1, 1, 0, 14, 1, 40, 123},
         {4, 87, 65400, 4, 32, 9, 40, 32, 6, 240, 500}, 4, 1, {0, 2, 2, 15, 2, 1}, {0, 3000 + 123 + 9625, 50, 0}},
        {"a full hold from Chi-Chi Two to a ship at Loye", 16,
         Opening(4, 0) + std::vector<int32_t>{1, 0, 11, 12, 14, 2, 239, 0, 0},
         {5, 87, 65400, 4, 32, 9, 40, 40, 32, 6, 240, 4, 500}, 5, 1, {0, 2, 1, 15, 3, 13}, {0, 500 + 100222, 249, 0},
         NameIs::Ship},
        {"a cut load past pirates to a ship at Loye", 31,
         Opening(5, 0) + std::vector<int32_t>{1, 8, 0, 1, 14, 1, 200, 2, 30, 250},
         {6, 87, 65400, 4, 32, 9, 40, 32, 32, 6, 240, 4, 50, 500}, 6, 1, {0, 2, 9, 15, 2, 1},
         {0, 3000 + 250 + 23100, 120, 0}, NameIs::Ship},
        {"a convoy of five to Basin", 51, Opening(6, 0) + std::vector<int32_t>{39, 19, 1, 6, 6, 0, 140, 2, 0, 1, 2, 3, 0},
         {7, 87, 65400, 4, 40, 40, 32, 9, 9, 9, 240, 3, 4, 4, 4, 4, 4}, 7, 1,
         {0, 2, 7, 20, 0, 1, 0, 81, 0, 82, 0, 83, 0, 202}, {0, 3 * 3031 + 112500, 150, 81}},
    };
    for (const OfferCase& c : cases) {
        MerchantOffers.Fill({});
        MerchantOffers[1].Kind = 1;
        MerchantReputation = c.Reputation;
        MissionDrawScript script(c.Script);
        CreateMerchantOffer();
        EXPECT_TRUE(script.Used()) << c.Name;
        EXPECT_EQ(c.Asked, script.Asked()) << c.Name;
        // A copy, so zeroing the ship class below leaves the board's record unchanged.
        MissionRecord2 o = MerchantOffers[2];
        // The receiving ship's class: any cargo ship that holds the units.
        uint16_t& shipClass = o.Params[c.Kind == 3 ? 6 : 9];
        if (c.Kind == 3 || c.Kind == 5 || c.Kind == 6) {
            EXPECT_NE(0, shipClass) << c.Name;
            shipClass = 0;
        }
        ExpectOffer(o, c);
        EXPECT_EQ(5, o.CompanyIndex) << c.Name;
        EXPECT_EQ(100, o.Id) << c.Name;
        EXPECT_TRUE(DeadlineInRange(o.Deadline)) << c.Name << ": " << o.Deadline;
    }
}

// The market's searches for mission cargo must never see half a Merchants'
// offer: its kind is written after every draw. The Mercenaries' kind comes
// before the Id.
TEST_F(GuildOffers, AMerchantsOfferHasItsKindOnlyOnceComplete) {
    std::vector<int> kinds;
    MissionDrawScript script(Opening(0, 1) + std::vector<int32_t>{10, 4, 140, 7, 1, 6},
                             [&] { kinds.push_back(MerchantOffers[1].Kind); });
    // The callback records slot 1's kind at each of the ten draws. It must read 0 every time and
    // become 1 only after the last draw.
    CreateMerchantOffer();
    EXPECT_EQ(std::vector<int>(10, 0), kinds);
    EXPECT_EQ(1, MerchantOffers[1].Kind);

    kinds.clear();
    MissionDrawScript combat(Opening(1, 0) + std::vector<int32_t>{2, 4, 0, 2, 7},
                             [&] { kinds.push_back(MercenaryOffers[1].Kind); });
    CreateMercenaryOffer();
    // The Mercenaries' slot reads 0 during the kind and company draws and 52 from the Id draw
    // onward.
    EXPECT_EQ((std::vector<int>{0, 0, 52, 52, 52, 52, 52, 52, 52}), kinds);
}

TEST_F(GuildOffers, TheOfferedKindsWidenWithTheGuildsReputation) {
    struct Case {
        uint8_t Reputation;
        int32_t Mercenaries, Merchants;
    };
    // The number of kinds offered, which is the value passed with the first draw, rises in steps.
    // For the Mercenaries it is 3 below 6, 4 from 6, 6 from 16, 8 from 31 and 10 from 51. For the
    // Merchants it is 3, 4, 5, 6 and 7 at the same thresholds.
    const Case cases[] = {{0, 3, 3}, {5, 3, 3}, {6, 4, 4}, {15, 4, 4}, {16, 6, 5}, {30, 6, 5},
                          {31, 8, 6}, {50, 8, 6}, {51, 10, 7}, {144, 10, 7}};
    for (const Case& c : cases) {
        MercenaryOffers.Fill({});
        MerchantOffers.Fill({});
        MercenaryReputation = MerchantReputation = c.Reputation;
        {
            CyclingDraws draws;
            CreateMercenaryOffer();
            EXPECT_EQ(c.Mercenaries, draws.Asked().front()) << int(c.Reputation);
        }
        CyclingDraws draws;
        CreateMerchantOffer();
        EXPECT_EQ(c.Merchants, draws.Asked().front()) << int(c.Reputation);
    }
}

TEST_F(GuildOffers, AFullBoardTakesNoOffer) {
    for (auto& offer : MercenaryOffers) offer.Kind = 52;
    for (auto& offer : MerchantOffers) offer.Kind = 3;
    // Every slot on both boards is taken, so neither call may ask for even one draw.
    MissionDrawScript none({});
    CreateMercenaryOffer();
    CreateMerchantOffer();
    EXPECT_TRUE(none.Asked().empty());
}

// The goods of a transport are never those of another transport, offered or
// running; a finished one frees its goods.
TEST_F(GuildOffers, ATransportsGoodsAreNoOtherTransportsGoods) {
    // Goods 1 belong to an offered transport and goods 2 to a running one, so both are excluded.
    // Goods 3 appear only as Params[5] of a delivery, where they are not goods, and in a completed
    // transport, so they are free and the new offer in slot 3 takes them.
    MerchantOffers[1].Kind = 4;
    MerchantOffers[1].Params[5] = 1;
    MerchantOffers[2].Kind = 1;  // a delivery's goods stand in Params[3]
    MerchantOffers[2].Params[5] = 3;
    PlayerMissions[1].Kind = 5;
    PlayerMissions[1].Params[5] = 2;
    PlayerMissions[2].Kind = 6;
    PlayerMissions[2].Params[5] = 3;
    PlayerMissions[2].Completed = true;
    MerchantReputation = 6;
    MissionDrawScript script(Opening(1, 0) + std::vector<int32_t>{1, 1, 0, 1, 2, 14, 1, 40, 123});
    CreateMerchantOffer();
    EXPECT_TRUE(script.Used());
    EXPECT_EQ(3, MerchantOffers[3].Params[5]);
}

// An offer that delivers to the player's base empties its stock at once; one
// that loads there keeps at least its units in stock; offers elsewhere leave
// the market alone.
TEST_F(GuildOffers, ThePlayersBaseKeepsItsStockToTheOffer) {
    struct Case {
        const char* Name;
        uint8_t Reputation;
        std::vector<int32_t> Script;
        int Commodity;
        uint16_t Stock;
    };
    // Index 4's stock follows the offer. A delivery to Basin empties it, a delivery to Pyrdion
    // leaves it flat, and loading 150 units there keeps 150, while 40 units leaves the flat stock.
    // Index 2 stays flat in every case.
    const Case cases[] = {
        {"goods for Basin", 0, Opening(0, 0) + std::vector<int32_t>{4, 140, 7, 1, 6}, 5, 0},
        {"goods for Pyrdion", 0, Opening(0, 0) + std::vector<int32_t>{4, 140, 7, 1, 4}, 5, FlatStock},
        {"150 units loaded at Basin", 16, Opening(4, 0) + std::vector<int32_t>{0, 0, 4, 1, 6, 140, 0, 0}, 5, 150},
        {"40 units loaded at Basin", 16, Opening(4, 0) + std::vector<int32_t>{0, 0, 4, 1, 6, 30, 0, 0}, 5, FlatStock},
    };
    for (const Case& c : cases) {
        StoreFlatMarket();
        MerchantOffers.Fill({});
        MerchantReputation = c.Reputation;
        MissionDrawScript script(c.Script);
        CreateMerchantOffer();
        EXPECT_TRUE(script.Used()) << c.Name;
        EXPECT_EQ(c.Stock, StoredStock(4, c.Commodity)) << c.Name;
        EXPECT_EQ(FlatStock, StoredStock(2, c.Commodity)) << c.Name;
    }
}

TEST_F(GuildOffers, CargoUnitsFitTheHoldOfTheMoment) {
    struct Case {
        uint8_t ShipType;
        std::vector<int32_t> Script;
        uint16_t Units;
    };
    // With one draw the result is the draw plus 10, so 0 gives 10, 140 gives 150 and 89 gives 99.
    // Ship type 0 asks for no draw and gives the least load, 10.
    const Case cases[] = {
        {5, {0}, 10},         {5, {140}, 150},          {5, {239, 0}, 249},
        {5, {200, 3, 49}, 101}, {1, {89}, 99},            {0, {}, 10},  // no ship: the least load
    };
    for (const Case& c : cases) {
        PlayerShipType = c.ShipType;
        MissionDrawScript script(c.Script);
        EXPECT_EQ(c.Units, DrawCargoUnits(150, 50, false)) << int(c.ShipType);
        EXPECT_TRUE(script.Used()) << int(c.ShipType);
    }
}

// Worked in single precision, as the guild's clerks work it: 60001 x 2.5 x 150
// is 22500375 exactly, but 22500376 in single precision.
TEST_F(GuildOffers, GoodsAreValuedInSinglePrecision) {
    struct Case {
        uint16_t Price;
        float Factor;
        uint16_t Units;
        int32_t Value;
    };
    // The result is truncated toward zero. 333 × 1.75 × 77 is 44871.75 and gives 44871. Above 2^24
    // a float holds only even integers, so 22500375 rounds to 22500376.
    const Case cases[] = {{110, 1.75f, 50, 9625}, {230, 1.75f, 249, 100222}, {60001, 2.5f, 150, 22500376},
                          {333, 1.75f, 77, 44871}};
    for (const Case& c : cases) EXPECT_EQ(c.Value, CargoValue(c.Price, c.Factor, c.Units)) << c.Price;
}
