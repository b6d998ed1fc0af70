/*
 * Draws the store page's rows, then passes 14 to Cut.
 */
#include "world/texthelpers.h"

static void DrawRows() {}
int Hot() { return 14; }

void DrawStorePage() {
    DrawRows();
    // Hot returns int, so the int overload of Cut is chosen.
    Cut(Hot());
}
