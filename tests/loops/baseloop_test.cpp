// The base loop's entry: who leaves at a landing, and what a game saved in a
// smaller universe gets anew when it is loaded.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "dialogue/wingmen.h"
#include "fleets/control.h"
#include "handheld/handheld.h"
#include "handheld/savegame.h"
#include "handheld/universerebuild.h"
#include "loops/baseloop.h"
#include "missions/offerdraws.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/flightstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "savefixtures.h"
#include "testenv.h"
#include "trade/marketlines.h"
#include "testwindow.h"
#include "trade/market.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

// A wingman still jumping in when his contract ends never arrives: the count
// is not left for the next wingman hired.
TEST(BaseLoop, AWingmanWhoseContractRanOutLeavesOnLanding) {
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
        WingmanJumpStage = 60;
        EndWingmanContract();
        EXPECT_EQ(c.stays, WingmanHired) << c.name;
        EXPECT_EQ(c.after, WingmanReputation) << c.name;
        EXPECT_EQ(c.hired && !c.stays ? 0 : 60, int(WingmanJumpStage)) << c.name;
    }
    WingmanHired = false;
    WingmanJumpStage = 0;
}

TEST(BaseLoop, ARebuiltUniverseGivesFleetsOnlyToSystemsTheSaveDidNotHold) {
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
    AddedBaseCount = 0;
    ClearFleetTables();
}

// The white cells of the missions' progress bar (row 35 from column 20) at each
// pause after an offer.
std::vector<int> MissionBarShots;
void RecordMissionBar(int16_t) {
    int white = 0;
    for (int x = 20; x < 60; x++) white += ScreenBuffer[x][35].Glyph == 219 && ScreenBuffer[x][35].Colour == 15;
    MissionBarShots.push_back(white);
}

// A game saved when the universe had fewer bases: its load makes the market, the
// missions and the people of the base anew, and the player stands on his base as
// saved. The boards are filled to the sizes his standing with each guild gives.
// (The wingmen for hire and the new systems' fleets are made by routines still
// to come.)
TEST(BaseLoop, AGameSavedInASmallerUniverseIsMadeAnewWhenLoaded) {
    TestFolder folder;
    ResetGameToLoadInto();  // every load goes into a game started afresh
    SeedRandom(2671);
    ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    CreateUserFolders();
    MarketBuildPause = [](int16_t) {};
    // The save's market covers 40 bases.
    std::string save = SaveText("Before the new bases", "0.7.2", "2", "4");
    std::string smallerMarket = "[COMMODITIES]\n";
    for (int n = 0; n < 40 + 40 * 40; n++) smallerMarket += "0\n";
    // The Mercenaries' Guild holds him in the highest standing, the Merchants' in none.
    WriteSave(3, save.insert(save.find("[OTHER STUFF]"), "[REPUTATION]\n144\n0\n0\n" + smallerMarket));
    // What the game running before the load left.
    ClearFleetTables();
    Characters.resize(1);
    CharacterCount = 1;
    uint8_t stale = AllocCharacter();
    Characters[stale].FirstName = "Stale";
    Characters[stale].Present = true;
    Passengers.push_back({true, 3, "Someone"});
    PassengerListCount = 1;
    MerchantOffers[1].Kind = TransportKind;
    MerchantOffers[1].Amounts[1] = 123456789;  // no offer of the new boards pays that
    ChairCount = 0;
    BuildCommodityMarket(true);
    FirstBaseLoop = false;
    PendingLoadSlot = 3;
    WelcomePending = false;
    GameRunning = OnBase = true;
    // The notice stands on the screen, with the market's box, while the market is built.
    static std::string noticeRow, pleaseRow;
    static uint8_t boxCorner;
    noticeRow.clear();
    HandheldHooks.BuildCommodityMarket = [](bool fresh) {
        noticeRow = ScreenRowText(23);
        pleaseRow = ScreenRowText(25);
        boxCorner = ScreenBuffer[18][11].Glyph;
        BuildCommodityMarket(fresh);
    };

    MissionBarShots.clear();
    MissionOfferPause = RecordMissionBar;

    EnterBase();
    HandheldHooks.BuildCommodityMarket = BuildCommodityMarket;
    MissionOfferPause = DelayMs;
    EXPECT_NE(std::string::npos, noticeRow.find("New bases and systems have been added since this game was saved!"));
    EXPECT_NE(std::string::npos, pleaseRow.find("Please wait while the game universe is re-initialized..."));
    EXPECT_EQ(0xDA, boxCorner);

    EXPECT_TRUE(GameRunning);
    EXPECT_FALSE(UniverseUpgradePending);
    EXPECT_EQ(6, AddedBaseCount) << "told by the size of the saved market";
    EXPECT_EQ(4, CurrentBase);
    MarketLinesRecord market;
    ASSERT_TRUE(OpenMarket(market));
    int stock = 0;
    for (int c = 1; c <= 40; c++) stock += MarketLineStock(market.Lines[BaseLineNumber(4, c)]);
    EXPECT_GT(stock, 0) << "the market is made anew";
    for (int line = 1; line <= MarketLineCount; line++)
        EXPECT_TRUE(MarketLineIsSound(line, market.Lines[line])) << "line " << line;
    EXPECT_NE(123456789, MerchantOffers[1].Amounts[1]) << "the boards start afresh";
    EXPECT_NE(NoMissionKind, MerchantOffers[1].Kind) << "and are filled again";
    EXPECT_EQ(144, MercenaryReputation);
    EXPECT_EQ(0, MerchantReputation);
    int mercenaries = 0, merchants = 0;
    for (const MissionRecord& offer : MercenaryOffers) mercenaries += offer.Kind != NoMissionKind;
    for (const MissionRecord2& offer : MerchantOffers) merchants += offer.Kind != NoMissionKind;
    EXPECT_EQ(16, mercenaries);
    EXPECT_EQ(4, merchants);
    // Twenty offers, two cells each: the bar is full with the last of them.
    ASSERT_GE(MissionBarShots.size(), 20u);
    EXPECT_EQ(2, MissionBarShots[0]);
    EXPECT_EQ(38, MissionBarShots[18]);
    EXPECT_EQ(40, MissionBarShots[19]);
    EXPECT_TRUE(Passengers.empty());
    EXPECT_EQ(0, PassengerListCount);
    EXPECT_GT(CharacterCount, 1) << "the base's people";
    for (const CharacterRecord& c : Characters) EXPECT_NE("Stale", c.FirstName);
    EXPECT_GT(ChairCount, 0) << "the seats of the base";
    AddedBaseCount = 0;
    ClearFleetTables();
    GameRunning = false;
    MarketBuildPause = DelayMs;
    CloseOffscreenTestWindow();
}

}  // namespace
