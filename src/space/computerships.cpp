#include "space/computerships.h"

#include "space/proximitygrid.h"
#include "space/relations.h"
#include "space/shipremoval.h"
#include "world/geometry.h"
#include "world/ships.h"

namespace {

constexpr uint16_t SearchReach = 500;
constexpr uint16_t GridSquareCells = 40;
constexpr uint16_t SearchSquares = 13;  // 500 cells in squares of 40, rounded up
constexpr uint16_t JumpOutFrames = 192;
constexpr uint16_t LandingFrames = 180;

// A ship looks for a fight while it has a pilot, is not disabled and neither
// fights, jumps nor lands already.
template <typename Ship>
bool IsSearching(const Ship& s) {
    if (!s.Active || !s.PilotAboard || s.Disabled || s.ExplosionStage != 0 || s.JumpingOut || s.Landing) return false;
    uint8_t tactical = OrderCode(s.TacticalOrder);
    if (tactical >= 1 && tactical <= 99) return false;
    uint8_t order = OrderCode(s.Order);
    return order != 0 && order != 3 && order != 15;
}

template <typename Ship>
bool IsFitToFight(const Ship& s) {
    return s.Active && s.PilotAboard && !s.Disabled && s.ExplosionStage == 0;
}

// The nearest ship in the squares within r of the searcher's that it is
// hostile to, if nearer than `best`.
template <typename Ship>
void NearestEnemyWithin(const Ship& s, uint16_t slot, bool isFighter, uint16_t r, uint16_t& best,
                        SectorShipRecord& found) {
    CollectShipsNear(s.GridX, s.GridY, r, true, true, false);
    for (uint16_t k = 1; k <= NearbyShipCount; k++) {
        SectorShipRecord c = NearbyShips[k];
        if (c.ShipIndex == slot && c.IsFighter == isFighter) continue;
        if (!IsLiveShip(c.ShipIndex, c.IsFighter)) continue;
        uint16_t x = c.IsFighter ? Fighters[c.ShipIndex].X : Capitals[c.ShipIndex].X;
        uint16_t y = c.IsFighter ? Fighters[c.ShipIndex].Y : Capitals[c.ShipIndex].Y;
        if (AbsDiff(s.X, x) >= best || AbsDiff(s.Y, y) >= best) continue;
        uint16_t d = CellDistance(s.X, x, s.Y, y);
        if (d >= best) continue;
        bool fit = c.IsFighter ? IsFitToFight(Fighters[c.ShipIndex]) : IsFitToFight(Capitals[c.ShipIndex]);
        if (!fit || !AreHostile(slot, c.ShipIndex, !isFighter, !c.IsFighter)) continue;
        best = d;
        found = c;
    }
}

// The nearest ship within 500 cells the searcher is hostile to; false when
// none. The search widens only while nothing is found close enough that no
// ship farther out could be nearer.
template <typename Ship>
bool NearestEnemy(const Ship& s, uint16_t slot, bool isFighter, SectorShipRecord& found) {
    uint16_t best = SearchReach + 1;
    for (uint16_t r : {uint16_t{2}, uint16_t{5}, SearchSquares}) {
        NearestEnemyWithin(s, slot, isFighter, r, best, found);
        if (best + GridSquareCells <= r * GridSquareCells) break;
    }
    return best <= SearchReach;
}

template <typename Ship>
void Search(Ship& s, uint16_t slot, bool isFighter) {
    if (!IsSearching(s)) return;
    SectorShipRecord enemy;
    if (!NearestEnemy(s, slot, isFighter, enemy)) return;
    if (OrderCode(s.Order) == 1) {
        s.Order = 3;
        s.Target = enemy.ShipIndex;
        s.TargetIsFighter = enemy.IsFighter;
        return;
    }
    if (OrderCode(s.Order) == 20) {
        s.SequenceFrame = 0;
        s.Transferring = false;
    }
    s.TacticalOrder = 3;
    s.TacticalTarget = enemy.ShipIndex;
    s.TacticalTargetIsFighter = enemy.IsFighter;
}

// A ship whose jump or landing has run its frames leaves space.
template <typename Ship>
void StepSequence(Ship& s, uint16_t slot, uint8_t kind) {
    if (!s.Active || (!s.JumpingOut && !s.Landing)) return;
    if (s.SequenceFrame < 65535) s.SequenceFrame++;
    bool done = s.JumpingOut ? s.SequenceFrame >= JumpOutFrames : s.SequenceFrame > LandingFrames;
    if (done) RemoveShip(kind, slot);
}

}  // namespace

// interim: a searching ship (pilot aboard, not disabled, not fighting, jumping
// or landing) attacks the nearest ship within 500 cells it is hostile to and
// that is fit to fight; a patrol takes it as its standing order, any other
// ship as a tactical one. The choices by faction, mission and strength come
// with the target acquisition.
void AcquireTargets() {
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) Search(Fighters[i], i, true);
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) Search(Capitals[i], i, false);
}

// interim: a ship whose jump-out or landing has run its frames leaves through
// RemoveShip; the flashes, the random moment of a landing and the cargo
// transfer come with the ship sequences.
void RunShipSequences() {
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) StepSequence(Fighters[i], i, 0);
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) StepSequence(Capitals[i], i, 1);
}

// interim: docking comes with the docking sequence.
void DockWithTarget() {}
