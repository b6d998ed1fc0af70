/*
 * Turns fleet events into news and world changes. ReportFleetEvent clears the dialogue lines and
 * passes each event code to one handler. The handler fills DialogueLines 1..3 and posts a story of
 * its faction's news kind. Handlers also change SystemControl slots 1..3, system occupation,
 * battle records, fleet orders, and repair and rebuild state. Fleet markers are refreshed when the
 * player's system is concerned. Each handler writes its lines before calling Post.
 */
#include "fleets/fleetevents.h"

#include <string>

#include "fleets/control.h"
#include "fleets/fleetorders.h"
#include "fleets/news.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/flightprocedures.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/starmap.h"
#include "world/textlines.h"
#include "world/vocabulary.h"

namespace {

// The faction's word at the start of a sentence.
std::string FactionWord(uint8_t faction) {
    switch (faction) {
        case PirateFaction: return "Pirate";
        case GrathuunFaction: return "Grathuun";
        case VessariFaction: return "Vessari";
        case KelviteFaction: return "Kelvite";
        // Factions outside the four named here read as "Unknown".
        default: return "Unknown";
    }
}
// The same inside a sentence.
std::string Inside(uint8_t faction) { return " " + FactionWord(faction); }

uint8_t NewsKindOf(uint8_t faction) {
    switch (faction) {
        case PirateFaction: return 4;
        case GrathuunFaction: return 14;
        case VessariFaction: return 9;
        case KelviteFaction: return 5;
        // Other factions fall back to GeneralNewsKind.
        default: return GeneralNewsKind;
    }
}

std::string NewsSystemName(uint8_t system) {
    // The system name comes from the lookup of nav point 1.
    LookUpUniverse(system, 1);
    return UniverseSystemName;
}

std::string NavBaseName(uint8_t system, uint16_t nav) {
    // Nav numbers above 255 look up entry 0 rather than wrapping in the cast.
    LookUpUniverse(system, static_cast<uint8_t>(nav > 255 ? 0 : nav));
    return UniverseBaseName;
}

// Returns a reference, so writes go straight into SystemControl.
uint8_t& Slot(uint8_t system, int slot) { return SystemControl[system][slot]; }
uint8_t& Occupier(uint8_t system) { return SystemOccupation[system].Faction; }

void Post(uint8_t faction) { PostNewsStory(NewsKindOf(faction)); }

// The fleet leaves its battle; a battle without opponents ends. True when the
// fight in the system is over for it.
bool LeaveBattle(uint16_t fleet) {
    uint16_t battle = FindFleetBattle(fleet);
    if (battle == NoFleet) return true;
    RemoveFleetFromBattle(battle, fleet);
    if (BattleHasOpponents(battle)) return false;
    // System 0 stops the battle from fighting and frees its record for reuse by Attacks.
    FleetBattles[battle].System = 0;
    return true;
}

// The sentence that closes a story of the system's control as the refilled
// slots leave it, and the faction whose colour the story then takes (its
// opener's when none). `remains`: the controller held the system before.
void CloseControlStory(uint8_t system, bool remains, uint8_t& colourFaction) {
    uint8_t first = Slot(system, 1);
    // A faction in slot 2 leaves the system disputed, and the colour stays the opener's.
    if (Slot(system, 2) != NoFaction) {
        DialogueLines[2] = " However, the system remains disputed.";
        return;
    }
    if (first == NoFaction) {
        DialogueLines[2] = " The system is not under the control of any faction now.";
        Occupier(system) = NoFaction;
        return;
    }
    colourFaction = first;
    // An owner that holds the system again ends any occupation; a faction that is not the owner
    // continues an occupation or starts a new one.
    if (SystemOwner[system] == first) {
        DialogueLines[2] = std::string(remains ? " The system remains under " : " The system is now back under ") +
                            FactionWord(first) + " control.";
        Occupier(system) = NoFaction;
    } else if (Occupier(system) == first) {
        DialogueLines[2] = " The system continues to be occupied by " + FactionWord(first) + " forces.";
    } else {
        DialogueLines[2] = " The system is now occupied by " + FactionWord(first) + " forces.";
        StartOccupation(system, first);
    }
}

void Entered(uint16_t fleet) {
    const FleetRecord& f = Fleets[fleet];
    uint8_t s = f.System, faction = f.Faction;
    if (!IsSystemCode(s)) return;
    std::string name = NewsSystemName(s);
    DialogueLines[1] = FactionWord(faction) + " fleet enters";
    // A fleet heading to another system only passes through, and control is left as it was.
    if (f.Order == FleetGoToSystem && f.OrderTarget != s) {
        DialogueLines[2] = " the " + name + " system.";
        DialogueLines[3] = " Reports indicate that it is just passing through.";
        Post(faction);
    } else {
        uint16_t enemy = FindOpposingFleet(s, faction);
        // An enemy is present and this faction holds no slot, so it joins control. The story names
        // the occupier if the system is occupied, else the enemy's faction as controller.
        if (enemy != NoFleet && !FactionHasControlSlot(s, faction)) {
            AddFactionToControl(s, faction);
            DialogueLines[2] = Occupier(s) != NoFaction
                                    ? Inside(Occupier(s)) + " occupied space in the " + name + " system."
                                    : Inside(Fleets[enemy].Faction) + " controlled space in the " + name + " system.";
            DialogueLines[3] = " The system is now disputed.";
            Post(faction);
        } else if (enemy == NoFleet && Slot(s, 1) != faction) {
            uint8_t held = Slot(s, 1);
            if (held == NoFaction) {
                DialogueLines[2] = " the " + name + " system.";
                if (SystemOwner[s] == faction) {
                    DialogueLines[3] = " The system is now back under " + FactionWord(faction) + " control.";
                } else {
                    DialogueLines[3] = " The system is now occupied by the " + FactionWord(faction) + " forces.";
                    StartOccupation(s, faction);
                }
            } else {
                DialogueLines[2] = Inside(held) + " controlled space in the " + name + " system.";
                DialogueLines[3] = " Meeting no opposition, the system is now occupied by the " + FactionWord(faction) + " forces.";
                StartOccupation(s, faction);
            }
            Slot(s, 1) = faction;
            Post(faction);
        }
    }
    // Markers are refreshed even when no story was posted.
    if (s == CurrentSystem) RefreshFleetMarkers();
}

void StopRecovering(uint16_t fleet) {
    FleetRecord& f = Fleets[fleet];
    f.RebuildShip = NoFleet;
    RemoveFleetConstruction(fleet);
    f.RepairSlots.Fill(NoFleet);
    // A stopped fleet is set free, because its repairs and rebuild have just been cancelled.
    if (f.Order == FleetStop) SetFleetOrder(fleet, FleetFree, 1, 0, IsFleetLive(fleet));
}

void Attacks(uint16_t a, uint16_t b) {
    if (!IsFleetIndex(b)) return;
    uint8_t s = Fleets[b].System;
    if (!IsSystemCode(s)) return;
    std::string name = NewsSystemName(s);
    // Every battle of the system is looked at: one listing both fleets is
    // theirs already; else the first listing either takes the other one.
    uint16_t joined = NoFleet;
    bool both = false;
    // The scan stops at the first battle that lists both fleets.
    for (uint16_t i = 0; i < FleetBattleCount && i < FleetBattles.size() && !both; i++) {
        const FleetBattleRecord& battle = FleetBattles[i];
        if (battle.System != s) continue;
        bool hasA = BattleLists(battle, a), hasB = BattleLists(battle, b);
        both = hasA && hasB;
        if ((hasA || hasB) && joined == NoFleet) joined = i;
    }
    if (!both && joined == NoFleet) {
        uint16_t slot = 0;
        while (slot < FleetBattleCount && slot < FleetBattles.size() && FleetBattles[slot].System != 0) slot++;
        if (slot >= FleetBattles.size()) {
            FleetBattles.emplace_back();
            slot = static_cast<uint16_t>(FleetBattles.size() - 1);
        }
        // The count is set to the list's size, for example 4 after appending to three busy
        // battles.
        FleetBattleCount = static_cast<uint16_t>(FleetBattles.size());
        FleetBattleRecord& battle = FleetBattles[slot];
        battle = FleetBattleRecord{};
        battle.System = s;
        battle.Fleets = {a, b};
        battle.FleetCount = 2;
        DialogueLines[1] = FactionWord(Fleets[a].Faction) + " fleet engages";
        DialogueLines[2] = Inside(Fleets[b].Faction) + " fleet in the " + name + " system.";
        DialogueLines[3] = " Many casualties expected on both sides.";
        Post(Fleets[a].Faction);
    } else if (!both) {
        FleetBattleRecord& battle = FleetBattles[joined];
        // The joiner is whichever fleet the battle does not list; the list is cut to FleetCount
        // first so the append lands at the counted end.
        uint16_t joiner = BattleLists(battle, a) ? b : a;
        battle.Fleets.resize(battle.FleetCount);
        battle.Fleets.push_back(joiner);
        battle.FleetCount++;
        // Resetting Rounds to 0 starts the hold-back and weakest rules again for everyone.
        battle.Rounds = 0;
        DialogueLines[1] = FactionWord(Fleets[joiner].Faction) + " fleet gets involved in space battle";
        DialogueLines[2] = " in the " + name + " system.";
        Post(Fleets[joiner].Faction);
    }
    // Both fleets stop recovering, even when they were already fighting each other.
    StopRecovering(a);
    StopRecovering(b);
}

void Destroyed(uint16_t fleet) {
    FleetRecord& f = Fleets[fleet];
    uint8_t s = f.System, faction = f.Faction;
    if (!IsSystemCode(s)) return;
    // Read before the fleet leaves, so the closing story can tell whether control stayed the same.
    uint8_t heldBefore = Slot(s, 1);
    bool over = LeaveBattle(fleet);
    DialogueLines[1] = FactionWord(faction) + " fleet";
    if (f.RebuildShip < NoFleet) {
        f.RebuildShip = NoFleet;
        bool building = false;
        for (uint16_t i = 0; i < FleetConstructionCount && i < FleetConstructions.size(); i++)
            building = building || FleetConstructions[i].Fleet == fleet;
        // "under construction" is added only when a construction entry for the fleet was found.
        if (building) {
            DialogueLines[1] += " under construction";
            RemoveFleetConstruction(fleet);
        }
    }
    DialogueLines[1] += " completely destroyed in the " + NewsSystemName(s) + " system.";
    // While the battle goes on, control is left unchanged.
    if (!over) {
        DialogueLines[2] = " But the space battle in the system wages on.";
        Post(faction);
        return;
    }
    if (s == CurrentSystem && !OnBase) SyncFleetsFromSpace(CurrentSystem, false);
    for (int slot = 1; slot <= 3; slot++) Slot(s, slot) = NoFaction;
    // Control is rebuilt from the other fleets in the system that have any ship left.
    for (uint16_t g = 0; IsFleetIndex(g); g++)
        if (g != fleet && Fleets[g].System == s && AnyShipLeft(Fleets[g])) AddFactionToControl(s, Fleets[g].Faction);
    for (uint16_t g = 0; IsFleetIndex(g); g++)
        if (g != fleet && Fleets[g].System == s && FleetDamagePercent(g) > 20 + Random(30)) SendFleetToNearestBase(g);
    // When nobody holds or occupies the system, slot 1 goes back to the destroyed fleet's faction.
    if (Slot(s, 1) == NoFaction && Occupier(s) == NoFaction) Slot(s, 1) = faction;
    uint8_t colour = faction;
    CloseControlStory(s, heldBefore == Slot(s, 1), colour);
    Post(colour);
}

// The player's system: the destination fleet that left makes the jump point
// it took the destination (the flight's to change); the markers follow.
void LeftPlayersSystem(uint16_t fleet, uint8_t s) {
    bool selected = SelectedFleetMarker < FleetMarkers.size();
    if (selected && FleetMarkers[SelectedFleetMarker].Fleet == fleet) {
        SelectedFleetLeftSystem(s, Fleets[fleet].System);
        SelectedFleetMarker = NoFleet;
        RebuildFleetMarkers();
    } else if (selected) {
        RefreshFleetMarkers();
    } else {
        RebuildFleetMarkers();
    }
}

void Left(uint16_t fleet, uint16_t other) {
    // `other` is the system the fleet left, and must fit in a byte and be a real system code.
    if (other > 255 || !IsSystemCode(static_cast<uint8_t>(other))) return;
    uint8_t s = static_cast<uint8_t>(other);
    FleetRecord& f = Fleets[fleet];
    uint8_t faction = f.Faction;
    f.Present = true;
    bool othersStay = false;
    for (uint16_t g = 0; IsFleetIndex(g); g++)
        othersStay = othersStay || (g != fleet && Fleets[g].System == s && Fleets[g].Faction == faction);
    // True unless the faction holds all three slots.
    bool mixed = Slot(s, 1) != faction || Slot(s, 2) != faction || Slot(s, 3) != faction;
    // Control is redrawn only when no fleet of the same faction stays behind and the faction
    // shares the slots or occupies the system.
    if (FactionHasControlSlot(s, faction) && !othersStay && (mixed || Occupier(s) == faction)) {
        DialogueLines[1] = FactionWord(faction) + " fleet leaves the " + NewsSystemName(s) + " system.";
        for (int slot = 1; slot <= 3; slot++) Slot(s, slot) = NoFaction;
        for (uint16_t g = 0; IsFleetIndex(g); g++)
            if (g != fleet && Fleets[g].System == s) AddFactionToControl(s, Fleets[g].Faction);
        uint8_t colour = faction;
        CloseControlStory(s, false, colour);
        Post(colour);
    }
    LookUpUniverse(s, 1);
    uint8_t navCount = UniverseNavCount;
    for (uint16_t g = 0; IsFleetIndex(g); g++) {
        // Fleets hunting this one wait at a random nav point 1..navCount when they are in the
        // system it left, and are sent there otherwise.
        if (Fleets[g].Order != FleetAttackFleet || Fleets[g].OrderTarget != fleet) continue;
        if (Fleets[g].System == s)
            SetFleetOrder(g, FleetHoldAtNavPoint, static_cast<uint16_t>(Random(navCount) + 1), 0, IsFleetLive(g));
        else
            SetFleetOrder(g, FleetGoToSystem, s, 0, IsFleetLive(g));
    }
    // Whether the battle ended is not used here.
    LeaveBattle(fleet);
    if (s == CurrentSystem) LeftPlayersSystem(fleet, s);
}

void ConstructionStarted(uint16_t fleet, uint16_t nav) {
    const FleetRecord& f = Fleets[fleet];
    if (!IsSystemCode(f.System)) return;
    std::string base = NavBaseName(f.System, nav);
    DialogueLines[1] = FactionWord(f.Faction) + " forces start construction of new fleet at " + base + " in the " +
                        NewsSystemName(f.System) + " system.";
    Post(f.Faction);
}

void ConstructionDone(uint16_t fleet, uint16_t nav) {
    const FleetRecord& f = Fleets[fleet];
    if (!IsSystemCode(f.System)) return;
    std::string base = NavBaseName(f.System, nav);
    DialogueLines[1] = "Construction of new";
    DialogueLines[2] = Inside(f.Faction) + " fleet has completed at " + base + " in the " + NewsSystemName(f.System) + " system.";
    Post(f.Faction);
}

}  // namespace

void ReportFleetEvent(uint16_t fleet, uint16_t other, uint8_t event) {
    ClearDialogueLines();
    // The lines are cleared even for a bad index; unknown events do nothing.
    if (!IsFleetIndex(fleet)) return;
    switch (event) {
        case FleetEntersEvent: Entered(fleet); break;
        case FleetBattleEvent: Attacks(fleet, other); break;
        case FleetDestroyedEvent: Destroyed(fleet); break;
        case FleetLeavesEvent: Left(fleet, other); break;
        case FleetConstructionStartedEvent: ConstructionStarted(fleet, other); break;
        case FleetConstructionDoneEvent: ConstructionDone(fleet, other); break;
        default: break;
    }
}
