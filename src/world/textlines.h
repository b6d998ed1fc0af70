// The one buffer of text lines that list screens (the cargo manifest, the
// handheld's lists) fill and show; each line carries a code that tells what it
// stands for. It holds only until the next screen fills it.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr int ListLineCapacity = 90;
constexpr size_t ListLineLength = 43;

extern IndexedArray<std::string, 1, ListLineCapacity> ListLines;
extern IndexedArray<uint16_t, 1, ListLineCapacity> ListLineCodes;

// Empties all 90 lines and their codes.
void ClearListLines();
