// Death on foot: whoever reaches 0 Health, Head or Torso falls with a scream, leaves
// what he carried and his blood on the floor, is counted, told to the running
// quest and settles the missions, offers, wingmen and quest people tied to him;
// the player's death ends the game.
#pragma once
#include <cstdint>

#include "world/items.h"

constexpr uint8_t NoKiller = 250;  // bleeding, shrapnel, a ship removed with people aboard

// Ends character `victim` when his Health, Head or Torso is 0; killer 0 the
// player, 250 nobody, else another character. Nothing for the living, the dead
// already, or an index that names nobody.
void KillCharacter(uint8_t victim, uint8_t killer);
