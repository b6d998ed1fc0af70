// The walking map's own glyph, for every unit that draws the floor.
#pragma once

constexpr unsigned char FloorGlyph = 250;
