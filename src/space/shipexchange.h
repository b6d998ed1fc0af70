// The ship dealer's side of the player's ship: what it is worth in trade and
// the exchange for a ship of another class.
#pragma once
#include <cstdint>

// The trade-in value in credits of the player's ship: its hull class and every
// fitted item, each less the share of it that is damaged, less the hidden
// compartment. It can be negative. Changes nothing.
int32_t PlayerShipValue();
