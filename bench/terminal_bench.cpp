// The terminals against the frame: loading a full market (the index lines,
// this base's block and the snapshot) and writing the stocks back each fit in
// half a terminal frame (12 ms of its 25 ms wait); the exchange page and the
// equipment dealer's page, on each tab with its longest list and the largest
// ship's drawing, with every hotspot test they make, are drawn well inside
// the wait (0.5 ms). So are the store's page (every good, a panel, a
// description) and the autodoc's result page with 20 wounds.
#include <benchmark/benchmark.h>

#include "platform/input.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "space/shipbuilding.h"
#include "testenv.h"
#include "trade/exchange.h"
#include "trade/exchangefile.h"
#include "trade/market.h"
#include "trade/storelists.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

void NoPause(int16_t) {}

// A fresh market in a folder of its own; the player on the last base, whose
// block ends the file.
struct ExchangeBenchFolder {
    TestFolder Folder{false};
    ExchangeBenchFolder() {
        MarketBuildPause = NoPause;
        SeedRandom(2671);
        BuildCommodityMarket(true);
        CurrentBase = 46;
        MarketHoursPending = 0;
    }
};

void BM_ExchangeLoad(benchmark::State& state) {
    ExchangeBenchFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(LoadExchange());
}

void BM_ExchangeWriteBack(benchmark::State& state) {
    ExchangeBenchFolder folder;
    LoadExchange();
    for (auto _ : state) {
        ExchangeLoaded = true;
        ExchangeStock[1]++;
        WriteBackExchange();
    }
}

// A full cargo list (every commodity, most of them with units to sell) and the
// mouse over a cargo row, so that every row and button asks the hotspot test.
void BM_ExchangePage(benchmark::State& state) {
    CurrentBase = 4;
    PlayerShipType = 202;
    PlayerCredits = 1234567;
    for (int c = 1; c <= CommodityCount; c++) {
        CargoUnits[c] = static_cast<uint16_t>(c);
        CargoPurchasePrice[c] = 50;
        IndexPrice[c] = 100 + c;
        YesterdayIndexPrice[c] = 100;
        ExchangeStock[c] = 500;
    }
    OpenTerminalState();
    TerminalPage = 1;
    TerminalSelection = 3;
    CargoFirstRow = CargoSelectedRow = 1;
    BuildExchangeRows();
    MouseX = 20;
    MouseY = 37;
    for (auto _ : state) {
        DrawTerminalScreen(ExchangeTerminal, 1, "", false);
        benchmark::DoNotOptimize(ScreenBuffer[4][10].Glyph);
    }
}

// Both guild boards full: 16 offers each, with long place names and wordings,
// the player a member at the top of no band. The list page's rows and the
// offer page's paragraph (company name, places, wrapping) are drawn with every
// hotspot test they make, the mouse on a row.
struct GuildBenchBoards {
    TestFolder Folder;
    GuildBenchBoards() {
        for (int e = 1; e <= GuildOfferSlots; e++) {
            MissionRecord& merc = MercenaryOffers[e];
            merc = {};
            merc.Kind = static_cast<uint8_t>(51 + e % 10);
            for (int p = 1; p <= 13; p++) merc.Params[p] = static_cast<uint16_t>(1 + (e + p) % 4);
            merc.Params[4] = 201;
            merc.Deadline = "2671.012.10";
            merc.TextVariant = 4;
            merc.CompanyIndex = static_cast<uint8_t>(e);
            merc.Name1 = "Tan Lizard Rising";
            merc.Name2 = "Kestrel";
            merc.Amounts[1] = 9000;
            MissionRecord2& cargo = MerchantOffers[e];
            cargo = {};
            cargo.Kind = static_cast<uint8_t>(1 + e % 7);
            for (int p = 1; p <= 13; p++) cargo.Params[p] = static_cast<uint16_t>(1 + (e + p) % 4);
            cargo.Params[2] = 5;
            cargo.Params[4] = 5;
            cargo.Deadline = "2671.011.12";  // a warning under the offer
            cargo.TextVariant = 4;
            cargo.CompanyIndex = static_cast<uint8_t>(e);
            cargo.Name1 = "Tan Lizard Rising";
            cargo.Amounts[1] = 12000;
            cargo.Amounts[2] = 40;
        }
        MercenaryReputation = MerchantReputation = 20;
        GuildMembershipNumber = "12345 67890 13579";
        PlayerFirstName = "Tam";
        PlayerLastName = "Orrin";
        OpenTerminalState();
        ForgetCompanyNames();
    }
};

// range(0): the guild (3 or 4); range(1): the page (3 the list, 4 an offer).
void BM_GuildPage(benchmark::State& state) {
    GuildBenchBoards boards;
    const TerminalKind kind = static_cast<TerminalKind>(state.range(0));
    TerminalPage = static_cast<uint8_t>(state.range(1));
    TerminalSelection = 9;
    MouseX = kind == MercenaryGuildTerminal && TerminalPage == 4 ? 10 : 30;
    MouseY = kind == MercenaryGuildTerminal ? 18 : 21;
    for (auto _ : state) {
        DrawTerminalScreen(kind, TerminalPage, "", false);
        benchmark::DoNotOptimize(TerminalHotspot(kind, TerminalPage));
        benchmark::DoNotOptimize(ScreenBuffer[20][19].Glyph);
    }
    state.counters["rows"] = TerminalRowCount;
}

// Hull 205 at a pirate base with every fitting the lists can name, each of
// them damaged, so that BUY (nothing of the kind fitted at once), SELL and
// REPAIR are as long as they get.
void FitLargestShip() {
    PlayerShipType = 205;
    CapitalCount = 1;
    BuildCapitalShip(0, 205, 20000, 20000);
    CapitalRecord& s = Capitals[0];
    for (int mount = 1; mount <= 4; mount++) {
        s.GunType[mount].Fill(9);
        s.GunBoost[mount].Fill(3);
        s.GunCooler[mount].Fill(3);
        s.GunDamage[mount].Fill(40);
    }
    s.MissileType[1] = 1;
    s.MissileType[2] = 2;
    s.LauncherDamage.Fill(30);
    s.Armour.Fill(100);
    s.ComponentDamage.Fill(50);
    s.EcmLevel = 3;
    PlayerMissiles.Fill(3);
    TurretMounted.Fill(true);
    TurretAiFitted.Fill(true);
    TurretCapacitor.Fill(true);
    ComponentFitted.Fill(true);
    ArmourMaterial.Fill(2);
    EngineLevel = 10;
    ShieldGeneratorLevel = 6;
    RadarModel = 9;
    RepairDroidFitted = true;
    HiddenCompartmentCapacity = 3;
    RepairNanobots = 30;
    PlayerCredits = 1234567;
    CurrentBase = 11;
}

// The page on a tab (2 BUY, 3 SELL, 4 REPAIR), the mouse on the first row (a
// description on BUY, a part marked on the drawing on the others).
void BM_DealerPage(benchmark::State& state) {
    FitLargestShip();
    OpenTerminalState();
    TerminalPage = 1;
    BuyTabActive = state.range(0) == 2;
    SellTabActive = state.range(0) == 3;
    RepairTabActive = state.range(0) == 4;
    MouseX = 20;
    MouseY = 15;
    for (auto _ : state) {
        DrawTerminalScreen(EquipmentDealerTerminal, 1, "", false);
        benchmark::DoNotOptimize(ScreenBuffer[59][20].Glyph);
    }
    state.counters["rows"] = TerminalRowCount;
}

// The drawing alone with the mouse over a part, every part lit or marked.
void BM_DealerDiagramHovered(benchmark::State& state) {
    FitLargestShip();
    OpenTerminalState();
    TerminalPage = 1;
    RepairTabActive = true;
    BuyTabActive = false;
    MouseX = 59;
    MouseY = 9;
    for (auto _ : state) {
        DrawTerminalScreen(EquipmentDealerTerminal, 1, "", false);
        benchmark::DoNotOptimize(ScreenBuffer[59][9].Colour);
    }
}

// A L L on the BUY page, the longest panel, the mouse on a good with the
// longest description.
void BM_StorePage(benchmark::State& state) {
    CurrentBase = 4;
    PlayerCredits = 1234567;
    OpenTerminalState();
    TerminalSelection = AllSection;
    BuildStoreList();
    ListFirstRow = 15;
    AdvertNumber = 13;
    AdvertColour = 5;
    MouseX = 30;  // the first row shown: the MPR-481 Pulse Rifle, four lines
    MouseY = 13;
    for (auto _ : state) {
        DrawTerminalScreen(StoreTerminal, 0, "", false);
        benchmark::DoNotOptimize(ScreenBuffer[25][32].Glyph);
    }
}

// Twenty wounds on the figure and the mouse on the last of them.
void BM_AutodocResultPage(benchmark::State& state) {
    Characters.assign(1, CharacterRecord{});
    PlayerCredits = 1234567;
    for (int w = 1; w <= MaxPlayerWounds; w++)
        PlayerWounds[w] = WoundRecord{w % 2 == 0, '*', static_cast<uint8_t>(w), static_cast<uint8_t>(30 + w), 22, 2};
    OpenTerminalState();
    TerminalPage = 1;
    MouseX = 50;
    MouseY = 22;
    for (auto _ : state) {
        DrawTerminalScreen(AutodocTerminal, 1, "", false);
        benchmark::DoNotOptimize(ScreenBuffer[50][22].Glyph);
    }
}

}  // namespace

BENCHMARK(BM_ExchangeLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangeWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuildPage)->Args({3, 3})->Args({3, 4})->Args({4, 3})->Args({4, 4})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DealerPage)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DealerDiagramHovered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StorePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutodocResultPage)->Unit(benchmark::kMicrosecond);
