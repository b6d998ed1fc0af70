/*
 * Draws every page of the two guild terminals from shared terminal state: the page number, the
 * hovered hotspot, the selection and the list of rows. The board pages first rebuild TerminalRows
 * from the offer table with ListBoard. They then draw each row through DrawOfferRow, whose RowForm
 * picks the place, width and colours for either the wide list of page 3 or the narrow column of
 * page 4. The offer's own text comes through the GuildDrawMissionOffer hook, given the selected
 * row's code. Both guilds read their standing lines from one table of reputation bands.
 * DrawGuildScreen is the entry point, and it sends a banned player's page 3 to the banned page.
 */
#include "trade/guildscreens.h"

#include "platform/hooks.h"
#include "platform/screen.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

void (*GuildDrawMissionOffer)(uint8_t table, uint8_t index) = nullptr;

namespace {

// The figure colour puts Green in the upper four bits and Black in the lower, for the keys'
// black-on-green figures.
constexpr uint8_t DotColour = LightGrey, KeyFigureColour = Black + 16 * Green;

// The standing bands both guilds share: the rating, the level and the top of the band.
struct StandingBandRecord {
    uint8_t Top;
    const char* Rating;
    const char* Level;
};
// The bands rise by Top, so the first band whose top is at least the reputation is the player's;
// for example, 12 falls in the band of 15: Mostly Harmless, a STEEL member.
constexpr StandingBandRecord StandingBands[] = {
    {5, "Harmless", "an IRON"},      {15, "Mostly Harmless", "a STEEL"}, {30, "Poor", "a COPPER"},
    {50, "Average", "a BRONZE"},     {75, "Competent", "a SILVER"},      {105, "Dangerous", "a GOLD"},
    {140, "Deadly", "a PLATINUM"},   {144, "Elite", "a DIAMOND"},
};
// Gives null above the last top, 144; callers then show no rating or level.
const StandingBandRecord* StandingBandOf(uint8_t reputation) {
    for (const StandingBandRecord& b : StandingBands)
        if (reputation <= b.Top) return &b;
    return nullptr;
}
// At or above this reputation, neither guild's line shows a count of missions to the next level.
constexpr uint8_t TopReputationBand = 141;
// Counts the missions left until the reputation passes its band's top. A reputation of 0 gives 5 +
// 1 - 0 = 6, and 5 gives 1. A reputation of 6 is in the band of 15 and gives 10. Past the last
// band the count is 0.
int MissionsToNextLevel(uint8_t reputation) {
    const StandingBandRecord* b = StandingBandOf(reputation);
    return b ? b->Top + 1 - reputation : 0;
}

// The name is cleared before the lookup and read back after it, and only the low byte of the
// system number is passed.
std::string SystemNameUpper(uint16_t system) {
    UniverseSystemName.clear();
    LookUpUniverse(static_cast<uint8_t>(system & 0xFF), 1);
    return UpperCaseText(UniverseSystemName);
}

// Kinds 55 and 56 share a title, as do 57 and 58; any kind not listed gives an empty title.
const char* MercenaryTitle(uint8_t kind) {
    switch (kind) {
    case 51: return "Patrol Mission";
    case 52: return "Scout Mission";
    case 53: return "Attack Hostiles";
    case 54: return "Defend Base";
    case 55:
    case 56: return "Escort Ship";
    case 57:
    case 58: return "Bounty Hunting";
    case 59: return "Join Raid";
    case 60: return "Destroy Capital";
    default: return "";
    }
}

// Row form: hotspot kind and page, colours, column, first screen row, longest text.
struct RowFormRecord {
    TerminalKind Kind;
    uint8_t Page, Hovered, Selected, Normal, Column, FirstRow, Longest;
    bool TestsSelection;
};
// Wide rows form page 3's list at column 20, up to 40 characters long, and never light for
// selection. Narrow rows sit beside the offer on page 4 at column 7, up to 22 characters long, and
// light the selected row. Mercenary rows count from screen row 8, merchant rows from 11.
RowFormRecord RowForm(TerminalKind kind, bool wide) {
    bool merc = kind == MercenaryGuildTerminal;
    uint8_t firstRow = merc ? 8 : 11;
    if (wide) return {kind, 3, merc ? uint8_t(14) : uint8_t(11), 0, merc ? uint8_t(2) : uint8_t(9), 20, firstRow, 40, false};
    return {kind, 4, 14, merc ? uint8_t(10) : uint8_t(11), merc ? uint8_t(2) : uint8_t(9), 7, firstRow, 22, true};
}

// Row hotspots are 200 plus the row, and hover is tested first, so it wins over selection. Row r
// goes on screen row 2r + FirstRow, so row 1 of the mercenary list lands on row 10. A 45-character
// text on a 40-wide row keeps 37 characters plus the three dots.
void DrawOfferRow(const RowFormRecord& form, const std::string& text, uint8_t row) {
    uint8_t colour = form.Normal;
    if (TerminalHotspot(form.Kind, form.Page) == 200 + row) colour = form.Hovered;
    else if (form.TestsSelection && row == TerminalSelection) colour = form.Selected;
    std::string shown = text.size() <= form.Longest ? text : text.substr(0, form.Longest - 3) + "...";
    WriteText(form.Column, 2 * row + form.FirstRow, colour, shown);
}

// A button of three lines at column x, rows 45..47, lit while hovered.
void DrawButton(TerminalKind kind, uint8_t page, uint8_t hotspot, int x, const std::string& label) {
    uint8_t colour = TerminalHotspot(kind, page) == hotspot ? TerminalHighlightColour(kind) : TerminalNormalColour(kind);
    // The rule repeats one glyph for each label character, so all three lines are the label's
    // width plus the two edges.
    std::string rule(label.size(), '\xC4');
    WriteText(x, 45, colour, "\xDA" + rule + "\xBF");
    WriteText(x, 46, colour, "\xB3" + label + "\xB3");
    WriteText(x, 47, colour, "\xC0" + rule + "\xD9");
}

// Hotspots 2 and 3 of page 4 light these two buttons.
void DrawAcceptAndMain(TerminalKind kind) {
    DrawButton(kind, 4, 2, 32, "ACCEPT MISSION");
    DrawButton(kind, 4, 3, 2, "M A I N");
}

// The heading goes on the top row and a dotted line of the same width on the bottom row; the dots
// down columns x1 and x2 fill only the rows between them.
void DotFrame(int x1, int x2, int top, int bottom, const std::string& heading) {
    WriteText(x1, top, DotColour, heading);
    WriteText(x1, bottom, DotColour, std::string(heading.size(), static_cast<char>(Dot)));
    for (int y = top + 1; y < bottom; y++) {
        PutCell(x1, y, DotColour, Dot);
        PutCell(x2, y, DotColour, Dot);
    }
}

// Fills the rows' codes with the entries in use, in board order; gives their count.
template <typename Board>
uint8_t ListBoard(const Board& board) {
    // Entry numbers are 1-based slots, and the row numbers they fill are also 1-based.
    uint8_t count = 0;
    for (int entry = 1; entry <= GuildOfferSlots; entry++) {
        // Kind 0 marks an empty slot.
        if (board[entry].Kind == 0) continue;
        count++;
        // A row that TerminalRows cannot hold is still counted but gets no code.
        if (TerminalRows.Holds(count)) TerminalRows[count].Code = static_cast<uint16_t>(entry);
    }
    // Selection checks and Accept test against this count, so each page rebuilds it before drawing
    // rows.
    TerminalRowCount = count;
    return count;
}

void DrawSelectedOffer(uint8_t table) {
    // A selection of 0 means that no offer is chosen, and nothing is drawn.
    if (TerminalSelection < 1 || TerminalSelection > TerminalRowCount) return;
    if (!TerminalRows.Holds(TerminalSelection)) return;
    // The row's code is the offer's slot in the table, as stored by ListBoard.
    CALL_HOOK(GuildDrawMissionOffer, table, static_cast<uint8_t>(TerminalRows[TerminalSelection].Code));
}

// The keypad: eleven keys of solid blocks edged by light shade, each with its
// figure in black on green.
struct KeyRecord {
    int X, Y;
    const char* Figure[3];
};
const KeyRecord DigitKeys[10] = {
    {38, 36, {"\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9"}},
    {32, 18, {"\xDA\xBF", " \xB3", "\xC0\xC1\xD9"}},
    {38, 18, {"\xDA\xC4\xBF", "\xDA\xC4\xD9", "\xC0\xC4\xD9"}},
    {44, 18, {"\xDA\xC4\xBF", " \xC4\xB4", "\xC0\xC4\xD9"}},
    {32, 24, {"\xDA \xBF", "\xC0\xC4\xB4", "  \xD9"}},
    {38, 24, {"\xDA\xC4\xBF", "\xC0\xC4\xBF", "\xC0\xC4\xD9"}},
    {44, 24, {"\xDA\xC4\xBF", "\xC3\xC4\xBF", "\xC0\xC4\xD9"}},
    {32, 30, {"\xDA\xC4\xBF", "  \xB3", "  \xD9"}},
    {38, 30, {"\xDA\xC4\xBF", "\xC3\xC4\xB4", "\xC0\xC4\xD9"}},
    {44, 30, {"\xDA\xC4\xBF", "\xC0\xC4\xB4", "  \xD9"}},
};
constexpr int ClrX = 44, ClrY = 36;

// Each key is a 5 by 5 solid block at (x, y) inside a shaded edge one cell wide, 7 by 7 in all, in
// colour 2.
void DrawKeyBlock(int x, int y) {
    for (int dx = -1; dx <= 5; dx++)
        for (int dy = -1; dy <= 5; dy++) {
            bool inside = dx >= 0 && dx < 5 && dy >= 0 && dy < 5;
            PutCell(x + dx, y + dy, 2, inside ? FullBlock : LightShade);
        }
}

// The blocks are drawn first, so the figures, written one cell inside each block, land on top of
// them.
void DrawKeypad() {
    for (const KeyRecord& key : DigitKeys) DrawKeyBlock(key.X, key.Y);
    DrawKeyBlock(ClrX, ClrY);
    for (int d = 0; d <= 9; d++) DrawDigitFigure(d, KeyFigureColour);
    WriteText(ClrX + 1, ClrY + 2, KeyFigureColour, "CLR");
}

void DrawNumberEntry(const std::string& typed) {
    const uint8_t c = TerminalNormalColour(MercenaryGuildTerminal);
    WriteText(35, 5, c, "ENTER YOUR");
    WriteText(22, 7, c, "MERCENARIES' GUILD MEMBERSHIP NUMBER");
    WriteText(30, 9, c, "TO ACTIVATE COMPUTER");
    WriteText(31, 13, c, "[     -     -     ]");
    // The typed text overwrites the field from the first cell after the bracket and is cut to 17
    // characters, the width of the field.
    WriteText(32, 13, c, typed.substr(0, 17));
    DrawKeypad();
    DrawQuitBox(MercenaryGuildTerminal, 0);
}

void DrawThumbScanner() {
    const uint8_t c = TerminalNormalColour(MerchantGuildTerminal);
    WriteText(30, 16, c, "PRESS THUMB AGAINST");
    WriteText(26, 18, c, "PRINT IDENTIFICATION SCANNER");
    WriteText(30, 20, c, "TO ACTIVATE COMPUTER");
    DrawThumbPad(c);
    DrawQuitBox(MerchantGuildTerminal, 0);
}

// The standing line goes on row 2 and the clock on row 5, each centred across 80 columns.
void DrawMercenaryHeader() {
    DrawQuitBox(MercenaryGuildTerminal, TerminalPage);
    WriteCentred(80, 0, 2, DarkGrey, MercenaryStandingLine());
    WriteCentred(80, 0, 5, DarkGrey, FormatDateTimeSeconds());
}

void DrawMercenaryList() {
    DrawMercenaryHeader();
    DotFrame(18, 61, 8, 42, std::string(12, '\xFA') + " AVAILABLE MISSIONS " + std::string(12, '\xFA'));
    uint8_t count = ListBoard(MercenaryOffers);
    for (int row = 1; row <= count; row++) DrawMercenaryOfferRow(true, static_cast<uint8_t>(TerminalRows[row].Code), row);
    // Unused slots show as dashes on the rows they would take; with 3 offers, slot 4 draws on row
    // 2 * 4 + 8 = 16.
    for (int k = count + 1; k <= GuildOfferSlots; k++) WriteText(20, 2 * k + 8, DarkGrey, std::string(40, '-'));
}

void DrawMercenaryOfferView() {
    DrawMercenaryHeader();
    DotFrame(5, 30, 8, 42, "\xFA\xFA\xFA AVAILABLE MISSIONS \xFA\xFA\xFA");
    uint8_t count = ListBoard(MercenaryOffers);
    for (int row = 1; row <= count; row++) DrawMercenaryOfferRow(false, static_cast<uint8_t>(TerminalRows[row].Code), row);
    for (int k = count + 1; k <= GuildOfferSlots; k++) WriteText(7, 2 * k + 8, DarkGrey, std::string(22, '-'));
    // This runs after ListBoard has just rebuilt the rows, so the selected row's code matches the
    // current table.
    DrawSelectedOffer(MercenaryOfferTable);
    DrawAcceptAndMain(MercenaryGuildTerminal);
}

void DrawMerchantHeader() {
    WriteText(61, 2, DarkGrey, FormatDateTimeSeconds());
    WriteText(2, 2, DarkGrey, "CREDITS: " + FormatCredits(PlayerCredits));
    const uint8_t c = TerminalNormalColour(MerchantGuildTerminal);
    WriteCentred(80, 0, 4, c, "Welcome, " + UpperCaseText(PlayerFirstName) + " " + UpperCaseText(PlayerLastName) + "!");
    // Beyond the last band the level is left blank.
    const StandingBandRecord* band = StandingBandOf(MerchantReputation);
    WriteCentred(80, 0, 6, c, std::string("You're ") + (band ? band->Level : "") + " member of the Merchants' Guild.");
}

// The arrows: per row of seven, the first offset and the width of the left one.
constexpr uint8_t ArrowRows[7][2] = {{3, 1}, {2, 2}, {1, 9}, {0, 10}, {1, 9}, {2, 2}, {3, 1}};
// The right arrow mirrors the left: an offset o lands at column 66 + 9 - o instead of 4 + o, so
// the two arrows point opposite ways inside their 10-column boxes.
void DrawPageArrow(bool left, uint8_t colour) {
    int x0 = left ? 4 : 66;
    for (int r = 0; r < 7; r++)
        for (int i = 0; i < ArrowRows[r][1]; i++) {
            int offset = ArrowRows[r][0] + i;
            PutCell(x0 + (left ? offset : 9 - offset), 21 + r, colour, FullBlock);
        }
}

void DrawMerchantList() {
    DrawQuitBox(MerchantGuildTerminal, 3);
    DrawMerchantHeader();
    WriteCentred(80, 0, 8, TerminalNormalColour(MerchantGuildTerminal), MerchantProgressLine());
    DotFrame(18, 61, 11, 45, std::string(44, '\xFA'));
    uint8_t count = ListBoard(MerchantOffers);
    for (int row = 1; row <= count; row++) DrawMerchantOfferRow(true, static_cast<uint8_t>(TerminalRows[row].Code), row);
    for (int k = count + 1; k <= GuildOfferSlots; k++) WriteText(20, 2 * k + 11, DarkGrey, std::string(40, '-'));
}

void DrawMerchantOfferView() {
    const TerminalKind kind = MerchantGuildTerminal;
    DrawQuitBox(kind, 4);
    DrawMerchantHeader();
    uint8_t count = ListBoard(MerchantOffers);
    uint8_t hot = TerminalHotspot(kind, 4);
    for (bool left : {true, false}) {
        // With 0 or 1 offer both arrows draw grey and never light; otherwise hotspot 4 lights the
        // left arrow and 5 the right.
        uint8_t colour = count < 2 ? DarkGrey : hot == (left ? 4 : 5) ? TerminalHighlightColour(kind) : TerminalNormalColour(kind);
        DrawPageArrow(left, colour);
    }
    WriteCentred(80, 0, 8, TerminalNormalColour(kind), MerchantProgressLine());
    WriteText(20, 13, TerminalNormalColour(kind),
              "MISSION " + std::to_string(TerminalSelection) + "/" + std::to_string(count) + ":");
    DrawSelectedOffer(MerchantOfferTable);
    DrawAcceptAndMain(kind);
}

// Page 0 identifies the player, 1 refuses, 2 connects, 3 lists the board and 4 shows one offer;
// any other page draws nothing.
void DrawMercenaryPage(uint8_t page, const std::string& typed) {
    const uint8_t c = TerminalNormalColour(MercenaryGuildTerminal);
    switch (page) {
    case 0: DrawNumberEntry(typed); break;
    case 1:
        WriteText(27, 24, c, "INVALID MEMBERSHIP NUMBER");
        DrawQuitBox(MercenaryGuildTerminal, 1);
        break;
    case 2:
        DrawQuitBox(MercenaryGuildTerminal, 2);
        WriteText(17, 24, c, "CONNECTING TO THE MERCENARIES' GUILD NETWORK");
        break;
    case 3: DrawMercenaryList(); break;
    case 4: DrawMercenaryOfferView(); break;
    default: break;
    }
}

// Uses the same page numbers as the Mercenaries, with the thumb scanner on page 0.
void DrawMerchantPage(uint8_t page) {
    const uint8_t c = TerminalNormalColour(MerchantGuildTerminal);
    switch (page) {
    case 0: DrawThumbScanner(); break;
    case 1:
        DrawQuitBox(MerchantGuildTerminal, 1);
        WriteText(27, 24, c, "THUMB PRINT NOT ON RECORD");
        break;
    case 2:
        DrawQuitBox(MerchantGuildTerminal, 2);
        WriteText(18, 24, c, "CONNECTING TO THE MERCHANTS' GUILD NETWORK");
        break;
    case 3: DrawMerchantList(); break;
    case 4: DrawMerchantOfferView(); break;
    default: break;
    }
}

}  // namespace

void DrawThumbPad(uint8_t colour) {
    WriteText(39, 24, colour, "\xB0\xB0");
    WriteText(38, 25, colour, "\xB0\xB1\xB1\xB0");
    WriteText(38, 26, colour, "\xB1\xB2\xB2\xB1");
    WriteText(38, 27, colour, "\xB1\xB2\xB2\xB1");
    WriteText(38, 28, colour, "\xB0\xB1\xB1\xB0");
    WriteText(39, 29, colour, "\xB0\xB0");
}

void DrawDigitFigure(int digit, uint8_t colour) {
    // Digits outside 0..9 draw nothing; the figure sits one cell inside its key's block.
    if (digit < 0 || digit > 9) return;
    const KeyRecord& key = DigitKeys[digit];
    for (int r = 0; r < 3; r++) WriteText(key.X + 1, key.Y + 1 + r, colour, key.Figure[r]);
}

// Entries are 1-based slots, and one out of range gives an empty text; Params[1] supplies the
// system.
std::string MercenaryOfferRowText(uint8_t entry) {
    if (entry < 1 || entry > GuildOfferSlots) return "";
    const MissionRecord& m = MercenaryOffers[entry];
    return SystemNameUpper(m.Params[1]) + ": " + MercenaryTitle(m.Kind) + " (" + m.Deadline + ")";
}

// Kinds 1 and 3 take the system from Params[1] and the commodity from Params[3]. Kinds 2, 4, 5 and
// 6 take the system from Params[3] and the commodity from Params[5]. Kind 7 keeps Params[1], and
// any other kind leaves the title empty.
std::string MerchantOfferRowText(uint8_t entry) {
    if (entry < 1 || entry > GuildOfferSlots) return "";
    const MissionRecord2& m = MerchantOffers[entry];
    uint16_t system = m.Params[1];
    std::string title;
    switch (m.Kind) {
    case 1:
    case 3: title = "Deliver " + CommodityName(static_cast<uint8_t>(m.Params[3] & 0xFF)); break;
    case 2:
    case 4:
    case 5:
    case 6:
        system = m.Params[3];
        title = "Transport " + CommodityName(static_cast<uint8_t>(m.Params[5] & 0xFF));
        break;
    case 7: title = "Join Convoy"; break;
    default: break;
    }
    return SystemNameUpper(system) + ": " + title + " (" + m.Deadline + ")";
}

void DrawMercenaryOfferRow(bool wide, uint8_t entry, uint8_t row) {
    DrawOfferRow(RowForm(MercenaryGuildTerminal, wide), MercenaryOfferRowText(entry), row);
}

void DrawMerchantOfferRow(bool wide, uint8_t entry, uint8_t row) {
    DrawOfferRow(RowForm(MerchantGuildTerminal, wide), MerchantOfferRowText(entry), row);
}

std::string MercenaryStandingLine() {
    // An old or damaged save can hold a shorter number: only the separators it has are shown.
    std::string number = GuildMembershipNumber;
    // Characters 5 and 11 are replaced, not inserted, so the length never changes.
    for (size_t i : {5u, 11u})
        if (i < number.size()) number[i] = '-';
    std::string line = "Member: " + number + "    Rating: ";
    const StandingBandRecord* band = StandingBandOf(MercenaryReputation);
    if (band) line += band->Rating;
    // Below 141 a band always exists, so next is at least 1, and next < 2 means exactly one
    // mission.
    if (MercenaryReputation < TopReputationBand) {
        int next = MissionsToNextLevel(MercenaryReputation);
        line += next < 2 ? "    Next: 1 mission" : "    Next: " + std::to_string(next) + " missions";
    }
    return line;
}

std::string MerchantProgressLine() {
    if (MerchantReputation < TopReputationBand) {
        int next = MissionsToNextLevel(MerchantReputation);
        return "You need to complete " + (next < 2 ? std::string("1 MISSION to advance to the next level...")
                                                   : std::to_string(next) + " MISSIONS to advance to the next level...");
    }
    // From 141 upward the line counts the board's used slots instead; only 1 takes the singular,
    // and 0 reads "There are 0 MISSIONS".
    int c = 0;
    for (int entry = 1; entry <= GuildOfferSlots; entry++)
        if (MerchantOffers[entry].Kind != 0) c++;
    if (c == 1) return "There is 1 MISSION currently available to merchants of this level...";
    return "There are " + std::to_string(c) + " MISSIONS currently available to merchants of this level...";
}

void DrawGuildScreen(TerminalKind kind, uint8_t page, const std::string& typedNumber, bool banned) {
    // Only the board page is replaced for a banned player; every other page draws as usual.
    if (banned && page == 3) {
        DrawBannedPage(kind, page);
        return;
    }
    if (kind == MercenaryGuildTerminal) DrawMercenaryPage(page, typedNumber);
    else if (kind == MerchantGuildTerminal) DrawMerchantPage(page);
}
