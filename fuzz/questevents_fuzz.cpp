// A running quest hearing the game: a scene's text (up to the first zero byte)
// read into the tables, then every further six bytes one event offered to its
// triggers (kind, number, value), with the calls into flight and the walking
// world faked. Whatever the scene and the events, the dispatch ends and keeps
// every table within its capacity.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questhooks.h"
#include "quests/sceneloader.h"
#include "world/credits.h"
#include "world/questrecords.h"
#include "world/records.h"

namespace {

uint16_t FakeDistance(uint8_t nav) { return static_cast<uint16_t>(nav * 37); }
char FakeArea() { return 'D'; }
uint8_t FakeDestination() { return 1; }
void FakeSpawnShip(uint8_t, uint8_t ship, bool) { Require(ship >= 1 && ship <= QuestShipSlots); }
void FakeSpawnCharacter(uint8_t templateNumber) { Require(templateNumber != 0); }
bool FakeLeave(uint16_t) { return false; }
uint8_t FakePosition(uint8_t mission) {
    Require(mission >= 1 && mission <= QuestMissionSlots);
    return mission;
}

void FakeCallsOut() {
    QuestHooks = {};
    QuestHooks.NavPointDistance = FakeDistance;
    QuestHooks.PlayerArea = FakeArea;
    QuestHooks.SelectedNavPoint = FakeDestination;
    QuestHooks.SpawnQuestShip = FakeSpawnShip;
    QuestHooks.SpawnQuestCharacter = FakeSpawnCharacter;
    QuestHooks.LeavePlayerShip = FakeLeave;
    QuestHooks.QuestMissionListPosition = FakePosition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();  // pictures, scenes and the quest's header are looked for in a folder of its own
    FakeCallsOut();
    ClearSceneTables();
    ClearQuestTables();
    QuestVariables[1].Name = "GOLD";
    QuestMissions[1].Name = "ESCORT";
    QuestMissions[1].Objectives[1] = "Meet";
    PlayerCredits = 5000;
    CargoUnits[3] = 7;
    std::string input = InputBytes(data, size);
    size_t end = input.find('\0');
    QuestRunning = true;
    LoadSceneText(false, input.substr(0, end));
    for (size_t at = end == std::string::npos ? input.size() : end + 1; at + 6 <= input.size(); at += 6) {
        auto byte = [&](size_t k) { return static_cast<uint8_t>(input[at + k]); };
        int64_t value = static_cast<int32_t>(byte(2) | byte(3) << 8 | byte(4) << 16 | uint32_t{byte(5)} << 24);
        RaiseQuestEvent(byte(0) % 32, byte(1), "", value);
        if (!QuestRunning) break;
    }
    Require(QuestNavMarkers.size() <= MaxQuestNavMarkers);
    Require(PlayerCredits >= 0);
    QuestRunning = false;
    QuestDoneCountdown = 0;
    return 0;
}
