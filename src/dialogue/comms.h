// Hailing over the radio in flight: whom the player talks to (the hired
// wingman, his target, or a contact picked from the base in reach and the ships
// in view), the list chooser, and the conversation's menu of sentences that fit
// the ship, with the landing request to a base.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One contact of the communications screen.
struct ShipInViewRecord {
    std::string Name;      // what the list shows: the base's name or the ship's display name
    uint8_t Faction = 0;   // the ship's Faction; 0 for the base
    bool IsCapital = false;  // the contact lives in Capitals; also true for the base
    uint16_t Slot = 0;     // its slot in Fighters or Capitals, or the base's slot 1..4 in Bases
    bool IsBase = false;   // the base in reach (a ship of faction 0 is no base)
};

constexpr size_t MaxContacts = 90;
// The contacts of the screen while it is open (at most 90), empty otherwise:
// the base in reach first, then the capital ships and the fighters in view.
extern std::vector<ShipInViewRecord> ContactList;

// The modes of ChooseFromList.
constexpr uint8_t ChooseSentences = 0;  // lines 1..count of DialogueLines; Escape picks the last
constexpr uint8_t ChooseContacts = 1;   // lines 1..count of ListLines; Escape gives 0

// Lets the player pick one of count items (at most 90) with Up and Down and
// Enter or Space, nine rows shown at a time in a box in the middle of the screen.
uint8_t ChooseFromList(uint8_t mode, uint8_t count);
// Opens the conversation the frame's communications command asks for (c, Shift+c
// or Shift+w) and clears all three commands.
void OpenCommsScreen();
// The conversation with the ship in that slot (of Capitals when isCapital), or
// with the base in Bases slot 1..4 (isBase): its menu, and the player's choice
// passed on to the hailed side.
void ShipConversation(uint16_t slot, bool isCapital, const std::string& name, uint8_t faction, bool isBase = false);
