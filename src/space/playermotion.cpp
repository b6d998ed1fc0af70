/*
 * Moves the player's ship for one frame and decides whether the autopilot stops. MovePlayerShip
 * runs MoveShip on whichever record the player flies. MoveShip counts frames by speed and then
 * steps one cell, either under control (collision checks, pickups, view scrolling) or under the
 * autopilot (no collisions, kept inside the world, stopping near nav points and asteroid swarms).
 * CheckAutopilot then adds fleet, wingman and contact checks. AfterAutopilotStop restores the view
 * on the frame the autopilot drops. All state is global, and Stop is the single place here that
 * clears AutopilotEngaged.
 */
#include "space/playermotion.h"

#include <algorithm>
#include <string>

#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "platform/options.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "space/asteroidfields.h"
#include "space/collisions.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/shipmotion.h"
#include "world/gamestate.h"
#include "space/spacescene.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/spaceobjects.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

// Set once a base has been reported in landing range, so BaseInLandingRange reports that approach
// only once; it clears again on any call that finds no base in range.
bool LandingRangeLatch = false;

namespace {

// Indexed by AutopilotStop; entry 0 is the empty text for no stop, and AutopilotStopText keeps the
// index at or below StopFleetInRange.
const char* const StopTexts[] = {
    "",
    "NEW CONTACT IN RANGE",
    "NAV POINT NEARBY",
    "DESTINATION IN RANGE",
    "ASTEROIDS NEARBY",
    "PROXIMITY WARNING",
    "YOU ARE BEING HAILED BY YOUR WINGMAN",
    "YOUR SHIP IS UNDER ATTACK",
    "WINGMAN IS UNDER ATTACK",
    "ESCORTEE IS UNDER ATTACK",
    "PARTY MEMBER IS UNDER ATTACK",
    "DESTINATION FLEET HAS BEEN DESTROYED",
    "DESTINATION FLEET HAS LEFT THE SYSTEM",
    "DESTINATION FLEET IN RANGE",
};

// Walking aboard, the stars of the ship's walking view drift past one row a step.
void DriftStarsAboard() {
    // Layers and stars are counted from 1, matching the other 1-based tables here.
    for (int layer = 1; layer <= StarLayers; layer++)
        for (int i = 1; i <= StarsPerLayer; i++) {
            StarRecord& s = Stars[layer][i];
            // Rows run 1 to 130 and wrap: a star at row 130 or beyond goes back to row 1.
            s.Y = s.Y >= 130 ? 1 : static_cast<uint8_t>(s.Y + 1);
        }
}

// Cycles a scroll counter over 0..last in either direction; with last 46, stepping back from 0
// gives 46 and stepping forward from 46 gives 0.
void StepStarScroll(uint8_t& scroll, int by, uint8_t last) {
    if (by < 0) scroll = scroll == 0 ? last : static_cast<uint8_t>(scroll - 1);
    else scroll = scroll >= last ? 0 : static_cast<uint8_t>(scroll + 1);
}

// Moves the player one cell toward (nx, ny), y first, scrolling the view when the
// ship comes within the margins.
void MoveTowards(int nx, int ny) {
    // Y is handled before x, so a diagonal step moves and scrolls on both axes in one call.
    if (ny < PlayerSpaceY) {
        // The player's cell stays within 1..LastShipCell on each axis.
        if (PlayerSpaceY > 1) PlayerSpaceY--;
        // Scrolls up only while the origin is above 0, so the view never starts before the world.
        if (PlayerSpaceY - SpaceViewOriginY < ViewScrollMarginY && SpaceViewOriginY > 0) {
            SpaceViewOriginY--;
            StreamAsteroids(1);
            // Each scroll of the view origin also streams asteroids from the matching side and
            // moves the star field one place.
            StepStarScroll(StarScrollY, -1, 46);
        }
    } else if (ny > PlayerSpaceY) {
        if (PlayerSpaceY < LastShipCell) PlayerSpaceY++;
        // This test uses the requested row ny rather than the clamped cell, and the origin stops
        // at 45952 (45921 for x).
        if (ny - SpaceViewOriginY > 48 - ViewScrollMarginY && SpaceViewOriginY < 45952) {
            SpaceViewOriginY++;
            StreamAsteroids(3);
            StepStarScroll(StarScrollY, 1, 46);
        }
    }
    if (nx < PlayerSpaceX) {
        if (PlayerSpaceX > 1) PlayerSpaceX--;
        if (PlayerSpaceX - SpaceViewOriginX < ViewScrollMarginX && SpaceViewOriginX > 0) {
            SpaceViewOriginX--;
            StreamAsteroids(4);
            StepStarScroll(StarScrollX, -1, 77);
        }
    } else if (nx > PlayerSpaceX) {
        if (PlayerSpaceX < LastShipCell) PlayerSpaceX++;
        if (nx - SpaceViewOriginX > 79 - ViewScrollMarginX && SpaceViewOriginX < 45921) {
            SpaceViewOriginX++;
            StreamAsteroids(2);
            StepStarScroll(StarScrollX, 1, 77);
        }
    }
}

// A cell with a cargo container or ejected pilot may always be entered, and EnterCell handles it;
// any other occupied cell blocks the move but still goes through EnterCell with the course.
bool MayEnterAsFighter(int nx, int ny, uint8_t course) {
    uint16_t x = static_cast<uint16_t>(nx), y = static_cast<uint16_t>(ny);
    bool object = CargoContainerAt(x, y) > 0 || EjectedPilotAt(x, y) > 0;
    if (!object && !IsSpaceCellFree(x, y)) {
        EnterCell(x, y, course, 0, true);
        return false;
    }
    if (object) EnterCell(x, y, course, 0, true);
    return true;
}

// Capitals test their whole footprint: it must be free, or hold only containers or only pilots.
// Any occupied footprint runs the collision handler first, whether or not the move then goes
// ahead.
bool MayEnterAsCapital(int nx, int ny, uint8_t course) {
    uint16_t x = static_cast<uint16_t>(nx), y = static_cast<uint16_t>(ny);
    bool free = CapitalFootprintFree(0, x, y);
    bool objects = !free && (FootprintHasOnlyContainers(0, x, y) || FootprintHasOnlyPilots(0, x, y));
    if (!free) CapitalFootprintCollisions(0, course, x, y);
    return free || objects;
}

// Speaks only on the frame the latch first reports a base, and not while the player is typing a
// message.
void AnnounceLandingRequest() {
    uint8_t b = BaseInLandingRange();
    if (b == 0 || MessageTypedChars != 0) return;
    MessageSpeakerShip = 0;
    ShowMessageLine(7, UpperCaseLetters(Bases[b].Name), "Standing by for automatic landing request...");
}

void StepUnderControl(int nx, int ny, uint8_t course) {
    bool enter = PlayerShipIsFighter() ? MayEnterAsFighter(nx, ny, course) : MayEnterAsCapital(nx, ny, course);
    if (enter) MoveTowards(nx, ny);
    AnnounceLandingRequest();
}

// Disengages the autopilot and passes the reason through, so callers can write return
// Stop(reason).
AutopilotStop Stop(AutopilotStop reason) {
    AutopilotEngaged = false;
    return reason;
}

// When ClaimAsteroidSwarm reports a swarm, every asteroid is switched off. Inside a current swarm,
// the view is recentred and asteroids are streamed for each axis whose origin moved.
AutopilotStop StepUnderAutopilot(int nx, int ny) {
    if (ClaimAsteroidSwarm() > 0) {
        for (AsteroidRecord& a : Asteroids) a.Active = false;
    } else if (CurrentAsteroidSwarm > 0) {
        uint16_t ox = SpaceViewOriginX, oy = SpaceViewOriginY;
        CentreViewOnPlayer();
        if (SpaceViewOriginY < oy) StreamAsteroids(1);
        if (SpaceViewOriginY > oy) StreamAsteroids(3);
        if (SpaceViewOriginX < ox) StreamAsteroids(4);
        if (SpaceViewOriginX > ox) StreamAsteroids(2);
    }
    // Nothing collides under the autopilot, but the ship stays inside the world.
    PlayerSpaceX = static_cast<uint16_t>(std::clamp(nx, 1, LastShipCell));
    PlayerSpaceY = static_cast<uint16_t>(std::clamp(ny, 1, LastShipCell));
    // Nav points are checked in index order and the first hit wins. The selected point stops the
    // autopilot within 50 cells unless a fleet is the target; every other point stops it within
    // 40.
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++) {
        uint16_t d = CellDistance(PlayerSpaceX, NavPoints[n].X, PlayerSpaceY, NavPoints[n].Y);
        if (n == SelectedNavPoint && !FleetIsNavTarget) {
            if (d < 51) return Stop(StopDestinationInRange);
        } else if (d < 41) {
            return Stop(StopNavPointNearby);
        }
    }
    for (const AsteroidSwarmRecord& s : AsteroidSwarms)
        if (s.Active && CellDistanceReal(PlayerSpaceX, s.X, PlayerSpaceY, s.Y) < s.Size + 20.0)
            return Stop(StopAsteroidsNearby);
    return NoAutopilotStop;
}

// The ship and the table flag of the ship a fleet marker shows, when it is live.
bool MarkedFleetShip(uint16_t& x, uint16_t& y) {
    // The marker index must be below both NoShip and the marker table's size.
    if (SelectedFleetMarker >= NoShip || SelectedFleetMarker >= FleetMarkers.size()) return false;
    const FleetMarkerRecord& m = FleetMarkers[SelectedFleetMarker];
    if (!IsLiveShip(m.ShipSlot, m.IsFighter)) return false;
    x = m.IsFighter ? Fighters[m.ShipSlot].X : Capitals[m.ShipSlot].X;
    y = m.IsFighter ? Fighters[m.ShipSlot].Y : Capitals[m.ShipSlot].Y;
    return true;
}

bool IsLiveShipRecord(uint16_t slot, bool isFighter, uint8_t& missionTag) {
    if (!IsLiveShip(slot, isFighter)) return false;
    missionTag = isFighter ? Fighters[slot].MissionTag : Capitals[slot].MissionTag;
    return true;
}

// Whether a ship of (slot, isFighter) is the one the player's mission m protects.
bool IsProtectedByMission(const PlayerMissionRecord& m, uint16_t slot, bool isFighter) {
    // A mission names a ship by slot and hull class; the class decides whether it means a fighter
    // or a capital.
    auto named = [&](uint16_t ship, uint16_t shipClass) { return ship == slot && IsFighterHull(shipClass) == isFighter; };
    // Convoys name five ships, four as Params pairs and one through Params[4] with Amounts[3];
    // escort missions name one.
    if (m.Kind == ConvoyKind)
        return named(m.Params[6], m.Params[7]) || named(m.Params[8], m.Params[9]) || named(m.Params[10], m.Params[11]) ||
               named(m.Params[12], m.Params[13]) || named(m.Params[4], static_cast<uint16_t>(m.Amounts[3]));
    if (m.Kind == EscortKind) return named(m.Params[4], m.Params[5]);
    if (m.Kind == EscortToRendezvousKind) return named(m.Params[5], m.Params[6]);
    return false;
}

// The reason a nearby computer ship gives to stop the autopilot, if any.
template <typename Ship>
AutopilotStop ShipStopReason(const Ship& s, bool isFighter) {
    // A ship without a pilot, a disabled one, or one at RadarRange - 50 cells or farther gives no
    // reason.
    if (!s.PilotAboard || s.Disabled) return NoAutopilotStop;
    if (CellDistance(PlayerSpaceX, s.X, PlayerSpaceY, s.Y) >= static_cast<int>(RadarRange) - 50) return NoAutopilotStop;
    uint8_t order = OrderCode(s.Order), tactical = OrderCode(s.TacticalOrder);
    bool atPlayer = OrdersAttackPlayer(order, s.Target, tactical, s.TacticalTarget);
    // A hostile ship (attitude below -19) attacking the player reports an attack only when new
    // contacts are ignored; otherwise it is reported as a new contact.
    if (s.Attitude < -19 && atPlayer) return IgnoreNewContacts ? StopUnderAttack : StopNewContact;
    if (!s.InRadarRange && !IgnoreNewContacts) return StopNewContact;
    if (isFighter && WingmanHired && WingmanJumpStage == 0 &&
        ((IsAttackOrder(order) && s.TargetIsFighter && s.Target == WingmanShip) ||
         (IsAttackOrder(tactical) && s.TacticalTargetIsFighter && s.TacticalTarget == WingmanShip)))
        return StopWingmanAttacked;
    uint16_t attacked = 0;
    bool attackedIsFighter = false;
    // The tactical order's target takes precedence over the standing order's.
    if (IsAttackOrder(tactical)) {
        attacked = s.TacticalTarget;
        attackedIsFighter = s.TacticalTargetIsFighter;
    } else if (IsAttackOrder(order)) {
        attacked = s.Target;
        attackedIsFighter = s.TargetIsFighter;
    }
    uint8_t tag = 0;
    // The victim must be live and carry a valid mission tag; that mission must still be open and
    // name it as protected.
    if (attacked == 0 || !IsLiveShipRecord(attacked, attackedIsFighter, tag) || !PlayerMissions.Holds(tag))
        return NoAutopilotStop;
    const PlayerMissionRecord& m = PlayerMissions[tag];
    if (m.Completed || m.Expired || m.Failed || !IsProtectedByMission(m, attacked, attackedIsFighter))
        return NoAutopilotStop;
    return m.Kind == ConvoyKind ? StopPartyMemberAttacked : StopEscorteeAttacked;
}

// Gathers the ships in the proximity grid around the player's cell and returns the first reason in
// list order. Closeness is tested before orders: a fighter within 5 cells on both axes, or a
// capital within 7, gives a proximity warning.
AutopilotStop NearbyShipsStopReason() {
    bool playerIsFighter = PlayerShipIsFighter();
    uint16_t sx = WithPlayerShip([](const auto& s) { return s.GridX; });
    uint16_t sy = WithPlayerShip([](const auto& s) { return s.GridY; });
    CollectShipsNear(sx, sy, 3, true, true, false);
    for (int i = 1; i <= NearbyShipCount; i++) {
        const SectorShipRecord& e = NearbyShips[i];
        // Skips the player's own record: slot 0 of the player's own hull kind.
        if (e.ShipIndex == 0 && e.IsFighter == playerIsFighter) continue;
        uint16_t x = e.IsFighter ? Fighters[e.ShipIndex].X : Capitals[e.ShipIndex].X;
        uint16_t y = e.IsFighter ? Fighters[e.ShipIndex].Y : Capitals[e.ShipIndex].Y;
        int near = e.IsFighter ? 6 : 8;
        if (AbsDiff(x, PlayerSpaceX) < near && AbsDiff(y, PlayerSpaceY) < near) return StopProximity;
        AutopilotStop r = e.IsFighter ? ShipStopReason(Fighters[e.ShipIndex], true)
                                      : ShipStopReason(Capitals[e.ShipIndex], false);
        if (r != NoAutopilotStop) return r;
    }
    return NoAutopilotStop;
}

// The checks of the autopilot's contacts, run every tenth autopilot frame.
AutopilotStop CheckAutopilot(AutopilotStop reason) {
    // When both fleet flags are set, both stop the autopilot and the later one, the fleet having
    // left, is the reason kept.
    if (AutopilotEngaged && reason == NoAutopilotStop) {
        if (DestinationFleetDestroyed) reason = Stop(StopFleetDestroyed);
        if (DestinationFleetLeft) reason = Stop(StopFleetLeft);
    }
    // Runs every tenth autopilot frame outside redraws, or at once whenever a stop reason already
    // exists this frame.
    bool due = AutopilotEngaged && !AutopilotRedraw && AutopilotFrame % 10 == 0;
    if (!due && reason == NoAutopilotStop) return reason;
    FallBackToShortRadarRange();
    if (WingmanHired && HiredWingmanMinutes == 0 && WingmanContractState == 0) reason = Stop(StopWingmanHail);
    uint16_t fx, fy;
    if (AutopilotEngaged && reason == NoAutopilotStop && FleetIsNavTarget && MarkedFleetShip(fx, fy) &&
        CellDistance(PlayerSpaceX, fx, PlayerSpaceY, fy) < 96)
        reason = Stop(StopFleetInRange);
    if (AutopilotEngaged) {
        AutopilotStop r = NearbyShipsStopReason();
        if (r != NoAutopilotStop) reason = Stop(r);
    }
    return reason;
}

// The autopilot has just stopped: the view comes back centred on an unspun ship with the alert.
void AfterAutopilotStop(AutopilotStop reason) {
    if (SelectedNavPoint >= 1 && SelectedNavPoint <= MaxNavPoints) {
        const NavPointRecord& nav = NavPoints[SelectedNavPoint];
        if (nav.IsJumpPoint)
            LookUpUniverse(nav.Target, 0);
        else
            LookUpUniverse(CurrentSystem, SelectedNavPoint);
    }
    PutCell(0, 48, 8, 32);
    PutCell(79, 48, 8, 32);
    DrawSpaceViewFrame();
    CentreViewOnPlayer();
    // Spin -100 with step 0 leaves the ship unspun as the view returns.
    WithPlayerShip([](auto& s) {
        s.Spin = -100;
        s.SpinStep = 0;
    });
    // Slot 0 is skipped; both loops stay below the live count and the table size.
    for (int i = 1; i < FighterCount && i < FighterSlots; i++) Fighters[i].HailCountdown = 0;
    for (int i = 1; i < CapitalCount && i < CapitalSlots; i++) Capitals[i].HailCountdown = 0;
    ContrabandSearchTimer = 0;
    PatrolShip = 0;
    CancelMessageLine();
    TargetPanelShowsTarget = false;
    ShowMessageLine(2, "", AutopilotStopText(reason));
}

template <typename Ship>
AutopilotStop MoveShip(Ship& ship) {
    AutopilotStop reason = NoAutopilotStop;
    if (ship.Speed > 0) {
        // The counter runs from 1 up to StepInterval, so the ship steps once every StepInterval
        // frames; at speed 90 that is every 2nd frame.
        if (ship.MoveCounter < StepInterval(ship.Speed)) {
            ship.MoveCounter++;
        } else {
            ship.MoveCounter = 1;
            DockedBesideShip = 0;
            if (PlayerOnFoot) DriftStarsAboard();
            int nx, ny;
            StepAlongHeading(ship.Course, PlayerSpaceX, PlayerSpaceY, ship.StepPhase, nx, ny);
            if (AutopilotEngaged)
                reason = StepUnderAutopilot(nx, ny);
            else
                StepUnderControl(nx, ny, ship.Course);
        }
        // The record and proximity grid are brought back to the player's cell only when it
        // changed, including cells moved by the autopilot's clamp.
        if (ship.X != PlayerSpaceX || ship.Y != PlayerSpaceY) {
            ship.X = PlayerSpaceX;
            ship.Y = PlayerSpaceY;
            MoveInProximityGrid(0, PlayerShipIsFighter(), ship.X, ship.Y, ship.GridX, ship.GridY);
        }
    }
    return reason;
}

}  // namespace

// Frames per one-cell step: speed 90 gives 2, speed 60 gives 12, speed 0 gives 32 (integer
// division).
int StepInterval(uint8_t speed) { return (90 - speed) / 3 + 2; }

const char* AutopilotStopText(AutopilotStop reason) {
    return reason <= StopFleetInRange ? StopTexts[reason] : "";
}

uint8_t BaseInLandingRange() {
    for (int b = 1; b <= MaxSystemBases; b++) {
        const BaseRecord& base = Bases[b];
        // The 100-cell difference per axis is a cheap filter before the distance test; a base
        // counts when within 15 cells, and the lowest-numbered one wins.
        if (!base.Exists || AbsDiff(base.X, PlayerSpaceX) >= 100 || AbsDiff(base.Y, PlayerSpaceY) >= 100) continue;
        if (CellDistance(base.X, PlayerSpaceX, base.Y, PlayerSpaceY) >= 15) continue;
        if (LandingRangeLatch) return 0;
        LandingRangeLatch = true;
        return static_cast<uint8_t>(b);
    }
    LandingRangeLatch = false;
    return 0;
}

AutopilotStop MovePlayerShip() {
    // Taken before the move, so AfterAutopilotStop runs once, on the frame the autopilot turns
    // off, whichever check stopped it.
    bool wasEngaged = AutopilotEngaged;
    AutopilotStop reason = WithPlayerShip([](auto& s) { return MoveShip(s); });
    reason = CheckAutopilot(reason);
    if (wasEngaged && !AutopilotEngaged) AfterAutopilotStop(reason);
    return reason;
}
