#include "trade/market.h"

#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/progress.h"
#include "platform/scrambler.h"

uint8_t MarketHoursPending = 0;
bool MarketHourLatch = false;
bool TerminalPurchaseMade = true;

// interim: writes an empty market file (no prices, no stocks) with its progress
// bar; the prices and stocks of the 40 commodities at the 46 bases come with the
// commodity market.
void BuildCommodityMarket(bool) {
    ShowProgress(18, 11, "Preparing commodity market...", 0, 1);
    if (!CreateEmptyFile(ScratchFolder + MarketScratchFile)) return;
    ScrambleMarketFile();
    ShowProgress(18, 11, "Preparing commodity market...", 1, 1);
}
