// A long run of seeded rounds of each game through its routines lands within
// four standard errors of the game's exact return. The checked build runs a
// tenth of the rounds.
#include <gtest/gtest.h>

#include <cmath>

#include "casino/blackjack.h"
#include "casino/roulette.h"
#include "casino/slotmachine.h"
#include "casino/videopoker.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "world/credits.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address-sanitized build runs a tenth of the rounds. The standard error grows by about the
// square root of 10, about 3.16, so the allowed band widens by the same factor.
constexpr int Rounds = 100000;
#else
constexpr int Rounds = 1000000;
#endif

// Mean and standard error of a run of samples.
struct RunningMean {
    double Sum = 0, SumSquares = 0;
    long Count = 0;
    void Add(double x) {
        Sum += x;
        SumSquares += x * x;
        Count++;
    }
    double Mean() const { return Sum / Count; }
    double StandardError() const {
        double m = Mean();
        // The variance is the mean of the squares minus the squared mean, and dividing it by Count
        // gives the squared error. Samples 0 and 2 give mean 1, variance 2-1 = 1 and error
        // sqrt(1/2), about 0.707.
        return std::sqrt((SumSquares / Count - m * m) / Count);
    }
};

void ExpectWithinFourErrors(const RunningMean& run, double exact, const char* what) {
    // The tolerance follows the run's own spread, so games with large payouts get a wider band.
    EXPECT_NEAR(run.Mean(), exact, 4 * run.StandardError()) << what;
}

void NoPause(int16_t) {}

}  // namespace

TEST(CasinoHouseEdge, BlackjackHittingBelow17) {
    SeedRandom(20261215);
    BlackjackRoundRecord r;
    r.Bet.Amount = 1;
    RunningMean net;
    for (int i = 0; i < Rounds; i++) {
        // Credits are reset each round, so the one-credit bet can always be paid.
        PlayerCredits = 100;
        BlackjackDeal(r);
        while (r.Hands[2].Total < 17 && BlackjackCanHit(r)) BlackjackHit(r);
        if (r.Hands[2].Total <= 21) BlackjackStand(r);
        BlackjackAfterAction(r);
        while (r.InRound) BlackjackDealerStep(r);
        net.Add(r.LastResult);
    }
    ExpectWithinFourErrors(net, -0.05675, "blackjack");
}

TEST(CasinoHouseEdge, RouletteWithAChipOnEachKind) {
    SeedRandom(4711);
    static RouletteRoundRecord r;
    r = RouletteRoundRecord{};
    r.Chip.Amount = 1;
    PlayerCredits = 100;
    // Each row is one chip's kind and number. Row 0 is unused, so k runs 1..16.
    const uint8_t anchors[17][2] = {{0, 0},  {1, 17}, {2, 0},  {3, 13}, {4, 20}, {5, 7},  {6, 100}, {7, 0}, {8, 2},
                                    {9, 3},  {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0},  {16, 25}};
    for (int k = 1; k <= 16; k++) RoulettePlaceOrTake(r, anchors[k][0], anchors[k][1]);
    RunningMean each[17], all;
    for (int i = 0; i < Rounds; i++) {
        if (r.ShowResult) {
            RouletteTakeResult(r);
            PlayerCredits = 100;
            RouletteReBet(r);
        }
        RouletteStartSpin(r);
        while (!RouletteSpinStep(r)) {}
        // RoundReturn covers all 16 one-credit chips, so dividing by 16 gives the return per chip.
        all.Add(r.RoundReturn / 16);
        uint8_t n = RouletteBallNumber(r);
        for (int k = 1; k <= 16; k++) {
            uint8_t kind = anchors[k][0];
            // Each chip's return is worked out again from the ball's number: a covered bet returns
            // its payout plus the stake.
            each[k].Add(RouletteBetCovers(kind, anchors[k][1], n) ? RoulettePayout(kind) + 1 : 0);
        }
    }
    // Kind 7 returns 35/38 and every other kind 36/38. The whole table returns (15*36+35)/38/16,
    // about 0.9457 per chip.
    for (int k = 1; k <= 16; k++) ExpectWithinFourErrors(each[k], anchors[k][0] == 7 ? 35.0 / 38 : 36.0 / 38, "kind");
    ExpectWithinFourErrors(all, (15 * 36.0 + 35) / 38 / 16, "all chips");
}

TEST(CasinoHouseEdge, VideoPokerDrawingFiveNewCards) {
    CasinoPause = NoPause;
    for (uint8_t coins : {1, 5}) {
        SeedRandom(coins * 977u);
        VideoPokerRoundRecord r;
        r.Coins = coins;
        RunningMean paid;
        for (int i = 0; i < Rounds; i++) {
            PlayerCredits = 100;
            PokerDeal(r);
            PokerDraw(r);
            // Winnings is read per coin and then zeroed, so each sample holds one round's pay.
            paid.Add(static_cast<double>(r.Winnings) / coins);
            r.Winnings = 0;
        }
        // 2598960 is the number of five-card hands. One coin is expected to return about 0.3360
        // per coin and five coins about 0.3369.
        ExpectWithinFourErrors(paid, (coins == 1 ? 873304.0 : 875504.0) / 2598960, "video poker");
    }
    CasinoPause = DelayMs;
}

TEST(CasinoHouseEdge, SlotsAtOneAndThreeCredits) {
    for (uint8_t bet : {1, 3}) {
        SeedRandom(bet * 31337u);
        SlotMachineRecord m;
        ResetSlotMachine(m);
        m.Bet = bet;
        RunningMean paid;
        for (int i = 0; i < Rounds; i++) {
            PlayerCredits = 100;
            SlotSpin(m);
            while (!SlotReelStep(m)) {}
            paid.Add(static_cast<double>(m.Winnings) / bet);
            m.Winnings = 0;
        }
        // 786432 is three times 262144, which is 64 cubed. The expected returns are about 0.8658
        // per credit at one credit and 0.8747 at three.
        ExpectWithinFourErrors(paid, bet == 1 ? 226957.0 / 262144 : 687871.0 / 786432, "slots");
    }
}
