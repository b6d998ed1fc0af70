// The people of the player's missions on foot: the contacts of fixers' jobs, and
// the passengers and captives of running missions.
#pragma once
#include <cstdint>

// Reference 1..40: the fixer offer FixerOffers[reference]; 101..115 the accepted
// mission PlayerMissions[reference - 100].
void TalkToMissionContact(uint8_t reference);
// The person (character) of the running mission in slot 1..15.
void TalkToPassenger(uint8_t slot, uint8_t character);
