/*
 * Carries out the flight actions that need checks or searches: the jump, the autopilot and its
 * refusal notice, the cycling of gun groups, and the cycling of ship and object targets. It also
 * updates the destination when a destination fleet leaves the system or is destroyed.
 * LookUpUniverse leaves its results in shared Universe values, so each lookup's results must be
 * read before the next lookup. Changes to the player's own ship go through WithPlayerShip, while
 * the index-0 records of Fighters and Capitals are read or set directly.
 */
#include "space/flightprocedures.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "dialogue/messageline.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/readout.h"
#include "space/sequences.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

// --- The jump.

bool HasBaseInSystem(uint8_t system) {
    // Index 0 loads the nav count. Each nav point n then reports whether it holds a base.
    LookUpUniverse(system, 0);
    uint8_t count = UniverseNavCount;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(system, n);
        if (UniverseBaseNumber > 0) return true;
    }
    return false;
}

// With the last unit of fuel the jump must reach a system with somewhere to refuel.
bool JumpMayGo(uint8_t nav) {
    // With two or more units of fuel, any jump may go.
    if (JumpFuel != 1) return true;
    LookUpUniverse(CurrentSystem, nav);
    bool may = HasBaseInSystem(UniverseJumpTarget);
    // Looks up the nav point again, because HasBaseInSystem left the Universe values holding the
    // target system's entries.
    LookUpUniverse(CurrentSystem, nav);
    return may;
}

// --- The autopilot.

struct ShipScan {
    bool Near = false, Attacker = false;
};

// Each table stops at its first ship that is near or attacking the player.
template <typename Ship, int Slots>
void ScanTable(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, ShipScan& scan) {
    // Slot 0 is skipped. Scanning runs below `count` and no further than the table's size.
    for (uint16_t i = 1; i < count && i <= Slots; i++) {
        const Ship& s = table[i];
        if (!s.Active) continue;
        // Near means within 4 cells on both axes.
        bool near = AbsDiff(s.X, PlayerSpaceX) < 5 && AbsDiff(s.Y, PlayerSpaceY) < 5;
        bool attacker = s.Attitude < -19 && s.PilotAboard && !s.Disabled &&
                        OrdersAttackPlayer(OrderCode(s.Order), s.Target, OrderCode(s.TacticalOrder), s.TacticalTarget) &&
                        InPlayersRadarRange(s.X, s.Y);
        if (!near && !attacker) continue;
        scan.Near = scan.Near || near;
        scan.Attacker = scan.Attacker || attacker;
        // Only the first matching ship counts. A near ship found first hides a later attacker in
        // the same table, although the other table is still scanned.
        return;
    }
}

void EngageAutopilot() {
    // Zeroing the counter makes the A key wait a full count before it can fire again.
    FlightCommandDelay[CmdAutopilot] = 0;
    AutopilotFrame = 1800;
    AutopilotRedraw = true;
    AutopilotEngaged = true;
    AutopilotDelay = 1000;
    // The hostile-faction flags 1..7 are cleared before the music is chosen.
    for (int f = 1; f <= 7; f++) HostileFactionNear[f] = false;
    ChooseFlightMusic();
    // Records the engage time in SDL's millisecond ticks.
    AutopilotLastDraw = SDL_GetTicks();
}

// --- Target cycling.

// Walks the slots after `start` up to `last` and round again, the first kind
// before the second at each slot, and returns the first eligible candidate.
// Starting from a target of the first kind, the second kind of its own slot
// comes first; from one of the second kind, the first kind of its slot last.
template <typename FirstOk, typename SecondOk>
bool NextCandidate(uint16_t start, bool startIsSecond, uint16_t last, FirstOk firstOk, SecondOk secondOk,
                   uint16_t& slot, bool& second) {
    auto tryAt = [&](uint16_t k, bool isSecond) {
        if (!(isSecond ? secondOk(k) : firstOk(k))) return false;
        slot = k;
        second = isSecond;
        return true;
    };
    // For example, with start 3 of the first kind and last 5, the order is 3 second, 4 first, 4
    // second, 5 first, 5 second, 1 first, 1 second, 2 first, 2 second. From 3 of the second kind,
    // the order ends with 3 first.
    if (start != 0 && !startIsSecond && tryAt(start, true)) return true;
    // A 32-bit counter keeps start + 1 from wrapping when start is 65535.
    for (uint32_t k = start + 1u; k <= last; k++)
        if (tryAt(static_cast<uint16_t>(k), false) || tryAt(static_cast<uint16_t>(k), true)) return true;
    // A start of 0 is a single pass over 1..last with no wrap.
    if (start == 0) return false;
    for (uint16_t k = 1; k < start; k++)
        if (tryAt(k, false) || tryAt(k, true)) return true;
    return startIsSecond && tryAt(start, false);
}

template <typename Ship, int Slots>
bool ShipEligible(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, uint16_t k) {
    // Slot 0 and any slot at or beyond `count` are never eligible.
    if (k < 1 || k >= count || k > Slots) return false;
    const Ship& s = table[k];
    return s.Active && InPlayersRadarRange(s.X, s.Y);
}

template <typename Object, int Slots>
bool ObjectEligible(const IndexedArray<Object, 1, Slots>& table, uint16_t k) {
    if (!table.Holds(k)) return false;
    return table[k].Active && IsCellInSpaceView(table[k].X, table[k].Y);
}

}  // namespace

void ShowFlightNotice(const std::string& text) { ShowMessageLine(2, "", text); }

void SelectedFleetLeftSystem(uint8_t system, uint8_t to) {
    // Has no effect unless a fleet is the destination.
    if (!FleetIsNavTarget) return;
    DestinationFleetLeft = true;
    if (!AutopilotEngaged && !PlayerOnFoot && !OnBase) ShowFlightNotice("DESTINATION FLEET HAS LEFT THE SYSTEM");
    uint8_t jump = 0;
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    // Picks the nav point of `system` whose jump leads to `to`. It stays 0 when `to` is `system`
    // itself or when no jump leads there.
    for (uint8_t n = 1; n <= count && to != system && jump == 0; n++) {
        LookUpUniverse(system, n);
        if (UniverseJumpTarget == to) jump = n;
    }
    SelectedNavPoint = jump;
    FleetIsNavTarget = false;
}

void SelectedFleetDestroyed() {
    if (FleetIsNavTarget) {
        DestinationFleetDestroyed = true;
        if (!AutopilotEngaged && !PlayerOnFoot && !OnBase) ShowFlightNotice("DESTINATION FLEET HAS BEEN DESTROYED");
    }
    // The fleet marker is cleared, and the markers rebuilt, even when that fleet was not the
    // destination.
    SelectedFleetMarker = NoShip;
    FleetIsNavTarget = false;
    RebuildFleetMarkers();
}

void StartPlayerJump(uint16_t jumpX, uint16_t jumpY) {
    JumpFrame = 1;
    PlayerJumpStarted = true;
    JumpPointX = jumpX;
    JumpPointY = jumpY;
    // Both player ship records, the fighter and the capital ship, are stopped.
    Fighters[0].SetSpeed = Fighters[0].Speed = 0;
    Capitals[0].SetSpeed = Capitals[0].Speed = 0;
    ThrottleSetting = 0;
    // Jumping away during a contraband search adds a fine of 500.
    if (ContrabandSearchTimer == 0) return;
    AddFine(500, FleeingSearchOffence);
}

void CommandJump() {
    if (PlayerSeat != 1) return;
    uint8_t damage = WithPlayerShip([](const auto& s) { return s.ComponentDamage[JumpDriveComponent]; });
    // Checks run in order: drive fitted, drive not destroyed at damage 100, fuel left. Away from a
    // jump point nothing happens and no notice is shown.
    if (!ComponentFitted[JumpDriveComponent]) {
        ShowFlightNotice("NO JUMP DRIVE INSTALLED");
    } else if (damage >= 100) {
        ShowFlightNotice("JUMP DRIVE DESTROYED");
    } else if (JumpFuel == 0) {
        ShowFlightNotice("INSUFFICIENT JUMP FUEL");
    } else if (uint8_t nav = JumpPointAtPlayer(); nav != 0) {
        bool may = JumpMayGo(nav);
        // Clears every flag except CmdExitGame, even when the jump is refused for want of a base.
        for (int i = 1; i < FlightCommandCount; i++) FlightCommands[i] = false;
        if (may)
            StartPlayerJump(NavPoints[nav].X, NavPoints[nav].Y);
        else
            StrandedJumpWarning = true;
    }
}

// a, b and c are the gun types of slots 2..4, with 0 meaning empty. The result is the new mode and
// `selected` holds the guns it fires. For example, with 5,5,7: mode 0 gives 1 (5,5,-), then 3
// (-,-,7), then 4 (all), then 0 (none).
uint8_t NextGunGroup(uint8_t mode, uint8_t a, uint8_t b, uint8_t c, bool selected[3]) {
    selected[0] = selected[1] = selected[2] = false;
    // When all three types are equal, mode 0 selects all of them, and the next press returns 0
    // instead of a separate all-guns step.
    bool mixed = !(a == b && b == c);
    bool bNew = b > 0 && b != a, cNew = c > 0 && c != a && c != b;
    auto all = [&] {
        selected[0] = a > 0, selected[1] = b > 0, selected[2] = c > 0;
        return uint8_t{4};
    };
    auto groupB = [&] {
        // Group b can include c but never a, since b's type differs from a's.
        selected[1] = true, selected[2] = c == b;
        return uint8_t{2};
    };
    auto groupC = [&] {
        selected[2] = true;
        return uint8_t{3};
    };
    switch (mode) {
        case 0:
            if (a > 0) {
                selected[0] = true, selected[1] = b == a, selected[2] = c == a;
                return 1;
            }
            if (bNew) return groupB();
            if (cNew) return groupC();
            if (mixed && (b > 0 || c > 0)) return all();
            return 0;
        case 1:
            if (bNew) return groupB();
            if (cNew) return groupC();
            return mixed && (b > 0 || c > 0) ? all() : 0;
        case 2:
            if (cNew) return groupC();
            return mixed && (a > 0 || c > 0) ? all() : 0;
        case 3:
            return mixed && (a > 0 || b > 0) ? all() : 0;
        default:
            return 0;
    }
}

void CommandNextGunGroup() {
    uint8_t seat = PlayerSeat >= 1 && PlayerSeat <= 4 ? PlayerSeat : 1;
    auto& flags = SeatGunSelected[seat];
    // With none of slots 2..4 selected, cycling restarts from the first group.
    if (!flags[2] && !flags[3] && !flags[4]) GunGroupMode = 0;
    const CapitalRecord& c = Capitals[0];
    bool selected[3];
    GunGroupMode = NextGunGroup(GunGroupMode, c.GunType[seat][2], c.GunType[seat][3], c.GunType[seat][4], selected);
    for (int slot = 2; slot <= 4; slot++) flags[slot] = selected[slot - 2];
}

std::string AutopilotRefusal() {
    ShipScan scan;
    ScanTable(Fighters, FighterCount, scan);
    ScanTable(Capitals, CapitalCount, scan);
    auto [spin, setSpeed, jets, thrusters] = WithPlayerShip([](const auto& s) {
        return std::tuple<int8_t, uint8_t, uint8_t, uint8_t>{s.Spin, s.SetSpeed, s.ComponentDamage[JetsComponent],
                                                            s.ComponentDamage[ThrustersComponent]};
    });
    // Refusals are checked in this order. The first that applies is shown, and the last message
    // covers every other case.
    if (PlayerUnderFire) return "YOUR SHIP IS UNDER ATTACK";
    if (ContrabandSearchTimer > 0) return "YOUR SHIP IS BEING SCANNED";
    if (scan.Near) return "PROXIMITY WARNING";
    if (scan.Attacker) return "YOUR SHIP IS UNDER ATTACK";
    // With no nav point close, none can be the destination in range.
    if (CloseNavPoint != 0 && CloseNavPoint == SelectedNavPoint && !FleetIsNavTarget) return "DESTINATION IN RANGE";
    if (spin >= -9 && spin <= 9) return "YOUR SHIP IS SPINNING";
    if (setSpeed == 0) return "SPEED IS SET TO ZERO";
    if (NearAsteroidField()) return "ASTEROIDS NEARBY";
    if (jets >= 100) return "MANEUVERING JETS DESTROYED";
    if (thrusters >= 100) return "THRUSTERS DESTROYED";
    if (DestinationFleetDistance() < 101) return "DESTINATION FLEET IN RANGE";
    return "TOO CLOSE TO NAV POINT";
}

void CommandAutopilot() {
    if (PlayerSeat != 1) return;
    // Being under fire refuses even when the autopilot is available.
    if (AutopilotAvailable && !PlayerUnderFire)
        EngageAutopilot();
    else
        ShowFlightNotice(AutopilotRefusal());
}

void CycleShipTarget() {
    WithPlayerShip([](auto& s) {
        uint16_t current = s.Target >= NoShip ? 0 : s.Target;
        // When an object is targeted, the ship cycle starts from slot 1.
        uint16_t start = TargetIsContainer || TargetIsPilot ? 0 : current;
        // Every slot of both tables, so capital ships beyond the fighters are offered too.
        uint16_t last = static_cast<uint16_t>(std::max<int>(std::max(FighterCount, CapitalCount) - 1, 0));
        uint16_t slot = 0;
        bool capital = false;
        bool found = NextCandidate(
            start, !s.TargetIsFighter, last, [](uint16_t k) { return ShipEligible(Fighters, FighterCount, k); },
            [](uint16_t k) { return ShipEligible(Capitals, CapitalCount, k); }, slot, capital);
        if (found) {
            s.Target = slot;
            s.TargetIsFighter = !capital;
            // The missile lock is dropped, but TargetLocked is kept.
            s.MissileLocked = false;
            TargetIsContainer = TargetIsPilot = false;
            TargetPanelShowsTarget = true;
            RestartReadoutScroll();
        }
        // A target slot of 0 is stored as NoShip. When nothing is found, the current target stays.
        if (s.Target == 0) s.Target = NoShip;
    });
}

void CycleObjectTarget() {
    WithPlayerShip([](auto& s) {
        uint16_t current = s.Target >= NoShip ? 0 : s.Target;
        // The object cycle resumes from the current slot only when an object is targeted. Both
        // tables are walked up to MaxCargoContainers.
        uint16_t start = TargetIsContainer || TargetIsPilot ? current : 0;
        uint16_t slot = 0;
        bool pilot = false;
        bool found = NextCandidate(
            start, TargetIsPilot, MaxCargoContainers, [](uint16_t k) { return ObjectEligible(CargoContainers, k); },
            [](uint16_t k) { return ObjectEligible(EjectedPilots, k); }, slot, pilot);
        if (found) {
            s.Target = slot;
            TargetIsContainer = !pilot;
            TargetIsPilot = pilot;
            TargetPanelShowsTarget = true;
            s.MissileLocked = false;
            // Unlike the ship cycle, choosing an object also ends the target lock.
            TargetLocked = false;
            RestartReadoutScroll();
        }
        if (s.Target == 0) s.Target = NoShip;
    });
}
