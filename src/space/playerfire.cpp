#include "space/playerfire.h"

#include "platform/input.h"
#include "platform/sound.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

namespace {

// The store a seat's guns draw on: a turret with its own capacitor has its
// own, everything else shares the pilot's.
double& SeatStore(uint8_t seat) {
    if (seat >= 2 && seat <= 4 && TurretCapacitor[seat]) return EnergyStore[seat];
    return EnergyStore[1];
}

// A gun may fire when the store holds its cost, or when the store is full
// (so a gun dearer than the whole store still fires from a full one).
bool PayForShot(uint8_t gun, uint8_t seat) {
    double& store = SeatStore(seat);
    double cost = GunEnergyCost[gun];
    if (cost > store && store != EnergyCapacity) return false;
    store -= cost;
    return true;
}

ShotRecord& NewShot(uint8_t gun, uint8_t boost, uint8_t direction, bool straight, bool fromFighter, uint16_t& index) {
    return StartShot(gun, BoostedGunRange(gun, boost), direction, straight, false, 0, fromFighter, index);
}

// Whether the seat's gun in (type, selected) fires this frame; its charge is
// spent whether or not the energy then suffices.
bool TriggerGun(uint8_t gun, bool selected, uint8_t cooler, uint8_t damage, uint8_t& charge) {
    if (gun == 0 || !GunRefireDelay.Holds(gun) || !selected || !FlightCommands[CmdFireGuns]) return false;
    if (!IsGunCharged(gun, cooler, damage, charge)) return false;
    charge = 0;
    return true;
}

// A launch needs the missile to be carried: a stock of 0 launches nothing.
bool MissileReady(uint8_t launcherKind, uint8_t reload) {
    if (!FlightCommands[CmdFireMissile] || !PlayerMissiles.Holds(SelectedMissile)) return false;
    return PlayerMissiles[SelectedMissile] > 0 && launcherKind == LauncherFor(SelectedMissile) && reload >= ReadyLauncher;
}

// A dumb-fire missile never locks; the others lock on a ship target in the forward arc.
template <typename Ship>
void LockOn(MissileRecord& missile, const Ship& ship, bool shooterIsFighter) {
    bool seeks = missile.Type != MissileDumb;
    bool shipTarget = !TargetIsContainer && !TargetIsPilot;
    if (ship.MissileLocked && seeks && shipTarget &&
        IsInFiringArc(0, ship.Target, 1, shooterIsFighter, ship.TargetIsFighter, false)) {
        missile.Locked = true;
        missile.Target = ship.Target;
        missile.TargetIsFighter = ship.TargetIsFighter;
    }
}

template <typename Ship>
MissileRecord& NewMissile(int index, const Ship& ship, bool fromFighter) {
    MissileRecord& m = Missiles[index];
    m = MissileRecord{};
    m.Owner = 0;
    m.OwnerIsFighter = fromFighter;
    m.Active = true;
    m.Direction = ship.Heading;
    m.ExplosionStage = 0;
    m.Type = SelectedMissile;
    m.Phase = 1;
    m.Lifetime = 1;
    m.SteerCounter = 0;
    LockOn(m, ship, fromFighter);
    return m;
}

// One missile of the selected type is gone; the last one clears the choice.
template <typename Ship>
bool SpendMissile(Ship& ship) {
    uint8_t& stock = PlayerMissiles[SelectedMissile];
    stock--;
    if (stock > 0) return false;
    ship.MissileLocked = false;
    SelectedMissile = 0;
    return true;
}

void FirePlayerFighterGun(FighterRecord& ship, uint8_t seat) {
    if (seat < 1 || seat > 2) return;
    uint8_t gun = ship.GunType[seat];
    if (!TriggerGun(gun, SeatGunSelected[seat][3], ship.GunCooler[seat], ship.GunDamage[seat], ship.GunCharge[seat]))
        return;
    if (!PayForShot(gun, seat)) return;
    uint8_t direction = seat == 1 ? ship.Heading : AddHeadings(ship.TurretFacing, ship.Heading);
    uint16_t index;
    ShotRecord& shot = NewShot(gun, ship.GunBoost[seat], direction, false, true, index);
    shot.X = ship.X;
    shot.Y = ship.Y;
    StepOneCell(direction, shot.X, shot.Y);
    shot.OriginX = shot.X;
    shot.OriginY = shot.Y;
    PlaySound(static_cast<uint8_t>(gun + 1), 100);
}

void LaunchFromFighter(FighterRecord& ship) {
    if (!MissileReady(ship.MissileType, ship.LauncherReload)) return;
    // With every missile slot flying the launch is refused and touches no slot.
    int index = FreeMissileSlot();
    if (index == 0) return;
    MissileRecord& m = NewMissile(index, ship, true);
    m.X = ship.X;
    m.Y = ship.Y;
    PlaySound(MissileLaunchSound, 100);
    StepOneCell(m.Direction, m.X, m.Y);
    if (SpendMissile(ship)) LauncherArmed[1] = false;
    ship.LauncherReload = 0;
}

void FireFromFighter() {
    FighterRecord& ship = Fighters[0];
    FirePlayerFighterGun(ship, PlayerSeat);
    if (PlayerSeat == 1) LaunchFromFighter(ship);
}

void FireCapitalMount(CapitalRecord& ship, uint8_t seat) {
    if (seat < 1 || seat > 4) return;
    uint8_t direction = seat == 1 ? ship.Heading : AddHeadings(ship.TurretFacing[seat - 1], ship.Heading);
    SetCapitalMountOffsets(ship.ShipClass, direction);
    for (int j = 1; j <= 5; j++) {
        uint8_t gun = ship.GunType[seat][j];
        if (!TriggerGun(gun, SeatGunSelected[seat][j], ship.GunCooler[seat][j], ship.GunDamage[seat][j],
                        ship.GunCharge[seat][j]))
            continue;
        if (!PayForShot(gun, seat)) continue;
        uint16_t index;
        ShotRecord& shot = NewShot(gun, ship.GunBoost[seat][j], direction, true, false, index);
        SetLaunchPosition(true, ship.LargeHull, direction, static_cast<uint8_t>(j), index, ship.X, ship.Y);
        shot.OriginX = shot.X;
        shot.OriginY = shot.Y;
        PlaySound(static_cast<uint8_t>(gun + 1), 100);
    }
}

// Launchers 1 and 2 in turn; the first that fits, is loaded and finds a free
// missile slot launches, and no other in this frame.
void LaunchFromCapital(CapitalRecord& ship) {
    SetCapitalMountOffsets(ship.ShipClass, ship.Heading);
    for (int l = 1; l <= 2; l++) {
        if (!MissileReady(ship.MissileType[l], ship.LauncherReload[l])) continue;
        int index = FreeMissileSlot();
        if (index == 0) continue;
        uint8_t type = SelectedMissile;
        NewMissile(index, ship, false);
        SetLaunchPosition(false, ship.LargeHull, ship.Heading, static_cast<uint8_t>(2 * l), index, ship.X, ship.Y);
        PlaySound(MissileLaunchSound, 100);
        if (SpendMissile(ship))
            for (int k = 1; k <= 2; k++)
                if (ship.MissileType[k] == LauncherFor(type)) LauncherArmed[k] = false;
        ship.LauncherReload[l] = 0;
        // Twin launchers of one kind would empty both at one press.
        if (ship.MissileType[1] == ship.MissileType[2]) KeyHeld[KeyEnter] = KeyHeld[KeyKeypadEnter] = false;
        return;
    }
}

void FireFromCapital() {
    CapitalRecord& ship = Capitals[0];
    FireCapitalMount(ship, PlayerSeat);
    if (PlayerSeat == 1) LaunchFromCapital(ship);
}

}  // namespace

uint8_t LauncherFor(uint8_t type) { return type == MissileTorp || type == MissileEmpt ? TorpedoLauncher : MissileLauncher; }

void FirePlayerWeapons() {
    bool active = WithPlayerShip([](const auto& s) { return s.Active; });
    if (active) {
        if (PlayerShipIsFighter())
            FireFromFighter();
        else
            FireFromCapital();
    }
    FlightCommands[CmdFireGuns] = false;
    FlightCommands[CmdFireMissile] = false;
}
