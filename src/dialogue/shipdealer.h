// The ship dealer's sales talk for one of the ships on display.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The talk about the ship class on display: its price against the player's ship
// as trade-in and his credits, and on Accept the exchange. A class not for sale
// gets no word.
void OfferShipForSale(uint8_t shipClass);
// What the dealer says of a class: the reply to a player who flies it already,
// or the sales talk with what the player lacks, or with what he would be left
// with and the question; `offer` is true when the Accept/Reject prompt follows.
// Nothing for a class not on sale.
std::vector<std::string> ShipDealerLines(uint8_t shipClass, bool& offer);
// The shipyard after an exchange: what was dead, bled or smoking aboard the old
// ship is gone, what lay aboard lies in the new ship's airlock rooms, and the
// base map is drawn again with the new ship on its pad.
void RebuildBaseAfterShipChange();
