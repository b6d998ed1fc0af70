/*
 * Reads a /CHARACTER block of a quest script into a staging entry of QuestCharacters, then moves
 * what it gave into a real entry. ReadCharacterBlock first resets the staging entry and clears
 * QuestCharacterGiven; each key line then passes through StoreAlwaysKey, StoreSeparatedKey and
 * StoreEquipmentKey in turn, and whichever knows the key writes the staged field and flags its
 * field number. The staged names then pick or create the target entry, and
 * ApplyQuestCharacterFields copies only the flagged fields, so a block changes only what it names.
 */
#include "quests/questcharacters.h"

#include "quests/questtables.h"
#include "quests/sceneblocks.h"
#include "world/items.h"
#include "world/questrecords.h"
#include "world/vocabulary.h"

// One flag per field number, set by the three stores and read by ApplyQuestCharacterFields; field
// 1 is never copied, because that loop starts at 2.
IndexedArray<bool, 1, QuestCharacterFields> QuestCharacterGiven;

namespace {

constexpr int StagedCharacter = QuestCharacterStaging;
// The stance codes MOVEMENT writes: NONE gives 7, LOCAL gives 8, and any other word gives 9.
constexpr uint8_t StandStill = 7, MoveLocally = 8, MoveFreely = 9;
// The field numbers run 15..24 for the ten fingers, 25..26 for the ears, 27..28 for the eyes and
// 34..41 for the equipment; the arrays are indexed from 1, so field 17 is Fingers[3].
constexpr int FirstFingerField = 15, FirstEarField = 25, FirstEyeField = 27, FirstEquipmentField = 34;
// The equipment slot of each field 34..41: the keys' alphabetical order.
constexpr int EquipmentSlotOfField[] = {1, 5, 7, 3, 6, 8, 4, 2};

QuestCharacterRecord& Staged() { return QuestCharacters[StagedCharacter]; }

// Copies field n (2..58) from `from` into `to`.
void CopyField(QuestCharacterRecord& to, const QuestCharacterRecord& from, int n) {
    if (n >= FirstFingerField && n < FirstEarField) {
        to.Fingers[n - FirstFingerField + 1] = from.Fingers[n - FirstFingerField + 1];
        return;
    }
    if (n >= FirstEarField && n < FirstEyeField) {
        to.Ears[n - FirstEarField + 1] = from.Ears[n - FirstEarField + 1];
        return;
    }
    if (n >= FirstEyeField && n < FirstEyeField + 2) {
        to.Eyes[n - FirstEyeField + 1] = from.Eyes[n - FirstEyeField + 1];
        return;
    }
    // Field 36, for example, is index 2 of EquipmentSlotOfField, so it copies Equipment[7].
    if (n >= FirstEquipmentField && n < FirstEquipmentField + 8) {
        int slot = EquipmentSlotOfField[n - FirstEquipmentField];
        to.Equipment[slot] = from.Equipment[slot];
        return;
    }
    // Numbers outside 2..58 reach the default and copy nothing.
    switch (n) {
    case 2: to.GuardedCharacter = from.GuardedCharacter; break;
    case 3: to.Blinded = from.Blinded; break;
    case 4: to.Colour = from.Colour; break;
    case 5: to.Bleeding = from.Bleeding; break;
    case 6: to.Drunk = from.Drunk; break;
    case 7: to.FirstName = from.FirstName; break;
    case 8: to.TotalHealth = from.TotalHealth; break;
    case 9: to.LeftArm = from.LeftArm; break;
    case 10: to.RightArm = from.RightArm; break;
    case 11: to.Head = from.Head; break;
    case 12: to.Torso = from.Torso; break;
    case 13: to.LeftLeg = from.LeftLeg; break;
    case 14: to.RightLeg = from.RightLeg; break;
    case 29: to.Nose = from.Nose; break;
    case 30: to.HomeName = from.HomeName; break;
    case 31: to.HomeIsBase = from.HomeIsBase; break;
    case 32: to.InCombat = from.InCombat; break;
    case 33: to.IsMale = from.IsMale; break;
    case 42: to.Order = from.Order; break;
    case 43: to.Spare1 = from.Spare1; break;
    case 44: to.Unconscious = from.Unconscious; break;
    case 45: to.Poisoned = from.Poisoned; break;
    case 46: to.Precision = from.Precision; break;
    case 47: to.Speed = from.Speed; break;
    case 48: to.Strength = from.Strength; break;
    case 49: to.Stunned = from.Stunned; break;
    case 50: to.OrderTarget = from.OrderTarget; break;
    case 51: to.Spare2 = from.Spare2; break;
    case 52: to.TimeBudget = from.TimeBudget; break;
    case 53: to.MapX = from.MapX; break;
    case 54: to.MapY = from.MapY; break;
    case 55: to.LastName = from.LastName; break;
    case 56: to.Stance = from.Stance; break;
    case 57: to.Template = from.Template; break;
    case 58: to.Faction = from.Faction; break;
    default: break;
    }
}

// The keys whose value is taken whatever follows them, with their flags.
bool StoreAlwaysKey(const std::string& key) {
    QuestCharacterRecord& c = Staged();
    struct Key {
        const char* Name;
        int Flag;
    };
    constexpr Key keys[] = {{"COLOR", 4},     {"FIRSTNAME", 7}, {"HOMENAME", 30}, {"HOMETYPE", 31},
                            {"GENDER", 33},   {"X", 53},        {"Y", 54},        {"LASTNAME", 55},
                            {"MOVEMENT", 56}, {"FACTION", 58}};
    // Flag 0 marks a key that is not in the table.
    int flag = 0;
    for (const Key& k : keys)
        if (key == k.Name) flag = k.Flag;
    if (flag == 0) return false;
    QuestCharacterGiven[flag] = true;
    // The separator's result is ignored here: the rest of the line is taken as the value whether
    // or not a ':' was found.
    SkipToSeparator();
    std::string value = ReadRestOfLine();
    std::string upper = UpperCaseLetters(value);
    switch (flag) {
    // The cast to a byte keeps the number modulo 256, so 300 stores 44; MapX and MapY are cut the
    // same way.
    case 4: c.Colour = static_cast<uint8_t>(QuestNumber(value)); break;
    case 7: c.FirstName = CutQuestText(value, CharacterNameLength); break;
    case 30: c.HomeName = CutQuestText(value, HomeNameLength); break;
    // Only the exact upper-cased word counts: HOMETYPE is a base only for BASE, and any GENDER
    // other than MALE clears IsMale.
    case 31: c.HomeIsBase = upper == "BASE"; break;
    case 33: c.IsMale = upper == "MALE"; break;
    case 53: c.MapX = static_cast<uint8_t>(QuestNumber(value)); break;
    case 54: c.MapY = static_cast<uint8_t>(QuestNumber(value)); break;
    case 55: c.LastName = CutQuestText(value, CharacterNameLength); break;
    case 56: c.Stance = upper == "NONE" ? StandStill : upper == "LOCAL" ? MoveLocally : MoveFreely; break;
    case 58: {
        uint8_t faction = QuestFactionCode(upper);
        // An unknown faction name gives code 0, which becomes CivilianFaction.
        c.Faction = faction != 0 ? faction : uint8_t{CivilianFaction};
        break;
    }
    default: break;
    }
    return true;
}

// The keys that change something only when a ':' follows them.
bool StoreSeparatedKey(const std::string& key) {
    QuestCharacterRecord& c = Staged();
    struct Key {
        const char* Name;
        int Flag;
        uint8_t QuestCharacterRecord::*Field;  // an unsigned byte; none for the two texts
    };
    const Key keys[] = {
        {"CRITICALWOUNDS", 5, &QuestCharacterRecord::Bleeding},
        {"HEALTHTOTAL", 8, &QuestCharacterRecord::TotalHealth},
        {"HEALTHLEFTARM", 9, &QuestCharacterRecord::LeftArm},
        {"HEALTHRIGHTARM", 10, &QuestCharacterRecord::RightArm},
        {"HEALTHHEAD", 11, &QuestCharacterRecord::Head},
        {"HEALTHTORSO", 12, &QuestCharacterRecord::Torso},
        {"HEALTHLEFTLEG", 13, &QuestCharacterRecord::LeftLeg},
        {"HEALTHRIGHTLEG", 14, &QuestCharacterRecord::RightLeg},
        {"ORDER", 42, nullptr},
        {"PRECISION", 46, &QuestCharacterRecord::Precision},
        {"SPEED", 47, &QuestCharacterRecord::Speed},
        {"STRENGTH", 48, &QuestCharacterRecord::Strength},
        {"ORDERTARGET", 50, nullptr},
        {"TEMPLATE", 57, &QuestCharacterRecord::Template},
    };
    for (const Key& k : keys) {
        if (key != k.Name) continue;
        // Without a ':' the key is still taken as handled (no other store sees it), but nothing is
        // stored and no flag is set.
        if (!SkipToSeparator()) return true;
        std::string value = ReadRestOfLine();
        QuestCharacterGiven[k.Flag] = true;
        // A numeric field gets QuestUnsignedByte of the value; ORDER and ORDERTARGET keep the
        // value as upper-case text.
        if (k.Field) c.*k.Field = QuestUnsignedByte(value);
        else if (k.Flag == 42) c.Order = UpperCaseLetters(value);
        else c.OrderTarget = UpperCaseLetters(value);
        return true;
    }
    return false;
}

// Whether the item may stand in the slot at all.
bool FitsSlot(uint8_t item, int slot) {
    // NoItem, item 203 and CreditsItem fit no slot; the head slot takes only helmets, the body
    // slot only body armour, and every other slot takes any other item.
    if (item == NoItem || item == 203 || item == CreditsItem) return false;
    if (slot == HeadSlot) return IsHelmetItem(item);
    if (slot == BodySlot) return IsBodyArmourItem(item);
    return true;
}

// Reads the number after a second ':'; the listed armour pieces accept 1..FullCondition and any
// other item accepts 1..DefaultItemLoad. An item whose DefaultItemLoad is 0 accepts no number, and
// an out-of-range number keeps `load`.
uint8_t GivenLoad(uint8_t item, uint8_t load) {
    int32_t given = QuestNumber(ReadRestOfLine());
    bool vestOrHelmet = item == AramidVest || item == TitaniumVest || item == 3 || item == PlasteelHelmet;
    int32_t most = vestOrHelmet ? FullCondition : DefaultItemLoad(item);
    return given >= 1 && given <= most ? static_cast<uint8_t>(given) : load;
}

bool StoreEquipmentKey(const std::string& key) {
    const char* const keys[] = {"EQUIPMENTHEAD",      "EQUIPMENTLEFTBELT",  "EQUIPMENTLEFTHAND",
                                "EQUIPMENTLEFTSHOULDER", "EQUIPMENTRIGHTBELT", "EQUIPMENTRIGHTHAND",
                                "EQUIPMENTRIGHTSHOULDER", "EQUIPMENTTORSO"};
    // The key's index k is both the offset of its field from 34 and the index into
    // EquipmentSlotOfField.
    int k = 0;
    while (k < 8 && key != keys[k]) k++;
    if (k == 8) return false;
    int slot = EquipmentSlotOfField[k];
    QuestCharacterGiven[FirstEquipmentField + k] = true;
    SkipToSeparator();
    uint8_t item = QuestItemCode(UpperCaseLetters(ReadValueText()));
    EquipRecord& staged = Staged().Equipment[slot];
    // The slot is emptied before the item is checked, and the flag is already set, so an unfitting
    // item empties the target character's slot when the fields are copied.
    staged = {};
    if (!FitsSlot(item, slot)) return true;  // the character's slot is emptied
    // Armour starts at FullCondition and anything else at 0; a second ':' may replace that with a
    // given number, and otherwise a positive DefaultItemLoad replaces it.
    uint8_t load = IsArmourItem(item) ? FullCondition : 0;
    if (SkipToSeparator()) load = GivenLoad(item, load);
    else if (DefaultItemLoad(item) > 0) load = DefaultItemLoad(item);
    staged = {item, load};
    return true;
}

// The entry of the staged person: the one with the same names, else a fresh one
// in an absent entry, one no scene has named before any other; 0 when all ten
// are present.
int EntryOfStagedCharacter() {
    const QuestCharacterRecord& staged = Staged();
    // The first entry with both names equal is taken, whether it is active or not.
    for (int i = 1; i <= QuestCharacterSlots; i++)
        if (QuestCharacters[i].FirstName == staged.FirstName && QuestCharacters[i].LastName == staged.LastName)
            return i;
    int absent = 0;
    for (int i = 1; i <= QuestCharacterSlots && absent == 0; i++) {
        const QuestCharacterRecord& c = QuestCharacters[i];
        // Failing that, the first inactive entry with neither name is used; FreeQuestCharacter is
        // asked only when no such entry exists, and whichever entry is found is reset before use.
        if (!c.Active && c.FirstName.empty() && c.LastName.empty()) absent = i;
    }
    if (absent == 0) absent = FreeQuestCharacter();
    if (absent != 0) ResetQuestCharacter(absent);
    return absent;
}

}  // namespace

void ApplyQuestCharacterFields(int slot) {
    // A slot outside 1..QuestCharacterSlots is ignored; fields that were not flagged keep the
    // entry's own values.
    if (slot < 1 || slot > QuestCharacterSlots) return;
    for (int n = 2; n <= QuestCharacterFields; n++)
        if (QuestCharacterGiven[n]) CopyField(QuestCharacters[slot], Staged(), n);
}

void ReadCharacterBlock() {
    ResetQuestCharacter(StagedCharacter);
    QuestCharacterGiven.Fill(false);
    // This default is not flagged, so it reaches the target entry only if the block also gives
    // FACTION.
    Staged().Faction = CivilianFaction;
    ReadBlockLines("/CHARACTER", [](const std::string& key) {
        // A key that none of the three stores knows changes nothing.
        if (!StoreAlwaysKey(key) && !StoreSeparatedKey(key)) StoreEquipmentKey(key);
    });
    int entry = EntryOfStagedCharacter();
    // With no entry free, the staged character is dropped.
    if (entry == 0) return;
    QuestCharacters[entry].Active = true;
    ApplyQuestCharacterFields(entry);
}
