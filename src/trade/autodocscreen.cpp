/*
 * Draws one of the autodoc booth's two pages each time DrawAutodocPage is called. Page 0 paints
 * the greeting, the SCAN picture and the quit box. Page 1 advances the shared blink phase, draws
 * the credits and the body, and adds the treatment price of the wound under the mouse. Any other
 * page number draws nothing.
 */
#include "trade/autodocscreen.h"

#include <iterator>
#include <string>

#include "onfoot/statusline.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "trade/autodoc.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/onfootobjects.h"

namespace {

// The SCAN button, columns 24..56 from row 20: '1' glyph 176, '2' 177, '3'
// 178. The word is spelt in the light shade on the dark one.
constexpr int ButtonColumn = 24, ButtonRow = 20;
constexpr const char* ScanButton[] = {
    "          1111111111111",
    "      111122222222222221111",
    "   111222223333333333322222111",
    "  11222233333333333333333222211",
    " 1122111113111113311133133312211",
    "112221333331333331333131133122211",
    "112221111131333331111131313122211",
    "112223333131333331333131331122211",
    " 1122111113111113133313133312211",
    "  11222233333333333333333222211",
    "   111222223333333333322222111",
    "      111122222222222221111",
    "          1111111111111",
};

// BlinkPhase climbs by 5 on each result frame and drops to 0 once it reaches 115 or more. From 0
// it therefore runs 0, 5, ..., 115, 0, which is 24 values a cycle.
constexpr uint8_t BlinkWrap = 115, BlinkStep = 5;

void DrawWelcome() {
    uint8_t normal = TerminalNormalColour(AutodocTerminal);
    WriteText(25, 13, normal, "WELCOME TO AN AUTODOC(tm) BOOTH");
    WriteText(21, 16, normal, "PRESS 'SCAN' TO INITIATE FULL BODY SCAN");
    // The button is lit only while the page-0 hotspot under the mouse is the scan hotspot.
    bool hot = TerminalHotspot(AutodocTerminal, 0) == AutodocScanHotspot;
    uint8_t colour = hot ? TerminalHighlightColour(AutodocTerminal) : normal;
    DrawShadedPicture(ButtonColumn, ButtonRow, colour, ScanButton, static_cast<int>(std::size(ScanButton)));
    DrawQuitBox(AutodocTerminal, 0);
}

void DrawResult() {
    BlinkPhase = BlinkPhase >= BlinkWrap ? 0 : static_cast<uint8_t>(BlinkPhase + BlinkStep);
    DrawAutodocCredits();
    DrawAutodocBody();
    // Wounds are indexed from 1. A wound shows its treatment cost only while its severity is above
    // 0 and it lies exactly on the mouse cell. The price comes from WoundTreatmentPrice for that
    // index.
    for (int w = 1; w <= MaxPlayerWounds; w++) {
        const WoundRecord& wound = PlayerWounds[w];
        if (wound.Severity > 0 && wound.X == MouseX && wound.Y == MouseY)
            WriteCentred(76, 2, 6, 15, "TREATMENT COST : " + std::to_string(WoundTreatmentPrice(static_cast<uint8_t>(w))));
    }
    DrawQuitBox(AutodocTerminal, 1);
}

}  // namespace

void DrawAutodocPage(uint8_t page) {
    if (page == 0) DrawWelcome();
    else if (page == 1) DrawResult();
}
