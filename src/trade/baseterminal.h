// The computer terminals of a base: equipment, the commodity exchange, the guilds,
// the store and the autodoc.
#pragma once
#include <cstdint>

// Runs the terminal of the kind (1 equipment dealer, 2 commodity exchange, 3 and 4
// the guilds, 5 store, 6 autodoc) until the player leaves it.
void RunBaseTerminal(uint8_t kind);
