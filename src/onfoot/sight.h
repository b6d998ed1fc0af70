// Sight, doors and the on-foot view. The player sees whole areas: the one he
// stands in, the walls around what he sees, and what lies beyond the doors that
// stand open. Doors are automatic: each frame every door shuts and opens again
// for whoever stands in it or beside it along its crossing.
#pragma once

// The fog of war: cells outside the map are hidden; the outside ('X') is always
// seen; a wall when a neighbour's area is seen; the ground of a base ('Z') with
// area 'A'; any other cell when its area (on its side of a two-ship scene) is seen.
bool IsCellRevealed(int x, int y);
// On the view and revealed: what is drawn and what the people of the place may see.
bool IsCellVisible(int x, int y);

// Lists the automatic doors of the map (white '-' and '|'), column by column; call
// it while the doors are shut. At most 255.
void BuildDoorList();
bool IsAutomaticDoorAt(int x, int y);
// A door of a ship scene leading out of an airlock ('D' beside it along its crossing);
// a horizontal one only on the docked craft's side (columns up to 43) with a ship docked.
bool IsAirlockDoor(int x, int y);

// Once a frame: the areas the player sees, and every door shut, then opened for
// whoever stands at it, revealing the area beyond. Drawn doors are copied to the screen.
void UpdateSightAndDoors();

// The 78 x 48 view of the walking map, then what lies and stands on it.
void DrawWalkingMap();
// With combat colouring, only those set on a fight keep their colour; the rest are grey.
void DrawCharacters(bool combatColouring);
void DrawGroundObjects();
void DrawBlood();
void DrawSmoke();
// The five in their order: map, blood, ground objects, characters, smoke.
void DrawOnFootView(bool combatColouring);
// The view of a frame on foot: the five, with the stars beyond the hull between the
// map and the blood while the player walks aboard a flying ship, and the darkness
// a blinded player sees over them.
void DrawWalkingView(bool combatColouring);
// The player's own cell, drawn over the view when it is on the screen.
void PlayerDot();
