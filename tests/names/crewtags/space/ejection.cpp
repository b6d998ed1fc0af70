/*
 * Returns HiredWingmanId when the mission tag is 250, otherwise 0.
 */
#include "world/spaceobjects.h"

uint16_t PilotId(uint8_t missionTag) { return missionTag == 250 ? HiredWingmanId : 0; }
