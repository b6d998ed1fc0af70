/*
 * Gives the on-foot interaction code its screens, terminal, ship actions, sleep and casino games
 * through the InteractionHooks record.
 */
#include "loops/interactionhooks.h"

#include "casino/casinogames.h"
#include "onfoot/interaction.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/sleep.h"
#include "onfoot/takeoff.h"
#include "space/flightscreens.h"
#include "trade/baseterminal.h"

void InstallInteractionHooks() {
    // The record is filled by position, so this list's order must match the order of the record's
    // fields.
    InteractionHooks = {
        RunInventoryScreen, RunBaseTerminal, RunCargoScreen, TakeShipControls, StepShipToBase, SleepFor,
        PlayRoulette,       PlayBlackjack,   PlaySlotMachine, PlayVideoPoker,
    };
}
