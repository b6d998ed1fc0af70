// Deliveries that end when the player lands with the goods or the person aboard.
#include <algorithm>

#include "missions/lifecycle.h"
#include "missions/missionboards.h"
#include "missions/missionships.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"

namespace {

// The base at (system, nav point) is the one just landed at; a system or nav
// point outside the map names no base.
bool BaseIsHere(uint32_t system, uint32_t nav) {
    if (system < 1 || system > SystemCount || nav < 1 || nav > MaxNavPoints || CurrentBase == 0) return false;
    LookUpUniverse(static_cast<uint8_t>(system), static_cast<uint8_t>(nav));
    return UniverseBaseNumber == CurrentBase;
}

uint16_t UnitsAsked(const PlayerMissionRecord& m) {
    return static_cast<uint16_t>(std::clamp<int32_t>(m.Amounts[2], 0, 65535));
}

// The hold has the units the mission asks for: they are unloaded and it is done.
bool Unload(uint8_t mission, uint32_t commodity) {
    const PlayerMissionRecord& m = PlayerMissions[mission];
    if (commodity < 1 || commodity > CommodityCount || HeldUnits(commodity) < m.Amounts[2]) return false;
    RemoveCargo(static_cast<uint8_t>(commodity), UnitsAsked(m));
    CompleteMission(mission);
    return true;
}

// The first active passenger (tagged by `tagged`) with that name key; nullptr for none.
template <typename Tagged>
PassengerRecord* FindPassenger(const std::string& key, Tagged tagged) {
    for (size_t i = 0; i < Passengers.size() && i < PassengerListCount; i++) {
        PassengerRecord& p = Passengers[i];
        if (p.Active && tagged(p.Tag) && p.Name == key) return &p;
    }
    return nullptr;
}

// The passenger of a transport job leaves the ship here; the job is done when
// the person he was to meet is among the base's people.
void PassengerArrives(uint8_t mission) {
    const PlayerMissionRecord& m = PlayerMissions[mission];
    const std::string& key = m.GiverIsClient ? m.Name1 : m.Name2;
    PassengerRecord* p = FindPassenger(key, [](uint8_t tag) { return tag >= 1 && tag <= MissionSlots; });
    if (!p) return;
    std::string name = NameKeyFullName(key);
    for (uint16_t c = 1; c < CharacterCount; c++)
        if (CharacterDisplayName(c) == name) {
            CompleteMission(mission);
            break;
        }
    p->Active = false;
}

// A rescued pilot brought home leaves the ship and the job is done.
void PilotArrives(uint8_t mission) {
    PassengerRecord* p = FindPassenger(PlayerMissions[mission].Name2, [](uint8_t tag) { return tag < 100; });
    if (!p) return;
    CompleteMission(mission);
    p->Active = false;
}

void CheckOnLanding(uint8_t mission) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    const auto& p = m.Params;
    switch (m.Kind) {
    case DeliveryKind:
        if (BaseIsHere(p[1], p[2])) Unload(mission, p[3]);
        break;
    case TransportKind:
    case AmbushedTransportKind:
        if (BaseIsHere(p[1], p[2]) && m.Amounts[3] >= m.Amounts[2]) Unload(mission, p[5]);
        break;
    case ConvoyKind:
        if (!BaseIsHere(p[1], p[2]) || !m.StepDone[1]) break;
        if (p[3] < 1 || p[3] > CommodityCount || HeldUnits(p[3]) < m.Amounts[2]) break;
        m.StepDone[2] = true;
        Unload(mission, p[3]);
        break;
    case PassengerJobKind:
        if (BaseIsHere(p[3], p[4])) PassengerArrives(mission);
        break;
    case RescuePilotKind:
    case RescueToldPilotKind:
        if (BaseIsHere(p[5], p[6]) && m.StepDone[1]) PilotArrives(mission);
        break;
    default:
        break;
    }
}

}  // namespace

void CheckMissionsOnLanding() {
    for (uint8_t mission = 1; mission <= MissionSlots; mission++)
        if (IsMissionOpen(mission)) CheckOnLanding(mission);
}
