// The orders a computer ship flies by: one code in its standing Order and its
// immediate TacticalOrder (a tactical order of 1..99 overrides the standing
// one), the same code in a fleet's stored ships and in a quest's ships. The
// predicates take the width the caller holds: a whole order word compares
// whole, a code taken with OrderCode compares its low byte.
#pragma once
#include <cstdint>

enum ShipOrder : uint8_t {
    StopOrder = 0,             // hold: nothing; with no tactical order not piloted at all
    FreeFlightOrder = 1,       // patrol near the waypoint (the wingman near the player's ship)
    IdleOrder = 2,             // nothing
    AttackOrder = 3,           // attack the ship in the target
    MoveToOrder = 4,           // fly to the waypoint; the order ends there
    JumpOutOrder = 5,          // fly to the jump point (a nav point) and leave the system
    LandOrder = 6,             // fly to the base (a nav point) and land
    EscortNorthOrder = 7,      // 7..14: formation slots N, NE, E, SE, S, SW, W, NW of a fighter
    EscortNorthEastOrder = 8,
    EscortEastOrder = 9,
    EscortSouthEastOrder = 10, // also the hired wingman told to escort a ship
    EscortSouthOrder = 11,
    EscortSouthWestOrder = 12,
    EscortWestOrder = 13,
    EscortNorthWestOrder = 14,
    BreakOffOrder = 15,        // turn away from the target: an attack run's turn, or flight
    MoveToNoEngageOrder = 16,  // 16..18 fly as 4..6 without engaging
    JumpOutNoEngageOrder = 17,
    LandNoEngageOrder = 18,
    DockNoEngageOrder = 19,    // 19 and 20: dock beside the ship in the target
    DockOrder = 20,            // (the cargo transfer with the player when the target is 0)
    HoldAtWaypointOrder = 21,  // fly to the waypoint and stay there; never ends by itself
    WideEscortNorthOrder = 22, // 22..29: the same eight slots around a capital ship
    WideEscortNorthEastOrder = 23,
    WideEscortEastOrder = 24,
    WideEscortSouthEastOrder = 25,
    WideEscortSouthOrder = 26,
    WideEscortSouthWestOrder = 27,
    WideEscortWestOrder = 28,
    WideEscortNorthWestOrder = 29,
    AttackFleetOrder = 30,     // keep with and attack a fleet (the target is the fleet)
    JoinFleetOrder = 31,       // fly to the waypoint, where the throttle stops the ship
    // Not orders: the wander of a patrolling ship, kept in TacticalOrder.
    WanderStraight = 100,
    WanderClockwise = 101,
    WanderCounterClockwise = 102,
};

// A TacticalOrder of 0 gives no order: the standing one is in force.
constexpr uint8_t NoTacticalOrder = 0;

// The ShipOrder code of an order word: its low byte.
constexpr uint8_t OrderCode(uint16_t order) { return static_cast<uint8_t>(order & 0xFF); }

// An attack order: 3, or 15 while the attack run turns away.
constexpr bool IsAttackOrder(unsigned order) { return order == AttackOrder || order == BreakOffOrder; }

// A formation slot around a fighter (7..14) or a capital ship (22..29).
constexpr bool IsFighterFormationOrder(unsigned order) {
    return order >= EscortNorthOrder && order <= EscortNorthWestOrder;
}
constexpr bool IsWideFormationOrder(unsigned order) {
    return order >= WideEscortNorthOrder && order <= WideEscortNorthWestOrder;
}
constexpr bool IsFormationOrder(unsigned order) { return IsFighterFormationOrder(order) || IsWideFormationOrder(order); }

// The orders that fly on without engaging (16 to 19).
constexpr bool IsNoEngageOrder(unsigned order) { return order >= MoveToNoEngageOrder && order <= DockNoEngageOrder; }

// Flying to the waypoint (4, 16, 21 or 31).
constexpr bool IsWaypointOrder(unsigned order) {
    return order == MoveToOrder || order == MoveToNoEngageOrder || order == HoldAtWaypointOrder ||
           order == JoinFleetOrder;
}

// Flying to the base (a nav point) to land there (6 or 18).
constexpr bool IsLandingOrder(unsigned order) { return order == LandOrder || order == LandNoEngageOrder; }

// Docking beside the ship in the target (19 or 20).
constexpr bool IsDockingOrder(unsigned order) { return order == DockNoEngageOrder || order == DockOrder; }

// Flying to the jump point in the target to leave the system (5 or 17).
constexpr bool IsJumpOutOrder(unsigned order) { return order == JumpOutOrder || order == JumpOutNoEngageOrder; }

// An order whose target is a nav point (4 to 6), not a ship.
constexpr bool IsNavPointOrder(unsigned order) { return order >= MoveToOrder && order <= LandOrder; }

// True for a TacticalOrder that counts as an order (1..99; 100..102 are a patrol's wander).
constexpr bool IsTacticalOrder(uint16_t tactical) {
    uint8_t code = OrderCode(tactical);
    return code >= 1 && code <= 99;
}
