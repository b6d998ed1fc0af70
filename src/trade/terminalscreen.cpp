/*
 * Draws a base terminal's screen for a kind and page, handing most pages to each kind's own
 * drawing function. Colours come from per-kind tables. The QUIT box and the palm-scanner hand take
 * the highlight colour when TerminalHotspot reports the mouse over them, so drawing relies on the
 * same hotspot tables. A banned player sees a banned notice in place of the kind's main page only.
 */
#include "trade/terminalscreen.h"

#include <cmath>
#include <iterator>

#include "platform/screen.h"
#include "trade/autodocscreen.h"
#include "trade/dealerscreen.h"
#include "trade/exchangescreen.h"
#include "trade/storescreen.h"
#include "trade/guildscreens.h"
#include "trade/terminalhotspots.h"

namespace {

// Indexed by kind; entry 0 serves any kind outside 1..TerminalKindCount.
constexpr uint8_t NormalColours[TerminalKindCount + 1] = {7, 4, 5, 2, 9, 4, 2};
constexpr uint8_t HighlightColours[TerminalKindCount + 1] = {15, 12, 13, 10, 11, 12, 10};

bool IsKind(TerminalKind kind) { return kind >= 1 && kind <= TerminalKindCount; }

// The open hand of the palm scanner, columns 29..48 from row 17: '1' glyph 176,
// '2' 177, '3' 178.
constexpr int HandColumn = 29, HandRow = 17;
constexpr const char* HandPicture[] = {
    "         22",
    "     22  22  22",
    "     22  22  22",
    "     22  22  22  22",
    "     22  22  22  22",
    "     22  22  22  22",
    "     22  22  22  22",
    " 1   22  22  22  22",
    " 12  22  22  22  22",
    " 122 22222222222222",
    "  12213333333333332",
    "  133333333333333331",
    "  133333333333333331",
    "  133333333333333331",
    "  133333333333333331",
    "  133333333333333331",
    "   1333333333333331",
    "    13333333333331",
    "     133333333331",
    "     133333333331",
    "      1333333331",
    "      1333333331",
    "      1333333331",
};


// Gives the page a ban replaces: 3 for the guilds, 0 for the store and 1 for the rest.
bool IsMainPage(TerminalKind kind, uint8_t page) {
    switch (kind) {
    case MercenaryGuildTerminal:
    case MerchantGuildTerminal: return page == 3;
    case StoreTerminal: return page == 0;
    default: return page == 1;
    }
}

}  // namespace

uint8_t TerminalNormalColour(TerminalKind kind) { return NormalColours[IsKind(kind) ? kind : 0]; }
uint8_t TerminalHighlightColour(TerminalKind kind) { return HighlightColours[IsKind(kind) ? kind : 0]; }

int CentredColumn(int width, int length, int x0) {
    // Truncates toward zero, so width 80, length 11 and x0 0 give column 34. A text wider than the
    // width starts left of x0.
    return static_cast<int>(std::trunc((width - length) / 2.0)) + x0;
}

void WriteCentred(int width, int x0, int row, uint8_t colour, const std::string& text) {
    WriteText(CentredColumn(width, static_cast<int>(text.size()), x0), row, colour, text);
}

void DrawQuitBox(TerminalKind kind, uint8_t page) {
    // The box at columns 69..77, rows 45..47, lies inside QUIT's area of columns 68..78, rows
    // 44..48.
    bool hot = TerminalHotspot(kind, page) == QuitHotspot;
    uint8_t colour = hot ? TerminalHighlightColour(kind) : TerminalNormalColour(kind);
    WriteText(69, 45, colour, "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
    WriteText(69, 46, colour, "\xB3Q U I T\xB3");
    WriteText(69, 47, colour, "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
}

// Only '1'..'3' are drawn, as glyph 175 plus the digit, so '2' becomes 177. Spaces and any other
// characters are not drawn.
void DrawShadedPicture(int column, int row, uint8_t colour, const char* const* lines, int count) {
    for (int r = 0; r < count; r++)
        for (int i = 0; lines[r][i] != '\0'; i++)
            if (lines[r][i] >= '1' && lines[r][i] <= '3')
                PutCell(column + i, row + r, colour, static_cast<uint8_t>(175 + (lines[r][i] - '0')));
}

void DrawPalmScanner(TerminalKind kind) {
    uint8_t normal = TerminalNormalColour(kind);
    WriteText(33, 8, normal, "PLACE PALM ON");
    WriteText(27, 10, normal, "IMAGE RECOGNITION SCANNER");
    WriteText(30, 12, normal, "TO ACTIVATE COMPUTER");
    // The hand is tested on page 0, the scanner's page.
    uint8_t hand = TerminalHotspot(kind, 0) == ScannerHotspot ? TerminalHighlightColour(kind) : normal;
    DrawShadedPicture(HandColumn, HandRow, hand, HandPicture, static_cast<int>(std::size(HandPicture)));
    DrawQuitBox(kind, 0);
}

void DrawBannedPage(TerminalKind kind, uint8_t page) {
    uint8_t normal = TerminalNormalColour(kind);
    WriteText(25, 22, normal, "You are banned from this base.");
    WriteText(18, 25, normal, "Access to all base systems has been revoked.");
    DrawQuitBox(kind, page);
}

void DrawTerminalScreen(TerminalKind kind, uint8_t page, const std::string& typedNumber, bool banned) {
    // Unknown kinds draw nothing. A ban replaces only the main page, and the guild screens still
    // receive the banned flag.
    if (!IsKind(kind)) return;
    if (banned && IsMainPage(kind, page)) {
        DrawBannedPage(kind, page);
        return;
    }
    if ((kind == EquipmentDealerTerminal || kind == ExchangeTerminal) && page == 0) {
        DrawPalmScanner(kind);
    } else if (kind == ExchangeTerminal && page == 1) {
        DrawExchangePage();
    } else if (kind == EquipmentDealerTerminal && page == 1) {
        DrawDealerPage();
    } else if (kind == AutodocTerminal) {
        DrawAutodocPage(page);
    } else if (kind == StoreTerminal) {
        DrawStorePage();
    } else if (kind == MercenaryGuildTerminal || kind == MerchantGuildTerminal) {
        DrawGuildScreen(kind, page, typedNumber, banned);
    }
}
