// Who a character of the walking map is to the player: the contact of a fixer's
// job, the person a mission is about, a wingman for hire, a quest character. A
// character is found in the mission, roster and quest tables by name and colour
// whenever it matters. Each takes an index into Characters; 0 answers "none", as
// does an index that names nobody.
#pragma once
#include <cstdint>

// The base number 1..46 at nav point `nav` of a system, as a mission's places
// name them; 0 for none.
uint8_t BaseOfPlace(uint16_t system, uint16_t nav);
// 100 + m for the accepted fixer mission m (1..15) at this base whose contact he
// is, else the fixer offer 1..40 at this base whose contact he is.
uint8_t FixerContactMission(uint8_t i);
// The running accepted mission 1..15 he is the second person of; a character
// made for a mission answers his own MissionSlot 1..15.
uint8_t MissionCharacterSlot(uint8_t i);
// The entry 1..12 of WingmenForHire waiting at this base that he is.
uint8_t WingmanForHireIndex(uint8_t i);
// The QuestCharacters entry 1..10 bearing his name, while a quest runs.
uint8_t QuestCharacterSlot(uint8_t i);
// The QuestCharacterDialogues entry 1..10 that speaks for him, while a quest runs.
uint8_t QuestDialogueSlot(uint8_t i);
