// What the flight tells the fleets. The fleets stand above the space simulation:
// they build their ships into the live tables, deal the blows of their off-screen
// battles and read the flight's state directly. The flight reaches the fleets
// only through this record, for what happens in space: the scene of the player's
// system filling and emptying, the time of the space frame passing, and what
// befalls a fleet's ships there. The loops fill it at start-up (InstallFleetHooks,
// loops/fleethooks.cpp); an entry nobody filled follows the hook rule of
// platform/hooks.h.
#pragma once
#include <cstdint>

struct FleetHookRecord {
    // The scene of `system` fills as the player comes into it: the fleets
    // standing there put their ships into space.
    void (*SceneFilling)(uint8_t system) = nullptr;
    // The autopilot takes over the scene of `system`: the fleets take their live
    // ships' places and damage back, their combat values measured anew.
    void (*SceneFolding)(uint8_t system) = nullptr;
    // The player leaves `system` through hyperspace: as SceneFolding; then the
    // fleets still jumping in arrive at once, and those whose ships were jumping
    // away have their leaving and arrival told.
    void (*SceneLeft)(uint8_t system) = nullptr;
    // The steps of the space frame: every frame (the jump-in flashes), every slow
    // block (the fleets jumping in), every world tick of it (the fleets' speeds).
    void (*Frame)() = nullptr;
    void (*SlowBlock)() = nullptr;
    void (*WorldTick)() = nullptr;
    // A ship of `fleet` attacks a ship of `targetFleet`.
    void (*ShipAttacksFleet)(uint16_t fleet, uint16_t targetFleet) = nullptr;
    // The fleet that `fleet` attacks has no ship left in space.
    void (*TargetFleetGone)(uint16_t fleet) = nullptr;
    // A ship of `fleet` reached the waypoint of its fleet's move.
    void (*WaypointReached)(uint16_t fleet) = nullptr;
    // A ship of `fleet` came close to the base its fleet docks at.
    void (*DockedAtBase)(uint16_t fleet) = nullptr;
    // The fleet ship live in `slot` of Fighters (isFighter) or Capitals has
    // jumped out through its jump point.
    void (*ShipJumpedOut)(bool isFighter, uint16_t slot) = nullptr;
    // Stored ship `ship` of `fleet`, live in `slot` of Fighters (isFighter) or
    // Capitals, is destroyed; live when in the space of the current system.
    void (*ShipLost)(uint16_t fleet, uint16_t ship, bool isFighter, uint16_t slot, bool live) = nullptr;
};
extern FleetHookRecord FleetHooks;
