/*
 * Connects the fleet code to the FleetHooks table that the flight calls through. InstallFleetHooks
 * fills every slot: scene filling, folding and leaving; the per-frame, slow-block and world-tick
 * updates; and the reports of attacks, lost targets, reached waypoints, dockings, jumps out and
 * lost ships. The small wrappers adapt fleet functions to the hook signatures by fixing their
 * extra arguments.
 */
#include "loops/fleethooks.h"

#include "fleets/fleetevents.h"
#include "fleets/fleetlosses.h"
#include "fleets/fleetorders.h"
#include "fleets/fleetsinspace.h"
#include "fleets/war.h"
#include "space/fleethooks.h"
#include "world/fleetrecords.h"

namespace {

void FoldSceneIntoFleets(uint8_t system) { SyncFleetsFromSpace(system, true); }

// Leaving a scene does what folding does, then also finishes the fleets' jumps into that system.
void FoldSceneAndCompleteJumps(uint8_t system) {
    SyncFleetsFromSpace(system, true);
    CompleteFleetJumpsInto(system);
}

// An attack by a ship on a fleet is logged as a battle event between the two fleets.
void ReportFleetBattle(uint16_t fleet, uint16_t targetFleet) { ReportFleetEvent(fleet, targetFleet, FleetBattleEvent); }

// A fleet flies free once its target fleet has left space (target 0), or once
// its move has ended at the waypoint (target 1).
void FreeFleetWithoutTarget(uint16_t fleet) { SetFleetOrder(fleet, FleetFree, 0, 0, true); }
void FreeFleetAtWaypoint(uint16_t fleet) { SetFleetOrder(fleet, FleetFree, 1, 0, true); }

}  // namespace

void InstallFleetHooks() {
    FleetHooks.SceneFilling = PlaceFleetsInSpace;
    FleetHooks.SceneFolding = FoldSceneIntoFleets;
    FleetHooks.SceneLeft = FoldSceneAndCompleteJumps;
    FleetHooks.Frame = AdvanceJumpInArrivals;
    FleetHooks.SlowBlock = AdvanceJumpingFleets;
    FleetHooks.WorldTick = UpdateFleetSpeeds;
    FleetHooks.ShipAttacksFleet = ReportFleetBattle;
    FleetHooks.TargetFleetGone = FreeFleetWithoutTarget;
    FleetHooks.WaypointReached = FreeFleetAtWaypoint;
    FleetHooks.DockedAtBase = HandleFleetArrival;
    FleetHooks.ShipJumpedOut = PassOnFleetJump;
    FleetHooks.ShipLost = RemoveShipFromFleet;
}
