// The exchange's snapshot (the scratch file of the market's index lines and
// the base's block, read again for each graph) as the graphs read it: any file
// gives a graph line no longer than a market line, its highest price not below
// its lowest, and the graph page draws it.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "trade/exchangefile.h"
#include "trade/exchangescreen.h"
#include "trade/marketlines.h"
#include "trade/terminalstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    WriteFuzzFile(FuzzFolder() + ExchangeSnapshotFile, InputBytes(data + 1, size - 1));
    // The first byte chooses the graph: its low bits the commodity (0 and
    // numbers past the last included), its top bit local or index prices.
    bool local = (data[0] & 0x80) != 0;
    TerminalSelection = static_cast<uint8_t>(data[0] & 0x3F);
    BuyTabActive = false;
    SellTabActive = local;
    RepairTabActive = !local;
    GraphLine = "unread";
    ReadGraphLine(local);
    Require(GraphLine.size() <= MarketLineLimit);
    Require(GraphHigh >= GraphLow);
    if (TerminalSelection < 1 || TerminalSelection > MarketCommodities) return 0;
    DrawExchangePage();
    return 0;
}
