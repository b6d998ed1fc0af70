// The clickable elements of the autodoc booth's and the store's pages.
#pragma once
#include <cstdint>

// Page 0: QUIT and SCAN; page 1: QUIT and the wound marks (100 + slot).
uint8_t AutodocHotspot(uint8_t page);
// The store on every page: QUIT, the rows, the section tabs, BUY and SELL
// and the arrows; page 0 is the BUY page, any other the SELL page.
uint8_t StoreHotspot(uint8_t page);
