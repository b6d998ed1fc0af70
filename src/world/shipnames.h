// Invented ship names, composed from the word lists ("data/adjects.txt",
// "animals.txt", "colors.txt", "nouns.txt", "suffix.txt"), and the news's animals.
#pragma once
#include <string>

#include "world/ships.h"  // ShipNameLength, the longest name a ship is given
// The news draws its animals from the first entries of the animal list only.
constexpr int NewsAnimalCount = 165;

// A random word of one list; on a missing file the error box shows and `out`
// stays as it was (the answer is then false).
bool RandomAdjective(std::string& out);
bool RandomAnimalWord(std::string& out);
bool RandomColourWord(std::string& out);
bool RandomNounWord(std::string& out);
bool RandomSuffix(std::string& out);
// One of the first 165 animals, whatever the list's count says.
bool RandomNewsAnimal(std::string& out);

// A name for the ships of offers, fixer jobs and encounters in flight.
void RandomShipName(std::string& out);
// A name for fleet ships: never a single word.
void RandomFleetShipName(std::string& out);
