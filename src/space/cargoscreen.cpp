/*
 * Runs the cargo hold screen. All state for one opening lives in the global CargoScreen, which
 * OpenCargoScreen resets before choosing the shown hold (the player's own or a BoardedShips entry)
 * and building the list. Each CargoFrame draws, reads input and passes clicks through
 * CargoScreenClicks to CargoLineClick. That function either opens the amount selector for a goods
 * line with more than one unit or carries the jettison or transfer out at once through CarryOut.
 * After each operation the list is rebuilt and, on foot, the walking map is laid out again.
 * CloseCargoScreen restores the walking or flight view.
 */
#include "space/cargoscreen.h"

#include <algorithm>

#include "handheld/gamemenu.h"
#include "missions/lifecycle.h"
#include "onfoot/basemap.h"
#include "world/basemusic.h"
#include "onfoot/cargomanifest.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/shipscene.h"
#include "onfoot/walkedship.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "space/flightcommands.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "space/flightscreens.h"
#include "space/spacescene.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/shiptypes.h"
#include "world/ships.h"
#include "world/texthelpers.h"
#include "world/textlines.h"

CargoScreenRecord CargoScreen;

namespace {

// The no-room timer starts at 1 and counts up each frame; when the next count would reach 50 it
// returns to 0, so the message stays for 49 frames.
constexpr uint8_t MessageFrames = 50;
const char* const NoRoomText = "NO ROOM ON DESTINATION SHIP";

bool OwnHoldShown() { return CargoScreen.ShownHold == OwnHold; }
bool MessageRuns() { return CargoScreen.MessageTimer != 0; }
bool SelectorOpen() { return CargoScreen.SelectorLine != 0; }
int LineTop(int line) { return 4 * line + 5; }

// The list line shown on screen line 1..8, and whether it holds anything.
int ListIndex(int line) { return CargoScreen.TopLine + line - 1; }
// A line is used only within LineCount and the list's capacity and when its text is not empty;
// unused lines get code 0 from CodeOf, which CargoLineClick treats as nothing to act on.
bool ListLineUsed(int index) {
    return index >= 1 && index <= CargoScreen.LineCount && index <= ListLineCapacity && !ListLines[index].empty();
}
uint16_t CodeOf(int index) { return ListLineUsed(index) ? ListLineCodes[index] : 0; }

// Any index past the table, including the 65500 that marks no ship, gives null.
BoardedShipRecord* BoardedEntry(uint16_t index) { return index < BoardedShips.size() ? &BoardedShips[index] : nullptr; }

// The running transport job whose goods a line of code 101..115 shows.
PlayerMissionRecord* CargoMission(uint16_t code) {
    // Code MissionCargoLineCode+3, for example, is PlayerMissions[3]; the job counts only when its
    // kind is a goods delivery.
    if (code <= MissionCargoLineCode || code > MissionCargoLineCode + MissionSlots) return nullptr;
    PlayerMissionRecord& m = PlayerMissions[code - MissionCargoLineCode];
    bool goods = IsGoodsDelivery(m.Kind);
    return goods ? &m : nullptr;
}

// Codes 1..MissionCargoLineCode are commodities, hidden cargo and the nanobots line; above that
// only goods-delivery jobs count.
bool IsGoodsLine(uint16_t code) { return (code >= 1 && code <= MissionCargoLineCode) || CargoMission(code); }

// The unit count a goods line's text begins with.
int32_t TextQuantity(int index) {
    if (!ListLineUsed(index)) return 0;
    int32_t units = 0;
    // Reads leading digits only, capped at 65535: text starting "120" gives 120, and text starting
    // with a non-digit gives 0.
    for (char ch : ListLines[index]) {
        if (ch < '0' || ch > '9') break;
        units = std::min<int32_t>(units * 10 + (ch - '0'), 65535);
    }
    return units;
}

uint8_t SliderWidthFor(int32_t quantity) {
    // The slider narrows as the count gains digits: 5 gives 38, 250 gives 36, 1000 or more 35.
    if (quantity < 10) return 38;
    if (quantity < 100) return 37;
    if (quantity < 1000) return 36;
    return 35;
}

void SetFilled() {
    CargoScreenRecord& s = CargoScreen;
    // Filled keeps the bar in proportion to the amount: width 36, amount 50 of 200 gives 36*50/200
    // = 9. A zero maximum gives 0 rather than dividing.
    s.Filled = s.Maximum == 0 ? 0 : static_cast<uint8_t>(s.SliderWidth * s.Amount / s.Maximum);
}

void ShowNoRoom(int line) {
    CargoScreen.Message = NoRoomText;
    CargoScreen.MessageLine = line;
    CargoScreen.MessageTimer = 1;
    // The selector closes so that the message takes its line.
    CargoScreen.SelectorLine = 0;
}

void RebuildList() {
    CargoScreen.LineCount = BuildCargoList(false, CargoScreen.ShownHold);
    // After the list shrinks, TopLine is pulled back into 1..LineCount, and never below 1 when the
    // list is empty.
    CargoScreen.TopLine = std::clamp(CargoScreen.TopLine, 1, std::max(1, CargoScreen.LineCount));
}

// Both helpers saturate: taking more than is held leaves 0, and giving past 65535 stops at 65535.
void TakeUnits(uint16_t& units, uint16_t taken) { units = taken > units ? 0 : static_cast<uint16_t>(units - taken); }
void GiveUnits(uint16_t& units, uint16_t given) { units = static_cast<uint16_t>(std::min(units + given, 65535)); }

bool WalkedShipPlace(uint16_t& x, uint16_t& y) {
    // False when the walked ship's index is not in its table; MoveBatch then takes the goods
    // without spawning a container.
    if (WalkedShipIsFighter ? !Fighters.Holds(WalkedShip) : !Capitals.Holds(WalkedShip)) return false;
    x = WalkedShipIsFighter ? Fighters[WalkedShip].X : Capitals[WalkedShip].X;
    y = WalkedShipIsFighter ? Fighters[WalkedShip].Y : Capitals[WalkedShip].Y;
    return true;
}

// One batch of b units of commodity c (1..40, or the nanobots) leaves the shown
// hold; false when the no-room message stops the move.
bool MoveBatch(uint8_t c, uint16_t b, int line) {
    bool nanobots = c == RepairNanobotsCode;
    bool commodity = c >= 1 && c <= CommodityCount;
    if (OwnHoldShown() && !CargoScreen.Transfer) {
        // A jettison from the player's own hold drops a container at his position; b is at most
        // CargoBatch, so it fits the byte.
        SpawnCargoContainer(PlayerSpaceX, PlayerSpaceY, c, static_cast<uint8_t>(b), 0, true, false);
        if (nanobots) TakeUnits(RepairNanobots, b);
        else RemoveCargo(c, b);
        return true;
    }
    if (OwnHoldShown()) {
        // Into the boarded ship: without its record nothing can go across.
        BoardedShipRecord* destination = BoardedEntry(CargoScreen.BoardedShip);
        // Without a record, or for the nanobots, nothing moves but true lets the batch loop go on.
        if (!destination || !commodity) return true;
        int32_t capacity = ShipTypeCargoCapacity(WalkedShipLayoutType());
        if (capacity == 0) {
            ShowNoRoom(line);
            return false;
        }
        // A cargo expansion adds half: capacity 100 becomes 150.
        if (destination->CargoExpansion) capacity += capacity / 2;
        int32_t room = capacity - BoardedShipCargoUnits(CargoScreen.BoardedShip);
        if (room <= 0) return true;  // already over-full: nothing moves
        // With capacity 150 and 140 units aboard, a batch of 30 moves only 10.
        uint16_t m = static_cast<uint16_t>(std::min<int32_t>(b, room));
        RemoveCargo(c, m);
        GiveUnits(destination->Cargo[c], m);
        return true;
    }
    BoardedShipRecord* source = BoardedEntry(CargoScreen.ShownHold);
    if (!source || !commodity) return true;
    if (!CargoScreen.Transfer) {
        uint16_t x, y;
        // A jettison from the boarded ship's hold drops the container at that ship's position,
        // when it can be found.
        if (WalkedShipPlace(x, y)) SpawnCargoContainer(x, y, c, static_cast<uint8_t>(b), 0, true, true);
        TakeUnits(source->Cargo[c], b);
        return true;
    }
    // A transfer into the player's hold is limited by his free room; with none the no-room message
    // stops the loop.
    int32_t room = static_cast<int32_t>(PlayerCargoCapacity()) - CargoUnitsUsed();
    if (room <= 0) {
        ShowNoRoom(line);
        return false;
    }
    // The batch is cut to the free room and to what the source still holds. For the price, holding
    // 10 units at 50 and taking 10 more gives 10*50/20 = 25.
    uint16_t m = static_cast<uint16_t>(std::min<int32_t>({b, room, source->Cargo[c]}));
    // Goods taken aboard this way cost nothing: the average price paid falls.
    CargoPurchasePrice[c] = CargoUnits[c] + m == 0 ? 0 : CargoUnits[c] * CargoPurchasePrice[c] / (CargoUnits[c] + m);
    AddCargo(c, m);
    TakeUnits(source->Cargo[c], m);
    return true;
}


void CarryOutGoods(int index, uint16_t code, int line) {
    CargoScreenRecord& s = CargoScreen;
    int32_t quantity = TextQuantity(index);
    // A one-unit line never opens the selector, so Amount is 0 there yet one unit moves; any other
    // line with no amount selected does nothing.
    if (quantity != 1 && s.Amount == 0) {
        s.SelectorLine = 0;
        return;
    }
    if (!s.Transfer) PlaySound(ScoopSound, 100);
    // For a line of more than one unit, the amount chosen on the slider replaces the count in the
    // text.
    if (quantity > 1) quantity = s.Amount;
    uint8_t c;
    if (PlayerMissionRecord* mission = CargoMission(code)) {
        // A mission's commodity comes from Params[5], or 0 when that is out of range. If the units
        // left fall below Amounts[2] on an ambushed transport, the job is removed.
        c = mission->Params[5] <= CommodityCount ? static_cast<uint8_t>(mission->Params[5]) : 0;
        mission->Amounts[3] -= quantity;
        if (mission->Amounts[3] < mission->Amounts[2] && IsAmbushedTransport(mission->Kind))
            RemoveActiveMission(static_cast<uint8_t>(code - MissionCargoLineCode));
    } else if (code == MissionCargoLineCode) {
        c = RepairNanobotsCode;
    } else {
        // Hidden cargo codes map back to their commodity: HiddenCargoCode+5 becomes 5.
        c = static_cast<uint8_t>(code > HiddenCargoCode ? code - HiddenCargoCode : code);
    }
    // Goods move in batches of at most 30: 75 units go as 30, 30 and 15. A refused batch stops the
    // rest.
    while (quantity > 0) {
        uint16_t batch = static_cast<uint16_t>(std::min<int32_t>(quantity, CargoBatch));
        quantity -= batch;
        if (!MoveBatch(c, batch, line)) break;
    }
    // Once none of a commodity is left aboard, its recorded purchase price returns to 0.
    if (OwnHoldShown() && c >= 1 && c <= CommodityCount && CargoUnits[c] == 0) CargoPurchasePrice[c] = 0;
    s.SelectorLine = 0;
    RebuildList();
    // On foot the hold shows on the walking map, so the map is laid out again.
    if (PlayerOnFoot) RebuildWalkingMap();
}

void ThrowOutPassenger(uint16_t n) {
    if (n >= Passengers.size()) return;
    PassengerRecord& p = Passengers[n];
    p.Active = false;
    std::string name = NameKeyFullName(p.Name);
    // Every live job fails whose bounty-alive target has the passenger's name, or whose carried
    // pilot or passenger matches the full name or the raw name key.
    for (int m = 1; m <= MissionSlots; m++) {
        const PlayerMissionRecord& mission = PlayerMissions[m];
        if (mission.Kind == NoMissionKind || mission.Completed || mission.Expired || mission.Failed) continue;
        bool named = mission.Kind == BountyAliveKind && NameKeyFullName(mission.Name1) == name;
        bool aboard = mission.Kind == PassengerJobKind || mission.Kind == RescuePilotKind ||
                      mission.Kind == RescueToldPilotKind;
        bool carried = aboard &&
                       (mission.Name2 == name || mission.Name2 == p.Name);
        if (named || carried) FailMission(static_cast<uint8_t>(m));
    }
}

// Jettison or transfer of the line; the sound only for a jettison.
void CarryOut(int index, uint16_t code, int line) {
    CargoScreenRecord& s = CargoScreen;
    if (IsGoodsLine(code)) {
        CarryOutGoods(index, code, line);
    } else {
        if (!s.Transfer) PlaySound(ScoopSound, 100);
        // Other lines: a non-goods job line fails its mission when its slot is valid, a passenger
        // line puts that passenger off, and a corpse line removes that character.
        if (code > MissionCargoLineCode && code < PassengerLineCode) {
            if (code - MissionCargoLineCode <= MissionSlots) FailMission(static_cast<uint8_t>(code - MissionCargoLineCode));
        } else if (code >= PassengerLineCode && code < CorpseLineCode) {
            ThrowOutPassenger(static_cast<uint16_t>(code - PassengerLineCode));
        } else if (code >= CorpseLineCode && static_cast<size_t>(code - CorpseLineCode) < Characters.size()) {
            Characters[code - CorpseLineCode].Present = false;
        }
    }
    RebuildList();
    // After the rebuild, non-empty lines shorter than ListLineLength are padded with spaces to
    // that length.
    for (int i = 1; i <= s.LineCount && i <= ListLineCapacity; i++)
        if (!ListLines[i].empty() && ListLines[i].size() < ListLineLength) ListLines[i].resize(ListLineLength, ' ');
}

void MoveSlider() {
    CargoScreenRecord& s = CargoScreen;
    int width = s.SliderWidth;
    if (width == 0) return;
    // The bar spans columns 59-width..58. With width 36, MouseX 23 or less gives 0, 58 or more
    // gives 36, and 40 gives 36+40-59 = 17. The amount follows as Maximum*filled/width.
    int filled = MouseX <= 59 - width ? 0 : MouseX >= 58 ? width : width + MouseX - 59;
    s.Filled = static_cast<uint8_t>(filled);
    s.Amount = static_cast<uint16_t>(s.Maximum * filled / width);
    // Held down, the button goes on moving the slider.
    for (int key : {KeyEnter, KeyKeypadEnter, KeySpace, KeyAnyMouseButton, KeyLeftMouseButton, KeyRightMouseButton})
        KeyRepeat[key] = 0;
}

void UpButton() {
    CargoScreenRecord& s = CargoScreen;
    // Without a selector the buttons scroll the list; with one open they change the amount by one,
    // within 0..Maximum.
    if (!SelectorOpen()) {
        if (s.TopLine > 1) s.TopLine--;
    } else if (s.Amount < s.Maximum) {
        s.Amount++;
        SetFilled();
    }
}

void DownButton() {
    CargoScreenRecord& s = CargoScreen;
    if (!SelectorOpen()) {
        // Eight lines show at once, so scrolling down stops when the last line is on screen.
        if (s.TopLine + 7 < s.LineCount) s.TopLine++;
    } else if (s.Amount > 0) {
        s.Amount--;
        SetFilled();
    }
}

void DrawBoxAt(int x1, int y1, int x2, int y2, uint8_t colour, const std::string& middle) {
    int width = x2 - x1 + 1;
    // Draws a frame from x1..x2 and y1..y2 with middle between the two sides of every inner row;
    // middle is expected to be x2-x1-1 characters long.
    WriteTextOpaque(x1, y1, colour, "\xDA" + std::string(width - 2, '\xC4') + "\xBF");
    WriteTextOpaque(x1, y2, colour, "\xC0" + std::string(width - 2, '\xC4') + "\xD9");
    for (int y = y1 + 1; y < y2; y++) WriteTextOpaque(x1, y, colour, "\xB3" + middle + "\xB3");
}

void DrawPageButton(int top, const char* marks, bool usable) {
    // A page button is drawn lit only when pressing it would do something.
    uint8_t colour = usable ? LitColour : FaceColour;
    WriteText(22, top, colour, "\xDA" + std::string(34, '\xC4') + "\xBF");
    WriteText(22, top + 2, colour, "\xC0" + std::string(34, '\xC4') + "\xD9");
    for (int x = 23; x <= 56; x++) PutCell(x, top + 1, 7, 219);
    WriteText(22, top + 1, colour, "\xB3" + std::string(34, ' ') + "\xB3");
    for (int x : {34, 39, 44}) WriteText(x, top + 1, colour, marks);
}

void DrawFixedPicture() {
    for (int x = 4; x <= 75; x++)
        for (int y = 3; y <= 45; y++) PutCell(x, y, 7, 177);
    // The four corner cells of the filled area are blanked after the fill.
    for (auto [x, y] : {std::pair{4, 3}, {4, 45}, {75, 3}, {75, 45}}) PutCell(x, y, 8, 32);
    static const struct {
        int x, y;
        const char* text;
    } pipes[] = {
        {9, 0, "\xC0\xC4\xBF"}, {10, 1, "+\xB3"}, {11, 2, "\xB3"}, {49, 0, "+\xB3"}, {46, 1, "\xDA\xC4\xC4\xC4\xD9"},
        {46, 2, "\xB3\x07"}, {79, 6, "\xDA"}, {78, 7, "+\xB3"}, {76, 8, "\xC4\xC4\xC4\xD9"}, {76, 35, "\xC4\xC4\xBF"},
        {77, 36, "\x07\xB3\x07"}, {78, 37, "\xC0\xC4"}, {59, 46, "\xB3"}, {59, 47, "\xB3+"}, {59, 48, "\xC0\xC4\xBF"},
        {60, 49, "\x07\xB3"}, {20, 46, "\x07\xB3"}, {18, 47, "\xDA\xC4\xC4\xD9"}, {18, 48, "\xB3+"}, {18, 49, "\xB3"},
        {0, 21, "\xC4\xBF"}, {0, 22, "+\xB3"}, {1, 23, "\xB3"}, {1, 24, "\xB3"}, {1, 25, "\xB3"}, {1, 26, "\xB3\x07"},
        {1, 27, "\xC0\xC4\xC4"},
    };
    for (const auto& p : pipes) WriteText(p.x, p.y, 8, p.text);
    DrawCloseBox(MouseOnCloseBox());
}

void DrawCredits() {
    std::string edge = " " + std::string(29, '\xC4');
    WriteTextOpaque(24, 47, 8, edge);
    WriteTextOpaque(24, 48, 8, "\xB3" + std::string(29, ' ') + "\xB3");
    WriteTextOpaque(24, 49, 8, edge);
    WriteText(26, 48, 7, "CREDITS :");
    // The credits text is right-aligned so that it ends at column 52.
    WriteText(53 - static_cast<int>(CargoScreen.CreditsText.size()), 48, 7, CargoScreen.CreditsText);
}

void DrawListLine(int line) {
    const CargoScreenRecord& s = CargoScreen;
    int top = LineTop(line), middle = top + 1;
    int index = ListIndex(line);
    bool used = ListLineUsed(index);
    uint16_t code = CodeOf(index);
    std::string rule = " " + std::string(44, '\xC4') + " ";
    WriteTextOpaque(17, top, 15, rule);
    WriteTextOpaque(17, top + 2, 15, rule);
    WriteTextOpaque(17, middle, 15, "\xB3" + std::string(44, ' ') + "\xB3");
    // The selector takes precedence over a running message on the same line, and the message over
    // the list text.
    if (s.SelectorLine == line) {
        WriteText(59 - s.SliderWidth, middle, 2, "[" + std::string(s.Filled, '\xFE'));
        WriteText(60, middle, 2, "]");
        // The amount blinks: Blink 0..10 draws colour 2, 11..20 colour 10.
        WriteText(19, middle, s.Blink <= 10 ? 2 : 10, std::to_string(s.Amount));
    } else if (MessageRuns() && s.MessageLine == line) {
        WriteText(19, middle, 2, s.Message);
    } else if (used) {
        WriteText(19, middle, 2, ListLines[index]);
    } else {
        WriteTextOpaque(18, middle, 8, std::string(43, ' '));
    }
    bool here = !SelectorOpen() || s.SelectorLine == line;
    // JETTISON lights for a used line when no selector is open, or when this line's selector
    // jettisons; it never lights on a base. TRANSFER also needs a code below MissionCargoLineCode,
    // flight aboard a ship and no docked ship.
    bool jettison = used && (!SelectorOpen() || (here && !s.Transfer)) && !OnBase;
    bool transfer = used && (!SelectorOpen() || (here && s.Transfer)) && code < MissionCargoLineCode &&
                    AboardInFlight() && DockedShip == 0;
    DrawBoxAt(64, top, 73, top + 2, jettison ? LitColour : FaceColour, "JETTISON");
    DrawBoxAt(6, top, 15, top + 2, transfer ? LitColour : FaceColour, "TRANSFER");
}

}  // namespace

void RebuildWalkingMap() {
    TraceSpaceStep("RebuildWalkingMap");
    SetShipInteriorGeometry(PlayerShipType, CargoExpansion);
    if (DockedShip != 0) {
        // When docked, only the player's ship is laid out, centred in 88 by 84: width 40 starts at
        // column 24.
        StampInteriorLayout(0, 0, (88 - LayoutWidth) / 2, (84 - LayoutHeight) / 2, true);
        return;
    }
    // Otherwise the player's ship starts at column 43 with its entrance on row 41. The walked ship
    // ends at column 42, left of it, and the tube joins the two entrances.
    StampInteriorLayout(0, 0, 43, 41 - LayoutEntranceY, true);
    int tube = LayoutEntranceX + 43;
    BoardedShipRecord* walked = BoardedEntry(CargoScreen.BoardedShip);
    uint8_t type = WalkedShipLayoutType();
    SetShipInteriorGeometry(type, walked && walked->CargoExpansion);
    int left = 43 - LayoutWidth;
    StampInteriorLayout(type, CargoScreen.BoardedShip, left, 41 - LayoutEntranceY, false);
    DrawDockingTube(true, left + LayoutWidth + 1 - LayoutEntranceX, tube, 42);
}

void OpenCargoScreen() {
    CargoScreenRecord& s = CargoScreen;
    // Every field returns to its default, so no selector, message or scroll position survives from
    // an earlier opening.
    s = CargoScreenRecord{};
    s.CreditsText = FormatCredits(PlayerCredits);
    SetMouseBounds(0, 0, 79, 49);
    ClearKeys();
    if (AboardInFlight()) {
        // The walked ship's MissionTag counts only when not docked. The first BoardedShips entry
        // matching its index, table and tag is used.
        uint8_t tag = 0;
        if (DockedShip == 0) {
            if (WalkedShipIsFighter && Fighters.Holds(WalkedShip)) tag = Fighters[WalkedShip].MissionTag;
            if (!WalkedShipIsFighter && Capitals.Holds(WalkedShip)) tag = Capitals[WalkedShip].MissionTag;
        }
        for (size_t i = 0; i < BoardedShips.size(); i++) {
            const BoardedShipRecord& b = BoardedShips[i];
            if (b.ShipIndex == WalkedShip && b.ShipInFighterTable == WalkedShipIsFighter && b.ShipTag == tag) {
                s.BoardedShip = static_cast<uint16_t>(i);
                break;
            }
        }
        // The player's own hold is shown when docked or when SideOfColumn(PlayerX) holds;
        // otherwise the boarded ship's hold is shown.
        s.ShownHold = DockedShip != 0 || SideOfColumn(PlayerX) ? OwnHold : s.BoardedShip;
    }
    s.LineCount = BuildCargoList(false, s.ShownHold);
}

void DrawCargoScreen() {
    ClearScreen();
    DrawFixedPicture();
    if (OwnHoldShown()) DrawCredits();
    for (int line = 1; line <= CargoScreenLines; line++) DrawListLine(line);
    const CargoScreenRecord& s = CargoScreen;
    bool moreBelow = s.TopLine + 7 < s.LineCount;
    // With the selector open, the arrows show whether the amount can rise or fall; without it,
    // whether the list can scroll.
    DrawPageButton(5, "/\\", SelectorOpen() ? s.Amount < s.Maximum : s.TopLine > 1);
    DrawPageButton(41, "\\/", SelectorOpen() ? s.Amount > 0 : moreBelow);
}

bool CargoLineClick(int line) {
    CargoScreenRecord& s = CargoScreen;
    int index = ListIndex(line);
    uint16_t code = CodeOf(index);
    int top = LineTop(line), bottom = top + 2;
    // A click anywhere on the open selector's line sets the slider and does nothing else.
    if (s.SelectorLine == line && MouseIn(17, top, 62, bottom)) {
        MoveSlider();
        return false;
    }
    bool jettisonArea = MouseIn(63, top, 74, bottom) && code != 0;
    // TRANSFER takes only codes 1..99, on foot, with no ship docked.
    bool transferArea = MouseIn(5, top, 16, bottom) && code >= 1 && code <= 99 && PlayerOnFoot && DockedShip == 0;
    if (!jettisonArea && !transferArea) return false;
    if (!SelectorOpen()) {
        // The box clicked fixes the operation for the whole selector.
        s.Transfer = !jettisonArea;
        int32_t quantity = 0;
        if (PlayerMissionRecord* mission = CargoMission(code)) quantity = mission->Amounts[3];
        else if (code <= MissionCargoLineCode) quantity = TextQuantity(index);
        // Only goods lines of more than one unit open the selector, starting with everything
        // selected; returning true ends the frame's line loop.
        if (IsGoodsLine(code) && quantity > 1) {
            s.SelectorLine = line;
            s.SliderWidth = SliderWidthFor(quantity);
            s.Filled = s.SliderWidth;
            s.Amount = s.Maximum = static_cast<uint16_t>(std::min<int32_t>(quantity, 65535));
            ClearKeys();
            return true;
        }
    }
    // While a selector is open, clicks on other lines are ignored; on its own line the selected
    // amount is carried out.
    if (SelectorOpen() && s.SelectorLine != line) return false;
    CarryOut(index, code, line);
    return false;
}

bool CargoScreenClicks() {
    // The wheel scrolls or adjusts unless a message runs. Its flags are cleared each frame so one
    // notch is one step.
    if (!MessageRuns()) {
        if (KeyHeld[KeyWheelUp]) UpButton();
        if (KeyHeld[KeyWheelDown]) DownButton();
    }
    KeyHeld[KeyWheelUp] = KeyHeld[KeyWheelDown] = false;
    if (!ItemKeyPressed(true)) return false;
    if (!MessageRuns() && MouseIn(22, 5, 57, 7)) UpButton();
    if (!MessageRuns() && MouseIn(22, 41, 57, 43)) DownButton();
    // On a base the list lines take no clicks.
    if (!OnBase && !MessageRuns())
        for (int line = 1; line <= CargoScreenLines; line++)
            if (CargoLineClick(line)) break;
    return MouseOnCloseBox();
}

void CloseCargoScreen() {
    ClearKeys();
    if (PlayerOnFoot) {
        // Walking resumes: the flags are rebuilt and character 0 is placed where the player
        // stands.
        ScreenJustClosed = true;
        RebuildWalkFlags();
        if (!Characters.empty()) {
            Characters[0].X = PlayerX;
            Characters[0].Y = PlayerY;
        }
        PlaceCharactersOnGrid();
        return;
    }
    // In flight the commands are cleared, two bottom-row cells are blanked and the space view's
    // frame is redrawn.
    ClearFlightCommands();
    PutCell(0, 48, 0, 32);
    PutCell(79, 48, 0, 32);
    DrawSpaceViewFrame();
}

namespace {

bool CargoFrame() {
    CargoScreenRecord& s = CargoScreen;
    // Blink cycles 0..20 and drives the amount's colour in DrawListLine.
    s.Blink = s.Blink >= 20 ? 0 : static_cast<uint8_t>(s.Blink + 1);
    if (s.MessageTimer != 0) s.MessageTimer = s.MessageTimer + 1 >= MessageFrames ? 0 : s.MessageTimer + 1;
    if (PlayerOnFoot)
        ChooseBaseMusic();
    else
        ChooseFlightMusic();
    DrawCargoScreen();
    PollInput();
    ReadMouse();
    DrawMouseCursor(1);
    HandleMovieKey();
    bool close = CargoScreenClicks();
    MoveMouseByKeys(true);
    if (KeyHeld[KeyEsc]) {
        // Esc first closes an open selector; a second Esc closes the screen.
        if (SelectorOpen()) {
            s.SelectorLine = 0;
            ClearKeys();
        } else {
            close = true;
        }
    }
    if (KeyHeld[LetterKey('p')]) PauseGame();
    OptionsAndQuitKeys();
    PresentScreen();
    if (!QuitRequested) DelayMs(FrameMs);
    RecordMovieFrame(35);
    CountDownMissionNotices();
    // The screen ends on the exit box, Esc with no selector open, or a quit request.
    return close || QuitRequested;
}

}  // namespace

void RunCargoScreen() {
    OpenCargoScreen();
    // Frames repeat until CargoFrame reports that the screen should close.
    while (!CargoFrame()) {
    }
    CloseCargoScreen();
}
