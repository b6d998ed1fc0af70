/*
 * Defines the header's declarations; mode is unused, and only positive keys count as fresh.
 */
#include "platform/input.h"

void MoveMouseByKeys(MouseKeyMode mode) { (void)mode; }

namespace keys {
bool KeyFreshPress(int key) { return key > 0; }
}  // namespace keys
