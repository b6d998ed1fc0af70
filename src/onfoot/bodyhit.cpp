/*
 * Turns a hit on a cell of the body figure into the shared HitOutcome. A grid built at compile
 * time maps each figure cell to a zone row and side. The row chooses the wound text, region,
 * bleeding and damage bonus. ResolveBodyHit then takes the round, rolls damage, lets a helmet or
 * vest take its share and wear, and removes worn-out armour, in that order. Each step reads what
 * the one before wrote into HitOutcome, which ClearHitOutcome resets except for the blow point.
 * RecordPlayerWound reads a resolved outcome afterwards to mark or deepen one of the player's
 * wound slots.
 */
#include "onfoot/bodyhit.h"

#include <algorithm>
#include <array>

#include "platform/random.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"

HitOutcomeRecord HitOutcome;
bool WeaponKnockedAway = false;

namespace {

// One rectangle of figure cells of a zone row; a limb row lists its left side
// only, the right side is its mirror about column 39.
struct ZoneCellsRecord {
    uint8_t Row;
    uint8_t X1, X2, Y1, Y2;
};

// Rows 1 to 13 are the head, 14 to 27 the torso, 28 to 35 the arms and 36 to 45 the legs; only
// limb rows are mirrored.
constexpr uint8_t FirstLimbRow = 28;
// For example, arm column 29 mirrors to 49 and column 33 to 45.
constexpr int MirrorSum = 78;  // column x mirrors to 78 - x

// Each entry fills every cell of X1..X2 by Y1..Y2 with its row; where entries overlap, the later
// one wins, because BuildZoneGrid writes them in order.
constexpr ZoneCellsRecord ZoneCells[] = {
    // The head.
    {1, 38, 40, 9, 9}, {1, 37, 37, 10, 11}, {1, 41, 41, 10, 11}, {1, 37, 37, 13, 14}, {1, 41, 41, 13, 14},
    {1, 38, 38, 15, 15}, {1, 40, 40, 15, 15},
    {2, 38, 40, 10, 10}, {3, 38, 38, 11, 11}, {4, 39, 39, 11, 11}, {5, 40, 40, 11, 11},
    {6, 37, 37, 12, 12}, {7, 41, 41, 12, 12}, {8, 39, 39, 12, 12},
    {9, 38, 38, 12, 13}, {9, 40, 40, 12, 13}, {10, 39, 39, 13, 13}, {11, 38, 38, 14, 14}, {11, 40, 40, 14, 14},
    {12, 39, 39, 14, 14}, {13, 39, 39, 15, 15},
    // The torso.
    {14, 34, 38, 16, 16}, {14, 40, 44, 16, 16}, {14, 34, 34, 20, 29}, {14, 44, 44, 20, 29},
    {15, 39, 39, 16, 16}, {16, 34, 38, 17, 17}, {16, 40, 44, 17, 17}, {17, 34, 34, 18, 19}, {17, 44, 44, 18, 19},
    {18, 39, 39, 17, 19}, {18, 39, 39, 22, 22}, {19, 39, 39, 20, 21}, {20, 40, 40, 20, 21},
    {21, 35, 35, 18, 22}, {21, 43, 43, 18, 22},
    {22, 36, 38, 18, 22}, {22, 40, 42, 18, 19}, {22, 41, 42, 20, 21}, {22, 40, 42, 22, 22},
    {23, 35, 38, 23, 24}, {23, 39, 39, 23, 23}, {24, 40, 43, 23, 24}, {24, 39, 39, 24, 24},
    {25, 37, 37, 25, 25}, {25, 41, 41, 25, 25}, {26, 35, 36, 25, 25}, {26, 42, 43, 25, 25},
    {27, 38, 40, 25, 25}, {27, 35, 43, 26, 29},
    // The arms, left side.
    {28, 33, 33, 16, 16}, {28, 32, 32, 17, 17}, {28, 31, 31, 18, 18}, {28, 30, 30, 19, 19}, {28, 33, 33, 20, 20},
    {28, 29, 29, 20, 28}, {28, 32, 32, 21, 28},
    {29, 33, 33, 17, 17}, {29, 32, 33, 18, 18}, {29, 33, 33, 19, 19},
    {30, 31, 32, 19, 19}, {30, 32, 32, 20, 20}, {31, 30, 31, 20, 21}, {32, 30, 31, 22, 26},
    {33, 30, 31, 27, 27}, {34, 30, 31, 28, 28}, {35, 30, 31, 29, 29},
    // The legs, left side; rows 39 and 41 in the middle stand alone.
    {36, 34, 34, 30, 46}, {36, 38, 38, 35, 46}, {37, 35, 37, 30, 32}, {38, 38, 38, 30, 32},
    {40, 35, 38, 33, 34}, {40, 35, 37, 35, 36}, {42, 35, 37, 37, 38}, {43, 35, 37, 39, 44},
    {44, 35, 37, 45, 45}, {45, 35, 37, 46, 47},
};
// These two rows lie on column 39, which mirrors to itself, so BuildZoneGrid writes them last,
// over anything mirrored there.
constexpr uint8_t MiddleGroinRow = 39, MiddleFleshRow = 41;

// A zone row and side of every figure cell: row 0 no hit; right true for the
// mirrored half of a limb row.
struct ZoneCellRecord {
    uint8_t Row = 0;
    bool Right = false;
};
using ZoneGrid = std::array<std::array<ZoneCellRecord, 50>, 80>;

// The grid is indexed [x][y], 80 columns by 50 rows; cells no entry covers keep row 0, a miss of
// the figure.
constexpr ZoneGrid BuildZoneGrid() {
    ZoneGrid grid{};
    for (const ZoneCellsRecord& z : ZoneCells)
        for (int x = z.X1; x <= z.X2; x++)
            for (int y = z.Y1; y <= z.Y2; y++) {
                grid[x][y] = {z.Row, false};
                if (z.Row >= FirstLimbRow) grid[MirrorSum - x][y] = {z.Row, true};
            }
    grid[39][30] = grid[39][31] = grid[39][32] = grid[39][33] = {MiddleGroinRow, false};
    grid[39][34] = {MiddleFleshRow, false};
    return grid;
}
constexpr ZoneGrid Zones = BuildZoneGrid();

// True one time in n. Every call takes a draw, so callers that evaluate it on every path keep the
// draw count the same whatever happens.
bool Chance(int n) { return Random(n) == 0; }

// Index 0 is the player: the long form is used only when neither side is the player, and a hit
// with no attacker (255) counts as long.
bool IsLongForm(uint8_t attacker, uint8_t target) { return attacker != 0 && target != 0; }

void SetText(const std::string& text) {
    HitOutcome.HitText = text.size() > HitTextLength ? text.substr(0, HitTextLength) : text;
}

// Text, region and bonus are overwritten on every call, but HitBleeds is only ever set, never
// cleared, so an earlier bleed of this resolution survives.
void Wound(const char* text, uint8_t region, uint8_t bonus, bool bleeds, uint8_t& woundBonus) {
    SetText(text);
    HitOutcome.HitRegion = region;
    woundBonus = bonus;
    if (bleeds) HitOutcome.HitBleeds = true;
}

void LosePart(bool& part, const std::string& text, uint8_t region, uint8_t bonus, uint8_t& woundBonus) {
    part = false;
    Wound(text.c_str(), region, bonus, true, woundBonus);
    // The part's flag goes false before the message kind is set, and the wound always bleeds.
    HitOutcome.HitMessageKind = PartLostKind;
}

// An eye: lost when still there, else a plain shot in it.
void EyeZone(CharacterRecord& t, int eye, bool longForm, uint8_t& bonus) {
    // Eye and ear index 1 is the left side, 2 the right.
    const char* side = eye == 1 ? "Left" : "Right";
    if (t.Eyes[eye]) {
        LosePart(t.Eyes[eye], std::string(side) + (longForm ? " eye is shot" : " eye shot"), HeadRegion, 10, bonus);
        return;
    }
    Wound(eye == 1 ? "Shot in the left eye" : "Shot in the right eye", HeadRegion, 0, false, bonus);
}

// An ear: one time in three blown off while there; the draw is made either way.
void EarZone(CharacterRecord& t, int ear, bool longForm, uint8_t& bonus) {
    bool off = Chance(3);
    const char* side = ear == 1 ? "Left" : "Right";
    if (off && t.Ears[ear]) {
        LosePart(t.Ears[ear], std::string(side) + (longForm ? " ear is blown off" : " ear blown off"), HeadRegion, 5,
                 bonus);
    } else if (t.Ears[ear]) {
        Wound(ear == 1 ? "Shot in the left ear" : "Shot in the right ear", HeadRegion, 0, false, bonus);
    } else {
        // A hit where the ear is already gone is only a flesh wound.
        Wound("Flesh wound", HeadRegion, 0, false, bonus);
    }
}

void NoseZone(CharacterRecord& t, bool longForm, uint8_t& bonus) {
    bool off = Chance(3);
    if (off && t.Nose)
        LosePart(t.Nose, longForm ? "Nose is blown off" : "Nose blown off", HeadRegion, 8, bonus);
    else
        Wound("Shot in the nose", HeadRegion, 0, false, bonus);
}

// The fingers of a hand in the order a draw of 0..4 picks them.
constexpr const char* LeftHandFingers[] = {"Little finger", "Ring finger", "Middle finger", "Index finger", "Thumb"};
// The left hand's draw starts at the little finger and the right hand's at the thumb, so pick 0
// means slot 1 on the left and slot 6 on the right; the fingers of the two hands use slots 1 to
// 10.
constexpr const char* RightHandFingers[] = {"Thumb", "Index finger", "Middle finger", "Ring finger", "Little finger"};

// The fingertips: a flesh wound, and one time in two a finger hit, lost while there.
void FingerZone(CharacterRecord& t, bool right, bool longForm, uint8_t& bonus) {
    uint8_t region = right ? RightArmRegion : LeftArmRegion;
    Wound("Flesh wound", region, 0, false, bonus);
    // Half the time the fingertip hit stays a plain flesh wound.
    if (!Chance(2)) return;
    int pick = Random(5);
    // From here the hit bleeds even when the finger is already gone; its text then stays "Flesh
    // wound", which RollDamage rolls as 1..5 whatever the bonus.
    bonus = 10;
    HitOutcome.HitBleeds = true;
    int finger = (right ? 6 : 1) + pick;
    if (!t.Fingers[finger]) return;
    std::string name = right ? RightHandFingers[pick] : LeftHandFingers[pick];
    bool thumb = name == "Thumb";
    // The short form names only "Thumb" or "Finger", not which finger.
    std::string text = longForm ? name + " is blown off" : (thumb ? "Thumb blown off" : "Finger blown off");
    LosePart(t.Fingers[finger], text, region, 10, bonus);
}

// A choice of one in two between an organ and the ribs.
void OrganOrRibs(const char* organ, uint8_t organBonus, bool organBleeds, uint8_t& bonus) {
    if (Chance(2))
        Wound(organ, TorsoRegion, organBonus, organBleeds, bonus);
    else
        Wound("Shot in the ribs", TorsoRegion, 0, false, bonus);
}

void HeadWound(uint8_t row, CharacterRecord& t, bool longForm, uint8_t& bonus) {
    switch (row) {
        case 1: return Wound("Flesh wound", HeadRegion, 0, false, bonus);
        // The forehead bleeds one time in two.
        case 2: return Wound("Shot in the forehead", HeadRegion, 10, Chance(2), bonus);
        case 3: return EyeZone(t, 1, longForm, bonus);
        case 4: return Wound("Shot between the eyes", HeadRegion, 20, true, bonus);
        case 5: return EyeZone(t, 2, longForm, bonus);
        case 6: return EarZone(t, 1, longForm, bonus);
        case 7: return EarZone(t, 2, longForm, bonus);
        case 8: return NoseZone(t, longForm, bonus);
        case 9: return Wound("Shot in the cheek", HeadRegion, 0, false, bonus);
        case 10: return Wound("Shot in the mouth", HeadRegion, 5, Chance(3), bonus);
        case 11: return Wound("Shot in the jaw", HeadRegion, 0, false, bonus);
        case 12: return Wound("Shot in the chin", HeadRegion, 3, false, bonus);
        // Only row 13 reaches the default.
        default: return Wound("Shot in the throat", HeadRegion, 25, true, bonus);
    }
}

void TorsoWound(uint8_t row, uint8_t& bonus) {
    switch (row) {
        case 14: return Wound("Flesh wound", TorsoRegion, 0, false, bonus);
        case 15: return Wound("Shot in the throat", TorsoRegion, 25, true, bonus);
        case 16: return Wound("Shot in the clavicle", TorsoRegion, 0, false, bonus);
        case 17: return Wound("Shot in the shoulder", TorsoRegion, 0, false, bonus);
        case 18: return Wound("Shot in the sternum", TorsoRegion, 0, false, bonus);
        case 19: {
            // Both draws are always made; the heart comes one time in four, the sternum otherwise.
            bool first = Chance(2), second = Chance(2);
            if (first && second) return Wound("Shot in the heart", TorsoRegion, 25, true, bonus);
            return Wound("Shot in the sternum", TorsoRegion, 0, false, bonus);
        }
        case 20: return OrganOrRibs("Shot in the heart", 25, true, bonus);
        case 21: return Wound("Shot in the ribs", TorsoRegion, 0, false, bonus);
        case 22: return OrganOrRibs("Shot in the lung", 15, true, bonus);
        case 23: return OrganOrRibs("Shot in the liver", 8, false, bonus);
        case 24:
            if (Chance(2)) return Wound("Shot in the stomach", TorsoRegion, 10, Chance(2), bonus);
            return Wound("Shot in the ribs", TorsoRegion, 0, false, bonus);
        case 25:
            if (Chance(2)) return Wound("Shot in the kidneys", TorsoRegion, 8, Chance(4), bonus);
            return Wound("Shot in the ribs", TorsoRegion, 0, false, bonus);
        case 26: return OrganOrRibs("Shot in the gut", 0, false, bonus);
        // Only row 27 reaches the default.
        default: return Wound("Shot in the gut", TorsoRegion, 0, false, bonus);
    }
}

// LimbZones is indexed by row minus 28. The row 35 entry is empty because the fingertips go to
// FingerZone; rows 38 and 39 both read "Shot in the groin".
struct LimbZoneRecord {
    const char* Text;
    uint8_t Bonus;
    bool Bleeds;
};
// Rows 28..45 but the fingertips (35); the region is the arm or leg of the side.
constexpr LimbZoneRecord LimbZones[] = {
    {"Flesh wound", 0, false},           {"Shot in the shoulder", 0, false}, {"Shot in the upper arm", 0, false},
    {"Shot in the elbow", 0, false},     {"Shot in the lower arm", 0, false}, {"Shot in the wrist", 9, false},
    {"Shot in the hand", 6, false},      {"", 0, false},                      {"Flesh wound", 0, false},
    {"Shot in the hip", 0, false},       {"Shot in the groin", 6, true},      {"Shot in the groin", 6, true},
    {"Shot in the upper leg", 0, false}, {"Flesh wound", 0, false},           {"Shot in the kneecap", 10, false},
    {"Shot in the lower leg", 0, false}, {"Shot in the ankle", 0, false},     {"Shot in the foot", 0, false},
};

void LimbZone(uint8_t row, bool right, CharacterRecord& t, bool longForm, uint8_t& bonus) {
    if (row == 35) return FingerZone(t, right, longForm, bonus);
    bool arm = row < 36;
    uint8_t region = arm ? (right ? RightArmRegion : LeftArmRegion) : (right ? RightLegRegion : LeftLegRegion);
    // The groin and flesh cells on the middle column belong to neither leg, so a draw gives one of
    // them.
    if (row == MiddleGroinRow || row == MiddleFleshRow) region = Chance(2) ? LeftLegRegion : RightLegRegion;
    const LimbZoneRecord& z = LimbZones[row - FirstLimbRow];
    Wound(z.Text, region, z.Bonus, z.Bleeds, bonus);
}

// Step 2: the zone of the point, its text, region and bonus.
uint8_t LookUpZone(uint8_t x, uint8_t y, CharacterRecord& t, bool longForm) {
    uint8_t bonus = 0;
    // A point outside the grid, like a row-0 cell, leaves the outcome as cleared: empty text,
    // region 0, bonus 0.
    if (x >= Zones.size() || y >= Zones[0].size()) return bonus;
    ZoneCellRecord cell = Zones[x][y];
    if (cell.Row == 0) return bonus;
    if (cell.Row <= 13)
        HeadWound(cell.Row, t, longForm, bonus);
    else if (cell.Row < FirstLimbRow)
        TorsoWound(cell.Row, bonus);
    else
        LimbZone(cell.Row, cell.Right, t, longForm, bonus);
    return bonus;
}

// Step 3: the shot leaves the weapon's load; the player's spent clip leaves his load.
void TakeRound(uint8_t attacker, uint8_t weaponSlot) {
    CharacterRecord* a = weaponSlot == NoWeaponSlot ? nullptr : CharacterAt(attacker);
    // Nothing is taken without an attacker or without a weapon in a valid slot; only a firearm
    // with a clip and rounds in it loses one.
    if (!a || !EquipmentSlots::Holds(weaponSlot)) return;
    EquipRecord& weapon = a->Equipment[weaponSlot];
    if (!IsFirearmWithClip(weapon.Item) || weapon.Load == 0) return;
    weapon.Load--;
    // Only when the player's last round goes does the clip's weight, the item ClipOffset above the
    // weapon, leave CarriedWeight.
    if (weapon.Load == 0 && attacker == 0) CarriedWeight -= ItemWeight(static_cast<uint8_t>(weapon.Item + ClipOffset));
}

bool WearsHelmet(const CharacterRecord& t) { return t.Equipment[HeadSlot].Item > 0; }
bool WearsVest(const CharacterRecord& t) { return t.Equipment[BodySlot].Item > 0; }
// Row 15, columns 38 to 40, is the throat below the helmet's rim.
bool IsThroatUnderHelmet(uint8_t x, uint8_t y) { return y == 15 && x >= 38 && x <= 40; }

uint8_t DamageBetween(int low, int high) {
    // The result lies in low+1..high: a range of 3 to 8 gives 4 to 8.
    int d = low + 1 + Random(high - low);
    return static_cast<uint8_t>(std::clamp(d, 0, 255));
}

// Step 4. The zone's bonus raises this hit's range only: the weapon's range
// stays as the catalogue gives it for the next hit.
void RollDamage(uint8_t attacker, uint8_t weaponSlot, const CharacterRecord& t, uint8_t bonus) {
    // A flesh wound ignores the weapon and any bonus: 1 to 5 damage.
    if (HitOutcome.HitText == "Flesh wound") {
        HitOutcome.HitDamage = static_cast<uint8_t>(1 + Random(5));
        HitOutcome.HitMessageKind = FleshWoundKind;
        return;
    }
    // Without attacker or weapon, the range stays as the caller left it in the globals.
    int low = WeaponDamageMin, high = WeaponDamageMax;
    const CharacterRecord* a = CharacterAt(attacker);
    if (attacker != NoAttackingCharacter && a && EquipmentSlots::Holds(weaponSlot)) {
        // This rewrites WeaponDamageMin and WeaponDamageMax for the attacker's weapon, so they are
        // read back after the call.
        LoadWeaponDamageRange(a->Equipment[weaponSlot].Item);
        low = WeaponDamageMin;
        high = WeaponDamageMax;
        bool shielded = (HitOutcome.HitRegion == HeadRegion && WearsHelmet(t)) ||
                        (HitOutcome.HitRegion == TorsoRegion && WearsVest(t));
        // The bonus is dropped only for a helmeted head or a vested torso; a leg on the vest's rim
        // still gets it.
        if (!shielded) {
            low += bonus;
            high += bonus;
        }
    }
    HitOutcome.HitDamage = DamageBetween(low, high);
}

// Step 5: a helmet or a vest in the way.
void ArmourInTheWay(CharacterRecord& t, uint8_t x, uint8_t y, bool longForm) {
    uint8_t region = HitOutcome.HitRegion, d = HitOutcome.HitDamage;
    // A point that misses the armour leaves damage and bleeding as they were.
    if (!PointStrikesArmour(t, region, x, y)) return;
    // Armour in the way stops bleeding, whatever the zone said.
    HitOutcome.HitBleeds = false;
    if (region == HeadRegion)
        ArmourTakesHit(t, HeadSlot, d, longForm);
    else
        ArmourTakesHit(t, BodySlot, VestWear(t.Equipment[BodySlot].Item, d, region != TorsoRegion), longForm);
}

}  // namespace

void ClearHitOutcome() {
    // The blow point lives across resolutions, so it is saved and restored around the reset.
    uint16_t x = HitOutcome.BlowPointX, y = HitOutcome.BlowPointY;
    HitOutcome = HitOutcomeRecord{};
    HitOutcome.BlowPointX = x;
    HitOutcome.BlowPointY = y;
}

uint8_t* PartOfRegion(CharacterRecord& c, uint8_t region) {
    switch (region) {
        case HeadRegion: return &c.Head;
        case TorsoRegion: return &c.Torso;
        case LeftArmRegion: return &c.LeftArm;
        case RightArmRegion: return &c.RightArm;
        case LeftLegRegion: return &c.LeftLeg;
        case RightLegRegion: return &c.RightLeg;
        default: return nullptr;
    }
}

bool IsOnArmourRim(uint16_t x, uint16_t y) {
    // The rim is the belt row (row 30, columns 35 to 43) plus the middle column band 38 to 40 of
    // rows 31 to 34.
    return (y == 30 && x >= 35 && x <= 43) || (y >= 31 && y <= 34 && x >= 38 && x <= 40);
}

bool PointStrikesArmour(const CharacterRecord& target, uint8_t region, uint8_t x, uint8_t y) {
    if (region == HeadRegion) return WearsHelmet(target) && !IsThroatUnderHelmet(x, y);
    if (region == TorsoRegion) return WearsVest(target);
    // A vest covers a leg hit only on its rim; arms are never covered.
    if (region == LeftLegRegion || region == RightLegRegion) return WearsVest(target) && IsOnArmourRim(x, y);
    return false;
}

uint8_t VestWear(uint8_t vest, uint8_t d, bool rim) {
    // The Aramid Vest wears least on the torso and most on its rim; the NanoComp the reverse.
    if (vest == AramidVest) return rim ? d : static_cast<uint8_t>(0.5 * d);
    // With d 20: an Aramid vest wears 10 on the torso and 20 on the rim, a Titanium one 15
    // anywhere, a NanoComp 10 on the rim and 20 on the torso; any other vest wears the full 20.
    if (vest == TitaniumVest) return static_cast<uint8_t>(0.75 * d);
    if (vest == NanoCompVest && rim) return static_cast<uint8_t>(0.5 * d);
    return d;
}

void ArmourTakesHit(CharacterRecord& target, uint8_t slot, uint8_t wear, bool longForm) {
    EquipRecord& armour = target.Equipment[slot];
    // A damaged save may hold a condition above 100: it absorbs no more than all.
    uint8_t condition = std::min(armour.Load, FullCondition);
    uint8_t d = HitOutcome.HitDamage;
    // Condition acts as a percentage: condition 60 against damage 20 absorbs 12 and leaves 8 to
    // the body.
    uint8_t absorbed = static_cast<uint8_t>(condition / 100.0 * d);
    HitOutcome.HitDamage = static_cast<uint8_t>(d - std::min(absorbed, d));
    // Wear comes off the capped condition and stops at 0: condition 60 with wear 10 leaves 50, and
    // a saved 130 drops to at most 100.
    armour.Load = static_cast<uint8_t>(condition > wear ? condition - wear : 0);
    std::string name = ItemLabel(true, armour.Item, 0);
    // A condition of 0 marks the armour destroyed; RemoveWornOutArmour clears its slot afterwards.
    bool destroyed = armour.Load == 0;
    if (longForm) {
        SetText(name + (destroyed ? " is destroyed" : " is hit"));
        // Only the long form changes the message kind; the short form keeps the kind the zone set.
        HitOutcome.HitMessageKind = ArmourHitKind;
    } else {
        SetText(name + (destroyed ? " destroyed" : " hit"));
    }
}

void RemoveWornOutArmour(uint8_t target) {
    CharacterRecord* t = CharacterAt(target);
    if (!t) return;
    for (uint8_t slot : {HeadSlot, BodySlot}) {
        EquipRecord& armour = t->Equipment[slot];
        // Empty slots and armour with condition left are skipped.
        if (armour.Item == 0 || armour.Load != 0) continue;
        if (target == 0) CarriedWeight -= ItemWeightLoaded(armour.Item, armour.Load);
        armour = EquipRecord{};
    }
}

// The order matters: the zone gives the region and text that RollDamage reads, and armour divides
// the damage only after it is rolled.
void ResolveBodyHit(uint8_t x, uint8_t y, uint8_t attacker, uint8_t target, uint8_t weaponSlot) {
    ClearHitOutcome();
    CharacterRecord* t = CharacterAt(target);
    if (!t) return;
    bool longForm = IsLongForm(attacker, target);
    uint8_t bonus = LookUpZone(x, y, *t, longForm);
    TakeRound(attacker, weaponSlot);
    RollDamage(attacker, weaponSlot, *t, bonus);
    ArmourInTheWay(*t, x, y, longForm);
    uint8_t* part = PartOfRegion(*t, HitOutcome.HitRegion);
    // A body part already at condition 0 takes no more damage from this hit.
    if (part && *part == 0) HitOutcome.HitDamage = 0;
    // This runs after ArmourTakesHit, so a vest destroyed by this very hit leaves at once.
    RemoveWornOutArmour(target);
}

namespace {

constexpr uint8_t ShrapnelGlyphs[] = {'o', Bullet, '/', '\\', '-', '|'};
constexpr uint8_t CutGlyphs[] = {'-', '/', '\\'};

bool IsWoundWorthAMark(WoundCause cause) {
    const HitOutcomeRecord& h = HitOutcome;
    // Among blows, a cut always marks and a blunt blow marks only when it bleeds; a shot or
    // shrapnel needs more than 5 damage or a bleed.
    if (cause == BluntBlowWound || cause == CutBlowWound) return cause == CutBlowWound || h.HitBleeds;
    return h.HitDamage > 5 || h.HitBleeds;
}

// A helmet or a vest over the wound keeps it from bleeding; a shot in the throat
// below a helmet's rim bleeds all the same.
bool ArmourStopsBleeding(uint8_t x, uint8_t y, WoundCause cause, bool newWound) {
    // Wounds are recorded for the player only, so this always looks at character 0.
    const CharacterRecord& p = Characters[0];
    if (HitOutcome.HitRegion == TorsoRegion) return WearsVest(p);
    if (HitOutcome.HitRegion != HeadRegion || !WearsHelmet(p)) return false;
    // The throat exception holds only for a new shot wound at column 39, row 15; a wound deepened
    // there under a helmet does not bleed.
    bool throatException = newWound && cause == ShotWound && x == 39 && y == 15;
    return !throatException;
}

void StartBleeding(WoundRecord& wound) {
    CharacterRecord& p = Characters[0];
    // The player's Bleeding counts bleeding wounds: each wound adds one only when it starts
    // bleeding, up to 255.
    if (!wound.Bleeding && p.Bleeding < 255) p.Bleeding++;
    wound.Bleeding = true;
    HitOutcome.HitBleeds = true;
}

uint8_t NewWoundGlyph(WoundCause cause, uint8_t d) {
    switch (cause) {
        // A shot draws 'o' with chance d in 100, so d at 100 or above always gives 'o'.
        case ShotWound: return Random(100) < d ? 'o' : Bullet;
        case BluntBlowWound: return '#';
        case CutBlowWound: return CutGlyphs[Random(3)];
        default: return ShrapnelGlyphs[Random(6)];
    }
}

int FindWoundAt(uint8_t x, uint8_t y) {
    // Slot 0 is never used; if two live wounds share a cell, the last one wins.
    int found = 0;
    for (int w = 1; w <= MaxPlayerWounds; w++)
        if (PlayerWounds[w].Severity > 0 && PlayerWounds[w].X == x && PlayerWounds[w].Y == y) found = w;
    return found;
}

}  // namespace

bool RecordPlayerWound(uint8_t x, uint8_t y, WoundCause cause) {
    if (!IsWoundWorthAMark(cause) || Characters.empty()) return false;
    uint8_t d = HitOutcome.HitDamage;
    int half = d / 2;
    if (int w = FindWoundAt(x, y); w != 0) {
        WoundRecord& wound = PlayerWounds[w];
        // A severity is a byte: a wound deepened past 255 stays there rather than
        // wrapping to a free slot still counted as bleeding.
        int deeper = wound.Severity + (half + Random(half)) / 2;
        wound.Severity = static_cast<uint8_t>(std::min(deeper, 255));
        if (!ArmourStopsBleeding(x, y, cause, false)) StartBleeding(wound);
        // A shot turns the mark into 'o', shrapnel redraws it, and a blow keeps the old mark.
        if (cause == ShotWound) wound.Glyph = 'o';
        if (cause == ShrapnelWound) wound.Glyph = NewWoundGlyph(cause, d);
        return true;
    }
    for (int w = 1; w <= MaxPlayerWounds; w++) {
        WoundRecord& wound = PlayerWounds[w];
        if (wound.Severity != 0) continue;
        // A wound too slight for a severity of its own still takes its slot.
        wound.Severity = static_cast<uint8_t>(std::max(half + Random(half), 1));
        wound.Bleeding = false;
        // A new wound bleeds above 45 damage or when the hit bleeds, unless armour covers it; the
        // throat exception applies here.
        if ((d > 45 || HitOutcome.HitBleeds) && !ArmourStopsBleeding(x, y, cause, true)) StartBleeding(wound);
        wound.Glyph = NewWoundGlyph(cause, d);
        wound.X = x;
        wound.Y = y;
        wound.Region = HitOutcome.HitRegion;
        return true;
    }
    // With all slots taken, the wound goes unrecorded.
    return false;
}
