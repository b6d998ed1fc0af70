// A chooser that writes the confirm keys and the place of the player out again.
#include "platform/input.h"

bool Taken() { return KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter] || KeyHeld[KeySpace]; }
bool TakenOrLeft() { return KeyHeld[KeyEsc] || KeyHeld[KeySpace] || KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter]; }
bool Armed() { return !Held(KeySpace) && !Held(KeyEnter) && !Held(KeyKeypadEnter); }
bool Latched() { return AnyHeld({KeyEnter, KeyKeypadEnter, KeySpace}); }
// Not caught: keys cleared, keys of a text field, a comment naming all three.
void Clear() { KeyHeld[KeyEnter] = KeyHeld[KeySpace] = KeyHeld[KeyKeypadEnter] = false; }
bool Typed() { return KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter]; }
// KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter] || KeyHeld[KeySpace]

bool Stars() { return PlayerOnFoot && !OnBase; }
bool Twice() { return !OnBase && PlayerOnFoot && WalkedShip != 0; }
bool Drawn() { return !EndBaseLoop || (PlayerOnFoot && !OnBase); }
// Not caught: in space, walking anywhere, on a base.
bool InSpace() { return !PlayerOnFoot && !OnBase; }
bool Walking() { return OnBase || PlayerOnFoot; }
bool Aboard() { return PlayerOnFoot && OnBase; }
