// The guild boards as game time passes, the first offers of a new game and the
// missions of an old save made anew, each under its progress bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missionfixture.h"
#include "missions/missionboards.h"
#include "missions/offerdraws.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"

namespace {

using GuildBoards = MissionTest;

constexpr const char* FarDeadline = "2672.001.00";

template <typename Board>
int Offers(const Board& board) {
    int n = 0;
    for (const auto& offer : board) n += offer.Kind != 0;
    return n;
}

// The first places of the board hold offers (the Mercenaries' of kind 52, the
// Merchants' of kind 3) with Ids 1, 2, ...
template <typename Board>
void Fill(Board& board, int count, const char* deadline = FarDeadline) {
    for (int p = 1; p <= count; p++) {
        board[p].Kind = std::is_same_v<Board, decltype(MercenaryOffers)> ? 52 : 3;
        board[p].Deadline = deadline;
        board[p].Id = static_cast<uint16_t>(p);
    }
}

// The bar's white cells on row 35 and whether the rest of the track is grey,
// at every pause of the generators.
struct BarShot {
    int White = 0;
    bool Track = true;
    std::string Title;
};
std::vector<BarShot> Shots;

void RecordBar(int16_t ms) {
    EXPECT_EQ(FrameMs, ms);
    BarShot shot;
    for (int x = 20; x < 60; x++) {
        const ScreenBufferRecord& cell = ScreenBuffer[x][35];
        if (cell.Glyph == 219 && cell.Colour == 15)
            shot.White++;
        else
            shot.Track = shot.Track && cell.Glyph == 177 && cell.Colour == 7;
    }
    shot.Title = ScreenRowText(33, 30, 50);
    Shots.push_back(shot);
}

}  // namespace

TEST_F(GuildBoards, ABoardAimsAtASizeThatGrowsWithItsGuildsReputation) {
    const std::pair<uint8_t, int> sizes[] = {{0, 4},    {5, 4},    {6, 5},    {15, 5},   {16, 6},   {30, 6},
                                             {31, 8},   {50, 8},   {51, 10},  {75, 10},  {76, 12},  {105, 12},
                                             {106, 14}, {140, 14}, {141, 16}, {144, 16}, {200, 16}};
    for (auto [reputation, size] : sizes) EXPECT_EQ(size, GuildBoardSize(reputation)) << int(reputation);
}

TEST_F(GuildBoards, ARefreshStepDropsExpiredOffersAndRefillsByHalves) {
    // Three of the Mercenaries' four have run out; the Merchants' board is above its size.
    Fill(MercenaryOffers, 4);
    for (int p : {1, 3, 4}) MercenaryOffers[p].Deadline = "2671.011.10";
    Fill(MerchantOffers, 6);
    MerchantOffers[6].Deadline = "2671.011.09";
    // Three missing: made, not made, made (every draw of the two offers scripted).
    const std::vector<int32_t> scouting = {1, 4, 0, 0, 2, 4, 0, 2, 7};
    std::vector<int32_t> draws = {0};
    draws.insert(draws.end(), scouting.begin(), scouting.end());
    draws.insert(draws.end(), {1, 0});
    draws.insert(draws.end(), scouting.begin(), scouting.end());
    MissionDrawScript script(draws);
    ExpireAndRefillGuildBoards();
    EXPECT_TRUE(script.Used());
    EXPECT_EQ(3, Offers(MercenaryOffers));
    EXPECT_EQ(2, MercenaryOffers[2].Id) << "the offer still open stays in its place";
    EXPECT_EQ(52, MercenaryOffers[1].Kind);
    EXPECT_EQ(52, MercenaryOffers[3].Kind);
    EXPECT_EQ(0, MercenaryOffers[4].Kind);
    EXPECT_EQ(5, Offers(MerchantOffers)) << "above its size a board only loses its expired offers";
    EXPECT_EQ(0, MerchantOffers[6].Kind);
}

TEST_F(GuildBoards, AnOfferPastItsDeadlineStaysUntilTheNextStep) {
    Fill(MercenaryOffers, 4, "2671.011.10");
    Fill(MerchantOffers, 4, "2671.011.10");
    EXPECT_EQ(4, Offers(MercenaryOffers));
    BoardRefreshPending = 0;
    RefreshGuildBoards();
    EXPECT_EQ(4, Offers(MercenaryOffers));
    BoardRefreshPending = 1;
    RecordedDraws draws;
    RefreshGuildBoards();
    EXPECT_EQ(0, BoardRefreshPending);
    EXPECT_LE(Offers(MercenaryOffers), 4);
    for (const MissionRecord& offer : MercenaryOffers)
        if (offer.Kind != 0) {
            EXPECT_NE("2671.011.10", offer.Deadline);
        }
}

// Two hundred and forty owed steps (five days of half hours) run at once, each
// with its own 1-in-6 draw for a withdrawal.
TEST_F(GuildBoards, EveryOwedStepDrawsItsOwnWithdrawal) {
    MercenaryReputation = MerchantReputation = 144;
    Fill(MercenaryOffers, 16);
    Fill(MerchantOffers, 16);
    BoardRefreshPending = 240;
    {
        MissionDrawScript script(std::vector<int32_t>(240, 5));
        RefreshGuildBoards();
        EXPECT_EQ(std::vector<int32_t>(240, 6), script.Asked());
    }
    EXPECT_EQ(0, BoardRefreshPending);
    EXPECT_EQ(16, Offers(MercenaryOffers));

    // A drawn withdrawal empties one place of each board, drawn by the game's generator.
    uint32_t state = RandomGeneratorState();
    int mercenary = Random(16) + 1, merchant = Random(16) + 1;
    RestoreRandomGeneratorState(state);
    BoardRefreshPending = 1;
    MissionDrawScript withdrawal({0, 1, 1});  // then both boards one short: not refilled
    RefreshGuildBoards();
    EXPECT_TRUE(withdrawal.Used());
    EXPECT_EQ(0, MercenaryOffers[mercenary].Kind);
    EXPECT_EQ(0, MerchantOffers[merchant].Kind);
    EXPECT_EQ(15, Offers(MercenaryOffers));
}

TEST_F(GuildBoards, AtEveryGameMinuteTheGuildsMayWithdrawAnOffer) {
    Fill(MercenaryOffers, 16);
    Fill(MerchantOffers, 16);
    for (int32_t draw : {1, 90, 179}) {
        MissionDrawScript script({draw});
        MaybeWithdrawGuildOffers();
        EXPECT_EQ(std::vector<int32_t>{180}, script.Asked());
    }
    EXPECT_EQ(16, Offers(MercenaryOffers));
    MissionDrawScript script({0});
    MaybeWithdrawGuildOffers();
    EXPECT_EQ(15, Offers(MercenaryOffers));
    EXPECT_EQ(15, Offers(MerchantOffers));
}

TEST_F(GuildBoards, ANewGameMakesFourOffersOfEachGuildUnderItsBar) {
    PlayerMissions[2].Kind = 5;
    ActiveMissions[1] = 2;
    ActiveMissionCounters[2] = 7;
    Fill(MercenaryOffers, 10);
    MercenaryReputation = 144;  // the first boards hold four whatever the standing
    ClearScreen();
    Shots.clear();
    MissionOfferPause = RecordBar;
    PrepareMissionsForNewGame();
    ASSERT_GE(Shots.size(), 8u);
    for (int s = 1; s <= 8; s++) {
        EXPECT_EQ(5 * s, Shots[s - 1].White) << "after offer " << s;
        EXPECT_TRUE(Shots[s - 1].Track) << "after offer " << s;
    }
    EXPECT_EQ("Preparing missions...", Shots[0].Title);
    EXPECT_EQ(4, Offers(MercenaryOffers));
    EXPECT_EQ(4, Offers(MerchantOffers));
    EXPECT_EQ(0, PlayerMissions[2].Kind);
    EXPECT_EQ(0, ActiveMissions[1]);
    EXPECT_EQ(0, ActiveMissionCounters[2]);
    // Then the fixers of Loye, one pause before each of their offers.
    int fixers = Offers(FixerOffers);
    EXPECT_GT(fixers, 0);
    EXPECT_EQ(8u + static_cast<size_t>(fixers), Shots.size());
    EXPECT_EQ(2, FixerOffers[1].Params[1]);
}

// A save of an older universe has every mission made anew: each board filled
// to its size by the present standing, the passengers of the player's
// missions put ashore, and the bar full at the end whatever the count.
TEST_F(GuildBoards, AResetFillsEachBoardToItsSizeAndEndsWithTheBarFull) {
    MercenaryReputation = 144;
    MerchantReputation = 0;
    PlayerMissions[1].Kind = 106;
    ActiveMissions[3] = 1;
    Passengers = {{true, 1, "Ivo/Petrov/0/4/4"}, {true, 200 + 4, "Rescued/Pilot/0/1/1"}, {false, 2, "Gone/Man/0/1/1"}};
    PassengerListCount = 3;
    for (const char* name : {"Ivo", "Ivo"}) {
        CharacterRecord c;
        c.Present = true;
        c.FirstName = name;
        c.LastName = "Petrov";
        c.ShipIndex = PlayerShipPlace;
        Characters.push_back(c);
    }
    CharacterCount = static_cast<uint8_t>(Characters.size());
    Shots.clear();
    MissionOfferPause = RecordBar;
    ResetAllMissions();
    EXPECT_EQ(16, Offers(MercenaryOffers));
    EXPECT_EQ(4, Offers(MerchantOffers));
    EXPECT_EQ(0, PlayerMissions[1].Kind);
    EXPECT_EQ(0, ActiveMissions[3]);
    EXPECT_FALSE(Passengers[0].Active);
    EXPECT_TRUE(Passengers[1].Active) << "a rescued pilot is no mission's";
    EXPECT_FALSE(Characters[1].Present) << "the passenger leaves the ship";
    EXPECT_TRUE(Characters[2].Present) << "only the first of that name";
    ASSERT_GE(Shots.size(), 20u);
    for (int s = 1; s <= 20; s++) EXPECT_EQ(s * 40 / 20, Shots[s - 1].White) << "after offer " << s;

    // Every count of offers the boards can ask ends with the whole track white.
    const uint8_t bands[] = {0, 6, 16, 31, 51, 76, 106, 141};
    std::vector<bool> seen(33, false);
    for (uint8_t m : bands)
        for (uint8_t c : bands) {
            int t = GuildBoardSize(m) + GuildBoardSize(c);
            if (seen[static_cast<size_t>(t)]) continue;
            seen[static_cast<size_t>(t)] = true;
            MercenaryReputation = m;
            MerchantReputation = c;
            Shots.clear();
            ResetAllMissions();
            ASSERT_GE(Shots.size(), static_cast<size_t>(t));
            EXPECT_EQ(40, Shots[static_cast<size_t>(t) - 1].White) << t << " offers";
        }
}

// Emptying every mission table also empties the list of missions running in
// space, which would otherwise name missions that are gone.
TEST_F(GuildBoards, ClearingTheTablesEmptiesTheRunningList) {
    PlayerMissions[4].Kind = 7;
    ActiveMissions[2] = 4;
    ActiveMissionCounters[4] = 3;
    Fill(MerchantOffers, 5);
    Fill(MercenaryOffers, 5);
    FixerOffers[40].Kind = 110;
    ClearAllMissionTables();
    EXPECT_EQ(0, PlayerMissions[4].Kind);
    EXPECT_EQ(0, Offers(MerchantOffers) + Offers(MercenaryOffers) + Offers(FixerOffers));
    for (uint8_t entry : ActiveMissions) EXPECT_EQ(0, entry);
    for (uint8_t counter : ActiveMissionCounters) EXPECT_EQ(0, counter);
    EXPECT_EQ(3, MerchantOffers[3].Id) << "an emptied offer keeps its Id";
}
