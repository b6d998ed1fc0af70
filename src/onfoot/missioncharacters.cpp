#include "onfoot/missioncharacters.h"

// interim: the Characters table is not built yet, so nobody is marked; the
// passenger entry made by the caller stands all the same.
void MarkPassengerCharacter(const std::string&, uint8_t) {}
