// Objects, stains, lists and passengers of the on-foot world.
// interim: only the passenger list so far; ground objects, blood, smoke and the
// boarded ships join this unit when the on-foot records are built.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One person carried aboard the player's ship. An inactive entry is free.
struct PassengerRecord {
    bool Active = false;
    uint8_t Tag = 0;   // mission slot 1..15, 200 + faction for a rescued pilot, 250 the wingman
    std::string Name;  // the person's name key, at most 40 characters
};

extern std::vector<PassengerRecord> Passengers;
extern uint16_t PassengerListCount;  // entries of Passengers; the list never shrinks
