// The ship dealer's sales talk for one of the ships on display.
#pragma once
#include <cstdint>

// The talk about the ship class on display; a class not for sale gets no word.
void OfferShipForSale(uint8_t shipClass);
