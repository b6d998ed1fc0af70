/*
 * Gives every store test the same start: SetUp leaves one present character, an empty backpack and
 * locker, cleared wounds, 3500 credits and base 4, then opens the terminal and builds the BUY list
 * of every section, and TearDown empties the character and both lists again. The Show helpers set
 * the tab, the first row and the selection before building, since the build comes last, and
 * PutStack resets both counts from their vectors whichever list it filled.
 */
#include "storefixture.h"

#include "dealerfixture.h"
#include "onfoot/onfootworld.h"
#include "quests/questengine.h"
#include "trade/storelists.h"
#include "trade/terminalstate.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"

void StoreTest::SetUp() {
    Characters.assign(1, CharacterRecord{});
    Characters[0].Present = true;
    CharacterCount = 1;
    Backpack.clear();
    BackpackCount = 0;
    Locker.clear();
    LockerCount = 0;
    // Wound slots are numbered from 1 to MaxPlayerWounds, so slot 0 is not reset.
    for (int w = 1; w <= MaxPlayerWounds; w++) PlayerWounds[w] = WoundRecord{};
    CarriedWeight = 0;
    PlayerCredits = 3500;
    HasPallix5000 = false;
    QuestRunning = false;
    CurrentBase = 4;
    OpenTerminalState();
    ShowBuySection(AllSection);
    MouseAt(0, 0);
}

void StoreTest::TearDown() {
    Characters.assign(1, CharacterRecord{});
    Backpack.clear();
    BackpackCount = 0;
    Locker.clear();
    LockerCount = 0;
}

void ShowSellSource(uint8_t source) {
    BuyTabActive = false;
    ListFirstRow = 1;
    TerminalSelection = source;
    BuildWornItemSellList();
}

void ShowBuySection(uint8_t section) {
    BuyTabActive = true;
    ListFirstRow = 1;
    TerminalSelection = section;
    BuildStoreList();
}

void PutStack(std::vector<BackpackItemRecord>& list, uint8_t item, uint8_t load, uint16_t count) {
    list.push_back({item, load, count});
    BackpackCount = static_cast<uint16_t>(Backpack.size());
    LockerCount = static_cast<uint16_t>(Locker.size());
}

std::vector<int> RowCodes() {
    std::vector<int> codes;
    for (int r = 1; r <= TerminalRowCount; r++) codes.push_back(TerminalRows[r].Code);
    return codes;
}
