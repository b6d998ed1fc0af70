// The faction fleets standing in the player's system, as live ships: put into
// space when he comes into the system, folded back into their fleets when he
// leaves it, the fleets jumping in arriving ship by ship behind a flash, and a
// fleet leaving through a jump point ship by ship.
#pragma once
#include <cstdint>

// Builds the existing ships of every fleet standing in the system into space,
// leaders before their wings, and gives them their fleet's orders.
void PlaceFleetsInSpace(uint8_t system);

// Rewrites the stored damage of the fleet ship behind the live ship.
void StoreLiveShipDamage(bool isFighter, uint16_t slot);
// Appends one damage entry to a stored fleet ship.
void AddShipDamage(uint16_t fleet, uint16_t ship, uint16_t value, uint8_t part);

// A fleet ship has jumped out: its fleet moves to the destination when it led
// the jump, and the next formation ship of the fleet is sent to the jump point;
// after the last one the war news hears that the fleet left.
void PassOnFleetJump(bool isFighter, uint16_t slot);

// SyncFleetsFromSpace, CompleteFleetJumpsInto and AdvanceJumpInArrivals are
// declared with the war's steps (fleets/war.h).
