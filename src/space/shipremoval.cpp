/*
 * RemoveShip takes an active ship out of space. It first kills every present character aboard it
 * and clears the blood, smoke and ground objects tied to it. LeaveScene then takes it off the
 * proximity grid, tells the casino flag, quests and missions, and plays its explosion sound. Last,
 * ForgetShip and ReleaseEscorts drop the links that would otherwise pass to the next ship built in
 * the slot.
 */
#include "space/shipremoval.h"

#include <algorithm>

#include "casino/casinoship.h"
#include "missions/missionprogress.h"
#include "onfoot/death.h"
#include "onfoot/onfootworld.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/convoys.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/shipdeparture.h"
#include "space/spacescene.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/shipclasses.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

// A place aboard a ship: the slot, the ship's tag and the table.
struct RemovedShipPlace {
    uint16_t Slot;
    uint8_t Tag;
    bool IsFighter;
    template <typename Thing>
    bool Holds(const Thing& t) const {
        // A thing belongs to the ship only when slot, tag and table all match, so a fighter and a
        // capital ship in the same slot number are kept apart.
        return t.ShipIndex == Slot && t.ShipTag == Tag && t.ShipInFighterTable == IsFighter;
    }
};

void EndPeopleAboard(const RemovedShipPlace& place) {
    // Stops at whichever is smaller, the live count or the table size.
    for (uint16_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        CharacterRecord& c = Characters[i];
        if (!c.Present || !place.Holds(c)) continue;
        c.Health = 0;
        KillCharacter(static_cast<uint8_t>(i), NoCharacter);
    }
}

void ClearThingsAboard(const RemovedShipPlace& place) {
    // An X of 0 (an Item of 0 for objects) marks an empty record, so clearing it frees the entry.
    for (BloodRecord& b : Blood)
        if (b.X != 0 && place.Holds(b)) b.X = 0;
    for (SmokeRecord& s : Smoke)
        if (s.X != 0 && place.Holds(s)) s.X = 0;
    for (ObjectRecord& o : GroundObjects)
        if (o.Item != 0 && place.Holds(o)) o.Item = 0;
}

// The last sound of a ship, softer the farther it is from the player's.
template <typename Ship>
void ExplosionSound(const Ship& s, uint16_t slot, bool isFighter) {
    if (AutopilotEngaged) return;
    // Slot 0 is the player's own ship, always heard at full loudness.
    if (slot == 0) {
        PlaySound(FighterExplosionSound, 100);
        return;
    }
    int d = CellDistance(s.X, PlayerSpaceX, s.Y, PlayerSpaceY);
    // For example, a fighter 30 cells away plays at 75 - 30 = 45, and a capital ship 120 cells
    // away is clamped to 0.
    int loudness = std::max(0, (isFighter ? 75 : 100) - d);
    PlaySound(isFighter ? FighterExplosionSound : CapitalExplosionSound, static_cast<uint8_t>(loudness));
}

void PlayerShipGone() {
    WithPlayerShip([](auto& p) { p.Active = false; });
}

template <typename Ship>
void LeaveScene(Ship& s, uint16_t slot, bool isFighter) {
    RemoveFromProximityGrid(slot, s.GridX, s.GridY, isFighter);
    if (!isFighter && slot == 1 && s.Name == CasinoShipName && CurrentSystem == CasinoSystem) CasinoShipAfloat = false;
    if (QuestRunning) RaiseQuestEvent(QuestEventShipDestroyed, ShipFaction(!isFighter, slot), UpperCaseText(s.Name), 0);
    s.Active = false;
    ExplosionSound(s, slot, isFighter);
    uint8_t tag = s.MissionTag;
    // Only tags in 1..MissionSlots belong to missions; kind is 0 for a fighter and 1 for a capital
    // ship.
    if (tag >= 1 && tag <= MissionSlots) UpdateMissionsOnShipDestroyed(isFighter ? 0 : 1, slot);
    if (uint8_t quest = QuestShipOfTag(tag)) QuestShips[quest].Active = false;
    if (PlayerOnFoot && WalkedShip == slot && WalkedShipIsFighter == isFighter) PlayerShipGone();
}

}  // namespace

void RemoveShip(uint8_t kind, uint16_t slot) {
    bool isFighter = kind == 0;
    if (isFighter ? !Fighters.Holds(slot) : !Capitals.Holds(slot)) return;
    // A ship that is already inactive returns here, so a second call changes nothing.
    if (isFighter ? !Fighters[slot].Active : !Capitals[slot].Active) return;
    RemovedShipPlace place{slot, isFighter ? Fighters[slot].MissionTag : Capitals[slot].MissionTag, isFighter};
    EndPeopleAboard(place);
    ClearThingsAboard(place);
    if (isFighter)
        LeaveScene(Fighters[slot], slot, true);
    else
        LeaveScene(Capitals[slot], slot, false);
    // The stop beside it, the player's target, the hold he remembers, docking
    // with it and a search it led go as they go when a ship jumps out.
    ForgetShip(isFighter, slot);
    ReleaseEscorts(isFighter, slot);
}
