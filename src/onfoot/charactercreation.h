// Ordinary people of the on-foot world (patrons, crews, soldiers, officers,
// alien crews, pilots picked up in space): a name, a colour, a rank where the
// kind calls for one, armour, and for some kinds skills and weapons.
#pragma once
#include <cstdint>

// Fills Characters[character], an entry the caller has added. The affiliation
// is a FactionCode 1..9 (1 pirate, 2 Grathuun, 3 Vessari, ... 9 civilian);
// mode 1 with `tough` asks for a tough, armed person (a guard, the dangerous
// pilot of a bounty or fixer job). An index that names nobody changes nothing.
void CreateCharacter(uint8_t character, uint8_t affiliation, uint8_t mode, bool tough);
