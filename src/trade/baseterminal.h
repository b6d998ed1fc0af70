// A base terminal: the full-screen loop a console on a base opens, shared by
// the six kinds of terminal.
#pragma once
#include <cstdint>

#include "trade/terminalstate.h"

// Runs the terminal of the kind (1..6) until the player leaves it: every frame
// the border, the page, the keys every terminal shares, the kind's own keys
// and presses, and a wait of 25 ms. No game time passes meanwhile. At the end
// the exchange writes its stocks back and ScreenJustClosed is set.
void RunBaseTerminal(TerminalKind kind);

// The handheld and the quick save as the terminal calls them; the game's own,
// stand-ins in tests.
extern void (*TerminalOpenHandheld)();
extern bool (*TerminalSaveGame)(uint8_t slot, bool quick);
// A guild terminal opens on boards brought up to date with the half hours they
// owe. The missions make the offers from the market's prices, so the exchange
// does not call them itself: the loops hand their refresh in at start-up
// (InstallTradeHooks, loops/tradehooks.cpp); empty, it follows the hook rule of
// platform/hooks.h.
extern void (*TerminalRefreshGuildBoards)();
