/*
 * Prices the current base's commodities from the in-memory stock and index prices, lays out the
 * exchange's text rows, and buys and sells one unit at a time. BuildExchangeRows fills
 * TerminalRows 1..CommodityCount with one row per commodity. From ExchangeCargoFirstRow on, it
 * adds the cargo the player can sell, split into the player's own units and each mission's loaded
 * units. BuyCommodity and SellCommodity change credits, cargo, ExchangeStock and mission load
 * counts per unit, raise quest events for each unit, then rebuild the rows. Every price that is
 * charged is read back from its shown text, so the player pays exactly what the screen shows.
 */
#include "trade/exchange.h"

#include <charconv>
#include <cmath>

#include "quests/questengine.h"
#include "trade/economy.h"
#include "trade/marketprices.h"
#include "trade/missioncargo.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/missionslots.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

IndexedArray<uint16_t, 1, CommodityCount> ExchangeStock;
IndexedArray<double, 1, CommodityCount> IndexPrice;
IndexedArray<double, 1, CommodityCount> YesterdayIndexPrice;

namespace {

// Hold room is counted in tenths of a unit, so a purchase needs at least 10 free tenths.
constexpr uint32_t TenthsPerUnit = 10;
constexpr char PriceUpGlyph = '\x1E', PriceDownGlyph = '\x1F';

// A commodity with neither a target stock nor a stock rate at this base shows N/A, and buying or
// selling it returns at once.
bool TradedHere(int c) { return BaseTargetStock(CurrentBase, c) != 0 || BaseStockRate(CurrentBase, c) != 0; }

bool CarriesCommodity(const PlayerMissionRecord& mission, int c) {
    // Params[5] holds the commodity that a goods-delivery mission moves.
    return IsGoodsDelivery(mission.Kind) && mission.Params[5] == c;
}

// Amounts[3] is the number of units the mission has loaded so far; only its low 16 bits are kept.
uint16_t CarriedUnits(const PlayerMissionRecord& mission) { return static_cast<uint16_t>(mission.Amounts[3] & 0xFFFF); }

// The row text: 69 spaces, each field put in at its column (from 1) pushing
// the rest right, and cut to 69 again.
struct RowText {
    std::string Text = std::string(TerminalRowTextLength, ' ');
    RowText& At(int column, const std::string& field) {
        Text.insert(static_cast<std::size_t>(column - 1), field);
        return *this;
    }
    std::string Done() { return Text.substr(0, TerminalRowTextLength); }
};

std::string CommodityRowText(int c) {
    RowText row;
    row.At(RowNameColumn, CommodityName(static_cast<uint8_t>(c)));
    if (TradedHere(c)) {
        // Only a traded commodity's row gets its Code set to the stock; an untraded row keeps the
        // Code it had.
        TerminalRows[c].Code = ExchangeStock[c];
        row.At(RowStockColumn, std::to_string(ExchangeStock[c]));
        row.At(RowLocalPriceColumn, FormatMarketPrice(ExchangeLocalPrice(c)));
    } else {
        row.At(RowStockColumn, "N/A").At(RowLocalPriceColumn, "N/A");
    }
    // The index column is filled even when the commodity is not traded here.
    return row.At(RowIndexColumn, IndexPriceText(c)).Done();
}

std::string CargoRowText(int c, const std::string& name, uint16_t units) {
    RowText row;
    row.At(RowNameColumn, name).At(RowUnitsColumn, std::to_string(units));
    row.At(RowPaidColumn, FormatMarketPrice(CargoPurchasePrice[c]));
    // A single string fills both the sell column and the profit column of an untraded commodity.
    if (!TradedHere(c)) return row.At(RowSellColumn, "N/A          N/A").Done();
    double sell = ExchangeSellPrice(c);
    row.At(RowSellColumn, FormatMarketPrice(sell));
    // Profit is measured against the average price paid. For example, paid 12.50 and selling at
    // 10.00 shows the text of 2.50 with a "-" in front.
    double profit = sell - CargoPurchasePrice[c];
    std::string text = FormatMarketPrice(std::fabs(profit));
    return row.At(RowProfitColumn, sell < CargoPurchasePrice[c] ? "-" + text : text).Done();
}

void AddCargoRow(int& n, int c, uint8_t mission, uint16_t units) {
    // Cargo beyond ExchangeCargoRowLimit rows is left off the list without a message.
    if (n >= ExchangeCargoRowLimit) return;
    n++;
    // n counts the rows added so far, so the first cargo row lands at TerminalRows[41].
    ItemRecord& row = TerminalRows[ExchangeCargoFirstRow - 1 + n];
    std::string name = mission == 0 ? CommodityName(static_cast<uint8_t>(c))
                                    : "Mission " + CommodityShortName(static_cast<uint8_t>(c));
    row.Text = CargoRowText(c, name, units);
    row.Code = static_cast<uint16_t>(c);
    // Slot 0 marks the player's own cargo; any other value is the mission index that SellCommodity
    // receives back.
    row.Slot = mission;
    row.Amount = units;
}

void AddCargoRowsOf(int& n, int c) {
    // The units loaded by missions under way are kept off the player's own row. For example, 30
    // units in the hold with missions carrying 8 and 5 gives an own row of 17, then rows of 8 and
    // 5.
    uint16_t reserved = 0;
    for (const PlayerMissionRecord& mission : PlayerMissions)
        if (IsMissionUnderWay(mission) && CarriesCommodity(mission, c))
            reserved = static_cast<uint16_t>(reserved + CarriedUnits(mission));
    if (reserved < CargoUnits[c]) AddCargoRow(n, c, 0, static_cast<uint16_t>(CargoUnits[c] - reserved));
    if (reserved == 0) return;
    for (int m = PlayerMissions.FirstIndex; m <= PlayerMissions.LastIndex; m++) {
        const PlayerMissionRecord& mission = PlayerMissions[m];
        // Each mission holding loaded units of c gets its own row, in mission index order.
        if (CarriesCommodity(mission, c) && mission.Amounts[3] > 0) AddCargoRow(n, c, static_cast<uint8_t>(m), CarriedUnits(mission));
    }
}

// A unit bought here counts for every running job that picks this commodity
// up here and still lacks units; a job whose load is then complete starts.
void CountUnitForMissions(int c) {
    for (int m = PlayerMissions.FirstIndex; m <= PlayerMissions.LastIndex; m++) {
        PlayerMissionRecord& mission = PlayerMissions[m];
        if (!IsMissionUnderWay(mission) || !CarriesCommodity(mission, c)) continue;
        // Only jobs whose pickup place (Params[3], Params[4]) is the current base count the unit.
        if (MissionPlaceBase(mission.Params[3], mission.Params[4]) != CurrentBase) continue;
        if (mission.Amounts[3] >= mission.Amounts[2]) continue;
        mission.Amounts[3]++;
        // AddActiveMission is called only on the unit that makes the load complete.
        if (mission.Amounts[3] == mission.Amounts[2] && IsAmbushedTransport(mission.Kind))
            AddActiveMission(static_cast<uint8_t>(m));
    }
}

uint32_t FreeTenths() {
    // For example, a capacity of 20 units is 200 tenths; with 195 used, 5 remain, which is less
    // than one unit, so the buy fails.
    uint32_t capacity = uint32_t{PlayerCargoCapacity()} * TenthsPerUnit;
    uint32_t used = CargoTenthsUsed();
    return capacity > used ? capacity - used : 0;
}

// After the last unit of the selected cargo row went, the selection stays on
// the list, which is about to lose that row.
void KeepCargoSelectionOnList() {
    // k is the cargo row count before the rebuild. For example, with k = 6, row 6 selected and the
    // first shown row 3, the first row becomes 2 and the selection 5.
    int k = TerminalRowCount;
    if (CargoSelectedRow == k) {
        if (k >= 5) CargoFirstRow--;
        if (k >= 2) CargoSelectedRow--;
    } else if (k >= 5 && k - 1 < CargoFirstRow + 3) {
        CargoFirstRow--;
        CargoSelectedRow--;
    }
}

}  // namespace

double ShownPrice(double price) {
    // If the text does not parse, from_chars leaves value untouched and the price reads 0.
    std::string text = FormatMarketPrice(price);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double ExchangeLocalPrice(int c) {
    // A number outside the commodity range has price 0.
    if (!IsCommodity(c)) return 0;
    return LocalPrice(CurrentBase, c, ExchangeStock[c], BaseTargetStock(CurrentBase, c), IndexPrice[c]);
}

double ExchangeBuyPrice(int c) { return ShownPrice(ExchangeLocalPrice(c)); }

double SellPriceOf(double local) {
    // The 4% cut is taken in long double before rounding as shown; a local price of 100.00 sells
    // for 96.00.
    long double wide = local;
    return ShownPrice(static_cast<double>(wide - wide * 0.04L));
}

double ExchangeSellPrice(int c) { return SellPriceOf(ExchangeLocalPrice(c)); }

std::string IndexPriceText(int c) {
    if (!IsCommodity(c)) return "";
    double now = IndexPrice[c], before = YesterdayIndexPrice[c];
    std::string text = FormatMarketPrice(now);
    // When the price has not changed, no bracket is added.
    if (now == before) return text;
    char arrow = now > before ? PriceUpGlyph : PriceDownGlyph;
    // For example, 12.50 now against 13.00 before gives the price, then in brackets the down glyph
    // and 0.50.
    return text + " (" + arrow + " " + FormatTwoDecimals(std::fabs(now - before)) + ")";
}

void BuildExchangeRows() {
    for (int c = 1; c <= CommodityCount; c++) TerminalRows[c].Text = CommodityRowText(c);
    // Zeroing every cargo slot's Code marks rows left over from a longer list as empty;
    // DrawCargoList skips them.
    for (int r = ExchangeCargoFirstRow; r <= TerminalRowCapacity; r++) TerminalRows[r].Code = 0;
    int n = 0;
    for (int c = 1; c <= CommodityCount; c++)
        if (CargoUnits[c] > 0) AddCargoRowsOf(n, c);
    // TerminalRowCount counts the cargo rows only, not the commodity rows.
    TerminalRowCount = static_cast<uint8_t>(n);
}

void BuyCommodity(uint8_t c, uint16_t count) {
    if (!IsCommodity(c) || !TradedHere(c)) return;
    uint32_t free = FreeTenths();
    double price = ExchangeBuyPrice(c);
    // Only these checks, made before the first unit, set a status message; the per-unit stops
    // further down end silently.
    if (PlayerCredits < price) {
        SetTerminalStatus("INSUFFICIENT CREDITS");
    } else if (free < TenthsPerUnit) {
        SetTerminalStatus("NO ROOM ON SHIP");
    } else {
        for (uint16_t unit = 0; unit < count; unit++) {
            // Running out of stock ends the purchase with no message.
            if (PlayerCredits < price || free < TenthsPerUnit || ExchangeStock[c] == 0) break;
            // Running average price paid: 4 units at 10, then one bought at 15, gives (40+15)/5 =
            // 11.
            CargoPurchasePrice[c] = (CargoUnits[c] * CargoPurchasePrice[c] + price) / (CargoUnits[c] + 1);
            double before = PlayerCredits;
            SubtractCredits(price);
            RaiseCreditsEvent(before);
            AddCargo(c, 1);
            RaiseQuestEvent(QuestEventCargoBought, c, "", 0);
            RaiseQuestEvent(QuestEventCargoInHold, c, "", CargoUnits[c] - 1);
            ExchangeStock[c]--;
            // Free room is tracked here rather than read again for each unit.
            free -= TenthsPerUnit;
            CountUnitForMissions(c);
        }
    }
    BuildExchangeRows();
}

void SellCommodity(uint8_t c, uint8_t m, uint16_t count) {
    if (TerminalRowCount == 0 || !IsCommodity(c) || !TradedHere(c)) return;
    // A nonzero mission index with no record behind it ends the sale with nothing changed.
    PlayerMissionRecord* mission = m != 0 && PlayerMissions.Holds(m) ? &PlayerMissions[m] : nullptr;
    if (m != 0 && !mission) return;
    if (ExchangeStock[c] == ExchangeStockLimit) {
        SetTerminalStatus("COMMODITY LIMIT OF 5000 AT BASE");
    } else {
        // The price is fixed before the loop, so every unit in one sale brings the same amount,
        // although the stock rises.
        double price = ExchangeSellPrice(c);
        for (uint16_t unit = 0; unit < count; unit++) {
            if (ExchangeStock[c] >= ExchangeStockLimit || CargoUnits[c] == 0) break;
            // Selling from a mission row stops once its loaded units run out, so it never reaches
            // the player's own cargo.
            if (mission && mission->Amounts[3] == 0) break;
            double before = PlayerCredits;
            AddCredits(price);
            RaiseCreditsEvent(before);
            ExchangeStock[c]++;
            RemoveCargo(c, 1);
            if (mission) {
                mission->Amounts[3]--;
                // An ambushed transport whose load drops below the needed amount leaves the active
                // missions.
                if (mission->Amounts[3] < mission->Amounts[2] && IsAmbushedTransport(mission->Kind))
                    RemoveActiveMission(m);
            }
            RaiseQuestEvent(QuestEventCargoSold, c, "", 0);
            RaiseQuestEvent(QuestEventCargoInHold, c, "", CargoUnits[c] + 1);
        }
    }
    // The selection is moved before BuildExchangeRows, because KeepCargoSelectionOnList reads the
    // old row count.
    bool rowEmpty = CargoUnits[c] == 0 || (mission && mission->Amounts[3] == 0);
    if (rowEmpty) {
        // An empty hold resets the average price paid, so the next purchase starts it afresh.
        if (CargoUnits[c] == 0) CargoPurchasePrice[c] = 0;
        KeepCargoSelectionOnList();
    }
    BuildExchangeRows();
}
