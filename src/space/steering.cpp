/*
 * Applies the player's flight commands to his own ship, which is slot 0 of the fighter or capital
 * table. Command flags are one-shot: each routine clears the ones it has read, although a turn
 * request is kept until the turn timer allows it. The player's ThrottleSetting and the ship's
 * SetSpeed move together. The ship's Speed follows SetSpeed only while its course lies close to
 * its heading, whereas the autopilot sets heading, course and speed at once.
 */
#include "space/steering.h"

#include <algorithm>

#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/starmap.h"

uint8_t TurretStepCounter = 4;
uint8_t SpinTick = 1;
bool PlayerTurnedThisFrame = false;

namespace {

uint8_t ClockwiseOf(uint8_t h) { return RotateHeading(true, h, 1); }
uint8_t Counter(uint8_t h) { return RotateHeading(false, h, 1); }

void LoseSpeed(uint8_t& speed) {
    if (speed > 0) speed--;
}

// One step of the course toward the nose, the shorter way round.
void DriftCourse(uint8_t& course, uint8_t heading) {
    if (course == heading) return;
    course = TurnLeftIsShorter(heading, course) ? ClockwiseOf(course) : Counter(course);
}

bool AfterburnerBurns(const auto& s) {
    return FlightCommands[CmdAfterburner] && ComponentFitted[AfterburnerComponent] &&
           std::max(s.ComponentDamage[AfterburnerComponent], s.ComponentDamage[GeneratorComponent]) < 100;
}

template <typename Ship>
void Steer(Ship& s) {
    // Capped at 250 so the uint8_t counter cannot wrap back to 0 before a turn is due.
    if (s.TurnCounter < 250) s.TurnCounter++;
    uint8_t jets = s.ComponentDamage[JetsComponent];
    // A turn is due TurnDelay + jets/5 frames after the last one: TurnDelay 3 with jets damage 40
    // waits 11 frames, and jets damage 100 blocks turning.
    bool turn = s.TurnCounter >= s.TurnDelay + jets / 5 && jets < 100;
    if (turn) s.TurnCounter = 0;
    if (s.Speed == 0) s.Course = s.Heading;
    s.DriftCounter++;
    // The course creeps after the nose every 15 frames under afterburner, else every TurnDelay*7
    // frames, which is 21 for TurnDelay 3.
    bool drift = s.DriftCounter >= (FlightCommands[CmdAfterburner] ? 15 : s.TurnDelay * 7);
    if (drift) s.DriftCounter = 0;
    // SpinStep counts toward Spin and the heading rotates when they meet, so Spin 3 turns one step
    // every three frames; on SpinTick 0 the spin grows by one in size, and once past 9 either way
    // it no longer acts.
    if (s.Spin >= -9 && s.Spin <= 9) {
        if (s.SpinStep == s.Spin) {
            s.Heading = s.Spin > 0 ? ClockwiseOf(s.Heading) : Counter(s.Heading);
            if (SpinTick == 0) s.Spin = static_cast<int8_t>(s.Spin > 0 ? s.Spin + 1 : s.Spin - 1);
            s.SpinStep = s.Spin > 0 ? 1 : -1;
            DockedBesideShip = 0;
            LoseSpeed(s.Speed);
        } else {
            s.SpinStep = static_cast<int8_t>(s.SpinStep + (s.Spin > 0 ? 1 : -1));
        }
    }
    // The turn keys are cleared only here, on a turn frame at the pilot's seat, so a press waits
    // for the timer; both keys held at once cancel.
    if (turn && PlayerSeat == 1) {
        bool right = FlightCommands[CmdTurnRight], left = FlightCommands[CmdTurnLeft];
        if (right != left) {
            s.Heading = right ? ClockwiseOf(s.Heading) : Counter(s.Heading);
            LoseSpeed(s.Speed);
            DockedBesideShip = 0;
            PlayerTurnedThisFrame = true;
        }
        FlightCommands[CmdTurnRight] = FlightCommands[CmdTurnLeft] = false;
    }
    if (drift) {
        DriftCourse(s.Course, s.Heading);
        if (FlightCommands[CmdAfterburner] && ComponentFitted[AfterburnerComponent]) DriftCourse(s.Course, s.Heading);
    }
    uint8_t d = HeadingDistance(s.Heading, s.Course);
    // A course 10 or more steps off the nose costs one unit of speed on each turn frame.
    if (turn && d >= 10) LoseSpeed(s.Speed);
}

// The arc of relative headings a seat's turret may face.
void TurretArc(bool isFighter, uint8_t seat, uint8_t& low, uint8_t& high) {
    low = 13;
    high = 21;
    if (isFighter || seat == 2) return;
    if (seat == 3) {
        low = 5;
        high = 13;
    } else {
        low = 21;
        high = 29;
    }
}

void TurnFacing(uint8_t& facing, uint8_t low, uint8_t high) {
    bool right = FlightCommands[CmdTurnRight], left = FlightCommands[CmdTurnLeft];
    if (right != left) {
        // Facing stops at the ends of the arc; the keys are cleared on every call, pressed or not.
        if (right && facing < high) facing++;
        if (left && facing > low) facing--;
    }
    FlightCommands[CmdTurnRight] = FlightCommands[CmdTurnLeft] = false;
}

template <typename Ship>
void ApplyThrottle(Ship& s, bool isFighter) {
    uint8_t top = TopSpeed(s.MaxSpeed, s.ComponentDamage[ThrustersComponent], isFighter);
    bool burn = AfterburnerBurns(s);
    uint8_t boost = BoostSpeed(top, s.MaxSpeed, s.AfterburnerSpeed, s.ComponentDamage[AfterburnerComponent]);
    uint8_t limit = top;
    bool up = FlightCommands[CmdThrottleUp], down = FlightCommands[CmdThrottleDown];
    // Lowering works only while SetSpeed lies in 1..top, and it lowers ThrottleSetting with it.
    if (down && s.SetSpeed >= 1 && s.SetSpeed <= top) {
        s.SetSpeed--;
        LoseSpeed(ThrottleSetting);
    }
    if (s.SetSpeed > ThrottleSetting && !burn) s.SetSpeed--;
    if (up || burn) {
        if (up && !down && ThrottleSetting < top) {
            ThrottleSetting++;
            s.SetSpeed++;
        }
        // Burning raises Speed straight toward the boost, one unit a call with no acceleration
        // delay, and lifts the limit to the boost.
        if (burn) {
            limit = boost;
            if (s.Speed < boost) s.Speed++;
        } else if (s.SetSpeed < top && s.SetSpeed < ThrottleSetting) {
            s.SetSpeed++;
        }
    }
    bool full = FlightCommands[CmdFullThrottle], stop = FlightCommands[CmdFullStop];
    if (full && !stop) ThrottleSetting = s.SetSpeed = top;
    if (stop && !full) ThrottleSetting = s.SetSpeed = 0;
    FlightCommands[CmdThrottleUp] = FlightCommands[CmdThrottleDown] = false;
    FlightCommands[CmdFullThrottle] = FlightCommands[CmdFullStop] = false;
    // Speed climbs toward SetSpeed only while the course is within 8 steps of the heading, by one
    // unit per AccelerationDelay + 1 calls unless it is burning above top.
    if (s.Speed < s.SetSpeed && HeadingDistance(s.Heading, s.Course) < 8) {
        if (s.AccelerationCounter >= s.AccelerationDelay || (burn && boost > top)) {
            s.Speed++;
            s.AccelerationCounter = 0;
        } else {
            s.AccelerationCounter++;
        }
    }
    if (s.Speed > s.SetSpeed && s.Speed > ThrottleSetting && !burn) s.Speed--;
    if (s.SetSpeed > top) s.SetSpeed--;
    // After a burn these pull Speed and the throttle back from the boost to the top, one unit per
    // call.
    if (s.Speed > limit) s.Speed--;
    if (ThrottleSetting > limit) ThrottleSetting--;
    if (FlightCommands[CmdMatchTargetSpeed]) {
        FlightCommands[CmdMatchTargetSpeed] = false;
        // Capped at this ship's top; a dead or absent target changes nothing, but the command is
        // still consumed.
        if (IsLiveShip(s.Target, s.TargetIsFighter)) {
            uint8_t speed = s.TargetIsFighter ? Fighters[s.Target].Speed : Capitals[s.Target].Speed;
            s.SetSpeed = std::min(speed, top);
            ThrottleSetting = s.SetSpeed;
        }
    }
}

// Where the autopilot flies: the ship a selected fleet marker shows, else the selected nav point.
bool AutopilotDestination(uint16_t& x, uint16_t& y) {
    // A selected fleet marker takes precedence; a bad marker or a dead ship gives false rather
    // than falling back to the nav point.
    if (FleetIsNavTarget && SelectedFleetMarker < NoShip) {
        if (SelectedFleetMarker >= FleetMarkers.size()) return false;
        const FleetMarkerRecord& m = FleetMarkers[SelectedFleetMarker];
        if (!IsLiveShip(m.ShipSlot, m.IsFighter)) return false;
        x = m.IsFighter ? Fighters[m.ShipSlot].X : Capitals[m.ShipSlot].X;
        y = m.IsFighter ? Fighters[m.ShipSlot].Y : Capitals[m.ShipSlot].Y;
        return true;
    }
    if (SelectedNavPoint < 1 || SelectedNavPoint > NavPointCount || SelectedNavPoint > MaxNavPoints) return false;
    x = NavPoints[SelectedNavPoint].X;
    y = NavPoints[SelectedNavPoint].Y;
    return true;
}

}  // namespace

uint8_t TopSpeed(uint8_t maxSpeed, uint8_t thrusterDamage, bool isFighter) {
    // maxSpeed 20 with thruster damage 50 gives 10; damage 100 leaves 0, which becomes 1 for a
    // fighter and 10 for a capital ship.
    int top = static_cast<int>(maxSpeed - thrusterDamage / 100.0 * maxSpeed);
    if (top <= 0) return isFighter ? 1 : 10;
    return static_cast<uint8_t>(top);
}

uint8_t BoostSpeed(uint8_t top, uint8_t maxSpeed, uint8_t afterburnerSpeed, uint8_t afterburnerDamage) {
    if (maxSpeed == 0) return top;
    // Scales the afterburner speed by top/maxSpeed, then damage pulls it back toward top: top 10,
    // max 20 and afterburner 30 give 15, and damage 50 makes that 12; the result stays within
    // top..255.
    double b = static_cast<double>(top) * afterburnerSpeed / maxSpeed;
    b -= afterburnerDamage / 100.0 * (b - top);
    int boost = b > 0 ? static_cast<int>(b) : 0;
    return static_cast<uint8_t>(std::clamp(boost, static_cast<int>(top), 255));
}

void SteerPlayerShip() {
    WithPlayerShip([](auto& s) { Steer(s); });
}

void TurnPlayerTurret() {
    if (TurretStepCounter != 4 || PlayerSeat < 2 || PlayerSeat > 4) return;
    uint8_t low, high;
    TurretArc(PlayerShipIsFighter(), PlayerSeat, low, high);
    if (PlayerShipIsFighter())
        TurnFacing(Fighters[0].TurretFacing, low, high);
    else
        TurnFacing(Capitals[0].TurretFacing[PlayerSeat - 1], low, high);
}

void AimAutopilot() {
    if (AutopilotFrame % 100 != 0) return;
    uint16_t x, y;
    if (!AutopilotDestination(x, y)) return;
    WithPlayerShip([x, y](auto& s) {
        uint8_t heading = HeadingTowards(s.X, s.Y, x, y);
        if (heading == 0) return;  // already there: keep the nose where it is
        // Heading and course are set together so there is no drift, and Speed jumps to SetSpeed
        // with the throttle matched to it.
        s.Heading = s.Course = heading;
        s.Speed = s.SetSpeed;
        ThrottleSetting = s.Speed;
    });
}

void UpdatePlayerThrottle() {
    if (PlayerShipIsFighter())
        ApplyThrottle(Fighters[0], true);
    else
        ApplyThrottle(Capitals[0], false);
}

void PickWingmanStation() {
    if (!IsLiveShip(WingmanShip, true)) return;
    FighterRecord& w = Fighters[WingmanShip];
    uint8_t order = OrderCode(w.Order);
    // Only a formation order on target slot 0 is given a new station; a wingman formed on another
    // ship keeps its slot.
    if (!IsFighterFormationOrder(order) || w.Target != 0) return;
    uint8_t course = WithPlayerShip([](const auto& s) { return s.Course; });
    // Courses 0, 1..3 and 31 upward fall to south-east; course 12, for instance, gives west.
    ShipOrder slot = EscortSouthEastOrder;
    if (course >= 4 && course <= 7) slot = EscortSouthOrder;
    else if (course >= 8 && course <= 10) slot = EscortSouthWestOrder;
    else if (course >= 11 && course <= 14) slot = EscortWestOrder;
    else if (course >= 15 && course <= 19) slot = EscortNorthWestOrder;
    else if (course >= 20 && course <= 23) slot = EscortNorthOrder;
    else if (course >= 24 && course <= 26) slot = EscortNorthEastOrder;
    else if (course >= 27 && course <= 30) slot = EscortEastOrder;
    w.Order = slot;
}
