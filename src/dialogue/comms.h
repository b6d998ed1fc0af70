// Communications in flight: hails and replies, the wingman's contract in
// space and the screens of contacts and of the message log.
#pragma once
#include <cstdint>

// The per-frame communications engine: reply delays, hails, the wingman's messages.
void UpdateComms();
// Every slow block while a quest runs: quest ships near and in view may speak first.
void StartQuestShipHails();
// The contact list and the conversation with the chosen ship or base.
void OpenCommsScreen();
// The full-screen message log.
void ShowMessageLog();
