// The player's walking step on foot: one cell per latched direction, pushing past
// people who let him, bumping into whatever else is in the way; the view follows
// him, the area letters the fog and the spawning read follow him too. Also his
// blinking marker and the scrolling of the view by hand ('m' with a direction).
#pragma once
#include <cstdint>

// The last area the player was in before a doorway ('Y'); an area bordering his
// cell ('Y' none).
extern char PreviousPlayerArea, NeighbourArea;

// What a step that cannot be made does with the cell it bumped into: the game's
// interaction (InteractWithCell); tests put a recorder in its place.
extern void (*BumpIntoCell)(int x, int y);

// One walking step from WalkCommands 1..8; clears them all. Called once a frame
// while the player can walk.
void WalkStep();
// The player's step in direction d (a walk command 1..8); true when he moved.
// A person in the way is passed (the two change places) when he lets the player
// by: walking, a walker always, in combat mode only with 's' held. Anything
// else in the way is bumped into with `bump`.
bool StepPlayerInDirection(int d, bool combat, void (*bump)(int x, int y));
// After the steps of a frame: the walk counters restart, the areas he left and
// borders are noted, the quest hears of a new area.
void AfterPlayerMoved(bool startedInTube);
// True when the player should not simply push past character i: a captive, a
// stunned person, and whoever a mission, a wingman's offer or a quest dialogue
// ties to the player, unless hostile to him.
bool HasBusinessWithPlayer(uint8_t i);
// The player's blinking marker (green and light green), and the darkness fringe's
// seed renewed with the blink.
void DrawPlayerMarker();
// Moves the view one cell for each of the view-scroll commands 19..22 and clears them.
void ScrollViewByKeys();
