#include "quests/imageeditor.h"

// interim: the picture editor is not built; the quest maker's menu comes straight back.
void RunImageEditor() {}
