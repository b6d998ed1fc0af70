// What the quest engine reaches of the subsystems that raise its events. They
// include the quests to raise them, so the engine calls back through this
// record, which the loops fill at start-up (InstallQuestHooks,
// loops/questhooks.cpp); an entry nobody filled follows the hook rule of
// platform/hooks.h.
#pragma once
#include <cstdint>

struct QuestEventRecord;

struct QuestHookRecord {
    // Cells from the player's ship to nav point 1..9 of the current system.
    uint16_t (*NavPointDistance)(uint8_t navPoint) = nullptr;
    // The nav point of the current system chosen as destination; 0 none.
    uint8_t (*SelectedNavPoint)() = nullptr;
    // The area letter of the player's cell on the walking map.
    char (*PlayerArea)() = nullptr;
    // Quest ship 1..30 made in the current system (near the player's ship).
    void (*SpawnQuestShip)(uint8_t system, uint8_t ship, bool nearPlayer) = nullptr;
    // The quest character of that template number placed in the world.
    void (*SpawnQuestCharacter)(uint8_t templateNumber) = nullptr;
    // Character 1.. set down on the base beside the player's ship; false when
    // no cell there is free and it stays aboard.
    bool (*LeavePlayerShip)(uint16_t character) = nullptr;
    // The place of quest mission 1..5 in the list the player reads.
    uint8_t (*QuestMissionListPosition)(uint8_t mission) = nullptr;
};
extern QuestHookRecord QuestHooks;

// Tests hear every event offered to the triggers through this tap, nested ones
// included, in the order they are offered; the game leaves it empty.
extern void (*QuestEventTraceHook)(const QuestEventRecord& event);
