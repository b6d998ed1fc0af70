/*
 * Builds the list of what shares a character's cell, moves a held item to a free slot or the
 * floor, and charges the player for thefts and crimes on a base. ListThingsUnderCharacter clears
 * and refills the shared list globals through AddListLine, so any earlier list is lost.
 * StowOrDropHeldItem asks FreeEquipmentSlot first and only falls back to a new ground record,
 * which PlaceDroppedObject then places. AddBanDays loads the base profile before BanDays reads
 * BaseClass and BaseSecurity.
 */
#include "onfoot/groundobjects.h"

#include <algorithm>
#include <string>

#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sceneplace.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/textlines.h"

namespace {

// The "Corpse of " prefix is added before the cut to ListLineLength, so it uses up part of the
// width.
std::string ListedName(const CharacterRecord& c) {
    std::string name = c.LastName.empty() ? c.FirstName : c.FirstName + " " + c.LastName;
    if (c.Dead) name = "Corpse of " + name;
    return name.substr(0, ListLineLength);
}

// The count goes up before the write, so lines sit at indexes 1..ListLineCount and index 0 stays
// unused; callers check the capacity.
void AddListLine(uint16_t code, const std::string& text) {
    ListLineCount++;
    ListLineCodes[ListLineCount] = code;
    ListLines[ListLineCount] = text;
}

// The mission tag a thing left aboard the walked craft carries: its mission slot
// 1..15, else 0.
uint8_t WalkedCraftTag() {
    uint8_t tag = 0;
    // Holds guards the index into whichever table the fighter flag picks; a craft in neither table
    // gives tag 0.
    if (WalkedShipIsFighter && Fighters.Holds(WalkedShip)) tag = Fighters[WalkedShip].MissionTag;
    if (!WalkedShipIsFighter && Capitals.Holds(WalkedShip)) tag = Capitals[WalkedShip].MissionTag;
    return tag >= 1 && tag <= 15 ? tag : 0;
}

bool SawTheTheft(size_t c, uint8_t victim) {
    const CharacterRecord& w = Characters[c];
    if (c == victim || !w.Present || w.Dead || !IsCharacterHere(static_cast<uint8_t>(c))) return false;
    // Police officers skip the draw and always get to the sight tests; other bystanders ignore the
    // theft one time in three.
    bool police = w.FirstName == "Police Officer";
    // The draw comes before the sight tests, so every present bystander draws.
    if (!police && Random(3) == 0) return false;
    return w.Blinded < 91 && CanSee(PlayerX, PlayerY, w.X, w.Y) && IsCellVisible(w.X, w.Y);
}

// Days of ban by offence kind 1..6 and the base's class; r(n) draws 0..n-1.
uint8_t BanDays(uint8_t kind) {
    struct Row {
        // Example: military kind 2 is -4, so Random(4) gives 0..3 days; naval kind 6 gives a fixed
        // 15.
        int Days[6];  // a negative entry -n draws r(n)
    };
    static constexpr Row military = {{3, -4, -3, -3, -4, 10}}, civil = {{2, -4, -2, -2, -3, 8}},
                         mining = {{1, -3, 0, 0, -2, 4}}, farming = {{1, -2, 0, 0, -2, 4}},
                         trading = {{1, -2, 0, -2, -2, 4}}, research = {{1, -3, 0, 0, 0, 4}},
                         naval = {{6, -5, -4, -4, -5, 15}};
    const Row* row = nullptr;
    // Classes 0 and 11 share one row chosen by security; any class not listed gives no days.
    switch (BaseClass) {
        case 0:
        case 11: row = BaseSecurity == MilitarySecurity ? &military : &civil; break;
        case 1: row = &mining; break;
        case 2: row = &farming; break;
        case 3:
        case 10: row = &trading; break;
        case 4: row = &research; break;
        case 9: row = &naval; break;
        default: return 0;
    }
    if (kind < 1 || kind > 6) return 0;
    int d = row->Days[kind - 1];
    return static_cast<uint8_t>(d >= 0 ? d : Random(-d));
}

}  // namespace

void PlaceDroppedObject(ObjectRecord& o, const CharacterRecord& c) {
    o.X = c.X;
    o.Y = c.Y;
    o.ShipInFighterTable = false;
    // Off foot the object belongs to the base itself; on foot, no docked craft or a column past
    // SeamColumn gives ship index 0, and only the docked craft's side carries its fighter flag and
    // mission tag.
    if (!PlayerOnFoot) {
        o.ShipIndex = OnTheBase;
        o.ShipTag = NoShipTag;
    } else if (DockedShip == NoWalkedShip || c.X > SeamColumn) {
        o.ShipIndex = 0;
        o.ShipTag = NoShipTag;
    } else {
        o.ShipIndex = WalkedShip;
        o.ShipInFighterTable = WalkedShipIsFighter;
        o.ShipTag = WalkedCraftTag();
    }
}

void ListThingsUnderCharacter(uint8_t i) {
    // The list is cleared before the index check, so an invalid character leaves an empty list.
    ListedGroundObjects = 0;
    ListLineCodes.Fill(0);
    ListLineCount = 0;
    if (!IsCharacterIndex(i)) return;
    const CharacterRecord& me = Characters[i];
    // Counting starts at 1, so character 0 is never listed; dead characters are, under the corpse
    // name.
    for (size_t c = 1; c < CharacterCount && c < Characters.size() && ListLineCount < ListLineCapacity; c++) {
        const CharacterRecord& other = Characters[c];
        if (c == i || !other.Present || !IsCharacterHere(static_cast<uint8_t>(c))) continue;
        if (other.X == me.X && other.Y == me.Y) AddListLine(CharacterLineCode, ListedName(other));
    }
    for (size_t n = 0; n < GroundObjects.size() && ListLineCount < ListLineCapacity; n++) {
        const ObjectRecord& o = GroundObjects[n];
        if (o.Item == 0 || !IsGroundObjectInScene(static_cast<int>(n)) || o.X != me.X || o.Y != me.Y) continue;
        ListedGroundObjects++;
        // The code is the record number plus one, so record 0 gets code 1 and never collides with
        // CharacterLineCode; the text is left empty.
        AddListLine(static_cast<uint16_t>(n + 1), "");
    }
}

uint8_t FreeEquipmentSlot(uint8_t i) {
    if (!IsCharacterIndex(i)) return 0;
    // Returns the first empty slot counting down; 0 is never a valid slot, so it means none free.
    for (uint8_t s = RightHandSlot; s >= FirstCarrySlot; s--)
        if (Characters[i].Equipment[s].Item == 0) return s;
    return 0;
}

void StowOrDropHeldItem(uint8_t i, uint8_t slot) {
    if (!IsCharacterIndex(i) || slot < 1 || slot > 8) return;
    CharacterRecord& c = Characters[i];
    EquipRecord& held = c.Equipment[slot];
    uint8_t s = FreeEquipmentSlot(i);
    if (s != 0) {
        // The whole record is copied, then only Item is cleared; the old slot keeps its stale
        // Load.
        c.Equipment[s] = held;
        held.Item = 0;
    } else {
        // AllocGroundObject numbers records from 1 and gives 0 when none is free, so the item then
        // stays in the hand.
        uint16_t n = AllocGroundObject();
        if (n == 0) return;
        // Only what the player puts down lightens the player's load.
        if (i == 0) CarriedWeight -= ItemWeightLoaded(held.Item, held.Load);
        ObjectRecord& o = GroundObjects[n - 1];
        PlaceDroppedObject(o, c);
        o.Item = held.Item;
        o.Load = held.Load;
        held.Item = 0;
        while (ListTopLine + 4 < ListLineCount) ListTopLine = static_cast<uint8_t>(ListTopLine + 4);
    }
    // Both stowing and dropping cost the player the same action time.
    if (i == 0) AddTimeUsed(ActionTime(100, c.Speed, 0));
}

void SwapEquipmentSlots(uint8_t i, uint8_t a, uint8_t b) {
    if (!IsCharacterIndex(i) || a < 1 || a > 8 || b < 1 || b > 8) return;
    std::swap(Characters[i].Equipment[a], Characters[i].Equipment[b]);
}

void ReportOffenceIfSeen(uint8_t victim) {
    if (PlayerOnFoot || IsPirateBase(BaseClass) || CharacterCount < 2) return;
    for (size_t c = 1; c < CharacterCount && c < Characters.size(); c++) {
        if (!SawTheTheft(c, victim)) continue;
        // Example: fines already at INT32_MAX - 1000 become INT32_MAX instead of overflowing.
        OutstandingFines = OutstandingFines > INT32_MAX - 3000 ? INT32_MAX : OutstandingFines + 3000;
        if (CriminalOffences[TheftOffence] < 250) CriminalOffences[TheftOffence]++;
        // Only the first witness found reports; the loop ends there.
        return;
    }
}

void AddBanDays(uint8_t kind) {
    LoadBaseProfile(CurrentBase);
    // The days are drawn even when the base has no ban entry, so the random draw still happens.
    uint8_t days = BanDays(kind);
    if (!BannedFromBase.Holds(CurrentBase)) return;
    int sum = BannedFromBase[CurrentBase] + days;
    // Example: 250 days plus 10 saturates at 255.
    BannedFromBase[CurrentBase] = static_cast<uint8_t>(std::min(sum, 255));
}
