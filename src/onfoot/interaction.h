// What the player's bump into a cell does: talk, use, sit, board, take off.
#pragma once
#include <cstdint>

// The screens and seats a bump leads to, apart from the conversations. Most of
// them belong to other subsystems (the terminals, the hold, the casino's tables),
// so the loops fill the record at start-up (InstallInteractionHooks,
// loops/interactionhooks.cpp); tests put recorders in their place. An entry
// nobody filled follows the hook rule of platform/hooks.h.
struct InteractionHookRecord {
    void (*Inventory)(uint8_t character, uint8_t mode, uint8_t other) = nullptr;
    void (*Terminal)(uint8_t kind) = nullptr;
    void (*Cargo)() = nullptr;
    void (*Controls)() = nullptr;
    void (*ShipToBase)(uint8_t x, uint8_t y) = nullptr;
    void (*Sleep)(uint8_t choice) = nullptr;
    void (*Roulette)() = nullptr;
    void (*Blackjack)() = nullptr;
    void (*Slots)() = nullptr;
    void (*VideoPoker)() = nullptr;
};
extern InteractionHookRecord InteractionHooks;

// The player bumped into the walking-map cell (x, y). Afterwards only the held
// walking keys (the arrows, Tab and s) are kept; every other key is forgotten.
void InteractWithCell(int x, int y);
// The conversation with character k, picked by his role or by what ties him to the
// player; with ask the player is first asked "Talk to <name>?".
void TalkToCharacter(uint8_t k, bool ask);
// The player's own ship parked on his strip covers the base-map cell (x, y).
bool IsOwnParkedShip(int x, int y);
// The yes/no boxes of going aboard the own ship and of stepping off it; true on yes.
bool AskEnterShip();
bool AskLeaveShip();
// The yes of "Enter your ship?": the player goes aboard.
void GoAboardOwnShip();
// The ship dealers of the shipyard offer the ship type on display.
void AskAboutNewShip(uint8_t shipType);
// Whether character k stands behind the government counter (x, y) of base 46; the
// counter's number becomes TalkingClerkCounter (a cell between counters has none).
bool IsClerkAtCounter(uint8_t k, uint8_t x, uint8_t y);
// The terminal of the console (x, y), by the kind of its cell.
void OpenConsole(uint8_t x, uint8_t y);
// The framed half of the screen a conversation shows its side in: character i's
// above, the player's (0) below, each with the name on its frame.
void DrawConversationPanel(uint8_t i);
// The ship type of the green ship picture whose cell (x, y) was bumped; 0 none.
uint8_t ShipTypeOfPicture(int x, int y);

// The captive chooser's answers.
enum CaptiveChoice : uint8_t { CaptiveChoiceNone, CaptiveChoiceTalk, CaptiveChoiceManage };
CaptiveChoice AskTalkOrManage();
