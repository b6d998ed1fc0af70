// The economy of every base: for each of the 40 commodities the normal stock
// (the target its stock drifts toward and against which its local price is set)
// and the hourly rate (positive: the base produces it, negative: consumes it),
// with the overrides that running market events lay over them. A commodity is
// traded at a base where the target or the rate is not 0.
#pragma once
#include <cstdint>

// The target stock of base 1..46 for commodity 1..40, market events applied; 0 elsewhere.
uint16_t BaseTargetStock(int base, int commodity);
// The hourly rate of base 1..46 for commodity 1..40, market events applied; 0 elsewhere.
int16_t BaseStockRate(int base, int commodity);
// True when base 1..46 trades commodity 1..40 now (target or rate not 0).
bool BaseTradesCommodity(int base, int commodity);

// Lays the running market events of `base` over a table value: slots 1..5 in
// order, each event's override for the commodity (target or rate by the flag)
// replacing the value reached so far, so a later slot wins. Kinds 4 and 5 add
// 2400 to the target instead of replacing it.
int32_t ApplyMarketEvents(bool target, int base, int commodity, int32_t value);
// True when an event at the base touches the commodity: re-initialising the
// market keeps those base lines.
bool MarketEventTouchesCommodity(int base, int commodity);
// True when the events at the base open the trade in a commodity its own
// tables do not trade, by the rule of all trading (target or rate not 0): the
// exchange then draws its price graph, not its notice that it is illegal.
bool MarketEventOpensCommodity(int base, int commodity);
