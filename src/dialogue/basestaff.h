// The conversations with the staff of a base: the guilds, the hotel, the shops,
// the prison, the clerks, the casino's guard and croupiers. Each takes the colour
// the character speaks in.
#pragma once
#include <cstdint>
#include <string>

void TalkToGuildMaster(uint8_t colour);
void TalkToWaitress(uint8_t colour);
void TalkToReceptionist(uint8_t colour);
void TalkToHotelConcierge(uint8_t colour);
void TalkToShipDealer(uint8_t colour);
void TalkToShopkeeper(uint8_t colour);
void TalkToFurnitureShopkeeper(uint8_t colour);
void TalkToFlowerShopkeeper(uint8_t colour);
void TalkToBoxShopkeeper(uint8_t colour);
void TalkToPrisonAdministrator(uint8_t colour);
void TalkToClerk(uint8_t colour);
void TalkToCasinoGuard(uint8_t colour);
void TalkToRouletteCroupier(uint8_t colour);
void TalkToBlackjackCroupier(uint8_t colour);
void TalkToGovernmentClerk(uint8_t colour);

// A government counter 1..14 as its sign shows it: 1..7 digits, 8..14 "A".."G".
std::string CounterText(uint8_t counter);
// The rented room: one of the hotel's doors drawn at random becomes an automatic
// door of the player's, and the area beyond it his room. False when the hotel has
// no rooms.
bool OpenRentedRoom();
