#include "trade/guildhover.h"

// interim: the guild terminals' pages come with their screens; until then
// nothing is lit over them.
void DrawGuildHover(TerminalKind, uint8_t) {}
