/*
 * Mends the player's ship in flight through WithPlayerShip, so one generic body serves a fighter
 * or a capital record. PickRepairComponent sets RepairComponent when none is chosen;
 * RunDroidRepairStep then lowers that component's damage by one per call and lets it go once
 * whole. RunNanobotRepair spends the shared RepairNanobots count, one per unit of work, until it
 * runs out.
 */
#include "space/repair.h"

#include <algorithm>

#include "space/cockpit.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/playerstate.h"

uint8_t RepairComponent = 0;

namespace {

uint8_t ComponentDamageOf(uint8_t component) {
    return WithPlayerShip([component](const auto& s) { return s.ComponentDamage[component]; });
}

// Spends one nanobot when one is left.
bool TakeNanobot() {
    if (RepairNanobots == 0) return false;
    RepairNanobots--;
    return true;
}

template <typename Ship>
void RebuildArmour(Ship& s) {
    for (uint8_t side = 1; side <= 4; side++) {
        // TakeNanobot is tested last, so a side with no armour material or already at its maximum
        // costs nothing; a side at 37 of 40 goes to 40 for one nanobot.
        if (ArmourMaterial[side] == 0 || s.Armour[side] >= s.MaxArmour[side] || !TakeNanobot()) continue;
        s.Armour[side] = static_cast<uint16_t>(std::min<int>(s.Armour[side] + 4, s.MaxArmour[side]));
    }
}

// A fitted weapon at 1..99 percent damage loses two of it for one nanobot.
void MendWeapon(uint8_t type, uint8_t& damage) {
    if (type == 0 || damage < 1 || damage > 99 || !TakeNanobot()) return;
    damage = static_cast<uint8_t>(std::max(damage - 2, 0));
}

void MendWeapons(FighterRecord& f) {
    for (int gun = 1; gun <= 2; gun++) MendWeapon(f.GunType[gun], f.GunDamage[gun]);
    MendWeapon(f.MissileType, f.LauncherDamage);
}

void MendWeapons(CapitalRecord& c) {
    for (int mount = 1; mount <= 4; mount++)
        for (int slot = 1; slot <= 5; slot++) MendWeapon(c.GunType[mount][slot], c.GunDamage[mount][slot]);
    for (int launcher = 1; launcher <= 2; launcher++) MendWeapon(c.MissileType[launcher], c.LauncherDamage[launcher]);
}

}  // namespace

void PickRepairComponent() {
    if (RepairComponent != 0) return;
    static constexpr uint8_t priority[8] = {8, 6, 2, 4, 1, 7, 3, 5};
    for (uint8_t component : priority) {
        uint8_t damage = ComponentDamageOf(component);
        // Damage 0 means whole and 100 or more destroyed; neither is picked.
        if (ComponentFitted[component] && damage >= 1 && damage <= 99) {
            RepairComponent = component;
            return;
        }
    }
}

void RunDroidRepairStep() {
    if (RepairComponent < 1 || RepairComponent > 8) {
        RepairComponent = 0;
        return;
    }
    uint8_t component = RepairComponent;
    bool mended = WithPlayerShip([component](auto& s) {
        uint8_t& damage = s.ComponentDamage[component];
        if (damage < 1 || damage > 99) return false;
        damage--;
        return true;
    });
    uint8_t left = ComponentDamageOf(component);
    // Still damaged: keep it for the next step. Reaching 0 restarts the sweep; a component found
    // whole or destroyed is dropped without it.
    if (mended && left != 0) return;
    if (mended) RestartRepairSweep();
    RepairComponent = 0;
}

void RunNanobotRepair() {
    if (RepairNanobots == 0) return;
    WithPlayerShip([](auto& s) {
        RebuildArmour(s);
        MendWeapons(s);
    });
}
