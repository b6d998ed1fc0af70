// The casino's pictures are written in the source with the line and block
// characters they show; this turns them into the screen's code-page-437 bytes.
#pragma once
#include <string>
#include <string_view>

// ASCII stays; the box-drawing, block and shade characters and § become their
// code-page-437 glyphs; any other character becomes '?'.
std::string CasinoText(std::string_view utf8);
