#include "dialogue/comms.h"

uint16_t HiredWingmanMinutes = 0;
uint16_t HiredWingmanId = 0;

// interim: nobody hails or answers yet; the engine comes with the conversations in space.
void UpdateComms() {}
// interim: quest ships do not speak yet.
void StartQuestShipHails() {}
// interim: there is no contact list yet.
void OpenCommsScreen() {}
// interim: there is no message log yet.
void ShowMessageLog() {}
