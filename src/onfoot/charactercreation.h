// Ordinary people of the on-foot world (patrons, crews, soldiers, officers,
// alien crews, pilots picked up in space): a name, a colour, a rank where the
// kind calls for one, armour, and for some kinds skills and weapons.
#pragma once
#include <cstdint>
#include <string>

// Fills Characters[character], an entry the caller has added. The affiliation
// is a FactionCode 1..9 (1 pirate, 2 Grathuun, 3 Vessari, ... 9 civilian);
// mode 1 with `tough` asks for a tough, armed person (a guard, the dangerous
// pilot of a bounty or fixer job). An index that names nobody changes nothing.
void CreateCharacter(uint8_t character, uint8_t affiliation, uint8_t mode, bool tough);
// The rank of an officer by a draw 0..99: "Ensign" for 0..10, then "Major",
// "Colonel", "Sergeant", "Lieutenant", "Commander" and "Captain" up to 50;
// past 50 none (empty).
std::string RankOfDraw(int r);
