#include "missions/fixertexts.h"

// interim: fixers' jobs are not told on the mission page yet; the texts come
// with the missions in play.
void WriteFixerMissionText(uint8_t) {}
// interim: quest missions are not told on the mission page yet; the texts come
// with the missions in play.
void WriteQuestMissionText(uint8_t) {}
