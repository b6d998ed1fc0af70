// The pages of the two guild terminals: the Mercenaries' keypad and the
// Merchants' thumb scanner, the refused and connecting pages, the board list
// with the player's standing, and one offer with ACCEPT MISSION and M A I N.
#pragma once
#include <cstdint>
#include <string>

#include "trade/terminalstate.h"

// The guild terminals draw an offer's text through the missions, which the
// loops hand in at start-up (InstallTradeHooks, loops/tradehooks.cpp): the trade
// floor does not call the missions itself. Empty, it follows the hook rule of
// platform/hooks.h.
extern void (*GuildDrawMissionOffer)(uint8_t table, uint8_t index);

// One row of a board's list: "<SYSTEM>: <title> (<deadline>)", wide (the list
// page, 40 characters) or narrow (beside the offer, 22), lit while hovered or
// selected; longer texts are cut to leave room for "...".
void DrawMercenaryOfferRow(bool wide, uint8_t entry, uint8_t row);
void DrawMerchantOfferRow(bool wide, uint8_t entry, uint8_t row);
std::string MercenaryOfferRowText(uint8_t entry);
std::string MerchantOfferRowText(uint8_t entry);

// "Member: 12345-67890-12345    Rating: Harmless    Next: 6 missions".
std::string MercenaryStandingLine();
// "You need to complete 6 MISSIONS to advance to the next level..." and the rest.
std::string MerchantProgressLine();

// The figure of a digit key of the keypad (three rows of box-drawing glyphs).
void DrawDigitFigure(int digit, uint8_t colour);
// The Merchants' thumb pad, an oval of shaded glyphs on rows 24..29.
void DrawThumbPad(uint8_t colour);

// Page 0..4 of kind 3 or 4; the typed number is the keypad's text.
void DrawGuildScreen(TerminalKind kind, uint8_t page, const std::string& typedNumber, bool banned);
