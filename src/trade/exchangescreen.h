// The main page of the commodity exchange: the commodities (a list or a price
// graph), the player's cargo that sells here, the BUY and SELL buttons.
#pragma once
#include <string>

// Draws it from the terminal state, the exchange rows and the graph line;
// counts the status message down by one frame.
void DrawExchangePage();
// The free room of the hold as the exchange shows it: "free/capacity", the
// free room with a decimal while the nanobots fill part of a unit, and the
// hidden compartment in brackets.
std::string CargoRoomText();
// The screen row of a point of the price graph: the highest price on row 10,
// the lowest on row 22, and every point on row 22 when all are equal.
int GraphPointRow(double value, double high, double low);
