// Whether a character or a smoke cell belongs to the place on show: on a base
// the things on the base; while the player walks inside the flying ship the
// things aboard his own ship and aboard the walked or docked ship. The on-foot
// world and combat ask these wherever they ask whether someone or something is
// here.
#pragma once

// False for an index at or above the table's count.
bool IsCharacterInScene(int character);
bool IsSmokeInScene(int smoke);
bool IsGroundObjectInScene(int object);
bool IsBloodInScene(int stain);
// True when a smoke cell with density left and in the scene lies on the cell.
bool SmokeAt(int x, int y);
// True when a blood stain of the scene lies on the cell.
bool IsStainedCell(int x, int y);
