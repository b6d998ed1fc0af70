// The device drawn around the pages: its casing and display, the panel of
// buttons on the right leaf with their colours, and the connectors of an open group.
#include <string>
#include <string_view>

#include "fleets/news.h"
#include "handheld/handheld.h"
#include "handheld/handheldpages.h"
#include "handheld/savepages.h"
#include "platform/screen.h"
#include "world/clock.h"
#include "world/records.h"

namespace {

// The drawings below are written in the box glyphs they show; the screen takes
// code-page-437 bytes.
std::string Cp437(std::string_view utf8) {
    // Each entry pairs a box glyph's UTF-8 bytes with the one byte the screen takes for it, so a
    // glyph of several bytes is matched whole rather than byte by byte.
    static constexpr struct {
        std::string_view From;
        char To;
    } glyphs[] = {{"─", '\xC4'}, {"│", '\xB3'}, {"┌", '\xDA'}, {"┐", '\xBF'}, {"└", '\xC0'},
                  {"┘", '\xD9'}, {"├", '\xC3'}, {"┤", '\xB4'}, {"█", '\xDB'}, {"▒", '\xB1'}};
    std::string out;
    // At each position every glyph is tried in table order. A match emits its single byte and
    // skips the glyph's full UTF-8 length. Any other byte is copied unchanged, so plain ASCII
    // passes through. For example, "│X│" becomes three bytes.
    for (size_t i = 0; i < utf8.size();) {
        bool found = false;
        for (const auto& g : glyphs)
            if (utf8.substr(i, g.From.size()) == g.From) {
                out += g.To;
                i += g.From.size();
                found = true;
                break;
            }
        if (!found) out += utf8[i++];
    }
    return out;
}

void Write(int x, int y, uint8_t colour, std::string_view utf8) { WriteText(x, y, colour, Cp437(utf8)); }

void DrawDevice() {
    // The close box at the top right is drawn in colour 14 while the home page's hit test reports
    // the pointer on the close button, and in 15 otherwise.
    uint8_t close = HandheldHitTest(PageHome) == CloseBoxButton ? 14 : 15;
    Write(77, 0, close, "┌─┐");
    Write(77, 1, close, "│X│");
    Write(77, 2, close, "└─┘");
    Write(3, 3, 15, "──────────          ─    ─    ─          ──");
    // The bottom rules are built as runs of the byte Cp437 gives for "─", so no long literal is
    // needed; the left one is 43 cells wide and the right one 28.
    WriteText(3, 45, 15, std::string(43, '\xC4'));
    Write(49, 3, 15, "──      ─    ─      ────────");
    WriteText(49, 45, 15, std::string(28, '\xC4'));
    // The outer and inner edges of both leaves run down rows 4 to 44 at columns 2, 46, 48 and 77.
    // The gap at column 47 between the leaves is filled with '8' in colour 8.
    for (int x : {2, 46, 48, 77}) DrawColumn(x, 4, 44, 15, 179);
    DrawColumn(47, 4, 44, 8, '8');
    Write(14, 1, 7, "█████████ ████ ████ █████████         █████ ████ █████");
    Write(13, 2, 7, "████   ███▒████▒████▒███   ████       ██████▒████▒██████");
    Write(13, 3, 7, "██████████ ████ ████ ██████████       ██████ ████ ██████");
    Write(12, 46, 7, "████████████████████████████████       ██████████████████");
    Write(12, 47, 7, "███████ █ █ █ █ █   █    ███████       ███ █ █ ████   ███");
    Write(13, 48, 7, "██████████████████████████████         ████████████████");
    WriteText(17, 2, 120, "|||");
    WriteText(37, 2, 120, "|||");
    WriteText(19, 47, 112, "P A L L I X /// 5000");
    PutCell(54, 47, 114, 7);
    PutCell(56, 47, 114, 7);
    PutCell(58, 47, 116, 7);
    Write(62, 46, 127, "┌───┐");
    Write(62, 47, 127, "│   │");
    Write(62, 48, 127, "└───┘");
    WriteText(63, 47, 114, "PWR");
}

// A three-line button: its box around the caption.
void Button(int x, int y, uint8_t colour, const std::string& caption) {
    // The top and bottom rules are as long as the caption, so a button is the caption's length
    // plus 2 wide and 3 rows tall. For example, "  SAVE  " gives a box 10 wide.
    std::string line(caption.size(), '\xC4');
    WriteText(x, y, colour, "\xDA" + line + "\xBF");
    WriteText(x, y + 1, colour, "\xB3" + caption + "\xB3");
    WriteText(x, y + 2, colour, "\xC0" + line + "\xD9");
}

// Code 5 (STATS) owns the stats group and every page from Kills to Achievements. Code 6 (SECTOR)
// owns the sector group through the system map. Every other code owns only the page of the same
// number.
bool OnOwnPage(uint8_t code, uint8_t page) {
    switch (code) {
        case 5: return page == GroupStats || (page >= PageKills && page <= PageAchievements);
        case 6: return page >= GroupSector && page <= PageSystemMap;
        default: return page == code;
    }
}

void TopButtons(const HandheldStateRecord& s) {
    static constexpr struct {
        uint8_t Code, X, Y, Colour;
        const char* Caption;
    } buttons[] = {{1, 52, 6, 1, "  SAVE  "},     {2, 64, 6, 1, "  LOAD  "},     {3, 52, 10, 2, "MISSIONS"},
                   {4, 64, 10, 6, "MANIFEST"},    {5, 52, 14, 4, " STATS  "},    {6, 64, 14, 5, " SECTOR "}};
    for (const auto& b : buttons) {
        bool own = OnOwnPage(b.Code, s.Page);
        // On the home page every top button keeps its own colour; elsewhere only the button owning
        // the page does and the rest turn 8. Hovering a button that does not own the page adds 8,
        // so MISSIONS goes from 2 to 10, while the owning button stays unchanged under the
        // pointer.
        uint8_t colour = s.Page == PageHome || own ? b.Colour : 8;
        if (s.Hovered == b.Code && !own) colour = static_cast<uint8_t>(b.Colour + 8);
        Button(b.X, b.Y, colour, b.Caption);
    }
}

// A lower page button: grey, white under the pointer, light grey while its page is shown.
void LowerButton(const HandheldStateRecord& s, uint8_t code, int x, int y, bool shown, const char* caption) {
    // Being shown wins over hovering, so the button of the page in view stays light grey even
    // under the pointer.
    uint8_t colour = shown ? 7 : s.Hovered == code ? 15 : 8;
    Button(x, y, colour, caption);
}

uint8_t PlainColour(const HandheldStateRecord& s, uint8_t code) { return s.Hovered == code ? 15 : 7; }

void TurnButtons(const HandheldStateRecord& s, int y) {
    Button(52, y, PlainColour(s, PreviousButton), "  <---  ");
    Button(64, y, PlainColour(s, NextButton), "  --->  ");
}

void LowerButtons(const HandheldStateRecord& s) {
    uint8_t p = s.Page;
    // TRADE and MAPS appear on any page of the sector group. MAPS counts as shown for the maps
    // group and both map pages, not only for one page.
    if (p >= GroupSector && p <= PageSystemMap) {
        LowerButton(s, 7, 52, 20, p == PageTrade, " TRADE  ");
        LowerButton(s, 8, 64, 20, p >= GroupMaps, "  MAPS  ");
    }
    if (p >= GroupMaps && p <= PageSystemMap) {
        LowerButton(s, 9, 52, 26, p == PageSectorMap, " SECTOR ");
        LowerButton(s, 10, 64, 26, p == PageSystemMap, " SYSTEM ");
    }
    if (p == GroupStats || (p >= PageKills && p <= PageAchievements)) {
        LowerButton(s, 11, 52, 20, p == PageKills, " KILLS  ");
        LowerButton(s, 12, 64, 20, p == PageSkills, " SKILLS ");
        LowerButton(s, 13, 52, 24, p == PageStandings, "  FACTION STANDING  ");
        LowerButton(s, 14, 52, 28, p == PageCriminalRecord, "  CRIMINAL RECORD   ");
        LowerButton(s, 15, 52, 32, p == PageReputation, "     REPUTATION     ");
        LowerButton(s, 16, 52, 36, p == PageAchievements, "    ACHIEVEMENTS    ");
    }
    // The turn buttons sit at row 20 on missions and manifest, and at row 26 on trade, below the
    // TRADE and MAPS pair. Kills always gets them at row 40, while Achievements gets them only
    // when its list is longer than one page.
    if (p == PageMissions || p == PageManifest) TurnButtons(s, 20);
    if (p == PageTrade) TurnButtons(s, 26);
    if (p == PageKills || (p == PageAchievements && AchievementList.size() > AchievementLinesPerPage))
        TurnButtons(s, 40);
    if (p == PageMissions && s.MissionDeletable) Button(58, 24, PlainColour(s, DeleteButton), " DELETE ");
}

void NewsButtons(const HandheldStateRecord& s) {
    // The up arrow shows only once the news is scrolled. The down arrow shows only while news
    // lines remain below the lines shown.
    if (s.NewsScrollOffset > 0) Button(50, 36, PlainColour(s, NewsUpButton), "\x18");
    if (s.NewsScrollOffset + NewsLinesShown < ShownNewsLineCount)
        Button(50, 41, PlainColour(s, NewsDownButton), "\x19");
    static constexpr struct {
        uint8_t Code, Mode, X, Y;
        const char* Caption;
    } filters[] = {{WarNewsButton, 3, 66, 33, "WAR NEWS"}, {TradeNewsButton, 2, 64, 37, "TRADE NEWS"},
                   {AllNewsButton, 1, 66, 41, "ALL NEWS"}};
    for (const auto& f : filters) {
        // The active filter is white whatever the pointer does. The others are 7 under the pointer
        // and 8 otherwise.
        uint8_t colour = NewsPageMode == f.Mode ? 15 : s.Hovered == f.Code ? 7 : 8;
        Button(f.X, f.Y, colour, f.Caption);
    }
}

// The open group's line from its button down to the buttons below it.
void GroupConnector(int x, int top, int bend, uint8_t colour) {
    // Only x == 50 draws from the left; any other x draws from the right. A tee at row top leads
    // into a column down to bend - 1, then the turn at row bend crosses to the other side, and one
    // bar below it leads down to the next buttons. For example, (50, 11, 18) draws a column at 50
    // over rows 12..17, a turn along row 18 and a bar at (75, 19).
    bool fromLeft = x == 50;
    Write(fromLeft ? 50 : 73, top, colour, fromLeft ? "┌─┤" : "├─┐");
    DrawColumn(fromLeft ? 50 : 75, top + 1, bend - 1, colour, 179);
    Write(50, bend, colour, fromLeft ? "└────────────────────────┐" : "┌────────────────────────┘");
    PutCell(fromLeft ? 75 : 50, bend + 1, colour, 179);
}

// On a map page both the sector connector (rows 15 to 18) and the maps connector (rows 21 to 24)
// are drawn, because both page ranges hold.
void Connectors(const HandheldStateRecord& s) {
    uint8_t p = s.Page;
    if (p == PageMissions) GroupConnector(50, 11, 18, 2);
    if (p == PageManifest) GroupConnector(75, 11, 18, 6);
    if (p == GroupStats || (p >= PageKills && p <= PageAchievements)) GroupConnector(50, 15, 18, 4);
    if (p >= GroupSector && p <= PageSystemMap) GroupConnector(75, 15, 18, 5);
    if (p == PageTrade) GroupConnector(50, 21, 24, 7);
    if (p >= GroupMaps && p <= PageSystemMap) GroupConnector(75, 21, 24, 7);
}

}  // namespace

// The casing, buttons and connectors go down first and the page content last. The save and load
// pages have their own drawers, and every other page goes through DrawHandheldPage.
void DrawHandheld(HandheldStateRecord& s) {
    DrawDevice();
    TopButtons(s);
    LowerButtons(s);
    if (s.Page == PageHome) NewsButtons(s);
    Connectors(s);
    if (s.Page == PageSave) DrawSavePage(s);
    else if (s.Page == PageLoad) DrawLoadPage(s);
    else DrawHandheldPage(s);
    // The date and time at row 43 are shown on every page except the maps group and its two map
    // pages.
    if (s.Page < GroupMaps || s.Page > PageSystemMap) WriteText(16, 43, 8, FormatDateTimeSeconds());
}
