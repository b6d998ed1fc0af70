#include "space/wreckage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/wingmen.h"
#include "missions/missionprogress.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/spaceobjects.h"

namespace {

constexpr int MaxOwnWreckContainers = 10;
constexpr int CommodityDraws = 200;
constexpr int EjectionTries = 10;

// What a wreck is: its table, slot and the fields the drops read.
struct Wreck {
    bool IsCapital;
    uint16_t Slot;
    uint16_t X, Y;
    uint8_t Glyph, Colour, Faction, ShipClass, MissionTag;
    int8_t Attitude;
    uint16_t FleetIndex;
};

Wreck WreckOf(bool isCapital, uint16_t slot) {
    auto make = [&](const auto& s, uint8_t glyph, uint8_t shipClass) {
        return Wreck{isCapital, slot,         s.X,        s.Y,         glyph, s.Colour, s.Faction, shipClass,
                     s.MissionTag, s.Attitude, s.FleetIndex};
    };
    if (isCapital) return make(Capitals[slot], 0, Capitals[slot].ShipClass);
    return make(Fighters[slot], Fighters[slot].Glyph, 0);
}

bool SlotInTable(bool isCapital, uint16_t slot) { return isCapital ? slot < CapitalSlots : slot < FighterSlots; }

// The accepted mission the ship belongs to, or nullptr.
PlayerMissionRecord* WreckMission(const Wreck& w) {
    if (!PlayerMissions.Holds(w.MissionTag)) return nullptr;
    return &PlayerMissions[w.MissionTag];
}

bool IsQuestWreck(const Wreck& w) { return QuestRunning && QuestShipOfTag(w.MissionTag) != 0; }

// A random cell around the wreck, tighter toward the corners of the hull's box.
void DrawOffset(const Wreck& w, int& x, int& y) {
    int dx = 0, dy = 0;
    if (!w.IsCapital) {
        dx = Random(5) - 2;
        dy = (dx == -2 || dx == 2) ? Random(3) - 1 : Random(5) - 2;
    } else {
        dx = Random(7) - 3;
        int reach = (dx == -3 || dx == 3) ? 1 : (dx == -2 || dx == 2) ? 2 : 3;
        dy = Random(2 * reach + 1) - reach;
    }
    x = w.X + dx;
    y = w.Y + dy;
}

// The cells around a wreck are all within reach of one collection of the ships
// near it, made at the first test of a drop, so each test needs no grid query of its own.
bool ShipsAroundWreckCollected = false;

bool IsFreeWreckCell(const Wreck& w, int x, int y) {
    if (x < 1 || y < 1 || x > 65535 || y > 65535) return false;
    if (!ShipsAroundWreckCollected) CollectShipsAroundCell(w.X, w.Y);
    ShipsAroundWreckCollected = true;
    return IsCollectedCellFree(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}

// The hold the player left aboard the ship when he boarded it, or nullptr.
BoardedShipRecord* BoardedRecordOf(const Wreck& w) {
    if (w.Slot == 0) return nullptr;
    for (BoardedShipRecord& b : BoardedShips)
        if (b.ShipIndex == w.Slot && b.ShipInFighterTable == !w.IsCapital && b.ShipTag == w.MissionTag) return &b;
    return nullptr;
}

// How many containers a hull drops and the units in each, low + 1 .. high.
struct CargoDrop {
    int Count = 0;
    int Low = 0, High = 0;
};

CargoDrop DrawCargoDrop(const Wreck& w) {
    struct Hull {
        bool IsCapital;
        uint8_t Kind;     // a fighter's glyph or a capital ship's class
        int8_t Faction;   // -1 any
        int Chance;       // 1 in Chance that any drop
        int Fewest, Most, Low, High;
    };
    static constexpr Hull hulls[] = {
        {false, '#', -1, 2, 0, 1, 2, 5},  {false, 'X', -1, 2, 0, 2, 2, 8}, {false, 15, -1, 2, 0, 2, 2, 12},
        {false, 'V', 1, 4, 0, 1, 2, 5},   {true, 202, -1, 1, 1, 3, 5, 12}, {true, 205, -1, 1, 0, 1, 2, 8},
    };
    const PlayerMissionRecord* mission = WreckMission(w);
    if (mission && mission->Kind == ShipRunBetweenNavPointsKind) return {};
    for (const Hull& h : hulls) {
        uint8_t kind = w.IsCapital ? w.ShipClass : w.Glyph;
        if (h.IsCapital != w.IsCapital || h.Kind != kind || (h.Faction >= 0 && h.Faction != w.Faction)) continue;
        if (Random(h.Chance) != 0) return {};
        return {h.Fewest + Random(h.Most - h.Fewest + 1), h.Low, h.High};
    }
    return {};
}

void SpawnWreckContainer(int x, int y, uint8_t commodity, int units) {
    SpawnCargoContainer(static_cast<uint16_t>(x), static_cast<uint16_t>(y), commodity, static_cast<uint8_t>(units), 0,
                        false, false);
}

// The player's own wreck: a container for about half the commodities he carried,
// each with what he carried of it.
void DropOwnCargo(const Wreck& w) {
    std::vector<uint8_t> carried;
    for (uint8_t c = 1; c <= CommodityCount && carried.size() < MaxOwnWreckContainers; c++)
        if (CargoUnits[c] > 0 && Random(2) == 0) carried.push_back(c);
    for (uint8_t c : carried) {
        int x = 0, y = 0;
        DrawOffset(w, x, y);
        if (IsFreeWreckCell(w, x, y)) SpawnWreckContainer(x, y, c, std::min<int>(CargoUnits[c], 255));
    }
}

// A container of the hold the player left: a commodity still aboard, its units
// taken off the hold even when the container finds no room.
void DropBoardedContainer(const Wreck& w, BoardedShipRecord& hold, const CargoDrop& drop) {
    uint8_t commodity = 0;
    for (int draw = 0; draw < CommodityDraws && commodity == 0; draw++) {
        uint8_t c = static_cast<uint8_t>(Random(CommodityCount) + 1);
        if (hold.Cargo[c] > 0) commodity = c;
    }
    if (commodity == 0) return;
    int aboard = hold.Cargo[commodity];
    int units = 1 + Random(aboard < drop.High ? aboard : drop.High);
    int x = 0, y = 0;
    DrawOffset(w, x, y);
    if (IsFreeWreckCell(w, x, y)) SpawnWreckContainer(x, y, commodity, units);
    hold.Cargo[commodity] = static_cast<uint16_t>(aboard - units);
}

// Everyone aboard the ship that the player met on foot.
std::vector<uint8_t> CrewAboard(const Wreck& w) {
    std::vector<uint8_t> crew;
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && !c.Dead && c.ShipIndex == w.Slot && c.ShipTag == w.MissionTag &&
            c.ShipInFighterTable == !w.IsCapital)
            crew.push_back(static_cast<uint8_t>(i));
    }
    return crew;
}

bool HostileCrew(const Wreck& w) {
    if (w.FleetIndex == NoShip) return w.Attitude < -19;
    return FactionStanding.Holds(w.Faction) && FactionStanding[w.Faction] < -19;
}

// The first free of up to ten cells around the wreck; false when none is.
bool FindEjectionCell(const Wreck& w, int& x, int& y) {
    for (int i = 0; i < EjectionTries; i++) {
        DrawOffset(w, x, y);
        if (IsFreeWreckCell(w, x, y)) return true;
    }
    return false;
}

uint8_t Eject(const Wreck& w, uint8_t tag, int x, int y, const std::string& name, uint8_t character, uint8_t faction) {
    return SpawnEjectedPilot(HostileCrew(w) ? 1 : 0, 0, tag, static_cast<uint16_t>(x), static_cast<uint16_t>(y), name,
                             character, faction);
}

std::string StrangerName() {
    std::string key;
    RandomNameKey(key, static_cast<uint8_t>(Random(6) + 1));
    return key;
}

// One of the crew met aboard leaves in a capsule and is no longer aboard.
uint8_t EjectCrewMember(const Wreck& w, const std::vector<uint8_t>& crew, uint8_t tag, int x, int y) {
    uint8_t i = crew[static_cast<size_t>(Random(static_cast<int32_t>(crew.size())))];
    if (i >= Characters.size() || !Characters[i].Present) return 0;
    uint8_t slot = Eject(w, tag, x, y, CharacterNameKey(i), i, Characters[i].Affiliation);
    Characters[i].Present = false;
    return slot;
}

// The hired wingman always gets out of his fighter; his contract ends with it.
void EjectWingman(const Wreck& w) {
    WingmanReputation = WingmanReputation >= 15 ? WingmanReputation - 15 : 0;
    int x = 0, y = 0;
    if (FindEjectionCell(w, x, y)) Eject(w, WingmanTag, x, y, HiredWingmanName, 0, w.Faction);
    EndWingmanHire();
    WingmanShip = 0;
}

bool MissionPersonMayEject(const Wreck& w, const PlayerMissionRecord& m, bool crewAboard, bool boarded) {
    bool bounty = IsBountyKind(m.Kind);
    return bounty && w.Colour != 15 && Random(2) == 0 && (crewAboard || !boarded);
}

void DropFighterCrew(const Wreck& w) {
    if (WingmanHired && WingmanJumpStage == 0 && w.Slot == WingmanShip) {
        EjectWingman(w);
        return;
    }
    if (IsQuestWreck(w) && QuestShips[QuestShipOfTag(w.MissionTag)].SpawnCharacters == 0) return;
    const PlayerMissionRecord* mission = WreckMission(w);
    std::vector<uint8_t> crew = CrewAboard(w);
    bool boarded = BoardedRecordOf(w) != nullptr;
    if (mission) {
        if (!MissionPersonMayEject(w, *mission, !crew.empty(), boarded)) return;
    } else if (w.Colour == 14 || w.Colour == 15 || Random(2) != 0) {
        return;
    }
    int x = 0, y = 0;
    if (!FindEjectionCell(w, x, y)) return;
    uint8_t tag = mission ? w.MissionTag : CrewTag(w.Faction);
    uint8_t placed = 0;
    if (!crew.empty()) {
        placed = EjectCrewMember(w, crew, tag, x, y);
    } else if (boarded) {
        return;
    } else if (!mission) {
        placed = Eject(w, tag, x, y, StrangerName(), 0, w.Faction);
    } else if (IsBountyKind(mission->Kind)) {
        const std::string& name = mission->Kind == AssassinationKind ? mission->Name2 : mission->Name1;
        placed = Eject(w, tag, x, y, name, 0, w.Faction);
    }
    // The mission hears of the escape only when somebody is really out there.
    if (mission && placed != 0) MissionPersonEjected = true;
}

void DropCapitalCrew(const Wreck& w) {
    int count = (w.ShipClass == 203 || w.ShipClass == 204) ? 4 : 1;
    if (IsQuestWreck(w)) count = std::min<int>(count, QuestShips[QuestShipOfTag(w.MissionTag)].SpawnCharacters);
    bool boarded = BoardedRecordOf(w) != nullptr;
    uint8_t tag = CrewTag(w.Faction);
    for (int k = 1; k <= count; k++) {
        if (w.Colour == 14) return;
        if (!(k == 1 && count == 3) && Random(2) != 0) continue;
        int x = 0, y = 0;
        if (!FindEjectionCell(w, x, y)) continue;
        std::vector<uint8_t> crew = CrewAboard(w);
        if (!crew.empty())
            EjectCrewMember(w, crew, tag, x, y);
        else if (!boarded)
            Eject(w, tag, x, y, StrangerName(), 0, w.Faction);
    }
}

template <typename Record, int Count>
void Age(IndexedArray<Record, 1, Count>& table) {
    for (Record& r : table) {
        if (!r.Active || r.Gone != 0 || r.MissionSlot != 0) continue;
        if (r.Age >= 250) {
            r.Gone = 1;
            continue;
        }
        if (r.Age > 150 && Random(100) == 0) r.Gone = 1;
        r.Age++;
    }
}

}  // namespace

void DropShipCargo(bool isCapital, uint16_t slot) {
    if (!SlotInTable(isCapital, slot)) return;
    Wreck w = WreckOf(isCapital, slot);
    ShipsAroundWreckCollected = false;
    if (slot == 0) {
        DropOwnCargo(w);
        return;
    }
    BoardedShipRecord* hold = BoardedRecordOf(w);
    CargoDrop drop = DrawCargoDrop(w);
    for (int n = 0; n < drop.Count; n++) {
        if (hold) {
            DropBoardedContainer(w, *hold, drop);
            continue;
        }
        int x = 0, y = 0;
        DrawOffset(w, x, y);
        if (!IsFreeWreckCell(w, x, y)) continue;
        uint8_t commodity = static_cast<uint8_t>(Random(CommodityCount) + 1);
        SpawnWreckContainer(x, y, commodity, drop.Low + 1 + Random(drop.High - drop.Low));
    }
}

void DropShipCrew(bool isCapital, uint16_t slot) {
    if (slot == 0 || !SlotInTable(isCapital, slot)) return;
    Wreck w = WreckOf(isCapital, slot);
    ShipsAroundWreckCollected = false;
    if (isCapital)
        DropCapitalCrew(w);
    else
        DropFighterCrew(w);
}

void AgeCargoContainers() { Age(CargoContainers); }
void AgeEjectedPilots() { Age(EjectedPilots); }
