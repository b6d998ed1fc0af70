// Composes the map of a base whose layout is regular: a landing field of area 'A'
// over the whole map with the base's strips, and around each staff post the room
// it serves (a counter beside the post, the room's console, the bar's chairs, the
// hotel's rooms, the shipyard's ships for sale), then the exchange, equipment and
// autodoc rooms, a shooting range on the naval bases, the government building of
// base 46 and the rock of a mining base, each room behind a door to the field.
#pragma once
#include <string>
#include <vector>

// The 336 plain lines of the game form; `failure` names what did not fit (then the
// lines show how far the composing came), else it is empty.
std::vector<std::string> ComposeBaseMap(int base, std::string& failure);
