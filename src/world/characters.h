// Characters of the on-foot world and their equipment.
// interim: only EquipRecord so far; CharacterRecord, Characters and the walking
// map join this unit when the on-foot records are built.
#pragma once
#include <cstdint>

// One equipment slot: an OnFootItemCode (0 = empty) and its load (rounds,
// condition percent, credits / 100 or a grenade's fuse, by item).
struct EquipRecord {
    uint8_t Item = 0;
    uint8_t Load = 0;
};
