// The autodoc booth's pages: the welcome page with its SCAN button, and the
// result page with the wounds and what treating the one under the pointer costs.
#pragma once
#include <cstdint>

void DrawAutodocPage(uint8_t page);
