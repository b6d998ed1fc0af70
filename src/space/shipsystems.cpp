/*
 * Restores what combat uses up, frame by frame, over the shared Fighters and Capitals tables, with
 * slot 0 being the player's ship. Shields climb in steps paced by each ship's own counter. The
 * player's energy stores charge or drain at a rate built from his shield fraction, the engine and
 * generator grades, generator damage and the afterburner. Guns, launchers and disabled timers
 * advance with random skips or chances. UpdatePlayerEnergy reads the shields through
 * PlayerTotalShieldFraction, so it sees whatever regeneration has already been done.
 */
#include "space/shipsystems.h"

#include <algorithm>

#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

constexpr int MaxShieldCounter = 255;

// The cap a side regenerates to; false when the shields stay as they are.
bool ShieldCap(uint16_t slot, uint16_t maxShield, uint16_t& cap) {
    // Only the player's ship obeys ShieldPowerLevel: 0 stops regeneration and 1 halves the cap
    // (300 gives 150). Every other ship always uses its full MaxShield.
    cap = maxShield;
    if (slot != 0) return true;
    if (ShieldPowerLevel == 0) return false;
    if (ShieldPowerLevel == 1) cap = maxShield / 2;
    return true;
}

// One regeneration step of a ship: fighters share the top-up among their low
// sides by 20 per side (plus 20), capital ships by 24 per side (plus 4).
template <typename Ship>
void RegenerateShip(Ship& ship, uint16_t slot, bool isFighter) {
    // A step comes every 40 frames plus the emitter damage scaled by the factor. A fighter with 50
    // damage steps every 50*120/100+40 = 100 frames, and the player's capital ship every 145. At
    // 100 damage or more it never steps.
    int emitterDamage = ship.ComponentDamage[ShieldsComponent];
    // The player's capital ship regenerates slowest of all when its emitters are hurt.
    int factor = slot == 0 && !isFighter ? 210 : 120;
    int period = emitterDamage * factor / 100 + 40;
    if (ship.ShieldRegenCounter < MaxShieldCounter) ship.ShieldRegenCounter++;
    if (ship.ShieldRegenCounter < period || emitterDamage >= 100) return;
    ship.ShieldRegenCounter = 0;
    uint16_t cap;
    if (!ShieldCap(slot, ship.MaxShield, cap)) return;
    // The gain is split by the number of sides below the cap. A fighter with MaxShield 400 and two
    // low sides gets 400/60 = 6 per side. A capital ship of 1000 with four low sides gets 1000/100
    // = 10.
    int low = 0;
    for (int side = 1; side <= 4; side++) low += ship.Shield[side] < cap ? 1 : 0;
    int divisor = isFighter ? 20 + 20 * low : 4 + 24 * low;
    int gain = ship.MaxShield / divisor;
    for (int side = 1; side <= 4; side++)
        if (ship.Shield[side] < cap) ship.Shield[side] = static_cast<uint16_t>(std::min<int>(cap, ship.Shield[side] + gain));
}

template <typename Ship, int Slots>
void RegenerateTable(IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool isFighter) {
    for (uint16_t i = 0; i < count && i <= Slots; i++) {
        Ship& ship = table[i];
        if (!ship.Active || ship.Disabled) continue;
        // The player's ship regenerates only with a shield component fitted, and disabled ships
        // never do.
        if (i == 0 && !ComponentFitted[ShieldsComponent]) continue;
        RegenerateShip(ship, i, isFighter);
    }
}

// The store's share of the frame by how far the engine outgrades the shield generator.
double EnergyBaseRate(int grades) {
    // Grade 0 and any grade of 2 or more fall through to 0.3, so only +1 earns 0.45.
    if (grades <= -4) return -0.45;
    if (grades == -3) return -0.15;
    if (grades == -2) return 0.0;
    if (grades == -1) return 0.15;
    if (grades == 1) return 0.45;
    return 0.3;
}

double AfterburnerCost(int grades) {
    if (grades >= 3) return 0.05;
    if (grades == 2) return 0.15;
    if (grades == 1) return 0.3;
    return 0.45;
}

// A store gaining or losing `rate` percent of the capacity; never below 0.
void ChargeStore(double& store, double rate) {
    // The rate is a percent of capacity per frame: capacity 1000 at rate 0.5 gains 5. An overfull
    // store is not pulled down.
    double capacity = EnergyCapacity;
    if (rate > 0) {
        if (store < capacity) store = std::min(capacity, store + capacity * rate / 100);
    } else if (rate < 0) {
        store += capacity * rate / 100;
        if (store <= 0) store = 0;
    }
}

// An empty pilot's store on a losing rate eats the shields once the grace is over.
void DrainShields() {
    // After the grace, each side loses 1% of MaxShield per call, clamped at 0.
    if (ShieldDrainDelay != 0) return;
    WithPlayerShip([](auto& ship) {
        uint16_t loss = ship.MaxShield / 100;
        for (int side = 1; side <= 4; side++)
            ship.Shield[side] = ship.Shield[side] > loss ? static_cast<uint16_t>(ship.Shield[side] - loss) : 0;
    });
}

void ChargeGun(uint8_t type, uint8_t damage, uint8_t& charge) {
    if (type == 0 || !GunRefireDelay.Holds(type)) return;
    // The charge climbs toward the refire delay plus a third of the damage (damage 30 adds 10). A
    // draw against the damage skips frames, more often on a damaged gun. Launchers below follow
    // the same pattern.
    if (charge < GunRefireDelay[type] + damage / 3 && Random(100) + 1 > damage) charge++;
}

void ChargeGuns(FighterRecord& ship) {
    for (int g = 1; g <= 2; g++) ChargeGun(ship.GunType[g], ship.GunDamage[g], ship.GunCharge[g]);
}

void ChargeGuns(CapitalRecord& ship) {
    for (int m = 1; m <= 4; m++)
        for (int g = 1; g <= 5; g++) ChargeGun(ship.GunType[m][g], ship.GunDamage[m][g], ship.GunCharge[m][g]);
}

void ReloadLauncher(uint8_t& reload, uint8_t damage) {
    if (reload < ReadyLauncher && Random(100) + 1 > damage) reload++;
}

void ReloadShip(FighterRecord& ship) { ReloadLauncher(ship.LauncherReload, ship.LauncherDamage); }

void ReloadShip(CapitalRecord& ship) {
    for (int l = 1; l <= 2; l++) ReloadLauncher(ship.LauncherReload[l], ship.LauncherDamage[l]);
}

// Calls act(ship, slot) for every active ship of the table, slot 0 included.
template <typename Ship, int Slots, typename Act>
void ForActiveShips(IndexedArray<Ship, 0, Slots>& table, uint16_t count, Act act) {
    for (uint16_t i = 0; i < count && i <= Slots; i++)
        if (table[i].Active) act(table[i], i);
}

bool IsWalkedShip(uint16_t slot, bool isFighter) {
    return PlayerOnFoot && slot > 0 && WalkedShipIsFighter == isFighter && WalkedShip == slot;
}

template <typename Ship>
void Recover(Ship& ship, uint16_t slot, bool isFighter) {
    if (ship.DisabledTimer < ship.DisabledDuration) ship.DisabledTimer++;
    if (!ship.Disabled) return;
    // The timer stops at DisabledDuration. Past 75 frames recovery may come early: at timer 300,
    // any Random(1000) draw below 300 revives the ship.
    bool due = ship.DisabledTimer == ship.DisabledDuration ||
               (ship.DisabledTimer > 75 && Random(1000) < ship.DisabledTimer);
    // The ship the player walks through stays dead in space while he is aboard.
    if (due && !IsWalkedShip(slot, isFighter)) ship.Disabled = false;
}

}  // namespace

void RegenerateShields() {
    RegenerateTable(Fighters, FighterCount, true);
    RegenerateTable(Capitals, CapitalCount, false);
}

void UpdatePlayerEnergy() {
    // With equal grades, shields at 75% and generator damage 20: 1 - 0.75 + 0.3 = 0.55, and less a
    // fifth gives 0.44.
    int grades = EngineLevel - ShieldGeneratorLevel;
    double rate = 1.0 - PlayerTotalShieldFraction() + EnergyBaseRate(grades);
    uint8_t generatorDamage = WithPlayerShip([](const auto& s) { return s.ComponentDamage[GeneratorComponent]; });
    rate -= rate * generatorDamage / 100;
    // Seats 2 to 4 charge without the afterburner's cost.
    double seatRate = rate;
    bool burns = FlightCommands[CmdAfterburner] && ComponentFitted[AfterburnerComponent] &&
                 WithPlayerShip([](const auto& s) {
                     return s.ComponentDamage[AfterburnerComponent] < 100 && s.ComponentDamage[ThrustersComponent] < 100;
                 });
    if (burns) {
        double cost = AfterburnerCost(grades);
        rate -= cost;
        // While the store can pay a frame's cost, the grace refills to 100; otherwise it counts
        // down. An empty store therefore gives 100 burning frames before the shields pay.
        if (EnergyStore[1] >= EnergyCapacity * cost / 100)
            ShieldDrainDelay = 100;
        else if (ShieldDrainDelay > 0)
            ShieldDrainDelay--;
    }
    // An overdrawn store (a shot may take it below 0) counts as empty.
    if (rate < 0 && EnergyStore[1] <= 0)
        DrainShields();
    else
        ChargeStore(EnergyStore[1], rate);
    for (int seat = 2; seat <= 4; seat++) ChargeStore(EnergyStore[seat], seatRate);
}

void RechargeGuns() {
    ForActiveShips(Fighters, FighterCount, [](FighterRecord& s, uint16_t) { ChargeGuns(s); });
    ForActiveShips(Capitals, CapitalCount, [](CapitalRecord& s, uint16_t) { ChargeGuns(s); });
}

void ReloadLaunchers() {
    ForActiveShips(Fighters, FighterCount, [](FighterRecord& s, uint16_t) { ReloadShip(s); });
    ForActiveShips(Capitals, CapitalCount, [](CapitalRecord& s, uint16_t) { ReloadShip(s); });
}

void RecoverDisabledShips() {
    ForActiveShips(Fighters, FighterCount, [](FighterRecord& s, uint16_t i) { Recover(s, i, true); });
    ForActiveShips(Capitals, CapitalCount, [](CapitalRecord& s, uint16_t i) { Recover(s, i, false); });
}

double PlayerTotalShieldFraction() {
    return WithPlayerShip([](const auto& s) {
        if (s.MaxShield == 0) return 0.0;
        double sum = 0;
        for (int side = 1; side <= 4; side++) sum += s.Shield[side];
        // Sides of 100, 100, 50 and 50 with MaxShield 100 give 300/400 = 0.75.
        return sum / (4.0 * s.MaxShield);
    });
}
