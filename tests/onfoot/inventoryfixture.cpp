/*
 * Resets the shared globals to the player alone on a base at a given cell, with the on-foot lists,
 * time, quickness, combat mode and carried weight zeroed. Leaving the scene repeats that reset at
 * (0, 0) and then clears the base flag.
 */
#include "inventoryfixture.h"

#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"

void PutPlayerAloneOnBase(uint8_t x, uint8_t y) {
    ClearOnFootLists();
    ResetCharactersToPlayer();
    Characters[0] = CharacterRecord{};
    Characters[0].Present = true;
    PlayerX = Characters[0].X = x;
    PlayerY = Characters[0].Y = y;
    PlayerOnFoot = false;
    OnBase = true;
    WalkedShip = 0;
    DockedShip = NoWalkedShip;
    PlayerQuickness = ZephraneLevel = 0;
    TimeUsed = 0;
    CombatMode = false;
    CarriedWeight = 0;
}

void LeaveInventoryScene() {
    PutPlayerAloneOnBase(0, 0);
    OnBase = false;
}
