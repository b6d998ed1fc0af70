// The store's advertisement panels: sixteen small posters for the goods, the
// sector's sights and the peace officers' warnings.
#pragma once
#include <string>

constexpr int AdvertPanelCount = 16;
constexpr int AdvertRows = 6, AdvertWidth = 28;

// Row 1..6 of panel n (1..16); empty for a row the panel leaves free or any
// other panel or row.
std::string AdvertLine(int panel, int row);
// Panel AdvertNumber at column 1, rows 1..6, in AdvertColour; 0 or a number
// above 16 draws nothing. Blanks leave the cells under them.
void DrawStoreAdvert();
