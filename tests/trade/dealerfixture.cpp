/*
 * Puts the player's ship into the state the dealer's tests start from, and reads the dealer's list
 * back as comparable rows. GiveDealerShip builds a fighter or a capital ship, strips its weapons,
 * fits it as new and opens the terminal state on page 1 with no rows. The fixture's SetUp and
 * TearDown both call it with hull 1. The tab and mouse helpers only set globals; DrawDealer uses
 * them to draw the equipment dealer's page once.
 */
#include "dealerfixture.h"

#include <ostream>

#include "platform/input.h"
#include "platform/screen.h"
#include "space/shipbuilding.h"
#include "space/shipexchange.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"

void GiveDealerShip(uint8_t hull, double credits) {
    PlayerShipType = hull;
    Fighters[0] = FighterRecord{};
    Capitals[0] = CapitalRecord{};
    // Hulls up to 200 are fighters in Fighters[0]; larger hulls are capital ships in Capitals[0].
    // Both records are cleared first, so nothing of the previous hull remains.
    if (hull <= 200) {
        FighterCount = 1;
        BuildFighter(0, hull, 20000, 20000);
        FighterRecord& s = Fighters[0];
        // All four gun arrays are zeroed, so no gun, boost, cooler or damage remains from
        // BuildFighter.
        for (FighterGunBytes* guns : {&s.GunType, &s.GunBoost, &s.GunCooler, &s.GunDamage}) guns->Fill(0);
        s.MissileType = 0;
    } else {
        CapitalCount = 1;
        BuildCapitalShip(0, hull, 20000, 20000);
        CapitalRecord& s = Capitals[0];
        for (MountGunBytes* guns : {&s.GunType, &s.GunBoost, &s.GunCooler, &s.GunDamage})
            for (auto& mount : *guns) mount.Fill(0);
        s.MissileType.Fill(0);
    }
    WithPlayerShip([](auto& s) { s.EcmLevel = 1; });
    // Fitted after the weapons are stripped and ECM is set to 1, which matches a new ship at the
    // dealer.
    FitNewShip();
    EnergyCapacity = EngineEnergyCapacity(1);
    RadarModel = 1;
    RadarRange = 150;
    RepairDroidFitted = false;
    RepairNanobots = 0;
    for (int c = 1; c <= CommodityCount; c++) CargoUnits[c] = 0;
    PlayerCredits = credits;
    CurrentBase = 4;
    // Resets the terminal state before page 1 is chosen with an empty list. DrawDealer fills the
    // list as it draws.
    OpenTerminalState();
    TerminalPage = 1;
    TerminalRowCount = 0;
    MouseAt(0, 0);
}

std::ostream& operator<<(std::ostream& out, const DealerRow& row) {
    return out << "{" << row.Code << ", " << row.Slot << ", \"" << row.Text << "\", " << row.Price << "}";
}

std::vector<DealerRow> ListedRows() {
    std::vector<DealerRow> rows;
    // TerminalRows counts from 1, so row 0 is never read; with a count of 0 the result is empty.
    for (int r = 1; r <= TerminalRowCount; r++)
        rows.push_back({TerminalRows[r].Code, TerminalRows[r].Slot, TerminalRows[r].Text, TerminalRows[r].Price});
    return rows;
}

std::vector<int> ListedCodes() {
    std::vector<int> codes;
    for (int r = 1; r <= TerminalRowCount; r++) codes.push_back(TerminalRows[r].Code);
    return codes;
}

void MouseAt(int x, int y) {
    MouseX = x;
    MouseY = y;
}

void ShowTab(uint8_t tab) {
    // At most one flag is set. A tab other than 2, 3 or 4 leaves all three false.
    BuyTabActive = tab == 2;
    SellTabActive = tab == 3;
    RepairTabActive = tab == 4;
}

void DrawDealer(uint8_t tab, int mouseX, int mouseY) {
    ShowTab(tab);
    MouseAt(mouseX, mouseY);
    ClearScreen();
    DrawTerminalScreen(EquipmentDealerTerminal, 1, "", false);
}

void DealerTest::SetUp() { GiveDealerShip(1); }

void DealerTest::TearDown() {
    // Reset again after each test, so globals the test changed do not reach the next test.
    OpenTerminalState();
    GiveDealerShip(1);
    TerminalPage = 0;
}
