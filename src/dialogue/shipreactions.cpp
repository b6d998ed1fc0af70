#include "dialogue/shipreactions.h"

#include <algorithm>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "space/spacescene.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

constexpr int WitnessReach = 500;  // cells within which lawful ships see an attack

// The attitude after the player's blow: down by 50 for a heavy one, else by 3, 6
// or 9; never below -120 and never above -11.
template <typename Ship>
int8_t DropAttitude(Ship& s, uint8_t heavy) {
    int drop = heavy != 0 ? 50 : 3 * (Random(3) + 1);
    s.Attitude = static_cast<int8_t>(std::min(std::max(s.Attitude - drop, -120), -11));
    return s.Attitude;
}

// The ship whose hostility spreads: its table, slot, fleet, cell, faction and attitude.
struct HitShip {
    bool IsFighter;
    uint16_t Slot, Fleet, X, Y;
    uint8_t Faction;
    int8_t Attitude;
};

bool FliesWith(const auto& s, const HitShip& hit) {
    bool escorts = IsFormationOrder(OrderCode(s.Order)) && s.Target == hit.Slot && s.TargetIsFighter == hit.IsFighter;
    return escorts || (s.FleetIndex < NoShip && s.FleetIndex == hit.Fleet);
}

bool WithinReach(const auto& s, const HitShip& hit) {
    return AbsDiff(s.X, hit.X) < WitnessReach && AbsDiff(s.Y, hit.Y) < WitnessReach &&
           CellDistance(s.X, hit.X, s.Y, hit.Y) < WitnessReach;
}

// Its escorts and fleet take its attitude; the law near an attack on the law or
// on a merchant turns on the player too. True when the law has seen it.
template <typename Table>
bool SpreadHostility(Table& table, uint16_t count, const HitShip& hit) {
    bool lawful = hit.Faction == VessariFaction || hit.Faction == MerchantFaction || hit.Faction == MilitiaFaction;
    bool joined = false;
    for (uint16_t slot = 1; slot < count && table.Holds(slot); slot++) {
        auto& s = table[slot];
        if (!s.Active) continue;
        if (FliesWith(s, hit)) s.Attitude = hit.Attitude;
        if ((s.Faction == VessariFaction || s.Faction == MilitiaFaction) && lawful && WithinReach(s, hit)) {
            s.Attitude = std::min(s.Attitude, hit.Attitude);
            joined = true;
        }
    }
    return joined;
}

// Once per ship: the first hit that makes a crewed ship hostile spreads, and an
// attack the law sees is fined.
template <typename Ship>
void PassOnHostility(Ship& s, const HitShip& hit) {
    if (!s.PilotAboard || s.HostilityPassedOn || hit.Attitude >= -19) return;
    s.HostilityPassedOn = true;
    bool joined = hit.Faction == VessariFaction || hit.Faction == MilitiaFaction;
    joined |= SpreadHostility(Fighters, FighterCount, hit);
    joined |= SpreadHostility(Capitals, CapitalCount, hit);
    if (!joined) return;
    if (hit.Faction == MerchantFaction)
        AddFine(1000, AttackingCivilianOffence);
    else
        AddFine(2000, AttackingGovernmentOffence);
}

template <typename Ship>
void React(Ship& s, bool isFighter, uint16_t slot, uint8_t heavy) {
    int8_t attitude = DropAttitude(s, heavy);
    HitShip hit{isFighter, slot, s.FleetIndex, s.X, s.Y, ShipFaction(!isFighter, slot), attitude};
    PassOnHostility(s, hit);
}

}  // namespace

void ReactToPlayerHit(uint8_t kind, uint16_t ship, uint8_t heavy) {
    bool isFighter = kind == 1;
    if (!IsLiveShip(ship, isFighter) || ship == 0) return;
    if (isFighter)
        React(Fighters[ship], true, ship, heavy);
    else
        React(Capitals[ship], false, ship, heavy);
}

// interim: ships say nothing on being hit yet; the lines come with the conversations in space.
void SayDamageLine(uint8_t, uint16_t, uint8_t) {}
// interim: see SayDamageLine.
void SayHitTaunt(uint8_t, uint16_t, bool, bool) {}
// interim: see SayDamageLine.
void SayKillTaunt(uint16_t, uint16_t, bool, bool, bool) {}

void SpeakAsShip(bool isFighter, uint16_t ship, const std::string& line) {
    MessageSpeakerShip = ship;
    MessageSpeakerIsCapital = !isFighter;
    ShowMessageLine(RadarColour(!isFighter, ship), UpperCaseText(ShipDisplayName(isFighter, ship)), line);
}

void SayTransferStarted(bool isFighter, uint16_t ship) { SpeakAsShip(isFighter, ship, "Initiating transfer procedure."); }

void SayTransferComplete(bool isFighter, uint16_t ship) { SpeakAsShip(isFighter, ship, "Transfer procedure complete."); }
