/*
 * Runs grenades on foot: throwing them, fuses burning wherever they lie, and blasts with shrapnel.
 * ThrowGrenade asks for a delay, scatters the target, draws the flight and lands the grenade as a
 * ground object whose Load byte is its fuse. TickGrenades steps every armed grenade on the ground,
 * in the hands, in the backpack and in the locker through FuseStep. FuseStep starts ExplodeGrenade
 * or SmokeBurst; these find the grenade and, for a blast, remove it and run Blast. Blast spreads
 * shrapnel through ShrapnelHit, which can call KillCharacter. A fuse in the 200s marks a throw
 * someone saw, one in the 100s an unseen one, and a hand grenade goes off at exactly 100 or 200.
 */
#include "onfoot/grenades.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogue/standings.h"
#include "onfoot/aimloop.h"
#include "world/basemusic.h"
#include "onfoot/bodyhit.h"
#include "world/carrieditems.h"
#include "onfoot/charactermessage.h"
#include "onfoot/closeblow.h"
#include "onfoot/combat.h"
#include "onfoot/death.h"
#include "onfoot/groundobjects.h"
#include "onfoot/lines.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/resultboxes.h"
#include "onfoot/sceneplace.h"
#include "onfoot/sight.h"
#include "onfoot/smoke.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"

void WaitGrenadeFrame(uint16_t ms) {
    WaitAndRecordFrame(ms);
    PumpEvents();
}
// Every wait of the throw and the blast goes through this pointer; by default each one waits,
// records a movie frame and pumps events.
void (*GrenadeWait)(uint16_t ms) = WaitGrenadeFrame;

namespace {

// The index of throwing in PlayerProficiencies.
constexpr uint8_t Throwing = 5;

// Where a grenade lies: what TickGrenades and the blast read and change.
enum class GrenadePlace : uint8_t { Ground, Hand, Backpack, Locker };

bool IsArmedGrenade(uint8_t item, uint8_t fuse) { return IsGrenadeItem(item) && fuse > 0; }
bool IsBlastFuse(uint8_t fuse) { return fuse == 100 || fuse == 200; }
bool IsPuffFuse(uint8_t fuse) { return (fuse >= 96 && fuse <= 100) || (fuse >= 196 && fuse <= 200); }

// Wraps 0..9 both ways: -1 becomes 9 and 10 becomes 0.
uint8_t WrapDelay(int d) { return static_cast<uint8_t>((d + 10) % 10); }

void DrawDelayBox(uint8_t d) {
    DrawBox(36, 15, 42, 35, 0);
    // The digits sit on rows 16..34, two rows apart, and the frame is drawn around row 16 + 2d.
    for (int k = 0; k <= 9; k++) PutCell(39, 16 + 2 * k, 2, static_cast<uint8_t>('0' + k));
    WriteText(37, 15 + 2 * d, 15, "\xDA   \xBF");
    WriteText(36, 16 + 2 * d, 15, "\xC4\xB4   \xC3\xC4");
    WriteText(37, 17 + 2 * d, 15, "\xC0   \xD9");
    PutCell(39, 16 + 2 * d, 15, static_cast<uint8_t>('0' + d));
}

// The scatter of a throw: the player's throwing skill grows with the distance, and
// the less he has the more the target wanders.
void ScatterThrow(int& x, int& y) {
    double dx = AbsDiff(static_cast<uint16_t>(x), PlayerX), dy = AbsDiff(static_cast<uint16_t>(y), PlayerY);
    int16_t& skill = PlayerProficiencies[Throwing];
    // The gain is the throw distance, shrunk as skill nears 3000. The skill grows by the gain, up
    // to 3000, and the scatter steps are the gain less skill/30, clamped to 1..100. For example,
    // skill 0 and a 10-cell throw gives gain 10, skill 10 and int(9.67) = 9 steps.
    int gain = static_cast<int>(std::sqrt(dx * dx + dy * dy) * (1 - 0.9 * skill / 3000.0));
    skill = static_cast<int16_t>(std::min(skill + gain, 3000));
    int steps = std::clamp(static_cast<int>(gain - skill / 30.0), 1, 100);
    for (int k = 0; k < steps; k++) {
        // Each step moves x one cell either way with chance 20 in 100, and y likewise, always kept
        // within the map.
        if (Random(100) < 20) {
            if (Random(2) == 0) x = x > 1 ? x - 1 : x;
            else x = x < WalkingMapWidth ? x + 1 : x;
        }
        if (Random(100) < 20) {
            if (Random(2) == 0) y = y > 1 ? y - 1 : y;
            else y = y < WalkingMapHeight ? y + 1 : y;
        }
    }
}

// The grenade comes down at (x, y) with its fuse; lost on a chasm or with the
// ground list full.
void LandGrenade(uint8_t item, uint8_t fuse, uint8_t delay, int x, int y) {
    if (!IsOnWalkingMap(x, y) || WalkingMap[x][y].Glyph == 247) return;
    uint16_t n = AllocGroundObject();
    if (n == 0) return;
    ObjectRecord& o = GroundObjects[n - 1];
    o.Item = item;
    o.X = static_cast<uint8_t>(x);
    o.Y = static_cast<uint8_t>(y);
    PlaceObjectOnCell(o, x, y);
    o.Load = fuse;
    // A grenade thrown already armed keeps its own fuse, and delay is not used.
    if (fuse > 0) return;
    bool seen = item == SmokeGrenade || NoticeThrownGrenade(0, static_cast<uint16_t>(n - 1)) != 0;
    // A fresh fuse is 103 + delay, or 203 + delay when a witness saw the throw; smoke grenades
    // always count as seen. Delay 2 unseen gives 105, which counts down to 100 on the fifth fuse
    // step.
    o.Load = static_cast<uint8_t>((seen ? 203 : 103) + delay);
}

// Police and bodyguards are told apart only by first name.
bool IsPoliceOrGuard(const CharacterRecord& c) { return c.FirstName == "Police Officer" || c.FirstName == "Bodyguard"; }

// The hit of one piece of shrapnel on area 1..6 of character i's body figure.
void ShrapnelPoint(uint8_t area, uint8_t& x, uint8_t& y) {
    switch (area) {
        case 1:
            // Area 1 lands on the fixed cell (39, 15) one time in 16. The default case also covers
            // area 6 and any value outside 1..5.
            if (Random(16) == 0) {
                x = 39, y = 15;
                return;
            }
            x = static_cast<uint8_t>(38 + Random(3));
            y = static_cast<uint8_t>(10 + Random(5));
            return;
        case 2: x = static_cast<uint8_t>(35 + Random(9)); y = static_cast<uint8_t>(17 + Random(13)); return;
        case 3: x = static_cast<uint8_t>(30 + Random(2)); y = static_cast<uint8_t>(20 + Random(10)); return;
        case 4: x = static_cast<uint8_t>(47 + Random(2)); y = static_cast<uint8_t>(20 + Random(10)); return;
        case 5: x = static_cast<uint8_t>(35 + Random(3)); y = static_cast<uint8_t>(31 + Random(17)); return;
        default: x = static_cast<uint8_t>(41 + Random(3)); y = static_cast<uint8_t>(31 + Random(17)); return;
    }
}

void SetShrapnelRange(uint8_t distanceClass) {
    // Least is read only for classes 1..3.
    static constexpr uint16_t Least[4] = {40, 40, 30, 20};
    // Class 0 (the blast's own cell) deals 40..70. Classes 1..3 have a least of 40, 40 or 30 and a
    // most of 50. Farther classes deal 10..30, and one time in five the most is 60 for any class
    // but 0.
    if (distanceClass == 0) {
        WeaponDamageMax = 70;
        WeaponDamageMin = 40;
        return;
    }
    bool heavy = Random(5) == 0;
    if (distanceClass <= 3) {
        WeaponDamageMax = heavy ? 60 : 50;
        WeaponDamageMin = Least[distanceClass];
    } else {
        WeaponDamageMax = heavy ? 60 : 30;
        WeaponDamageMin = 10;
    }
}

// Whose deed a death by shrapnel is: the player's when the throw was seen; else a
// kill of its kind without a killer. The player's own death counts nothing.
void SettleShrapnelDeath(uint8_t i, bool seen) {
    CharacterRecord& c = Characters[i];
    if (i == 0) {
        KillCharacter(0, 250);
        return;
    }
    if (seen) {
        KillCharacter(i, 0);
        return;
    }
    // An unseen death is still counted by affiliation, by the same rule as the player's kills,
    // because KillCharacter counts nothing for killer 250. The down check keeps a survivor or
    // someone already dead from being counted.
    bool down = c.Health == 0 || c.Head == 0 || c.Torso == 0;
    if (down && !c.Dead && c.Affiliation >= 1 && c.Affiliation <= 9) {
        if (CharacterKills[c.Affiliation] < MaxKills) CharacterKills[c.Affiliation]++;
        if (c.Affiliation <= 7) AdjustStandingsForKill(c.Affiliation);
    }
    KillCharacter(i, 250);
}

// One piece of shrapnel on character i at figure cell (x, y); true when i is dead.
bool ShrapnelHit(uint8_t i, uint8_t x, uint8_t y, bool seen, bool stray) {
    CharacterRecord& c = Characters[i];
    ResolveBodyHit(x, y, NoAttackingCharacter, i, NoWeaponSlot);
    // The player's wounds are also recorded as shrapnel wounds.
    if (i == 0) RecordPlayerWound(x, y, ShrapnelWound);
    ShowRangedHitBox(NoAttackingCharacter, i, x, y, false);
    SettleShrapnelDeath(i, seen);
    if (i == 0) return c.Dead;
    // A seen throw makes the victim's side hostile to the player. Otherwise stances 1, 3 and 5
    // move on to the next value, or to 6 when the piece was stray.
    if (seen) {
        SpreadHostility(0, i);
    } else if (c.Stance == 1 || c.Stance == 3 || c.Stance == 5) {
        c.Stance = stray ? 6 : static_cast<uint8_t>(c.Stance + 1);
    }
    // A death from a seen throw, of someone not hostile on a base that is not a pirate base,
    // brings a ban and a fine: 50000 for a police officer and 30000 otherwise.
    bool fined = seen && !IsPirateBase(BaseClass) && OnBase && !c.Hostile && c.Dead;
    if (fined) {
        AddBanDays(MurderBan);
        if (c.FirstName == "Police Officer") AddFine(50000, PoliceKillingOffence);
        else AddFine(30000, MurderOffence);
    }
    return c.Dead;
}

bool ReachedByBlast(uint8_t i, int cx, int cy) {
    const CharacterRecord& c = Characters[i];
    // Only present, living characters in the scene with an open blast line from the centre are
    // reached.
    return c.Present && IsCharacterHere(i) && !c.Dead && IsBlastLineOpen(cx, cy, c.X, c.Y);
}

// Frame 13: everybody within two steps takes six pieces, each landing with a
// chance that falls with the distance; five misses make the sixth land anyway.
void MainShrapnel(int cx, int cy, bool seen) {
    for (int n = 0; n < CharacterCount; n++) {
        uint8_t i = static_cast<uint8_t>(n);
        if (!ReachedByBlast(i, cx, cy)) continue;
        uint8_t distanceClass = BlastDistance(cx, cy, Characters[i].X, Characters[i].Y);
        if (distanceClass >= 4) continue;
        SetShrapnelRange(distanceClass);
        int misses = 0;
        for (uint8_t piece = 1; piece <= 6; piece++) {
            // The piece lands when the roll is 10 or less, so the odds are 10 in 10 for class 0,
            // 11/20 for class 1, 11/30 for class 2 and 11/40 for class 3. A landing piece hits
            // area = piece number.
            int roll = Random(10 * (distanceClass + 1));
            uint8_t area = piece;
            if (roll > 10) {
                // A sixth miss lands the last piece anyway on a random area, as does a landing
                // sixth piece after five misses unless it rolled 0.
                if (++misses < 6) continue;
                area = static_cast<uint8_t>(1 + Random(6));
            } else if (piece == 6 && misses == 5 && roll != 0) {
                area = static_cast<uint8_t>(1 + Random(6));
            }
            uint8_t x = 0, y = 0;
            ShrapnelPoint(area, x, y);
            // The pieces stop once the character is dead.
            if (ShrapnelHit(i, x, y, seen, false)) break;
        }
    }
}

void TellStrayHit(uint8_t i) {
    // Nothing is shown for a character whose cell the player cannot see.
    if (!IsCellVisible(Characters[i].X, Characters[i].Y)) return;
    RedrawOnFootView();
    SetMessageBoxLines(CharacterDisplayName(i) + " is", "hit by grenade shrapnel", "");
    ShowCharacterMessage(i);
    PresentScreen();
    WaitAnnouncement(50);
    RedrawOnFootView();
}

// Frame 57: a stray piece now and then for those farther off.
void StrayShrapnel(int cx, int cy, bool seen) {
    for (int n = 0; n < CharacterCount; n++) {
        uint8_t i = static_cast<uint8_t>(n);
        if (!ReachedByBlast(i, cx, cy)) continue;
        uint8_t distanceClass = BlastDistance(cx, cy, Characters[i].X, Characters[i].Y);
        // Only classes 4..50 get stray pieces, so class 100 never does, and the chance is 1 in the
        // class. Three cells straight off is class 6, a 1-in-6 chance.
        if (distanceClass < 4 || distanceClass > 50 || Random(distanceClass) != 0) continue;
        SetShrapnelRange(distanceClass);
        uint8_t x = 0, y = 0;
        ShrapnelPoint(static_cast<uint8_t>(1 + Random(6)), x, y);
        ShrapnelHit(i, x, y, seen, true);
        TellStrayHit(i);
    }
}

// Frames 1..3 draw ring 1, 4..6 ring 2, 7..9 ring 3 and 10..12 ring 4; every later frame draws
// ring 5. The stage is 1 up to frame 40, 2 up to 50 and 3 after.
uint8_t RingOfFrame(int f) { return f <= 12 ? static_cast<uint8_t>((f - 1) / 3 + 1) : 5; }
uint8_t StageOfFrame(int f) { return f <= 40 ? 1 : f <= 50 ? 2 : 3; }

void Blast(int cx, int cy, bool seen) {
    uint16_t d = CellDistance(PlayerX, static_cast<uint16_t>(cx), PlayerY, static_cast<uint16_t>(cy));
    // The volume falls by one per cell of distance from the player and is silent at 100 or more.
    PlaySound(GrenadeBlastSound, static_cast<uint8_t>(d >= 100 ? 0 : 100 - d));
    for (int f = 1; f <= 57; f++) {
        // The main shrapnel hits as ring 5 first appears, and the stray pieces come after the last
        // of the 57 frames of 20 ms.
        if (f == 13) MainShrapnel(cx, cy, seen);
        RedrawOnFootView();
        DrawBlastRing(cx, cy, RingOfFrame(f), StageOfFrame(f));
        PresentScreen();
        GrenadeWait(20);
        if (f == 57) StrayShrapnel(cx, cy, seen);
    }
}

// One grenade leaves a stack of the backpack or the locker.
void TakeOneFromStack(std::vector<BackpackItemRecord>& stacks, uint16_t index, bool backpack) {
    if (index >= stacks.size()) return;
    // A stack of more than one just loses one. The last one takes the entry out, and later entries
    // move up.
    if (stacks[index].Count > 1) {
        stacks[index].Count--;
        return;
    }
    if (backpack) RemoveBackpackEntry(index);
    else RemoveLockerEntry(index);
}

// The cell and the fuse of the grenade named as for ExplodeGrenade; false when
// there is none or it has nowhere to burst.
bool FindGrenade(uint16_t index, GrenadePlace place, int& x, int& y, uint8_t& item, uint8_t& fuse) {
    // The player's cell is the default centre for the hands and the backpack.
    x = PlayerX;
    y = PlayerY;
    switch (place) {
        case GrenadePlace::Hand:
            if (index < 1 || index > 8) return false;
            item = Characters[0].Equipment[index].Item;
            fuse = Characters[0].Equipment[index].Load;
            return true;
        case GrenadePlace::Backpack:
        case GrenadePlace::Locker: {
            const std::vector<BackpackItemRecord>& stacks = place == GrenadePlace::Backpack ? Backpack : Locker;
            if (index >= stacks.size()) return false;
            item = stacks[index].Item;
            fuse = stacks[index].Load;
            // A locker grenade bursts only when LockerBlastCentre finds a centre; otherwise it has
            // nowhere to burst.
            return place == GrenadePlace::Backpack || LockerBlastCentre(x, y);
        }
        default:
            if (index >= GroundObjects.size()) return false;
            item = GroundObjects[index].Item;
            fuse = GroundObjects[index].Load;
            x = GroundObjects[index].X;
            y = GroundObjects[index].Y;
            return true;
    }
}

// The grenade leaves the place it went off in.
void RemoveGrenade(uint16_t index, GrenadePlace place, uint8_t item) {
    switch (place) {
        case GrenadePlace::Hand:
            if (index < 1 || index > 8) return;
            // Weight is taken off for the hands and the backpack only, and by ItemWeight without
            // any load.
            CarriedWeight -= ItemWeight(item);
            Characters[0].Equipment[index] = EquipRecord{};
            return;
        case GrenadePlace::Backpack:
            if (index < Backpack.size()) CarriedWeight -= ItemWeight(item);
            TakeOneFromStack(Backpack, index, true);
            return;
        case GrenadePlace::Locker: TakeOneFromStack(Locker, index, false); return;
        default:
            // A ground grenade is blanked to NoItem instead of erased, so the indexes of other
            // ground objects stay valid during TickGround's loop.
            if (index < GroundObjects.size()) GroundObjects[index].Item = NoItem;
            return;
    }
}

GrenadePlace GrenadePlaceOf(bool fromHand, bool fromBackpack, bool fromLocker) {
    if (fromHand) return GrenadePlace::Hand;
    if (fromBackpack) return GrenadePlace::Backpack;
    return fromLocker ? GrenadePlace::Locker : GrenadePlace::Ground;
}

// One fuse step of a grenade whose fuse is the stored load byte `fuse`, wherever it
// lies: a hand grenade goes off at 100 or 200 (in the hands only when it was there
// before the step; on the ground and in the stores also when it counts down to it);
// a smoke grenade puffs and burns out. True when the grenade left its place (a
// stack's entry may be gone, and `fuse` with it).
bool FuseStep(uint16_t index, GrenadePlace place, uint8_t item, uint8_t& fuse) {
    bool hand = place == GrenadePlace::Hand, backpack = place == GrenadePlace::Backpack;
    if (item == HandGrenade) {
        // A smoke grenade is read before its step: it puffs at 100..96 or 200..196 and leaves when
        // it reaches 95 or 195. For example, 203 counts down to 200 and then puffs five times.
        bool goesOff = IsBlastFuse(fuse);
        if (!goesOff) {
            fuse--;
            goesOff = !hand && IsBlastFuse(fuse);
        }
        if (goesOff) ExplodeGrenade(index, hand, backpack, place == GrenadePlace::Locker);
        return goesOff;
    }
    if (!IsPuffFuse(fuse)) {
        fuse--;
        return false;
    }
    SmokeBurst(index, hand, backpack, place == GrenadePlace::Locker);
    fuse--;
    if (fuse != 95 && fuse != 195) return false;
    RemoveGrenade(index, place, item);
    return true;
}

void TickGround() {
    for (size_t i = 0; i < GroundObjects.size(); i++) {
        ObjectRecord& o = GroundObjects[i];
        // Only ground grenades that are in the current scene burn.
        if (IsArmedGrenade(o.Item, o.Load) && IsGroundObjectInScene(static_cast<int>(i)))
            FuseStep(static_cast<uint16_t>(i), GrenadePlace::Ground, o.Item, o.Load);
    }
}

void TickHands() {
    // The hand checks run over equipment slots 1..8.
    for (uint8_t slot = 1; slot <= 8; slot++) {
        EquipRecord& e = Characters[0].Equipment[slot];
        if (IsArmedGrenade(e.Item, e.Load)) FuseStep(slot, GrenadePlace::Hand, e.Item, e.Load);
    }
}

// A stack that left its index lets the next one move up to it: that index is
// looked at again.
void TickStacks(std::vector<BackpackItemRecord>& stacks, GrenadePlace place) {
    for (size_t i = 0; i < stacks.size();) {
        size_t before = stacks.size();
        BackpackItemRecord& s = stacks[i];
        if (IsArmedGrenade(s.Item, s.Load)) FuseStep(static_cast<uint16_t>(i), place, s.Item, s.Load);
        if (stacks.size() == before) i++;
    }
}

}  // namespace

int ChooseGrenadeDelay() {
    DrawBox(30, 10, 48, 37, 15);
    WriteText(33, 13, 2, "Select delay:");
    int d = 0;
    ClearKeys();
    for (;;) {
        PollInput();
        // The wheel moves one per event and is then cleared. The arrows and keypad 8/2 repeat
        // while held.
        if (KeyHeld[KeyWheelUp]) d = WrapDelay(d - 1);
        if (KeyHeld[KeyWheelDown]) d = WrapDelay(d + 1);
        KeyHeld[KeyWheelUp] = KeyHeld[KeyWheelDown] = false;
        HandleMovieKey();
        if (KeyPressRepeats(KeyUp) || KeyPressRepeats(KeyKeypad0 + 8)) d = WrapDelay(d - 1);
        if (KeyPressRepeats(KeyDown) || KeyPressRepeats(KeyKeypad0 + 2)) d = WrapDelay(d + 1);
        // Esc, the right mouse button or a quit request returns -1, and a confirm key or the left
        // mouse button returns the digit shown.
        bool cancel = KeyHeld[KeyEsc] || KeyHeld[KeyRightMouseButton] || QuitRequested;
        bool confirm = ConfirmKeyHeld() || KeyHeld[KeyLeftMouseButton];
        DrawDelayBox(static_cast<uint8_t>(d));
        if (cancel || confirm) {
            ClearKeys();
            return cancel ? -1 : d;
        }
        if (KeyHeld[KeyLetterP]) PauseGame();
        PresentScreen();
        WaitAndRecordFrame(FrameMs);
    }
}

bool ThrowGrenade(uint8_t x, uint8_t y, bool left) {
    uint8_t slot = left ? LeftHandSlot : RightHandSlot;
    // A copy is taken, because the slot is emptied before the grenade lands.
    EquipRecord hand = Characters[0].Equipment[slot];
    int delay = 0;
    // The delay is asked for only for a grenade not yet armed (Load 0). Cancelling returns false
    // before any time is charged.
    if (hand.Load == 0 && IsGrenadeItem(hand.Item)) delay = ChooseGrenadeDelay();
    if (delay < 0) return false;
    GrenadeWait(200);
    RedrawOnFootView();
    int tx = x, ty = y;
    ScatterThrow(tx, ty);
    PlaySound(ThrowSound, 100);
    int endX = PlayerX, endY = PlayerY;
    // The grenade lands at endX, endY where the drawn line stopped, not at the scattered target.
    DrawThrowLine(PlayerX, PlayerY, tx, ty, 8, 236, endX, endY);
    // Only grenade items leave the hand, but the time for whatever item was held is charged either
    // way.
    if (IsGrenadeItem(hand.Item)) {
        CarriedWeight -= ItemWeightLoaded(hand.Item, hand.Load);
        Characters[0].Equipment[slot] = EquipRecord{};
        LandGrenade(hand.Item, hand.Load, static_cast<uint8_t>(delay), endX, endY);
    }
    AddTimeUsed(ActionTime(ItemUseTime(hand.Item), Characters[0].Speed, 0));
    return true;
}

void ShowFlyingGrenade(int x, int y, uint8_t colour, uint8_t glyph, bool last) {
    RedrawOnFootView();
    if (IsCellOnScreen(x, y)) PutCell(x - ViewOriginX, y - ViewOriginY, colour, glyph);
    PresentScreen();
    // The 50 ms wait is skipped after the last cell of the flight.
    if (!last) GrenadeWait(50);
}

uint8_t NoticeThrownGrenade(uint8_t thrower, uint16_t object) {
    const CharacterRecord* t = CharacterAt(thrower);
    if (!t || object >= GroundObjects.size()) return 0;
    const ObjectRecord& o = GroundObjects[object];
    // Returns the first character from index 1 who notices; 0 means nobody did, or the thrower or
    // object is not valid.
    for (int n = 1; n < CharacterCount; n++) {
        uint8_t i = static_cast<uint8_t>(n);
        const CharacterRecord& c = Characters[i];
        if (!c.Present || !IsCharacterHere(i) || c.Dead || i == thrower) continue;
        // Anyone but police and bodyguards notices only half the time. A witness must see both the
        // grenade's cell and the thrower, and not be blinded above 90.
        if (!IsPoliceOrGuard(c) && Random(2) == 0) continue;
        if (c.Blinded > 90 || !CanSee(o.X, o.Y, c.X, c.Y) || !CanSee(t->X, t->Y, c.X, c.Y)) continue;
        // For a throw by the player, the witness must also stand on a cell the player can see.
        if (thrower == 0 && !IsCellVisible(c.X, c.Y)) continue;
        return i;
    }
    return 0;
}

bool LockerBlastCentre(int& x, int& y) {
    // Scans column by column and returns the first 'D' cell with glyph 22 in a column for which
    // SideOfColumn holds.
    for (int cx = 1; cx <= WalkingMapWidth; cx++)
        for (int cy = 1; cy <= WalkingMapHeight; cy++) {
            const BaseFieldRecord& cell = WalkingMap[cx][cy];
            if (cell.Kind == 'D' && cell.Glyph == 22 && SideOfColumn(cx)) {
                x = cx;
                y = cy;
                return true;
            }
        }
    return false;
}

void ExplodeGrenade(uint16_t index, bool fromHand, bool fromBackpack, bool fromLocker) {
    GrenadePlace place = GrenadePlaceOf(fromHand, fromBackpack, fromLocker);
    int x = 0, y = 0;
    uint8_t item = 0, fuse = 0;
    bool found = FindGrenade(index, place, x, y, item, fuse);
    // The grenade is removed even when it was not found, and only a found one bursts. A fuse of
    // 200 or more makes the blast's harm the player's deed.
    RemoveGrenade(index, place, item);
    if (found) Blast(x, y, fuse >= 200);
}

void SmokeBurst(uint16_t index, bool fromHand, bool fromBackpack, bool fromLocker) {
    int x = 0, y = 0;
    uint8_t item = 0, fuse = 0;
    if (FindGrenade(index, GrenadePlaceOf(fromHand, fromBackpack, fromLocker), x, y, item, fuse)) PuffSmoke(x, y, fuse);
}

void TickGrenades() {
    // Fuses step on every 200th game tick. The locker burns only while the player is on foot.
    if (GameTicks % 200 != 0) return;
    TickGround();
    TickHands();
    TickStacks(Backpack, GrenadePlace::Backpack);
    if (PlayerOnFoot) TickStacks(Locker, GrenadePlace::Locker);
}

uint8_t BlastDistance(int x1, int y1, int x2, int y2) {
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    // Classes: 0 is the same cell, 1 is straight next to it, 2 is diagonal, and 3 is two off with
    // at most one sideways. Anything else is twice the whole part of the distance, at least 4, and
    // 100 beyond 50. For example, (2, 2) gives 2*2 = 4 and (3, 4) gives 10.
    if (dx + dy == 0) return 0;
    if (dx + dy == 1) return 1;
    if (dx == 1 && dy == 1) return 2;
    if ((dx == 2 && dy <= 1) || (dy == 2 && dx <= 1)) return 3;
    int d = 2 * static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (d > 50) return 100;
    return static_cast<uint8_t>(std::max(d, 4));
}

uint8_t BlastColour(uint8_t stage) {
    switch (stage) {
        case 1: {
            // Colour 0 means the cell is not drawn this frame. Stage 1 picks 12, 14 or nothing
            // with equal odds; stage 2 gives 7 half the time, stage 3 gives 8 half the time, and
            // any other stage gives 7 or 15.
            int r = Random(3);
            return r == 0 ? 12 : r == 1 ? 14 : 0;
        }
        case 2: return Random(2) == 0 ? 7 : 0;
        case 3: return Random(2) == 0 ? 8 : 0;
        default: return Random(2) == 0 ? 7 : 15;
    }
}

void DrawBlastCell(int x, int y, uint8_t colour, uint8_t glyph) {
    if (colour != 0) PutCell(x - ViewOriginX, y - ViewOriginY, colour, glyph);
}

void DrawBlastRing(int cx, int cy, uint8_t ring, uint8_t stage) {
    // Only rings 1..5 are drawn, with RingCells[ring] offsets from RingOffsets. Ring 1 needs no
    // open blast line, and every ring needs the cell on the map and visible.
    if (ring < 1 || ring > 5) return;
    for (int k = 0; k < RingCells[ring]; k++) {
        int x = cx + RingOffsets[k].Dx, y = cy + RingOffsets[k].Dy;
        if (!IsOnWalkingMap(x, y) || !IsCellVisible(x, y)) continue;
        if (ring != 1 && !IsBlastLineOpen(cx, cy, x, y)) continue;
        DrawBlastCell(x, y, BlastColour(stage), '*');
    }
}
