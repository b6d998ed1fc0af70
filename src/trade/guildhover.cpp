/*
 * Relights the hovered control on pages 0 to 2 of the two guild terminals: the quit box on each of
 * those pages, and on page 0 either the Merchants' thumb pad or one key of the Mercenaries'
 * keypad.
 */
#include "trade/guildhover.h"

#include "platform/screen.h"
#include "trade/guildscreens.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"

namespace {
constexpr uint8_t LitKey = 42;  // light green on green
}  // namespace

void DrawGuildHover(TerminalKind kind, uint8_t page) {
    if ((kind != MercenaryGuildTerminal && kind != MerchantGuildTerminal) || page > 2) return;
    const uint8_t h = TerminalHotspot(kind, page);
    const uint8_t lit = kind == MercenaryGuildTerminal ? 10 : 11;
    if (h == QuitHotspot) DrawQuitBox(kind, page);
    // Pages 1 and 2 light nothing but the quit box.
    if (page != 0 || h <= QuitHotspot) return;
    if (kind == MerchantGuildTerminal && h == ThumbPadHotspot) DrawThumbPad(lit);
    if (kind != MercenaryGuildTerminal) return;
    if (h >= FirstDigitHotspot && h <= FirstDigitHotspot + 9) DrawDigitFigure(h - FirstDigitHotspot, LitKey);
    if (h == ClearHotspot) WriteText(45, 38, LitKey, "CLR");
}
