// The people of a base when the player arrives: quest people at home, the givers
// and persons of his missions, those who leave his ship here, the targets of his
// fixer jobs with their bodyguards, the wingmen for hire in the bar, the staff at
// their posts, and a crowd of patrons with the police among them.
#pragma once
#include <cstdint>
#include <string>

struct CharacterRecord;
struct QuestCharacterRecord;

// Fills Characters for CurrentBase, after the walking map, its chairs and doors
// exist; Characters still holds the player and the people aboard his ship. A
// full list (250) skips whoever does not fit.
void PopulateBase();

// The quest characters whose home is this base, at their cells, with their orders.
void PlaceQuestCharactersAtHome();
// Appends quest person q to the place with what his record keeps and his order;
// `place` stands him on a cell, and when it finds none he is left out. One
// with no health left (dead) is not brought at all.
void BringQuestCharacter(const QuestCharacterRecord& q, bool (*place)(uint8_t i, const QuestCharacterRecord& q));
// The givers of the player's fixer missions who wait for him here, and the givers
// (in the bar) and passengers of this base's fixer offers.
void PlaceMissionContacts();
// The candidates for hire waiting at this base, each in a free bar seat.
void PlaceWingmenForHire();
// The random crowd, the police officers first (none on a pirate base); on a
// military base many carry a rank for a first name.
void PlacePatrons();

// One staff member at a fixed cell, with his role as first name; guards and the
// prison administrator are armed, armoured and stand together (group 100).
void AddStaff(const std::string& first, const std::string& last, uint8_t stance, uint8_t colour, uint8_t x, uint8_t y);
// The staff of CurrentBase at their posts.
void PlaceBaseStaff();

// A quest person on foot as his record names him: present, his faction, name,
// colour, sex and stance, wandering when idle and willing to talk.
void GiveQuestIdentity(CharacterRecord& c, const QuestCharacterRecord& q);
// Gives a quest person on foot the condition his quest record keeps: what he
// carries, his wounds, the one he guards, whether he is fighting, his state of
// mind and body and his skills.
void CopyQuestCondition(CharacterRecord& c, const QuestCharacterRecord& q);
