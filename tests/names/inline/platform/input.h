// A header's inline overload beside the function its own unit defines, and a
// named namespace declared here and defined there: one unit, no fault.
#pragma once

enum class MouseKeyMode { Steps, Edges };
void MoveMouseByKeys(MouseKeyMode mode);
inline void MoveMouseByKeys(bool edges) { MoveMouseByKeys(edges ? MouseKeyMode::Edges : MouseKeyMode::Steps); }

namespace keys {
bool KeyFreshPress(int key);
}  // namespace keys
