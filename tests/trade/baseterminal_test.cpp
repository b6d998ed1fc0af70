// The base terminal's loop in the real window, driven by scripted input: a
// visit to the exchange from the palm scanner to the last trade, the ban, the
// handheld, the quick save, quitting, a market that cannot be read, and the
// shared parts of the loop (border, blink, Esc).
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fleets/control.h"
#include "fleets/marketevents.h"
#include "handheld/handheld.h"
#include "handheld/savegame.h"
#include "inputscript.h"
#include "marketfixture.h"
#include "missions/missionboards.h"
#include "missions/missionoffers.h"
#include "missions/offertexts.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"
#include "trade/baseterminal.h"
#include "trade/exchange.h"
#include "trade/guildscreens.h"
#include "trade/guildterminal.h"
#include "trade/exchangefile.h"
#include "trade/market.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace fs = std::filesystem;

namespace {

// Takes the pause length and does nothing, so the market build in SetUp runs without waiting.
void NoPause(int16_t) {}

std::vector<std::string> HandheldMarket;  // what the stand-in handheld's loaded game holds
// Counted by SaveThatUsesTheScratchFiles and reset in SetUp; the quick-save test expects exactly
// one call however long F8 is held.
int SavesMade = 0;

// The handheld loads a saved game with a market of its own.
void HandheldThatLoadsAGame() {
    // Makes the handheld's lines the stored market and flags the game as loaded. The test then
    // checks that the exchange did not write its own stocks over these lines as the visit ended.
    StoreMarketLines(HandheldMarket);
    HandheldGameLoaded = true;
}

// A save uses the snapshot's scratch file for its own lines.
bool SaveThatUsesTheScratchFiles(uint8_t, bool) {
    // Counts the call, then overwrites ExchangeSnapshotFile with a bare header. The test then
    // checks that the graph screen still shows base 4's line after the save has replaced that
    // file's contents.
    SavesMade++;
    WriteWholeFile(ExchangeSnapshotFile, "[GAME VERSION]\n0.7.2\n");
    // Reports the save as made.
    return true;
}

// Each test starts in a 640x400 window with no market events, every system held by its home
// faction, no offers or missions, the player on base 4 and banned nowhere, a freshly built market
// whose base-4 grain stock is 500, ship type 5 and an empty hold with 3500 credits.
struct BaseTerminal : ::testing::Test {
    TestFolder Folder;
    std::vector<std::string> Lines;
    // Captured when the fixture is built, before any test swaps the hook, so that TearDown can put
    // it back.
    void (*SavedRefresh)() = TerminalRefreshGuildBoards;

    void SetUp() override {
        // An ASSERT in SetUp ends the test before any step runs if the window cannot open;
        // SDL_GetError tells why.
        ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
        SettleTestWindow();
        for (int slot = 1; slot <= MarketEventSlots; slot++) ClearMarketEvent(slot);
        // Entry [s][1] of every system from 1 to SystemCount gets its home faction, so no base
        // starts under another faction's control.
        for (uint8_t s = 1; s <= SystemCount; s++) SystemControl[s][1] = HomeFactionOfSystem(s);
        for (auto& offer : MerchantOffers) offer = MissionRecord2{};
        for (auto& mission : PlayerMissions) mission = PlayerMissionRecord{};
        CurrentBase = 4;
        OnBase = true;
        BannedFromBase.Fill(0);
        MarketHoursPending = 0;
        MarketBuildPause = NoPause;
        // Lines keeps this build of the market as the reference that later comparisons use.
        BuildCommodityMarket(true);
        Lines = StoredMarketLines();
        std::string& grain = Lines[BaseLineIndex(4, 1)];
        // Replaces everything before the first '-' of the line with "500". For example "123-…"
        // becomes "500-…", so field 1, which StoredStock reads, is 500.
        grain = "500" + grain.substr(grain.find('-'));
        StoreMarketLines(Lines);
        PlayerShipType = 5;
        CargoExpansion = false;
        RepairNanobots = 0;
        PlayerCredits = 3500;
        for (int c = 1; c <= CommodityCount; c++) CargoUnits[c] = 0, CargoPurchasePrice[c] = 0;
        // Slot 0. The quick-save test sets slot 3 itself.
        CurrentSaveSlot = 0;
        QuitRequested = false;
        ScreenJustClosed = false;
        SavesMade = 0;
        ClearScreen();
    }
    void TearDown() override {
        // The script is stopped first so that no step of a failed script can fire while the next
        // test runs.
        StopInputScript();
        QuitRequested = false;
        OnBase = false;
        BannedFromBase.Fill(0);
        // Restores the three hooks that tests replace, so later tests see the game's own handheld,
        // save and board refresh.
        TerminalOpenHandheld = OpenHandheld;
        TerminalSaveGame = SaveGame;
        TerminalRefreshGuildBoards = SavedRefresh;
        CloseTestWindow();
    }
    static uint16_t StoredStock(int base, int c) {
        // Reads the stock as field 1 of the base's commodity line in the stored market, not the
        // exchange's copy in memory.
        return static_cast<uint16_t>(std::stoi(Field(StoredMarketLines()[BaseLineIndex(base, c)], 1)));
    }
};

SDL_Event Key(bool down, SDL_Keycode key) { return down ? KeyDownEvent(key) : KeyUpEvent(key); }

// Shift held with a key, both let go in the same poll.
ScriptStepRecord ShiftKey(SDL_Keycode key, std::function<bool()> ready) {
    // All four events go out in one poll: Shift down, key down, key up, Shift up. The terminal
    // therefore sees the key while Shift is held. The step waits until ready returns true.
    return {"Shift+key", std::move(ready),
            {Key(true, SDLK_LSHIFT), Key(true, key), Key(false, key), Key(false, SDLK_LSHIFT)}};
}

std::function<bool()> Holding(int units) {
    // A step readiness check that is true once the hold carries exactly that many units of
    // commodity 1 (grain).
    return [units] { return CargoUnits[1] == units; };
}

const std::string Scanner = "PLACE PALM ON";
const std::string ListHeading = "COMMODITY            AMOUNT";

}  // namespace

TEST_F(BaseTerminal, AVisitToTheExchangeTradesAndLeavesTheStocksAsTheyAre) {
    // A marker in the top-left corner, which the border must leave untouched.
    ScreenBuffer[0][0] = {'X', 7};
    // Each step fires once its check holds. 2 buys 10 units. BUY 1 takes the hold to 11. Shift+1
    // sells one, leaving 10. SELL 1 leaves 9. Esc then leaves.
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),       // the hand
        TapKey(SDLK_2, ScreenShows(8, ListHeading)),      // buy 10 grain
        ClickAt(48, 3, Holding(10)),                      // BUY 1
        ShiftKey(SDLK_1, Holding(11)),                    // sell 1
        ClickAt(27, 46, Holding(10)),                     // SELL 1
        TapKey(SDLK_ESCAPE, Holding(9)),
    });
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(9, CargoUnits[1]);
    EXPECT_LT(PlayerCredits, 3500);
    EXPECT_TRUE(ScreenJustClosed);
    EXPECT_EQ('X', ScreenBuffer[0][0].Glyph);  // the corners are not drawn
    // The top edge and the right edge carry the border glyphs.
    EXPECT_EQ(196, ScreenBuffer[1][0].Glyph);
    EXPECT_EQ(179, ScreenBuffer[79][48].Glyph);

    // The market holds the lower stock, and nothing else changed.
    std::vector<std::string> after = StoredMarketLines();
    // 500 at the start, less 9 units held at the end, gives 491.
    EXPECT_EQ("491", Field(after[BaseLineIndex(4, 1)], 1));
    // With the grain line put back, the whole market must equal the reference, so no other line
    // changed.
    after[BaseLineIndex(4, 1)] = Lines[BaseLineIndex(4, 1)];
    EXPECT_EQ(Lines, after);

    // The next visit finds it so.
    uint16_t shown = 0;
    // The finished script is stopped before a second visit gets its own script.
    StopInputScript();
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        TapKey(SDLK_ESCAPE, [&shown] {
            // Read while the list is on screen, just before Esc leaves, so this is the stock that
            // the second visit loaded.
            shown = ExchangeStock[1];
            return ScreenRowText(8).find(ListHeading) != std::string::npos;
        }),
    });
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_EQ(491, shown);
}

TEST_F(BaseTerminal, ABannedPlayerPassesTheScannerAndMayOnlyLeave) {
    // A non-zero entry bans the player from base 4.
    BannedFromBase[4] = 2;
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        ClickAt(48, 3, ScreenShows(22, "You are banned from this base.")),  // BUY 1: nothing
        TapKey(SDLK_2),
        {"the wheel", {}, {WheelEvent(-1)}},
        ClickAt(70, 46),  // QUIT
    });
    // BUY, the 2 key and the wheel all reach the terminal, yet none of them trades; only QUIT ends
    // the visit.
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, CargoUnits[1]);
    EXPECT_EQ(3500, PlayerCredits);
    // Nothing was traded, so the stocks written back on leaving match the reference exactly.
    EXPECT_EQ(Lines, StoredMarketLines());  // loaded and written back all the same
}

TEST_F(BaseTerminal, QuittingTheGameStillWritesTheStocksBack) {
    // 1 buys one unit. Shift+Q then brings up the quit question on row 21, which Up and Return
    // answer.
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        TapKey(SDLK_1, ScreenShows(8, ListHeading)),
        ShiftKey(SDLK_q, Holding(1)),
        TapKey(SDLK_UP, ScreenShows(21, "Really quit game?")),
        TapKey(SDLK_RETURN),
    });
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(QuitRequested);
    // 500 less the single unit bought: the stocks were written even though the game is quitting.
    EXPECT_EQ(499, StoredStock(4, 1));
}

TEST_F(BaseTerminal, AGameLoadedInTheHandheldKeepsItsOwnMarket) {
    HandheldMarket = Lines;
    std::string& grain = HandheldMarket[BaseLineIndex(4, 1)];
    // A grain stock of 77 makes the handheld's market differ from the exchange's 499 after one
    // purchase.
    grain = "77" + grain.substr(grain.find('-'));
    TerminalOpenHandheld = HandheldThatLoadsAGame;
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        TapKey(SDLK_1, ScreenShows(8, ListHeading)),
        TapKey(SDLK_c, Holding(1)),
    });
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(ScreenJustClosed);
    // The loaded game's lines survive whole; the exchange did not put its own stocks back over
    // them.
    EXPECT_EQ(HandheldMarket, StoredMarketLines());
}

TEST_F(BaseTerminal, TheHandheldSeesTheStocksAndTheExchangeReloadsAfterIt) {
    uint16_t stockInHandheld = 0;
    // A lambda with no captures is needed for the function-pointer hook, so a static pointer
    // carries the local's address into it.
    static uint16_t* seen;
    seen = &stockInHandheld;
    TerminalOpenHandheld = [] {
        *seen = static_cast<uint16_t>(std::stoi(Field(StoredMarketLines()[BaseLineIndex(4, 1)], 1)));
    };
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        TapKey(SDLK_1, ScreenShows(8, ListHeading)),
        TapKey(SDLK_c, Holding(1)),
        TapKey(SDLK_1, [] { return ExchangeLoaded; }),
        TapKey(SDLK_ESCAPE, Holding(2)),
    });
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_TRUE(InputScriptFinished());
    // The exchange wrote 499 before the handheld opened. The second purchase works on the reloaded
    // market and leaves 498.
    EXPECT_EQ(499, stockInHandheld);
    EXPECT_EQ(498, StoredStock(4, 1));
}

TEST_F(BaseTerminal, AQuickSaveSavesOnceAndTheGraphsStillReadThisBase) {
    // A non-zero slot gives the quick save a place to go.
    CurrentSaveSlot = 3;
    TerminalSaveGame = SaveThatUsesTheScratchFiles;
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        TapKey(SDLK_1, ScreenShows(8, ListHeading)),
        {"F8 held", Holding(1), {KeyDownEvent(SDLK_F8)}},
        {"F8 let go", [] { return InputScriptPolls() > 12; }, {KeyUpEvent(SDLK_F8)}},
        TapKey(SDLK_F2),
        TapKey(SDLK_ESCAPE, ScreenShows(8, "Local Price of")),
    });
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(1, SavesMade);
    // Compares everything after the first '-' of the graph's line and of base 4's grain line,
    // leaving out the stock count in front.
    EXPECT_EQ(Lines[BaseLineIndex(4, 1)].substr(Lines[BaseLineIndex(4, 1)].find('-')), GraphLine.substr(GraphLine.find('-')));
    EXPECT_EQ(499, StoredStock(4, 1));
}

TEST_F(BaseTerminal, AMarketThatCannotBeReadEndsTheVisitAfterOneErrorBox) {
    // With the market file gone, the terminal cannot read the market.
    fs::remove(MarketFileName);
    // Space is sent only once row 20 names the file; it dismisses the single error box, and the
    // visit then ends.
    StartInputScript({TapKey(SDLK_SPACE, ScreenShows(20, "quorvanesec.tmp"))});
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(ScreenJustClosed);
    EXPECT_FALSE(fs::exists(MarketFileName));
    // Neither the market file nor that temporary file is left behind.
    EXPECT_FALSE(fs::exists("temp0001.tmp"));
}

TEST_F(BaseTerminal, TheSelectedRowBlinksEveryEighthFrame) {
    std::vector<uint8_t> colours;
    StartInputScript({
        {"frames", [&colours] {
             colours.push_back(TerminalBlinkColour);
             return colours.size() > 20;
         }, {}},
        TapKey(SDLK_ESCAPE),
    });
    RunBaseTerminal(MercenaryGuildTerminal);
    EXPECT_TRUE(InputScriptFinished());
    // The guild's heading on row 7 shows that this terminal, not the exchange, was drawn.
    EXPECT_NE(std::string::npos, ScreenRowText(7).find("MERCENARIES' GUILD MEMBERSHIP NUMBER"));
    // Seen at the start of each frame's poll: 8 frames of 7, 8 of 15, then 7 again.
    for (std::size_t i = 0; i < colours.size(); i++) EXPECT_EQ((i / 8) % 2 == 0 ? 7 : 15, colours[i]) << i;
}

TEST_F(BaseTerminal, HelpShowsTheTradingKeysAndEscLeaves) {
    // Set before the visit, so it is an old message when the terminal opens.
    SetTerminalStatus("ITEM BOUGHT");
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        TapKey(SDLK_h, ScreenShows(8, ListHeading)),
        TapKey(SDLK_ESCAPE, ScreenShows(18, "Next commodity on base")),  // closes the help only
        TapKey(SDLK_PAGEDOWN, ScreenShows(8, ListHeading)),
        TapKey(SDLK_ESCAPE, [] { return TerminalSelection == 2; }),
    });
    RunBaseTerminal(ExchangeTerminal);
    EXPECT_TRUE(InputScriptFinished());
    // The old message was never shown again, and stays as the last one.
    EXPECT_EQ("ITEM BOUGHT", TerminalStatusText);
    // No frames are left on the message, so it is not shown again.
    EXPECT_EQ(0, TerminalStatusFrames);
}

// The boards owe their half hours until a guild terminal opens: each of the two
// guilds' terminals works them off once as it opens, the other terminals never.
TEST_F(BaseTerminal, OnlyTheGuildTerminalsRefreshTheBoardsAsTheyOpen) {
    // A static counter, because the hook must be a lambda with no captures.
    static int refreshes;
    TerminalRefreshGuildBoards = [] { refreshes++; };
    const struct {
        TerminalKind kind;
        int refreshes;
    } cases[] = {{MercenaryGuildTerminal, 1}, {MerchantGuildTerminal, 1}, {EquipmentDealerTerminal, 0},
                 {AutodocTerminal, 0}, {StoreTerminal, 0}};
    for (const auto& c : cases) {
        refreshes = 0;
        // A single Esc opens and closes each terminal.
        StartInputScript({TapKey(SDLK_ESCAPE)});
        RunBaseTerminal(c.kind);
        EXPECT_TRUE(InputScriptFinished()) << int(c.kind);
        // Stopped between cases, so every terminal starts with a fresh script.
        StopInputScript();
        EXPECT_EQ(c.refreshes, refreshes) << int(c.kind);
    }
}

// The game hands the exchange the missions' refresh at start-up.
TEST(BaseTerminalHooks, TheGameRefreshesTheBoardsAtTheGuildTerminals) {
    // A plain TEST with no fixture, so these values are the hooks as the game set them, with no
    // test replacing them.
    EXPECT_EQ(&RefreshGuildBoards, TerminalRefreshGuildBoards);
    EXPECT_EQ(&AcceptMissionOffer, GuildAcceptMissionOffer);
    EXPECT_EQ(&DrawMissionOffer, GuildDrawMissionOffer);
}
