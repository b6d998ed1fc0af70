// Communications in flight: hails and replies, the wingman's contract in
// space and the screens of contacts and of the message log.
#pragma once
#include <cstdint>

extern uint16_t HiredWingmanMinutes;  // minutes left of the hired wingman's contract
extern uint16_t HiredWingmanId;       // identity of the hired wingman, carried by his ejected pilot

// The per-frame communications engine: reply delays, hails, the wingman's messages.
void UpdateComms();
// Every slow block while a quest runs: quest ships near and in view may speak first.
void StartQuestShipHails();
// The contact list and the conversation with the chosen ship or base.
void OpenCommsScreen();
// The full-screen message log.
void ShowMessageLog();
