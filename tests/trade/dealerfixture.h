// Helpers of the equipment dealer's tests: the player's ship of a hull as a
// new ship of it comes, the dealer's page open on a tab, and the rows of the
// list as (code, slot, text, price).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The player's ship of that hull (1..6, 201, 202, 205) fitted as the ship
// dealer fits a new ship of it, with no guns or launchers, ECM 1, Oculane Mk
// I, no repair droid and an empty hold; the credits; base 4; the dealer's page
// open on BUY with the mouse in a corner.
void GiveDealerShip(uint8_t hull, double credits = 3500);

struct DealerRow {
    int Code, Slot;
    std::string Text;
    int32_t Price;
    bool operator==(const DealerRow&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DealerRow& row);
// The rows of TerminalRows 1..TerminalRowCount.
std::vector<DealerRow> ListedRows();
// The codes of those rows, in order.
std::vector<int> ListedCodes();

// The dealer's page drawn once on the tab (2 BUY, 3 SELL, 4 REPAIR) with the
// mouse on a cell.
void DrawDealer(uint8_t tab, int mouseX, int mouseY);
void ShowTab(uint8_t tab);
void MouseAt(int x, int y);

struct DealerTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
};
