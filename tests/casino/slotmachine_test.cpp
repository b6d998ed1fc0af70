// The slot machine's rules on its record: the reels' weights, the payline,
// the exact return over every draw, and the reels stopping in order.
#include <gtest/gtest.h>

#include <vector>

#include "casino/slotmachine.h"
#include "casinofixture.h"
#include "platform/random.h"
#include "world/credits.h"

// For each of the three reels, every value 1..64 must map to a stop, and the stops may never fall
// as the value rises. Counted per stop, this means each stop owns one unbroken run of values whose
// length is its weight. Half of the 64 values land on stops whose strip symbol is 0. The values 0
// and 65, just outside the range, map to stop 0.
TEST(SlotMachineRules, EachReelsSixtyFourValuesToItsStop) {
    for (int reel = 1; reel <= 3; reel++) {
        int count[ReelStops + 1] = {};
        // last starts at 1, so the ASSERT_GE also rejects any value in 1..64 that maps to stop 0.
        int blanks = 0, last = 1;
        for (int v = 1; v <= 64; v++) {
            int stop = ReelStopForValue(reel, v);
            ASSERT_GE(stop, last) << "reel " << reel << " value " << v;  // runs laid end to end
            last = stop;
            count[stop]++;
            blanks += ReelStrip[stop] == 0;
        }
        // The ordering check and this count together pin the map to the weight table: stop s
        // covers exactly ReelStopWeights[reel][s] consecutive values. So the 64 values fall on the
        // weights, which must sum to 64.
        for (int stop = 1; stop <= ReelStops; stop++) EXPECT_EQ(count[stop], ReelStopWeights[reel][stop]);
        EXPECT_EQ(blanks, 32);
        EXPECT_EQ(count[15], reel == 2 ? 3 : 1);  // the red spiral
        EXPECT_EQ(ReelStopForValue(reel, 0), 0);
        EXPECT_EQ(ReelStopForValue(reel, 65), 0);
    }
    // Worked points on reel 1: value 3 still falls on stop 1 and value 4 on stop 2, so values 1..3
    // are stop 1 and its weight is 3. Value 10 is already on stop 4, so stops 2 and 3 share values
    // 4..9 at most.
    EXPECT_EQ(ReelStopForValue(1, 3), 1);
    EXPECT_EQ(ReelStopForValue(1, 4), 2);
    EXPECT_EQ(ReelStopForValue(1, 10), 4);
}

// Each case gives the three payline symbols and the pay at bets 1, 2 and 3. Most rows scale
// straight with the bet, but two do not: 4,5,6 in reel order pays 10000 instead of 3 × 2400, and
// three 4s pay 5000. Three 0s pay 1 per credit, while the cases with a single 0 next to other
// symbols pay nothing.
TEST(SlotMachineRules, ThePayline) {
    struct Case {
        SlotSymbol A, B, C;
        uint16_t One, Two, Three;
    };
    const Case cases[] = {
        {4, 5, 6, 2400, 4800, 10000},
        {6, 5, 4, 80, 160, 240},      // the spirals out of reel order: any three
        {4, 4, 4, 1200, 2400, 5000},  // not 3600 at 3 credits
        {5, 5, 5, 200, 400, 600},     {6, 6, 6, 150, 300, 450}, {5, 4, 4, 80, 160, 240},
        {1, 2, 3, 50, 100, 150},
        {3, 2, 1, 5, 10, 15},         // the bars out of reel order: any three bars
        {3, 3, 3, 40, 80, 120},
        {2, 2, 2, 25, 50, 75},        // as the pay table says
        {1, 5, 3, 20, 40, 60},        // red, green, blue: not bars
        {4, 2, 6, 20, 40, 60},        {3, 5, 1, 0, 0, 0}, // colours out of order
        {1, 1, 1, 10, 20, 30},        {2, 1, 1, 5, 10, 15},     {1, 4, 4, 2, 4, 6},
        {2, 5, 2, 2, 4, 6},           {6, 3, 3, 2, 4, 6},       {0, 0, 0, 1, 2, 3},
        {0, 4, 4, 0, 0, 0},           {1, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotPayline(c.A, c.B, c.C, 1), c.One) << int(c.A) << int(c.B) << int(c.C);
        EXPECT_EQ(SlotPayline(c.A, c.B, c.C, 2), c.Two) << int(c.A) << int(c.B) << int(c.C);
        EXPECT_EQ(SlotPayline(c.A, c.B, c.C, 3), c.Three) << int(c.A) << int(c.B) << int(c.C);
    }
    // A bet of 4 is outside 1..3 and pays nothing, even for three 0s, which pay at every bet the
    // cases cover.
    EXPECT_EQ(SlotPayline(0, 0, 0, 4), 0);
}

// Every one of the 64 cubed equally likely draws: the machine keeps 13% and
// a bit of every credit.
TEST(SlotMachineRules, TheExactReturnOverEveryDraw) {
    // Indexed by bet 1..3; paid[0] is never touched.
    uint64_t paid[4] = {};
    // Each loop runs through the 64 equally likely values of one reel. So the 64³ = 262144 triples
    // weigh every outcome by its chance, and each total is the expected pay times 262144.
    for (int a = 1; a <= 64; a++)
        for (int b = 1; b <= 64; b++)
            for (int c = 1; c <= 64; c++) {
                SlotSymbol x = ReelStrip[ReelStopForValue(1, a)], y = ReelStrip[ReelStopForValue(2, b)],
                           z = ReelStrip[ReelStopForValue(3, c)];
                for (uint8_t bet = 1; bet <= 3; bet++) paid[bet] += SlotPayline(x, y, z, bet);
            }
    // 226957 paid over 262144 one-credit draws returns about 86.6%. Bet 2 pays exactly double. Bet
    // 3's 687871 is 7000 more than 3 × 226957, so the rows that pay more than triple add 7000 over
    // every draw, for about 87.5% of the 786432 credits staked.
    EXPECT_EQ(paid[1], 226957u);
    EXPECT_EQ(paid[2], 2 * 226957u);
    EXPECT_EQ(paid[3], 687871u);
}

// Every pay table line must be exactly 64 characters. Its three amounts are right-aligned to end
// at indexes 39, 51 and 63, and the first two are followed by a space.
TEST(SlotMachineRules, ThePayTableSaysWhatThePaylinePays) {
    EXPECT_EQ(SlotPayTableLine(7), "2 bar, 2 bar, 2 bar                   25          50          75");
    for (int i = 0; i < SlotPayTableLines; i++) {
        std::string line = SlotPayTableLine(i);
        ASSERT_EQ(line.size(), 64u) << i;
        // The amounts end in the 40th, 52nd and 64th character.
        for (size_t end : {39u, 51u, 63u}) EXPECT_TRUE(line[end] >= '0' && line[end] <= '9') << i;
        for (size_t after : {40u, 52u}) EXPECT_EQ(line[after], ' ') << i;
    }
    EXPECT_EQ(SlotPayTableLine(0).substr(0, 6), "Red \x15,");
}

// For each of 40 seeds, a spin at bet 3 takes the 3 credits at once. It then draws from the random
// stream in a fixed order: a phase per reel (Random(4) × 5, so 0, 5, 10 or 15), the passes (1 or
// 2), then each reel's target from a value 1..64. Reseeding replays those draws so the test can
// foresee the record.
TEST(SlotMachineRounds, ReelsStopLeftToRightOnTheirTargets) {
    for (uint32_t seed = 1; seed <= 40; seed++) {
        SlotMachineRecord m;
        ResetSlotMachine(m);
        PlayerCredits = 10;
        m.Bet = 3;
        SeedRandom(seed);
        SlotSpin(m);
        EXPECT_DOUBLE_EQ(PlayerCredits, 7);
        SeedRandom(seed);
        uint8_t phases[4];
        for (int reel = 1; reel <= 3; reel++) phases[reel] = static_cast<uint8_t>(Random(4) * 5);
        uint8_t passes = static_cast<uint8_t>(Random(2) + 1);
        EXPECT_EQ(m.RequiredPasses, passes);
        for (int reel = 1; reel <= 3; reel++) {
            EXPECT_EQ(m.Reels[reel].Phase, phases[reel]);
            EXPECT_EQ(m.Reels[reel].Target, ReelStopForValue(reel, Random(64) + 1));
        }
        std::vector<int> order;
        int frames = 0;
        int firstStop = 0;
        // Steps the machine frame by frame until it stops, and fails after 2000 frames if a reel
        // never stops. before[] holds which reels were spinning, so a reel is noticed in the very
        // frame it stops.
        while (m.Spinning) {
            ASSERT_LT(++frames, 2000);
            bool before[4] = {false, m.Reels[1].Spinning, m.Reels[2].Spinning, m.Reels[3].Spinning};
            SlotReelStep(m);
            for (int reel = 1; reel <= 3; reel++)
                if (before[reel] && !m.Reels[reel].Spinning) {
                    order.push_back(reel);
                    if (reel == 1) firstStop = frames;
                }
        }
        // Each reel stops exactly once and in the order 1, 2, 3, landing on its target with its
        // phase back at 0.
        ASSERT_EQ(order, (std::vector<int>{1, 2, 3})) << seed;
        for (int reel = 1; reel <= 3; reel++) {
            EXPECT_EQ(m.Reels[reel].Stop, m.Reels[reel].Target);
            EXPECT_EQ(m.Reels[reel].Phase, 0);
        }
        // Reel 1 stops on its first or second arrival at the target: at most
        // 22 stops (88 frames) per pass.
        EXPECT_LE(firstStop, 88 * passes);
        if (passes == 2) {
            EXPECT_GT(firstStop, 88);
        }
        // The winnings are the payline of the three landed symbols at bet 3, and ShowWin is set
        // only when they are above zero.
        uint16_t win = SlotPayline(ReelStrip[m.Reels[1].Stop], ReelStrip[m.Reels[2].Stop], ReelStrip[m.Reels[3].Stop], 3);
        EXPECT_EQ(m.Winnings, win);
        EXPECT_EQ(m.ShowWin, win > 0);
    }
}

// Four presses of bet up stop at 3. With 2 credits a bet-3 spin is refused: Insufficient is set
// and the pay table stays open. After bet down to 2 the spin goes through and closes the table,
// and while the reels spin neither the toggle nor bet up changes anything.
TEST(SlotMachineRounds, BetPayTableAndTheCountUp) {
    SlotMachineRecord m;
    ResetSlotMachine(m);
    EXPECT_EQ(ReelStrip[m.Reels[1].Stop], 4);
    EXPECT_EQ(ReelStrip[m.Reels[2].Stop], 5);
    EXPECT_EQ(ReelStrip[m.Reels[3].Stop], 6);
    for (int i = 0; i < 4; i++) SlotBetUp(m);
    EXPECT_EQ(m.Bet, 3);
    PlayerCredits = 2;
    SlotTogglePayTable(m);
    SlotSpin(m);
    EXPECT_TRUE(m.Insufficient);
    EXPECT_TRUE(m.PayTableShown);
    SlotBetDown(m);
    SeedRandom(2);
    SlotSpin(m);
    EXPECT_FALSE(m.PayTableShown);  // closed by SPIN
    SlotTogglePayTable(m);
    EXPECT_FALSE(m.PayTableShown);  // not during a spin
    SlotBetUp(m);
    EXPECT_EQ(m.Bet, 2);
    // Spinning is cleared by hand and Winnings set directly, so the count-up works on a known
    // amount. The spin left 0 credits, one step moves 1 of the 5, and the rest moves the other 4.
    m.Spinning = false;
    m.Winnings = 5;
    CountWinningsStep(m.Winnings, m.Credits);
    EXPECT_DOUBLE_EQ(PlayerCredits, 1);
    PayRestOfWinnings(m.Winnings, m.Credits);
    EXPECT_DOUBLE_EQ(PlayerCredits, 5);
}
