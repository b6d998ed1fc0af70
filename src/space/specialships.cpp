/*
 * Brings the hired wingman and the casino ship with its guards into space, then overwrites what
 * the generic builders set. The wingman is built straight into a slot at the given or a nearby
 * cell, with no free-cell search, and is fitted from the contract's flag groups. The casino ship
 * goes through SpawnCapitalShip and is then moved onto its fixed cell and made immobile and tough.
 * Only once its slot is known are the five guards spawned and pointed at it.
 */
#include "space/specialships.h"

#include "casino/casinoship.h"
#include "dialogue/wingmen.h"
#include "platform/random.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/relations.h"
#include "space/shipbuilding.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t WingmanHulls[3] = {121, 122, 123};
constexpr uint16_t CasinoX = 22150, CasinoY = 23350;
constexpr uint8_t CasinoClass = 202;
constexpr uint8_t CasinoGuardClass = 122;
constexpr uint16_t CasinoToughness = 1000;
constexpr uint8_t NorthHeading = 1;

// The number (1..) of the one flag set in a contract's group; 0 with none.
template <typename Flags>
uint8_t SetFlag(const Flags& flags) {
    // Scans from the lowest index, so if several flags were set the first would win.
    for (int i = Flags::FirstIndex; i <= Flags::LastIndex; i++)
        if (flags[i]) return static_cast<uint8_t>(i);
    return 0;
}

// 6 to 11 cells to one side of the player's coordinate or the other.
uint16_t Beside(uint16_t c) {
    if (Random(2) == 0) return static_cast<uint16_t>(c + 6 + Random(6));
    return static_cast<uint16_t>(c - (6 + Random(6)));
}

void FitWingman(FighterRecord& s) {
    // Armour and maximum armour on all four sides scale by 1, 2, 3, or 6 with both upgrades held:
    // 50 becomes 300 with both.
    uint16_t factor = 1;
    if (HiredWingmanArmour[1]) factor *= 2;
    if (HiredWingmanArmour[2]) factor *= 3;
    for (int side = 1; side <= 4; side++) {
        s.Armour[side] = static_cast<uint16_t>(s.Armour[side] * factor);
        s.MaxArmour[side] = static_cast<uint16_t>(s.MaxArmour[side] * factor);
    }
    // Only the first gun mount is fitted from the contract; the second is emptied.
    s.GunType[2] = 0;
    s.GunType[1] = SetFlag(HiredWingmanGun);
    s.GunBoost[1] = SetFlag(HiredWingmanBooster);
    s.GunCooler[1] = SetFlag(HiredWingmanCooler);
    s.Name = NameKeyFullName(HiredWingmanName).substr(0, 30);
    s.Attitude = 20;
    s.Fanatic = false;
    s.WillHail = true;
    s.AiLevel = 3;
    s.AiStyle = 3;
}

// A ship stands on exactly that cell, its grid entry moved with it.
template <typename Ship>
void StandAt(Ship& s, uint16_t slot, bool isFighter, uint16_t x, uint16_t y) {
    // Used after a builder has placed the ship elsewhere, so the proximity grid and the ship's
    // grid fields follow it to the new cell.
    s.X = x;
    s.Y = y;
    MoveInProximityGrid(slot, isFighter, x, y, s.GridX, s.GridY);
}

void MakeCasinoShip(CapitalRecord& c, uint16_t slot) {
    c.Name = CasinoShipName;
    StandAt(c, slot, false, CasinoX, CasinoY);
    // All three speeds at 0 keep it on its cell; each side's armour, maximum armour and shield
    // take the same toughness.
    c.MaxSpeed = c.Speed = c.AfterburnerSpeed = 0;
    c.MaxShield = CasinoToughness;
    for (int side = 1; side <= 4; side++) c.MaxArmour[side] = c.Armour[side] = c.Shield[side] = CasinoToughness;
    c.TurnDelay = 250;
    for (int mount : {1, 3, 4}) {
        c.GunType[mount][3] = 1;  // lasers
        c.GunBoost[mount][3] = 3;
        c.GunCooler[mount][3] = 3;
    }
    c.Order = StopOrder;
    c.TacticalOrder = NoTacticalOrder;
    c.Attitude = 0;
    c.Heading = NorthHeading;
}

struct GuardPost {
    uint16_t X, Y;
    uint8_t Order;
};
// Offsets from the casino cell (22150, 23350): 10 cells on each of two opposite sides and 8
// diagonally on each axis, with smaller Y as north here.
constexpr GuardPost GuardPosts[5] = {
    {22150, 23340, EscortNorthOrder},     {22150, 23360, EscortSouthOrder}, {22142, 23358, EscortSouthWestOrder},
    {22140, 23350, EscortWestOrder},      {22142, 23342, EscortNorthWestOrder},
};

void PostGuard(const GuardPost& post, uint16_t casino) {
    uint16_t slot = SpawnFighter(CasinoGuardClass, post.X, post.Y, 0, 0, 0);
    if (!IsLiveShip(slot, true)) return;
    FighterRecord& g = Fighters[slot];
    // The spawner may have put the guard anywhere within its jitter of the post; here it is set
    // exactly on the post, which is also its waypoint.
    StandAt(g, slot, true, post.X, post.Y);
    g.Order = post.Order;
    g.Target = casino;
    g.TargetIsFighter = false;
    g.Heading = NorthHeading;
    g.AiStyle = 3;
    g.AiLevel = 3;
    g.WaypointX = post.X;
    g.WaypointY = post.Y;
}

}  // namespace

void SpawnEscorts(uint16_t x, uint16_t y) {
    uint8_t hull = SetFlag(HiredWingmanShipClass);
    // Both failure paths clear WingmanShip, so no slot from an earlier spawn is kept.
    if (!WingmanHired || hull == 0) {
        WingmanShip = 0;
        return;
    }
    // (0, 0) is the request to place it beside the player.
    if (x == 0 && y == 0) {
        x = Beside(PlayerSpaceX);
        y = Beside(PlayerSpaceY);
    }
    uint16_t slot = AllocFighterSlot();
    if (!BuildFighter(slot, WingmanHulls[hull - 1], x, y)) {
        WingmanShip = 0;
        return;
    }
    WingmanShip = slot;
    FitWingman(Fighters[slot]);
    WingmanInFormation = false;
    WingmanJumpStage = 0;
}

void SpawnCasinoShip() {
    if (!CasinoShipAfloat || CurrentSystem != CasinoSystem) return;
    uint16_t casino = SpawnCapitalShip(CasinoClass, CasinoX, CasinoY, 0, 0, 0);
    if (!IsLiveShip(casino, false)) return;
    MakeCasinoShip(Capitals[casino], casino);
    for (const GuardPost& post : GuardPosts) PostGuard(post, casino);
}
