// The base loop's ways out and the steps of its entry that decide who leaves and
// which fleets a rebuilt universe gets.
#include <gtest/gtest.h>

#include <set>

#include "dialogue/comms.h"
#include "dialogue/wingmen.h"
#include "fleets/control.h"
#include "handheld/savegame.h"
#include "platform/runstate.h"
#include "space/flightloops.h"
#include "space/flightstate.h"
#include "space/walkkeys.h"
#include "trade/market.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/playerstate.h"

namespace {

// A wingman still jumping in when his contract ends never arrives: the count
// is not left for the next wingman hired.
TEST(BaseLoop, AWingmanWhoseContractRanOutLeavesOnLanding) {
    // When the contract has run out, reputations of 140 and 200 both end at 144 and 100 ends at
    // 115. Minutes left, or contract state 0, keep the wingman hired, and anyone who stays, or was
    // never hired, keeps his reputation.
    struct Case {
        const char* name;
        bool hired;
        uint16_t minutes;
        uint8_t contract, reputation;
        bool stays;
        uint8_t after;
    } cases[] = {
        {"ran out, reputation 140", true, 0, 100, 140, false, 144},
        {"ran out, reputation 100", true, 0, 1, 100, false, 115},
        {"ran out, reputation 200", true, 0, 100, 200, false, 144},
        {"minutes left", true, 5, 100, 100, true, 100},
        {"still under contract", true, 0, 0, 100, true, 100},
        {"nobody hired", false, 0, 100, 100, false, 100},
    };
    for (const Case& c : cases) {
        WingmanHired = c.hired;
        HiredWingmanMinutes = c.minutes;
        WingmanContractState = c.contract;
        WingmanReputation = c.reputation;
        // Jump stage 60 stands for a wingman still jumping in; it drops to 0 only for a hired
        // wingman who leaves.
        WingmanJumpStage = 60;
        EndWingmanContract();
        EXPECT_EQ(c.stays, WingmanHired) << c.name;
        EXPECT_EQ(c.after, WingmanReputation) << c.name;
        EXPECT_EQ(c.hired && !c.stays ? 0 : 60, int(WingmanJumpStage)) << c.name;
    }
    WingmanHired = false;
    WingmanJumpStage = 0;
}

// The expected fleets are those CreateStartingFleets gives for each system holding one of bases
// 41..46 but none of bases 1..40. CreateFleetsOfAddedBases must give exactly that many fleets, all
// in those systems.
TEST(BaseLoop, ARebuiltUniverseGivesFleetsOnlyToSystemsTheSaveDidNotHold) {
    // Six added bases make 41..46 the new ones.
    AddedBaseCount = 6;
    std::set<uint8_t> old, added;
    for (int b = 1; b <= 40; b++) old.insert(SystemOfBase(static_cast<uint8_t>(b)));
    for (int b = 41; b <= 46; b++)
        if (!old.count(SystemOfBase(static_cast<uint8_t>(b)))) added.insert(SystemOfBase(static_cast<uint8_t>(b)));
    ClearFleetTables();
    for (uint8_t s : added) CreateStartingFleets(s);
    size_t expected = Fleets.size();
    ClearFleetTables();
    CreateFleetsOfAddedBases();
    EXPECT_EQ(expected, Fleets.size());
    for (const FleetRecord& f : Fleets) EXPECT_TRUE(added.count(f.System)) << int(f.System);
    // Resets the global count and tables so later tests see no added bases.
    AddedBaseCount = 0;
    ClearFleetTables();
}

// With the exit-game command, LeaveBase ends the game run and the player stays on the base.
// Without it, the player leaves the base and the game keeps running.
TEST(BaseLoop, LeavingTakesOffOrEndsTheGame) {
    MarketHoursPending = 0;
    GameOver = false;
    for (bool exitKey : {false, true}) {
        ResetWalkCommands();
        WalkCommands[WalkCmdExitGame] = exitKey;
        GameRunning = true;
        OnBase = true;
        LeaveBase();
        EXPECT_EQ(exitKey, OnBase);
        EXPECT_EQ(!exitKey, GameRunning);
    }
    ResetWalkCommands();
}

}  // namespace
