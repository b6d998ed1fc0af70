// What the two guild terminals do with a press: the Mercenaries' keypad and
// the Merchants' thumb scanner identify a member, a connecting animation runs,
// a row of the board opens its offer, and ACCEPT MISSION takes it.
#pragma once
#include <cstdint>
#include <string>

#include "trade/terminalstate.h"

// The guild's share of a terminal visit.
struct GuildVisitRecord {
    std::string TypedNumber;   // typed on the keypad, at most 17 characters
    uint8_t ScannerPhase = 0;  // 0 none, 1 the member's number shown, 2 and 3 connecting
    uint16_t FrameCounter = 0;
    uint8_t DotCounter = 0;
};

constexpr uint8_t ShowNumberPhase = 1, MercenaryConnectPhase = 2, MerchantConnectPhase = 3;

// Taking an offer belongs to the missions, which the loops hand in at start-up
// (InstallTradeHooks, loops/tradehooks.cpp): false when all the player's mission
// slots are taken. Empty, it follows the hook rule of platform/hooks.h.
extern bool (*GuildAcceptMissionOffer)(uint8_t table, int offer);
// The five seconds the refusal stands on the screen; the game waits, tests fake it.
extern void (*GuildRefusalWait)(int16_t ms);

// A press on the page of kind 3 or 4 at hotspot h. True when it leaves the terminal.
bool GuildPress(GuildVisitRecord& visit, TerminalKind kind, uint8_t h, bool banned);
// The Merchants' offer view pages on with the wheel: down the previous offer,
// up the next.
void GuildWheel(TerminalKind kind, bool wheelUp, bool wheelDown);
// Once a frame after the screen is drawn: the member's number, then the
// connecting dots, until the board opens.
void GuildScannerStep(GuildVisitRecord& visit);
