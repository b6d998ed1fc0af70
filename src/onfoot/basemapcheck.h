// The rules every base map must keep, so that the game can walk it: checked by the
// map packer before it writes a map and by a test over every shipped map.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One broken rule, at the map cell it concerns (or at the file line, cell x 0).
struct BaseMapFaultRecord {
    uint8_t Rule;  // 1..6
    int X, Y;      // map cell; for a fault of the file's shape X is 0 and Y the line number
    std::string Text;
};

// Checks the plain lines of base `base`'s map (the game form). It reads them into
// WalkingMap, paints the strips and derives the flags there, so the map in the
// grid afterwards is the one checked; the base's profile is loaded. No faults: the
// map is fit to play.
std::vector<BaseMapFaultRecord> CheckBaseMap(int base, const std::vector<std::string>& lines);
// "x,y: rule n: text", or "line y: rule n: text".
std::string DescribeFault(const BaseMapFaultRecord& fault);
