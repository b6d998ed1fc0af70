// The look mode ('l' on foot and in combat): a blinking cursor over the map names
// whoever stands under it (captives, fixers and wingmen for hire marked), Enter
// shows his body and condition, Esc or l returns.
#pragma once

// With combat colouring only those in the fight keep their colour.
void RunLookMode(bool combatColouring);

// Where the name label of a cursor at screen cell (x, y) goes, for a label of the
// length: the box's corners and the label's first cell.
struct LookLabelRecord {
    int BoxLeft, BoxTop, BoxRight, BoxBottom;
    int TextX, TextY;
};
LookLabelRecord PlaceLookLabel(int x, int y, int length);

// Near an edge of the screen the view scrolls under a cursor at screen cell (x, y):
// fast right at the edge (even frames), slower a little inside it (every fifth).
void ScrollAtEdges(int x, int y, int frame);
