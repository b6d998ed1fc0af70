// Where the staff of every base stand: their role text, cell, colour and stance.
// The base maps are drawn around these posts (a counter of the room's kind beside
// each one who serves at one), and the people of a base are put on them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/characters.h"  // PostStance, SeatedStance

struct StaffPostRecord {
    uint8_t Base;
    const char* Role;  // the role text the staff member carries as his first name
    uint8_t X, Y;
    uint8_t Colour;    // 0: a random person colour
    uint8_t Stance;
};

// The posts of a base in the order the staff are added; empty for a number outside
// 1..46. Base 46 has base 5's staff with its shopkeeper moved, then its guards and
// fourteen government clerks.
std::vector<StaffPostRecord> StaffPostsOfBase(int base);

// The area letter of the counter a role serves at ('D' for a bartender, 'U' for a
// government clerk, ...); 0 for a role served without a counter.
char CounterKindOfRole(const std::string& role);
