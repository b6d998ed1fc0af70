/*
 * Handles the inventory screen's action button on a carried slot in FirstCarrySlot..RightHandSlot.
 * UseCarriedSlot sends loaded firearms to UnloadWeapon and the two doses to InjectLumericAmpule or
 * SnortRefinedZephrane. Time goes into the MoveContext first, and the change is made only when
 * m.Apply is set, so one call can price an action without doing it. The doses cost health through
 * TakeDoseLoss, which can end the player through KillCharacter.
 */
#include "onfoot/drugs.h"

#include <algorithm>

#include "onfoot/combat.h"
#include "onfoot/death.h"
#include "onfoot/groundobjects.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "world/characters.h"
#include "world/items.h"

namespace {

// Firearms from FirstFirearm up to 75 count as loadable.
constexpr uint8_t LastLoadableWeapon = 75;

bool IsLoadableWeapon(uint8_t item) { return item >= FirstFirearm && item <= LastLoadableWeapon; }

// The dose's loss against H, the health it was taken at: a weak body (below 50)
// may take the whole of it.
void TakeDoseLoss(uint8_t health, int loss) {
    // The loss is capped at the health the dose was taken at. Below 50 a roll of Random(50) above
    // that health takes all of it; at health 20, for example, rolls 21..49 empty it.
    loss = std::min<int>(loss, health);
    if (health < 50 && Random(50) > health) loss = health;
    CharacterRecord& p = PlayerCharacter();
    // The loss is taken from the current health and never goes below 0.
    p.Health = static_cast<uint8_t>(p.Health - std::min<int>(loss, p.Health));
    if (p.Health == 0 || p.Head == 0 || p.Torso == 0) KillCharacter(0, NoKiller);
}

}  // namespace

const char* ActionButtonText(uint8_t item, uint8_t load) {
    if (load == 0) return "";
    if (IsLoadableWeapon(item)) return "UNLOAD";
    if (item == LumericAmpule) return "INJECT";
    if (item == RefinedZephrane) return "SNORT";
    return "";
}

void InjectLumericAmpule() {
    uint8_t health = PlayerCharacter().Health;
    AddTimeUsed(ActionTime(ItemUseTime(LumericAmpule), PlayerCharacter().Speed, 0));
    // The loss uses the health before the dose: a third of it, plus up to half the old quickness.
    // Quickness is then reset to 100 plus up to a quarter of health relative to UnhurtHealth.
    int loss = health / 3 + Random(PlayerQuickness * 50 / 100);
    PlayerQuickness = static_cast<uint8_t>(100 + Random(health * 25 / UnhurtHealth));
    TakeDoseLoss(health, loss);
}

void SnortRefinedZephrane() {
    uint8_t health = PlayerCharacter().Health;
    AddTimeUsed(ActionTime(ItemUseTime(RefinedZephrane), PlayerCharacter().Speed, 0));
    // At UnhurtHealth 1500 units come back, and less in proportion to the wounds.
    SubtractTimeUsed(static_cast<uint16_t>(health * 1500 / UnhurtHealth));
    int loss = health / 2 + Random(ZephraneLevel * 50 / 100);
    ZephraneLevel = 100;
    TakeDoseLoss(health, loss);
}

void UnloadWeapon(const InventoryScreenRecord& s, uint8_t slot, MoveContext& m) {
    if (slot < FirstCarrySlot || slot > RightHandSlot) return;
    EquipRecord& weapon = PlayerCharacter().Equipment[slot];
    if (!IsLoadableWeapon(weapon.Item) || weapon.Load == 0) return;
    // A free equipment slot or room on the ground must exist before any time is charged.
    uint8_t free = FreeEquipmentSlot(0);
    if (free == 0 && !GroundHasRoom()) return;
    ChargeTime(m, 300);
    if (!m.Apply) return;
    CarriedWeightKeeper keep;
    // The clip item is the weapon's item plus ClipOffset, and it carries the rounds as its load.
    uint8_t clip = static_cast<uint8_t>(weapon.Item + ClipOffset);
    if (free != 0)
        PlayerCharacter().Equipment[free] = {clip, weapon.Load};
    else
        PutOnGround(clip, weapon.Load);
    weapon.Load = 0;
    PlaySound(ReloadSound, 100);
    // Only a clip put on the ground changes the screen's listing.
    if (free == 0) RelistAfterPutDown(s);
}

void UseCarriedSlot(InventoryScreenRecord& s, uint8_t slot, MoveContext& m) {
    if (slot < FirstCarrySlot || slot > RightHandSlot) return;
    EquipRecord& held = PlayerCharacter().Equipment[slot];
    if (held.Load == 0) return;
    if (IsLoadableWeapon(held.Item)) {
        UnloadWeapon(s, slot, m);
        return;
    }
    if (held.Item != LumericAmpule && held.Item != RefinedZephrane) return;
    uint8_t dose = held.Item;
    // The dose charges its own time; Zephrane's units given back are no charge.
    m.Time += ActionTime(ItemUseTime(dose), PlayerCharacter().Speed, 0);
    if (!m.Apply) return;
    CarriedWeightKeeper keep;
    if (dose == LumericAmpule)
        InjectLumericAmpule();
    else
        SnortRefinedZephrane();
    // A death may have emptied the slot already.
    if (held.Item == dose && held.Load > 0 && --held.Load == 0) held.Item = 0;
    if (PlayerCharacter().Health == 0) s.Leave = true;
}
