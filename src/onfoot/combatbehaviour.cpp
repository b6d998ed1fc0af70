/*
 * Runs one step of a non-player character's hostile state. RunHostileBehaviour dispatches to
 * ranged fighting, hand-to-hand fighting, flight, hand switching, picking up ground objects,
 * looting a helpless target or evicting the player; each may set the step's direction and spend
 * TimeBudget through ActionTime. A lost target and a weapon search are not settled on the spot.
 * Instead they are flagged in HostileStepRecord, and SettleHostileStep turns them into looting,
 * eviction, a dropped target or an errand to a ground object. Variant makes the ship form of a
 * state by adding 10, and ship fighters keep to their own side of the seam.
 */
#include "onfoot/combatbehaviour.h"

#include <string>

#include "onfoot/characterattacks.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/basemap.h"
#include "onfoot/groundobjects.h"
#include "onfoot/lines.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/place.h"
#include "onfoot/sceneplace.h"
#include "onfoot/sight.h"
#include "onfoot/takeoff.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/video.h"
#include "quests/questcharacterstate.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"

// Called as EvictionWait(10, 150) just before the player is evicted; it points to WaitFrames
// unless reassigned.
void (*EvictionWait)(uint16_t frames, uint16_t ms) = WaitFrames;
// Per character, the item an errand was sent for, taken when SendForGroundObject is called; 0 lets
// PickUp accept any weapon or clip at the chosen index.
IndexedArray<uint8_t, 0, MaxCharacters - 1> SoughtItem;

namespace {

// How long the eviction message stays over the officer.
constexpr uint16_t EvictionCycles = 100;
// Base costs; every use scales them by the character's Speed through ActionTime.
constexpr uint16_t ReloadTime = 320, SwitchTime = 90, DropTime = 70, PickUpTime = 200, TakeTime = 250,
                   EvictTime = 100;
// Up to 101 random cells are drawn; when none qualifies, the last one is used anyway.
constexpr int FleeSearchTries = 101;
// Objects this many cells away or farther are never found by NearestObject.
constexpr uint16_t NoObjectNearer = 1000;

bool IsShipVariant(uint8_t state) { return state >= DockedRangedFightState && state <= DockedFleeState; }
uint8_t Variant(uint8_t plain, bool ship) { return ship ? static_cast<uint8_t>(plain + 10) : plain; }

// Helpless means present, in the current place, alive and Unconscious no more than 50, but Stunned
// above 90. Such a target counts as out of the fight for fighting, yet can still be looted or
// evicted.
bool IsHelplessTarget(uint16_t index) {
    const CharacterRecord* t = CharacterAt(index);
    return t && t->Present && IsCharacterHere(static_cast<uint8_t>(index)) && !t->Dead && t->Unconscious <= 50 &&
           t->Stunned > 90;
}

// Roles that hold their ground when wounded and out of rounds.
bool NeverRetreats(const std::string& role) {
    // Matched against a character's FirstName, as Flee and OutOfRounds do.
    return role == "Police Officer" || role == "Bodyguard" || role == "Grathuun" || role == "Pirate" ||
           role == "Vessari Soldier" || role == "Kelvite";
}

void CloseIn(CharacterRecord& c, bool ship) { c.State = Variant(MeleeFightState, ship); }
// A bodyguard stands his ground where anybody else runs.
void Flee(CharacterRecord& c, bool ship) {
    // A bodyguard keeps his current state instead of fleeing.
    if (c.FirstName != "Bodyguard") c.State = Variant(FleeState, ship);
}

void Announce(uint8_t i, const std::string& a, const std::string& b, const std::string& c, bool quiet) {
    // A quiet announcement needs the character shown on screen, a loud one needs it seen;
    // otherwise nothing is set or shown.
    if (quiet ? !IsCharacterShownOnScreen(i) : !IsCharacterSeen(i)) return;
    SetMessageBoxLines(a, b, c);
    AnnounceOverCharacter(i, AnnounceCycles);
}

void NewPath(uint8_t i, uint8_t x, uint8_t y) {
    CharacterRecord& c = Characters[i];
    // The old path is released before planning; FindPath returning 0 means no path, and callers
    // check PathSlot for that.
    ReleasePath(c.PathSlot);
    c.PathSlot = FindPath(c.X, c.Y, x, y, 0, 0, false);
    c.BlockedSteps = 0;
}

// Direction 0 when there is no path to follow.
uint8_t Follow(uint8_t i, uint16_t units) { return Characters[i].PathSlot != 0 ? FollowPath(i, units) : 0; }

// Walks toward the target, planning anew when he has moved off the line of the
// destination. In a scene of two ships only on his own side and off the tube.
uint8_t Approach(uint8_t i, const CharacterRecord& t, bool ship, bool tubeTest) {
    CharacterRecord& c = Characters[i];
    // On a ship, a target on the other side of the seam, or on a 'Z' cell when tubeTest is set,
    // costs the whole budget and gives no step.
    if (ship && (SideOfColumn(c.X) != SideOfColumn(t.X) || (tubeTest && WalkingMap[t.X][t.Y].Kind == 'Z'))) {
        c.TimeBudget = 0;
        return 0;
    }
    // A new path is planned only when the target has left both the destination's column and its
    // row, or when there is no path. From destination (10, 5), a target moving to (10, 8) keeps
    // the old path.
    if ((t.X != c.DestinationX && t.Y != c.DestinationY) || c.PathSlot == 0) {
        NewPath(i, t.X, t.Y);
        c.DestinationX = t.X;
        c.DestinationY = t.Y;
        // With no path the destination is cleared and the budget spent, so the character waits for
        // the next step.
        if (c.PathSlot == 0) {
            c.DestinationX = c.DestinationY = 0;
            c.TimeBudget = 0;
        }
    }
    return Follow(i, 0);
}

// Only flags the loss; SettleHostileStep decides afterwards what follows. A running quest learns
// that this character's order is completed.
void TargetLost(uint8_t i, HostileStepRecord& step) {
    step.TargetLost = true;
    if (QuestRunning)
        RaiseQuestEvent(QuestEventCharacterOrderCompleted, 0, UpperCaseText(CharacterDisplayName(i)), 0);
}

// The hand (7 or 8, the right when both) whose item passes the test; 0 none.
template <typename Test>
uint8_t HandWith(const CharacterRecord& c, Test test) {
    // The right hand is tested first, so it wins when both pass.
    if (test(c.Equipment[RightHandSlot])) return RightHandSlot;
    if (test(c.Equipment[LeftHandSlot])) return LeftHandSlot;
    return 0;
}
bool UsableFirearm(const EquipRecord& e) { return IsUsableFirearm(e.Item, e.Load); }
bool EmptyFirearm(const EquipRecord& e) { return IsFirearmWithClip(e.Item) && e.Load == 0; }

// A clip in slots 3..8 that fits the firearm, with rounds in it; 0 none.
uint8_t CarriedClip(const CharacterRecord& c, uint8_t firearm) {
    for (uint8_t s = FirstCarrySlot; s <= RightHandSlot; s++)
        if (c.Equipment[s].Item == firearm + ClipOffset && c.Equipment[s].Load > 0) return s;
    return 0;
}

// The caller must have checked the budget and emptied the clip's record; here the load moves to
// the hand and the reload time is charged.
void Reload(uint8_t i, uint8_t hand, uint8_t clipLoad) {
    CharacterRecord& c = Characters[i];
    c.Equipment[hand].Load = clipLoad;
    c.TimeBudget = static_cast<uint16_t>(c.TimeBudget - ActionTime(ReloadTime, c.Speed, i));
    Announce(i, CharacterDisplayName(i), "reloads", ItemLabel(true, c.Equipment[hand].Item, 0), false);
}

// Out of rounds with no clip: a wounded one may run, else in he goes when he can strike.
void OutOfRounds(uint8_t i, bool ship) {
    CharacterRecord& c = Characters[i];
    // Only while the player is on foot may a character below 50 Health that is not a NeverRetreats
    // role run; the lower its Health, the likelier the draw sends it off.
    if (c.Health < 50 && PlayerOnFoot && !NeverRetreats(c.FirstName) && Random(50) > c.Health) {
        Flee(c, ship);
        return;
    }
    // With the player on foot, any character left here closes in, even bare-handed.
    if (HoldsHandWeapon(c) || PlayerOnFoot)
        CloseIn(c, ship);
    else
        Flee(c, ship);
}

// Without a gun: whether to go in or run, by what each side holds, and whether to look for a weapon.
void Unarmed(uint8_t i, const CharacterRecord& t, bool ship, HostileStepRecord& step) {
    // Decides from what each side holds. With the player on foot the character always goes in.
    // Otherwise the chance to go in rises with Health when the target holds no gun, and falls with
    // it when the target holds a gun or the character is unarmed facing a blade.
    CharacterRecord& c = Characters[i];
    bool hasWeapon = HoldsHandWeapon(c), facesGun = HoldsFirearm(t), facesBlade = HoldsHandWeapon(t);
    bool in;
    int searchOneIn, searchMiss;  // the search flag rises unless random(searchOneIn) < searchMiss
    if (hasWeapon && facesGun) {
        in = (Random(100) > c.Health && Random(3) == 0) || PlayerOnFoot;
        searchOneIn = 4, searchMiss = 1;
    } else if (hasWeapon) {
        in = Random(100) < c.Health || PlayerOnFoot;
        searchOneIn = 2, searchMiss = 1;
    } else if (facesGun) {
        in = (Random(100) > c.Health && Random(6) == 0) || PlayerOnFoot;
        searchOneIn = 6, searchMiss = 1;
    } else if (facesBlade) {
        in = (Random(100) > c.Health && Random(2) == 0) || PlayerOnFoot;
        searchOneIn = 3, searchMiss = 1;
    } else {
        in = Random(100) < c.Health || PlayerOnFoot;
        searchOneIn = 4, searchMiss = 3;
    }
    if (in)
        CloseIn(c, ship);
    else
        Flee(c, ship);
    // SeekWeapon rises unless the draw falls below searchMiss, so the unarmed-against-unarmed case
    // (4, 3) sets it least often.
    if (Random(searchOneIn) >= searchMiss) step.SeekWeapon = true;
}

// The arm that holds the weapon gives way: the other hand takes it over when
// free and sound, else in with the other hand's blade, else away.
bool ArmFails(uint8_t i, uint8_t hand, bool ship, bool rangedRule) {
    CharacterRecord& c = Characters[i];
    uint8_t arm = hand == LeftHandSlot ? c.LeftArm : c.RightArm;
    // An arm never gives way while the player is on foot; otherwise a sounder arm gives way less
    // often, and false means the weapon is used this step.
    if (PlayerOnFoot || Random(50) <= arm) return false;
    uint8_t other = hand == LeftHandSlot ? RightHandSlot : LeftHandSlot;
    uint8_t otherArm = other == LeftHandSlot ? c.LeftArm : c.RightArm;
    const EquipRecord& held = c.Equipment[other];
    // On failure the other hand takes over when it is empty and its arm above 49 (the switch is
    // queued in State2). Under the ranged rule, a blade there and a sound arm send him in;
    // otherwise he flees. Under the melee rule, a blade in a sound other hand changes nothing, but
    // the step still ends.
    if (held.Item == NoItem && otherArm > 49)
        c.State2 = hand == LeftHandSlot ? ToRightHandState : ToLeftHandState;
    else if (rangedRule && IsHandWeaponItem(held.Item) && otherArm > 49)
        CloseIn(c, ship);
    else if (rangedRule || !IsHandWeaponItem(held.Item) || otherArm < 50)
        Flee(c, ship);
    return true;
}

// Whether the fighter at (x, y) has his target in sight; the player counts as
// seen only where the player sees him.
bool SightFrom(int x, int y, uint16_t target) {
    const CharacterRecord& t = Characters[target];
    // Index 0 is the player; the fighter's own cell must also be visible.
    if (target == 0) return CanSee(t.X, t.Y, x, y) && IsCellVisible(x, y);
    return CanSee(x, y, t.X, t.Y);
}

// Returns the direction of the first walkable neighbour, in the order (0, +1), (0, -1), (+1, 0),
// (-1, 0), from which the target would be in sight; 0 none.
uint8_t SideStep(const CharacterRecord& c, uint16_t target) {
    struct Try {
        int Dx, Dy;
        uint8_t Dir;
    };
    constexpr Try tries[] = {{0, 1, 3}, {0, -1, 1}, {1, 0, 2}, {-1, 0, 4}};
    for (const Try& t : tries) {
        int x = c.X + t.Dx, y = c.Y + t.Dy;
        if (IsOnWalkingMap(x, y) && SightFrom(x, y, target) && WalkingMap[x][y].Walkable) return t.Dir;
    }
    return 0;
}

bool FiresFrom(const CharacterRecord& c, int d, bool extraTest) {
    // Always fires under 9 cells. Farther out it fires only within half its Precision, when
    // extraTest holds and the random draw is not 0; with Precision 40 the limit is 20 cells.
    return (d <= c.Precision / 2 && Random(c.Precision) != 0 && extraTest) || d < 9;
}

void FightAtRange(uint8_t i, uint8_t active, uint8_t& dir, HostileStepRecord& step) {
    CharacterRecord& c = Characters[i];
    bool ship = IsShipVariant(active);
    // The rest of the step is decided by what he holds: a loaded gun, an empty one with or without
    // a clip, or no gun.
    if (IsOutOfFight(c.Target)) {
        TargetLost(i, step);
        return;
    }
    const CharacterRecord& t = Characters[c.Target];
    uint8_t w = HandWith(c, UsableFirearm);
    if (w == 0) {
        uint8_t e = HandWith(c, EmptyFirearm);
        if (e == 0) {
            Unarmed(i, t, ship, step);
            return;
        }
        uint8_t clip = CarriedClip(c, c.Equipment[e].Item);
        if (clip == 0) {
            OutOfRounds(i, ship);
        } else if (c.TimeBudget >= ActionTime(ReloadTime, c.Speed, i)) {
            uint8_t load = c.Equipment[clip].Load;
            // The clip's slot is emptied first, so its rounds move into the firearm and are not
            // counted twice.
            c.Equipment[clip] = EquipRecord{};
            Reload(i, e, load);
        }
        return;
    }
    if (ArmFails(i, w, ship, true)) return;
    if (!SightFrom(c.X, c.Y, c.Target)) {
        // Out of sight across the seam of two ships, the step is lost; otherwise a side step
        // toward a line of sight is tried before walking at him.
        bool sameSide = SideOfColumn(c.X) == SideOfColumn(t.X);
        if (ship && !sameSide) {
            c.TimeBudget = 0;
            return;
        }
        dir = SideStep(c, c.Target);
        if (dir == 0) dir = Approach(i, t, ship, false);
        return;
    }
    int d = CellDistance(c.X, t.X, c.Y, t.Y);
    uint8_t target = static_cast<uint8_t>(c.Target);
    // A usable firearm in the left hand is always the one fired, even when HandWith chose the
    // right; the right hand fires only otherwise. Against the player, the right hand also needs
    // the shooter's cell visible.
    if (UsableFirearm(c.Equipment[LeftHandSlot])) {
        if (FiresFrom(c, d, true))
            CharacterRangedAttack(i, LeftHandSlot, target, static_cast<int16_t>(d));
        else
            dir = Approach(i, t, ship, true);
    } else if (FiresFrom(c, d, target != 0 || IsCellVisible(c.X, c.Y))) {
        CharacterRangedAttack(i, RightHandSlot, target, static_cast<int16_t>(d));
    } else {
        dir = Approach(i, t, ship, true);
    }
}

bool UsableBlade(const EquipRecord& e, const CharacterRecord& t) {
    if (!IsHandWeaponItem(e.Item)) return false;
    // Pepper spray counts as a blade only with doses left and a target Blinded no more than 90.
    return e.Item != PepperSpray || (e.Load > 0 && t.Blinded <= 90);
}

void FightHandToHand(uint8_t i, uint8_t active, uint8_t& dir, HostileStepRecord& step) {
    CharacterRecord& c = Characters[i];
    bool ship = IsShipVariant(active);
    if (IsOutOfFight(c.Target)) {
        TargetLost(i, step);
        return;
    }
    const CharacterRecord& t = Characters[c.Target];
    uint8_t w = HandWith(c, [&t](const EquipRecord& e) { return UsableBlade(e, t); });
    if (w == 0) {
        // Without a blade, a usable firearm switches him to ranged fighting, which ends this step
        // at the state check below.
        if (HandWith(c, UsableFirearm) != 0) {
            c.State = Variant(RangedFightState, ship);
        } else {
            if (Random(5) == 0) step.SeekWeapon = true;
            if (c.Health < Random(30) && !PlayerOnFoot) Flee(c, ship);
        }
    } else if (ArmFails(i, w, ship, false)) {
        return;
    }
    // Stops when the state is no longer melee, after fleeing or switching to range.
    if (c.State != MeleeFightState && c.State != DockedMeleeFightState) return;
    if (CellDistance(c.X, t.X, c.Y, t.Y) >= 2) {
        dir = Approach(i, t, ship, true);
        return;
    }
    // Smoke on either cell stops the blow, though he stays in place.
    if (!SmokeAt(t.X, t.Y) && !SmokeAt(c.X, c.Y)) CharacterMeleeAttack(i, w, static_cast<uint8_t>(c.Target));
}

bool IsFleeCell(const CharacterRecord& c, int x, int y) {
    if (!IsOnWalkingMap(x, y)) return false;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    // Only wall or floor glyphs qualify, in room kinds A, B, C, E..V or Y. Kind D qualifies only
    // while the player is not on foot. The cell must be unoccupied, unreserved and of a different
    // kind than the fugitive's own cell.
    if (cell.Glyph != '-' && cell.Glyph != '|' && cell.Glyph != FloorGlyph) return false;
    char k = cell.Kind;
    bool room = k == 'A' || k == 'B' || k == 'C' || (k >= 'E' && k <= 'V') || k == 'Y' || (k == 'D' && !PlayerOnFoot);
    return room && cell.Occupant == NoOccupant && k != WalkingMap[c.X][c.Y].Kind &&
           !IsReservedCell(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

// A cell of another room to run to; after a hundred misses the next draw is taken as it is.
void ChooseFleeDestination(uint8_t i, bool ship) {
    CharacterRecord& c = Characters[i];
    int x = 0, y = 0;
    for (int tries = 0; tries < FleeSearchTries; tries++) {
        // In a scene with a walked ship, the search stays on the fugitive's side of SeamColumn.
        if (!ship || WalkedShip == 0)
            x = 1 + Random(88);
        else
            x = c.X <= SeamColumn ? 1 + Random(SeamColumn) : SeamColumn + 1 + Random(40);
        y = 1 + Random(84);
        if (IsFleeCell(c, x, y)) break;
    }
    c.DestinationX = static_cast<uint8_t>(x);
    c.DestinationY = static_cast<uint8_t>(y);
    NewPath(i, c.DestinationX, c.DestinationY);
    if (c.PathSlot == 0) {
        c.DestinationX = c.DestinationY = 0;
        c.TimeBudget = 0;
    }
}

void RunAway(uint8_t i, uint8_t active, uint8_t& dir, HostileStepRecord& step) {
    CharacterRecord& c = Characters[i];
    // A lost target ends the flight at once through DropTarget, not through the step's flag.
    if (IsOutOfFight(c.Target)) {
        DropTarget(i);
        return;
    }
    const CharacterRecord& t = Characters[c.Target];
    bool noDestination = !IsOnWalkingMap(c.DestinationX, c.DestinationY);
    // A new destination is chosen when there is none, when the target is off the map, or when the
    // target stands in a cell of the destination's kind.
    if (noDestination || !IsOnWalkingMap(t.X, t.Y) ||
        WalkingMap[t.X][t.Y].Kind == WalkingMap[c.DestinationX][c.DestinationY].Kind)
        ChooseFleeDestination(i, IsShipVariant(active));
    dir = Follow(i, 0);
    // Only someone fleeing the player cries for help, with time for a step left, on a 1-in-25
    // draw, and only while the player is nearer than a random distance below 20.
    if (c.Target == 0 && c.TimeBudget >= StepTime(true, i) && Random(25) == 0 &&
        CellDistance(t.X, c.X, t.Y, c.Y) < Random(20))
        CryForHelp(i);
    if (Random(50) == 0) step.SeekWeapon = true;
    // No step to take: the budget is spent so the character does not retry in the same turn.
    if (dir == 0) c.TimeBudget = 0;
}

void SwitchHands(uint8_t i, uint8_t active) {
    CharacterRecord& c = Characters[i];
    uint16_t cost = ActionTime(SwitchTime, c.Speed, i);
    if (c.TimeBudget < cost) return;
    // `active` is ToRightHandState or ToLeftHandState, as queued in State2 by ArmFails.
    bool toRight = active == ToRightHandState;
    EquipRecord& from = c.Equipment[toRight ? LeftHandSlot : RightHandSlot];
    EquipRecord& to = c.Equipment[toRight ? RightHandSlot : LeftHandSlot];
    // Cleared before the check, so a switch with nothing to move ends without costing time.
    c.State2 = 0;
    // The other hand has taken something up meanwhile: nothing to switch.
    if (to.Item != NoItem || from.Item == NoItem) return;
    to = from;
    from = EquipRecord{};
    c.TimeBudget = static_cast<uint16_t>(c.TimeBudget - cost);
    Announce(i, CharacterDisplayName(i), "switches " + ItemLabel(true, to.Item, 0),
             toRight ? "to right hand" : "to left hand", true);
}

// The errand ends and a fresh search is flagged, so SearchGround may pick another object.
void EndErrand(uint8_t i, HostileStepRecord& step) {
    Characters[i].State2 = 0;
    SoughtItem[i] = 0;
    step.SeekWeapon = true;
}

// The clip loads only the firearm it fits; none fits: the errand ends.
void PickUpClip(uint8_t i, ObjectRecord& g) {
    CharacterRecord& c = Characters[i];
    uint16_t cost = ActionTime(ReloadTime, c.Speed, i);
    if (c.TimeBudget < cost) return;
    // The clip fits only a firearm whose item number is its own minus ClipOffset.
    uint8_t fits = static_cast<uint8_t>(g.Item - ClipOffset);
    uint8_t hand = c.Equipment[LeftHandSlot].Item == fits ? LeftHandSlot
                   : c.Equipment[RightHandSlot].Item == fits ? RightHandSlot : 0;
    c.State2 = 0;
    SoughtItem[i] = 0;
    // No fitting firearm in hand: the errand ends for free and the clip stays on the ground.
    if (hand == 0) return;
    uint8_t load = g.Load;
    g = ObjectRecord{};
    // The ranged state keeps the ship form of his current State; Reload then charges the time.
    c.State = IsShipVariant(c.State) ? DockedRangedFightState : RangedFightState;
    Reload(i, hand, load);
}

uint8_t HandForPickUp(const CharacterRecord& c) {
    bool leftEmpty = c.Equipment[LeftHandSlot].Item == NoItem, rightEmpty = c.Equipment[RightHandSlot].Item == NoItem;
    // The empty hand of the sounder arm is preferred. With equal arms, or no fitting empty hand, a
    // draw picks the right hand more often, and that hand may be full.
    if (c.RightArm < c.LeftArm && leftEmpty) return LeftHandSlot;
    if (c.LeftArm < c.RightArm && rightEmpty) return RightHandSlot;
    return Random(3) == 0 ? LeftHandSlot : RightHandSlot;
}

void PickUpWeapon(uint8_t i, ObjectRecord& g, HostileStepRecord& step) {
    CharacterRecord& c = Characters[i];
    uint8_t hand = HandForPickUp(c);
    EquipRecord& held = c.Equipment[hand];
    // A full hand is emptied first: the item goes on the ground and the pick-up follows in a later
    // step.
    if (held.Item != NoItem) {
        uint16_t cost = ActionTime(DropTime, c.Speed, i);
        if (c.TimeBudget < cost) return;
        // A full ground list keeps the item in the hand; the time is spent anyway.
        if (uint16_t n = AllocGroundObject(); n != 0) {
            ObjectRecord& o = GroundObjects[n - 1];
            PlaceDroppedObject(o, c);
            o.Item = held.Item;
            o.Load = held.Load;
            Announce(i, CharacterDisplayName(i), "drops " + ItemLabel(true, held.Item, 0), "", false);
            held = EquipRecord{};
        }
        c.TimeBudget = static_cast<uint16_t>(c.TimeBudget - cost);
        return;
    }
    uint16_t cost = ActionTime(PickUpTime, c.Speed, i);
    if (c.TimeBudget < cost) return;
    held.Item = g.Item;
    held.Load = g.Load;
    bool ship = IsShipVariant(c.State);
    c.State = Variant(IsFirearmItem(g.Item) ? RangedFightState : MeleeFightState, ship);
    c.State2 = 0;
    SoughtItem[i] = 0;
    g = ObjectRecord{};
    Announce(i, CharacterDisplayName(i), "picks up", ItemLabel(true, held.Item, 0), false);
    c.TimeBudget = static_cast<uint16_t>(c.TimeBudget - cost);
    // A clip-fed firearm picked up empty starts a search for its clip.
    if (IsFirearmWithClip(held.Item) && held.Load == 0) step.SeekWeapon = true;
}

void PickUp(uint8_t i, uint16_t units, uint8_t& dir, HostileStepRecord& step) {
    CharacterRecord& c = Characters[i];
    // The list may have been shortened or compacted since the object was chosen.
    if (c.Target2 >= GroundObjects.size()) {
        EndErrand(i, step);
        return;
    }
    ObjectRecord& g = GroundObjects[c.Target2];
    uint8_t other = IsOnWalkingMap(g.X, g.Y) ? CharacterOnCell(g.X, g.Y) : NoCharacter;
    // With no recorded item, whatever lies at the index is accepted.
    bool sought = SoughtItem[i] == 0 || g.Item == SoughtItem[i];
    // The errand ends when the object has left the scene or is not a weapon or clip (items
    // FirstFirearm..LastClip). It also ends when the object is not the sought item, or when
    // someone else stands on it.
    if (!IsGroundObjectInScene(c.Target2) || g.Item < FirstFirearm || g.Item > LastClip || !sought ||
        (other != NoCharacter && other != i)) {
        EndErrand(i, step);
        return;
    }
    if (c.X != g.X || c.Y != g.Y) {
        // A path is planned only when he has none; when it cannot be found, his State drops to 0
        // and his budget is spent.
        if (c.PathSlot == 0) {
            NewPath(i, g.X, g.Y);
            if (c.PathSlot == 0) {
                c.DestinationX = c.DestinationY = 0;
                c.State = 0;
                c.TimeBudget = 0;
            }
        }
        dir = Follow(i, units);
        return;
    }
    // A blind one gropes for it.
    if (Random(100) + 1 <= c.Blinded) return;
    if (IsClipItem(g.Item))
        PickUpClip(i, g);
    else
        PickUpWeapon(i, g, step);
}

// Walks up to a helpless target; a step he cannot make costs the units of this step.
uint8_t WalkUpTo(uint8_t i, const CharacterRecord& t, uint16_t units) {
    CharacterRecord& c = Characters[i];
    if (c.PathSlot == 0) {
        NewPath(i, t.X, t.Y);
        c.DestinationX = t.X;
        c.DestinationY = t.Y;
        if (c.PathSlot == 0) {
            c.DestinationX = c.DestinationY = 0;
            c.TimeBudget = 0;
        }
    }
    uint8_t dir = Follow(i, 0);
    // Standing still costs this step's units, but the budget never goes below 0.
    if (dir == 0) c.TimeBudget = c.TimeBudget > units ? static_cast<uint16_t>(c.TimeBudget - units) : 0;
    return dir;
}

// The slot of the target's to take: the police take arms and clips, others anything.
uint8_t SlotToTake(const CharacterRecord& c, const CharacterRecord& t) {
    bool police = IsPoliceOfficer(c);
    uint8_t top = police ? LastClip : LastQuestItem;
    auto takeable = [&](uint8_t s) { return t.Equipment[s].Item >= FirstFirearm && t.Equipment[s].Item <= top; };
    if (!police) {
        // Anyone but the police first tries one random carry slot (FirstCarrySlot to
        // FirstCarrySlot + 5), then scans from the right hand down. The police only scan, and only
        // take items up to LastClip.
        uint8_t s = static_cast<uint8_t>(FirstCarrySlot + Random(6));
        if (takeable(s)) return s;
    }
    for (uint8_t s = RightHandSlot; s >= FirstCarrySlot; s--)
        if (takeable(s)) return s;
    return 0;
}

void TakeItem(uint8_t i, uint8_t target, uint8_t slot) {
    CharacterRecord& c = Characters[i];
    CharacterRecord& t = Characters[target];
    EquipRecord item = t.Equipment[slot];
    // The caller guarantees a free slot; the item is moved, not duplicated, and a victim who is
    // the player loses its loaded weight from CarriedWeight.
    c.Equipment[FreeEquipmentSlot(i)] = item;
    t.Equipment[slot] = EquipRecord{};
    if (target == 0) CarriedWeight -= ItemWeightLoaded(item.Item, item.Load);
    std::string name = ItemLabel(true, item.Item, 0);
    bool seen = IsCellVisible(c.X, c.Y) && (target == 0 || IsCharacterShownOnScreen(i));
    if (seen) {
        SetMessageBoxLines(CharacterDisplayName(i), "takes " + name + " from", CharacterDisplayName(target));
        AnnounceOverCharacter(i, AnnounceCycles);
    }
    if (QuestRunning) {
        if (target == 0) RaiseQuestEvent(QuestEventItemLost, 0, name, 0);
        // A quest item taken is recorded as held by a character.
        if (IsQuestItem(item.Item) && QuestItems.Holds(QuestItemEntryOf(item.Item)))
            QuestItems[QuestItemEntryOf(item.Item)].Location = QuestItemHeldByCharacter;
    }
}

void Loot(uint8_t i, uint16_t units, uint8_t& dir) {
    CharacterRecord& c = Characters[i];
    if (!IsHelplessTarget(c.Target)) {
        DropTarget(i);
        return;
    }
    uint8_t target = static_cast<uint8_t>(c.Target);
    const CharacterRecord& t = Characters[target];
    bool police = IsPoliceOfficer(c);
    // When he cannot carry more or find anything to take, a police officer robbing the player
    // moves on to evicting him; anyone else gives up.
    if (FreeEquipmentSlot(i) == 0) {
        if (police && target == 0)
            c.State = EvictState;
        else
            DropTarget(i);
        return;
    }
    if (CellDistance(c.X, t.X, c.Y, t.Y) >= 2) {
        dir = WalkUpTo(i, t, units);
        return;
    }
    uint8_t slot = SlotToTake(c, t);
    if (slot == 0) {
        if (police && target == 0)
            c.State = EvictState;
        else
            DropTarget(i);
        return;
    }
    uint16_t cost = ActionTime(TakeTime, c.Speed, i);
    if (c.TimeBudget < cost) return;
    // Others give up in one of three steps once the time is there, taking nothing; the police
    // always take.
    if (!police && Random(3) == 0) {
        DropTarget(i);
        return;
    }
    TakeItem(i, target, slot);
    c.TimeBudget = static_cast<uint16_t>(c.TimeBudget - cost);
}

void Evict(uint8_t i, uint16_t units, uint8_t& dir) {
    CharacterRecord& c = Characters[i];
    // Once EndBaseLoop is set the player is already leaving, so no second eviction is made.
    if (EndBaseLoop) return;  // already on his way out
    if (!IsHelplessTarget(c.Target)) {
        DropTarget(i);
        return;
    }
    const CharacterRecord& t = Characters[c.Target];
    if (CellDistance(c.X, t.X, c.Y, t.Y) >= 2) {
        dir = WalkUpTo(i, t, units);
        return;
    }
    // Needs strictly more than the eviction cost, and no time is charged since the player leaves
    // at once.
    if (c.TimeBudget <= ActionTime(EvictTime, c.Speed, i)) return;
    if (IsCellVisible(c.X, c.Y)) {
        uint8_t ban = BannedFromBase.Holds(CurrentBase) ? BannedFromBase[CurrentBase] : 0;
        SetEvictionLines(CurrentBaseKind(), ban);
        AnnounceOverCharacter(i, EvictionCycles);
        PresentScreen();
    }
    EvictionWait(10, 150);
    // The quest characters' states are stored before the player leaves the base.
    if (QuestRunning) StoreQuestCharacterStates();
    EvictPlayer();
}

// The nearest object passing `wanted` that he sees, with nobody else on it; -1 none.
template <typename Wanted>
int NearestObject(uint8_t i, Wanted wanted) {
    const CharacterRecord& c = Characters[i];
    int found = -1;
    uint16_t best = NoObjectNearer;
    // A fighter in a ship state considers only objects below column 44.
    bool ownSide = IsShipVariant(c.State);
    for (size_t n = 0; n < GroundObjects.size(); n++) {
        const ObjectRecord& o = GroundObjects[n];
        if (!wanted(o.Item) || (ownSide && o.X >= 44) || !IsGroundObjectInScene(static_cast<int>(n))) continue;
        uint16_t d = CellDistance(c.X, o.X, c.Y, o.Y);
        // Only a strictly nearer object replaces the best, so among equal distances the first in
        // the list stays.
        if (d >= best || !IsOnWalkingMap(o.X, o.Y)) continue;
        uint8_t other = CharacterOnCell(o.X, o.Y);
        if ((other != NoCharacter && other != i) || !CanSee(c.X, c.Y, o.X, o.Y)) continue;
        best = d;
        found = static_cast<int>(n);
    }
    return found;
}

void SearchGround(uint8_t i) {
    CharacterRecord& c = Characters[i];
    // Nothing is sought while a usable firearm is held; a clip fitting an empty firearm in hand is
    // preferred over the nearest weapon.
    if (HandWith(c, UsableFirearm) != 0) return;
    int found = NearestObject(i, [](uint8_t item) { return IsWeaponItem(item); });
    if (HandWith(c, EmptyFirearm) != 0) {
        uint8_t left = c.Equipment[LeftHandSlot].Item, right = c.Equipment[RightHandSlot].Item;
        auto fits = [&](uint8_t item) {
            return IsClipItem(item) && ((IsFirearmWithClip(left) && item == left + ClipOffset) ||
                                    (IsFirearmWithClip(right) && item == right + ClipOffset));
        };
        if (int clip = NearestObject(i, fits); clip >= 0) found = clip;
    }
    if (found >= 0) SendForGroundObject(i, static_cast<uint16_t>(found));
}

void OnLostTarget(uint8_t i) {
    CharacterRecord& c = Characters[i];
    // A target that is gone rather than helpless is simply dropped.
    if (!IsHelplessTarget(c.Target)) {
        DropTarget(i);
        return;
    }
    bool freeSlot = FreeEquipmentSlot(i) != 0;
    // A police officer loots whenever he has a free slot, and otherwise evicts the player or drops
    // anyone else. Others loot with a free slot on a one-in-two draw.
    if (IsPoliceOfficer(c)) {
        if (freeSlot)
            c.State = LootState;
        else if (c.Target == 0)
            c.State = EvictState;
        else
            DropTarget(i);
    } else if (freeSlot && Random(2) == 0) {
        c.State = LootState;
    } else {
        DropTarget(i);
    }
}

}  // namespace

void RunHostileBehaviour(uint8_t character, uint8_t state, uint16_t units, uint8_t& dir, HostileStepRecord& step) {
    // The player (index 0) and invalid indexes are ignored.
    if (character == 0 || !IsCharacterIndex(character)) return;
    switch (state) {
        case PickUpState: PickUp(character, units, dir, step); break;
        case RangedFightState: case DockedRangedFightState: FightAtRange(character, state, dir, step); break;
        case MeleeFightState: case DockedMeleeFightState: FightHandToHand(character, state, dir, step); break;
        case FleeState: case DockedFleeState: RunAway(character, state, dir, step); break;
        case ToRightHandState: case ToLeftHandState: SwitchHands(character, state); break;
        case LootState: Loot(character, units, dir); break;
        case EvictState: Evict(character, units, dir); break;
        default: break;
    }
}

void SettleHostileStep(uint8_t character, const HostileStepRecord& step) {
    if (character == 0 || !IsCharacterIndex(character)) return;
    // The lost target is settled before the weapon search, which may then send the character for
    // an object.
    if (step.TargetLost) OnLostTarget(character);
    if (step.SeekWeapon) SearchGround(character);
}

void SendForGroundObject(uint8_t character, uint16_t object) {
    CharacterRecord* c = CharacterAt(character);
    if (!c) return;
    c->State2 = PickUpState;
    c->Target2 = object;
    // An index past the list records 0; PickUp then ends the errand on its own bounds check.
    SoughtItem[character] = object < GroundObjects.size() ? GroundObjects[object].Item : 0;
}

uint8_t CurrentBaseKind() {
    // LookUpUniverse fills UniverseBaseNumber and UniverseBaseKind for each nav point of the
    // current system. The kind of the first nav point holding the current base is returned, or 0
    // when CurrentBase is 0 or not found.
    for (uint8_t nav = 1; nav <= MaxNavPoints; nav++) {
        LookUpUniverse(CurrentSystem, nav);
        if (UniverseBaseNumber == CurrentBase && CurrentBase != 0) return UniverseBaseKind;
    }
    return 0;
}

void SetEvictionLines(uint8_t baseKind, uint8_t banDays) {
    std::string place = "base";
    // Kinds 2, 4, 7, 8 and 14..16 are called "planet", 1, 5 and 13 "rock", any other "base".
    if (baseKind == 2 || baseKind == 4 || baseKind == 7 || baseKind == 8 || (baseKind >= 14 && baseKind <= 16))
        place = "planet";
    else if (baseKind == 1 || baseKind == 5 || baseKind == 13)
        place = "rock";
    std::string first = "\"I'm booting you off this " + place + "!";
    // Ban 0 gives a warning with no term, 1 the rest of the day, and any other count is named; 3
    // ends the lines with "again for 3 days!\"".
    if (banDays == 0)
        SetMessageBoxLines(first, "\"We don't want troublemakers here!\"", "");
    else if (banDays == 1)
        SetMessageBoxLines(first, "I don't want to see you back here", "for the rest of the day!\"");
    else
        SetMessageBoxLines(first, "I don't want to see you here", "again for " + std::to_string(banDays) + " days!\"");
}

void EvictPlayer() {
    // On foot the player is sent to his ship's controls; otherwise his ship takes off from the
    // base map.
    if (PlayerOnFoot)
        TakeShipControls();
    else
        TakeOffFromBaseMap();
}
