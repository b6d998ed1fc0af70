/*
 * Draws the equipment dealer's main page once per frame. DrawDealerPage draws the credits and the
 * tabs; the active tab rebuilds TerminalRows through its list builder. Then come the windows, the
 * visible rows, the scroll buttons and quit box, the label of the ship part under the mouse, and a
 * timed status box. The ship drawing comes last. Every colour choice asks TerminalHotspot for page
 * 1 of the dealer, so the highlight follows the mouse each frame.
 */
#include "trade/dealerscreen.h"

#include <algorithm>
#include <string>

#include "platform/screen.h"
#include "trade/dealerhotspots.h"
#include "trade/equipmentlists.h"
#include "trade/shipdiagrams.h"
#include "trade/shipfittings.h"
#include "trade/terminaldescriptions.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/equipment.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/texthelpers.h"

namespace {

// Prices are right-aligned on this column: a four-digit price such as 1250 starts at column 33.
constexpr int PriceColumn = 36;  // the last digit of a price

uint8_t DealerScreenHotspot() { return TerminalHotspot(EquipmentDealerTerminal, 1); }
// Inactive tabs and the scroll buttons are light grey under the mouse and dark grey otherwise.
uint8_t HoverColour(uint8_t hotspot) { return DealerScreenHotspot() == hotspot ? LightGrey : DarkGrey; }

struct TabRecord {
    const char* Label;
    int Column, Middle;
    uint8_t Hotspot;
    bool* Active;
    void (*Build)();
};

// Middle is the column of the two dots drawn under the active tab's label. Active points at the
// shared flag that selects the tab.
const TabRecord Tabs[] = {
    {"B U Y", 5, 7, BuyTabHotspot, &BuyTabActive, BuildEquipmentPriceList},
    {"S E L L", 14, 17, SellTabHotspot, &SellTabActive, BuildEquipmentResaleList},
    {"R E P A I R", 25, 30, RepairTabHotspot, &RepairTabActive, BuildRepairList},
};

void DrawTabs() {
    for (const TabRecord& t : Tabs) {
        if (!*t.Active) {
            WriteText(t.Column, 7, HoverColour(t.Hotspot), t.Label);
            continue;
        }
        // The list is rebuilt here on every frame its tab is active, before DrawDealerRows reads
        // TerminalRows.
        t.Build();
        WriteText(t.Column, 7, Red, t.Label);
        PutCell(t.Middle, 8, Red, BigDot);
        PutCell(t.Middle, 9, Red, BigDot);
    }
}

void DrawWindow(int top, int bottom) {
    // Each window is a rectangle of BigDot cells from column 2 to 38, between lines top and
    // bottom.
    WriteText(2, top, Red, std::string(37, static_cast<char>(BigDot)));
    WriteText(2, bottom, Red, std::string(37, static_cast<char>(BigDot)));
    for (int y = top + 1; y < bottom; y++) {
        PutCell(2, y, Red, BigDot);
        PutCell(38, y, Red, BigDot);
    }
}

void DrawDealerWindows() {
    if (!BuyTabActive) {
        DrawWindow(10, 43);
        return;
    }
    DrawWindow(10, 33);
    DrawWindow(38, 46);
    // Only row hotspots lie above DealerRowHotspot, so only a hovered row brings up a description.
    if (DealerScreenHotspot() > DealerRowHotspot) DrawEquipmentDescription(DealerScreenHotspot());
}

// The families whose rows may stand for one of several like places on the ship.
int FamilyOf(int code) {
    // Guns, boosts and coolers are grouped by their family's first code, so any two guns count as
    // alike. Launchers and turret items count as alike only when their codes are the same.
    // Everything else is family 0 and is never alike.
    if (IsGunEquipment(code)) return FirstGunEquipment;
    if (IsBoostEquipment(code)) return FirstBoostEquipment;
    if (IsCoolerEquipment(code)) return FirstCoolerEquipment;
    if (IsLauncherEquipment(code) || code == TurretEquipment || IsTurretPartEquipment(code)) return code;
    return 0;
}

// On SELL and REPAIR the hovered row shows on the drawing which armour side it
// means, or which of two or more like things beside each other in the list.
void MarkHoveredRow(int r) {
    const ItemRecord& row = TerminalRows[r];
    int family = FamilyOf(row.Code);
    // A row is compared only with its direct neighbours. Two like guns with another row between
    // them are therefore not marked.
    bool likeNeighbour = family != 0 && ((r > 1 && FamilyOf(TerminalRows[r - 1].Code) == family) ||
                                         (r + 1 <= TerminalRowCount && FamilyOf(TerminalRows[r + 1].Code) == family));
    if (!IsArmourEquipment(row.Code) && !likeNeighbour) return;
    DiagramHoverCode = static_cast<uint8_t>(row.Code);
    DiagramHoverSlot = row.Slot;
}

uint8_t DealerRowColour(int r) {
    const ItemRecord& row = TerminalRows[r];
    // The waiting item's row blinks in TerminalBlinkColour, which the terminal loop flips between
    // 7 and 15.
    if (TerminalSelection != 0 && row.Code == TerminalSelection) return TerminalBlinkColour;
    // List row r is shown row r - ListFirstRow + 1. With ListFirstRow 5, list row 7 is shown row
    // 3, hotspot 203.
    if (DealerScreenHotspot() == DealerRowHotspot + r - ListFirstRow + 1) {
        if (!BuyTabActive) MarkHoveredRow(r);
        return Yellow;
    }
    // Apart from hidden compartment rows, which are red, odd list rows are light grey and even
    // ones white.
    if (row.Text.compare(0, 18, "Hidden Compartment") == 0) return Red;
    return r % 2 == 1 ? LightGrey : White;
}

// With ListFirstRow 10, 9 BUY rows shown and 14 rows listed, the last shown row is min(18, 14) =
// 14.
int LastShownRow() { return std::min<int>(ListFirstRow + DealerRowsShown() - 1, TerminalRowCount); }

void DrawDealerRows() {
    if (TerminalRowCount == 0) {
        const char* noun = BuyTabActive ? "BUY" : SellTabActive ? "SELL" : "REPAIR";
        WriteCentred(33, 4, 26, White, std::string("NOTHING TO ") + noun);
        return;
    }
    for (int r = ListFirstRow; r <= LastShownRow() && TerminalRows.Holds(r); r++) {
        int y = 2 * (r - ListFirstRow + 1) + 13;
        uint8_t colour = DealerRowColour(r);
        WriteText(4, y, colour, TerminalRows[r].Text);
        std::string price = std::to_string(TerminalRows[r].Price);
        WriteText(PriceColumn - static_cast<int>(price.size()) + 1, y, colour, price);
    }
}

void DrawScrollButtons() {
    int row = BuyTabActive ? 35 : 45;
    // BACK shows only while the list is scrolled, and MORE only while rows remain below the last
    // shown one. These are the same tests the dealer's scrolling uses.
    if (ListFirstRow > 1) WriteText(12, row, HoverColour(BackHotspot), "BACK \x18");
    if (ListFirstRow + DealerRowsShown() - 1 < TerminalRowCount) WriteText(23, row, HoverColour(MoreHotspot), "\x19 MORE");
}

void DrawTurretLabel(uint8_t hotspot) {
    static const char* const names[] = {"Rear Turret", "Starboard Turret", "Port Turret"};
    // Turret hotspots 11..13 map to seats 2..4, and names are indexed by seat - 2.
    int seat = hotspot - FirstTurretHotspot + 2;
    bool ai = TurretAiFitted[seat], capacitor = TurretCapacitor[seat];
    // With both an AI controller and a capacitor, the label starts one line higher, so the three
    // lines take row-1 to row+1.
    int row = DealerLabelRow() - (ai && capacitor ? 1 : 0);
    WriteDealerLabel(row, names[seat - 2]);
    if (ai) WriteDealerLabel(++row, "Turret AI Controller");
    if (capacitor) WriteDealerLabel(++row, "Turret Energy Capacitor");
}

void DrawLauncherLabel(uint8_t hotspot) {
    LauncherFittingRecord l = PlayerLauncher(hotspot - FirstLauncherHotspot + 1);
    // Type 0 is an empty place and gets no label. Type 1 is named a torpedo launcher, and any
    // other type a missile launcher.
    if (!l || *l.Type == 0) return;
    WriteDealerLabel(DealerLabelRow(), *l.Type == 1 ? "Torpedo Launcher" : "Missile Launcher");
}

// The name of the drawing's part under the mouse, while nothing waits.
void DrawPartLabel() {
    uint8_t h = DealerScreenHotspot();
    int row = DealerLabelRow();
    uint8_t ecm = PlayerEcmLevel();
    if (h == EngineHotspot)
        WriteDealerLabel(row, EngineLevel == 0 ? "Engine" : "Engine Upgrade " + std::to_string(EngineLevel));
    else if (h == ShieldGeneratorHotspot)
        WriteDealerLabel(row, "Shield Generator " + std::to_string(ShieldGeneratorLevel));
    else if (h == RadarHotspot && RadarModel >= 1 && RadarModel <= 9)
        WriteDealerLabel(row, EquipmentName(FirstRadarEquipment + RadarModel - 1));
    else if (h == EcmHotspot && ecm >= 1 && ecm <= 3)
        WriteDealerLabel(row, EquipmentName(FirstEcmEquipment + ecm - 1));
    else if (h >= FirstTurretHotspot && h < FirstLauncherHotspot)
        DrawTurretLabel(h);
    else if (h == FirstLauncherHotspot || h == FirstLauncherHotspot + 1)
        DrawLauncherLabel(h);
    else if (GunFittingRecord gun = PlayerGun(static_cast<uint8_t>(h - GunHotspotOffset));
             h >= FirstGunHotspot && h <= LastGunHotspot && gun)
        DrawGunLabel(*gun.Type, *gun.Boost, *gun.Cooler);
    else if (h >= FirstArmourHotspot && h <= FirstArmourHotspot + 3)
        DrawArmourLabel(static_cast<uint8_t>(h - FirstArmourHotspot + 1));
}

void DrawDealerStatus() {
    // The status message stays up for TerminalStatusFrames frames, counted down once per drawn
    // frame. Any press in the terminal loop sets the count back to 0.
    if (TerminalStatusFrames == 0) return;
    TerminalStatusFrames--;
    int row = DealerLabelRow();
    DrawBox(41, row - 1, 78, row + 1, 0);
    WriteCentred(37, 41, row, White, TerminalStatusText);
}

}  // namespace

void DrawDealerPage() {
    WriteCentred(37, 2, 3, White, "CREDITS : " + FormatCredits(PlayerCredits));
    DrawTabs();
    DrawDealerWindows();
    WriteText(4, 12, DarkGrey, "ITEM");
    WriteText(32, 12, DarkGrey, "PRICE");
    // These are cleared before the rows are drawn, because a hovered SELL or REPAIR row sets them
    // for the drawing painted at the end.
    DiagramHoverCode = 0;
    DiagramHoverSlot = 0;
    DrawDealerRows();
    DrawScrollButtons();
    DrawQuitBox(EquipmentDealerTerminal, 1);
    if (TerminalSelection == 0) DrawPartLabel();
    DrawDealerStatus();
    // The drawing comes last so that it sees the hover marks set while the rows were drawn.
    DrawShipDiagram();
}
