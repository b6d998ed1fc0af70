// The casino's games against their frame: each game's frame at its fullest
// (roulette with 250 chips and a spinning ball, blackjack with four hands of
// 15 cards, video poker with the pay table lit and the count-up running, the
// slot machine with its reels in motion) is drawn and stepped well inside
// 0.5 ms, which adds to the 25 ms wait. The million-round runs of each game
// through its routines give their returns per credit as counters.
#include <benchmark/benchmark.h>

#include "casino/blackjack.h"
#include "casino/roulette.h"
#include "casino/slotmachine.h"
#include "casino/videopoker.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "world/credits.h"

namespace {

// Does nothing with its argument; the video poker run puts it in CasinoPause so that its million
// deals are timed without whatever CasinoPause would otherwise do.
void NoPause(int16_t) {}

void BM_RouletteFrameWith250Chips(benchmark::State& state) {
    static RouletteRoundRecord r;
    // The record is static but reset here, so each run starts from an empty round.
    r = RouletteRoundRecord{};
    PlayerCredits = 100000;
    r.Chip.Amount = 300;
    // Bets fill slots 1 to MaxRouletteBets, each on number i % 37, which keeps it within 0 to 36;
    // for example, slot 37 bets on 0 and slot 38 on 1.
    for (int i = 1; i <= MaxRouletteBets; i++) r.Bets[i] = {1, static_cast<uint8_t>(i % 37), 300};
    r.BetCount = MaxRouletteBets;
    SeedRandom(5);
    MouseX = 30;
    MouseY = 15;
    for (auto _ : state) {
        // A new spin starts whenever SpinCounter is zero, so the timed frames keep stepping a spin
        // instead of a still wheel.
        if (r.SpinCounter == 0) {
            r.ShowResult = false;
            RouletteStartSpin(r);
        }
        DrawRoulette(r);
        RouletteSpinStep(r);
        // Handing one screen cell to DoNotOptimize keeps the drawing from being dropped as unused
        // work.
        benchmark::DoNotOptimize(ScreenBuffer[40][20]);
    }
}

void BM_BlackjackFrameWithFourHandsOf15Cards(benchmark::State& state) {
    static BlackjackRoundRecord r;
    r = BlackjackRoundRecord{};
    r.InRound = true;
    // Slots 1 to 5 are all filled, but slot 1 is marked unused, which leaves the four hands that
    // NumHands counts. Cards go in from index 1 through ++Count, and their first field cycles 2,
    // 3, 4, 1.
    for (int slot = 1; slot <= 5; slot++) {
        BlackjackHandRecord& h = r.Hands[slot];
        h.InUse = slot > 1;
        for (int c = 1; c <= BlackjackHandCards; c++) h.Cards[++h.Count] = {static_cast<uint8_t>(c % 4 + 1), 1};
        h.Total = static_cast<uint8_t>(BlackjackTotal(h));
    }
    r.NumHands = 4;
    r.CurrentHand = 3;
    r.Credits = "1,000.00";
    MouseX = 40;
    MouseY = 45;
    for (auto _ : state) {
        DrawBlackjack(r);
        // Blink runs 0 to 20 and then wraps to 0.
        r.Blink = static_cast<uint8_t>(r.Blink >= 20 ? 0 : r.Blink + 1);
        benchmark::DoNotOptimize(ScreenBuffer[40][20]);
    }
}

void BM_VideoPokerFrameWithTheLitPayTable(benchmark::State& state) {
    VideoPokerRoundRecord r;
    r.CardsShown = true;
    r.Coins = 5;
    r.Rank = 1;
    for (int s = 1; s <= 5; s++) r.Hand[s].Card = {3, static_cast<uint8_t>(s == 5 ? 1 : 9 + s)};
    PlayerCredits = 0;
    for (auto _ : state) {
        // Winnings is set back each frame, so CountWinningsStep always has a count to step.
        r.Winnings = 4000;
        ClearScreen();
        CountWinningsStep(r.Winnings, r.Credits);
        DrawVideoPoker(r);
        benchmark::DoNotOptimize(ScreenBuffer[40][20]);
    }
}

void BM_SlotMachineFrameWithReelsInMotion(benchmark::State& state) {
    SlotMachineRecord m;
    ResetSlotMachine(m);
    PlayerCredits = 1e9;
    SeedRandom(9);
    for (auto _ : state) {
        // A spin starts only once the last one has stopped, so each frame steps moving reels.
        if (!m.Spinning) SlotSpin(m);
        ClearScreen();
        SlotReelStep(m);
        DrawSlotMachine(m);
        benchmark::DoNotOptimize(ScreenBuffer[40][20]);
    }
}

constexpr int MillionRounds = 1000000;

void BM_BlackjackMillionRounds(benchmark::State& state) {
    static BlackjackRoundRecord r;
    for (auto _ : state) {
        r = BlackjackRoundRecord{};
        r.Bet.Amount = 1;
        SeedRandom(1);
        double net = 0;
        for (int i = 0; i < MillionRounds; i++) {
            // Credits are set back each round, so every deal starts from the same balance.
            PlayerCredits = 100;
            BlackjackDeal(r);
            while (r.Hands[2].Total < 17 && BlackjackCanHit(r)) BlackjackHit(r);
            if (r.Hands[2].Total <= 21) BlackjackStand(r);
            BlackjackAfterAction(r);
            while (r.InRound) BlackjackDealerStep(r);
            // The bet is one credit, so dividing the summed LastResult by the rounds gives the net
            // per credit.
            net += r.LastResult;
        }
        state.counters["net_per_credit"] = net / MillionRounds;
    }
}

void BM_RouletteMillionRounds(benchmark::State& state) {
    static RouletteRoundRecord r;
    for (auto _ : state) {
        r = RouletteRoundRecord{};
        r.Chip.Amount = 1;
        PlayerCredits = 100;
        SeedRandom(2);
        // The two bets are placed once and stay on the record for every spin, since the loop never
        // resets it.
        RoulettePlaceOrTake(r, 12, 0);
        RoulettePlaceOrTake(r, 7, 0);
        double red = 0, five = 0;
        for (int i = 0; i < MillionRounds; i++) {
            RouletteStartSpin(r);
            // Steps run until RouletteSpinStep reports the spin finished.
            while (!RouletteSpinStep(r)) {}
            uint8_t n = RouletteBallNumber(r);
            // Each cover pays a fixed return per one-credit chip; for example, 486,000 covers of
            // bet 12 give a red_return of 2 × 486,000 / 1,000,000 = 0.972.
            red += RouletteBetCovers(12, 0, n) ? 2 : 0;
            five += RouletteBetCovers(7, 0, n) ? 7 : 0;
            // ShowResult is cleared before the next spin, as the frame benchmark does.
            r.ShowResult = false;
        }
        state.counters["red_return"] = red / MillionRounds;
        state.counters["five_numbers_return"] = five / MillionRounds;
    }
}

void BM_VideoPokerMillionRounds(benchmark::State& state) {
    CasinoPause = NoPause;
    for (auto _ : state) {
        VideoPokerRoundRecord r;
        // Coins comes from the benchmark argument (1 or 5) and divides the payout below.
        r.Coins = static_cast<uint8_t>(state.range(0));
        SeedRandom(3);
        double paid = 0;
        for (int i = 0; i < MillionRounds; i++) {
            PlayerCredits = 100;
            PokerDeal(r);
            PokerDraw(r);
            paid += r.Winnings;
            r.Winnings = 0;
        }
        // For example, 4,900,000 paid at 5 coins over a million rounds gives 0.98 per coin.
        state.counters["return_per_coin"] = paid / MillionRounds / r.Coins;
    }
}

void BM_SlotsMillionRounds(benchmark::State& state) {
    for (auto _ : state) {
        SlotMachineRecord m;
        ResetSlotMachine(m);
        m.Bet = static_cast<uint8_t>(state.range(0));
        SeedRandom(4);
        double paid = 0;
        for (int i = 0; i < MillionRounds; i++) {
            PlayerCredits = 100;
            SlotSpin(m);
            // Reel steps run until SlotReelStep reports the reels stopped.
            while (!SlotReelStep(m)) {}
            paid += m.Winnings;
            m.Winnings = 0;
        }
        state.counters["return_per_credit"] = paid / MillionRounds / m.Bet;
    }
}

}  // namespace

BENCHMARK(BM_RouletteFrameWith250Chips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlackjackFrameWithFourHandsOf15Cards)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VideoPokerFrameWithTheLitPayTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlotMachineFrameWithReelsInMotion)->Unit(benchmark::kMicrosecond);
// A single iteration each: one million rounds make the run, and the counters come from that pass.
BENCHMARK(BM_BlackjackMillionRounds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RouletteMillionRounds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VideoPokerMillionRounds)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SlotsMillionRounds)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);
