// A running quest hearing the game: a scene's text (up to the first zero byte)
// read into the tables, then every further six bytes one event offered to its
// triggers (kind, number, value), with the calls into flight and the walking
// world faked. A first byte of 128 or more runs one of the quest's item results
// instead, on a small world of people, items on the ground and in the packs.
// Whatever the scene and the events, the dispatch ends and keeps every table
// within its capacity, the carried weight is the sum of what is carried, and an
// item that a quest item pushes out of its slot is never lost.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questhooks.h"
#include "quests/questresults.h"
#include "quests/sceneloader.h"
#include "world/carrieditems.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"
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

const char* const ItemNames[] = {"TUSK", "RELIC", "NOSUCH", ""};
const char* const Places[] = {"PLAYER", "ORLA VENN", "SKARRASH VEL", "IRON MAW", "BASIN", ""};
constexpr uint8_t ItemKinds[] = {ActionCreateItem, ActionRemoveItem, ActionGiveItem,
                                 ActionPlaceItemOnBase, ActionRenameItem, ActionPlaceItem};

void Person(int i, const char* first, const char* last, uint8_t x, uint8_t y) {
    Characters[i].Present = true;
    Characters[i].FirstName = first;
    Characters[i].LastName = last;
    Characters[i].X = x;
    Characters[i].Y = y;
}

// The player with a pistol and a knife, a guard on the map who is also a stored
// quest person, a stored raider, a quest ship, two quest items, a knife on the
// ground and stacks in the backpack and the locker.
void SmallWorld() {
    Characters.assign(3, CharacterRecord{});
    CharacterCount = 3;
    Person(0, "Jon", "Tarr", 20, 30);
    Person(1, "Orla", "Venn", 40, 12);
    Characters[0].Equipment[8] = {Pistol, 9};
    Characters[0].Equipment[5] = {Knife, 0};
    for (int s = 3; s <= 8; s++) Characters[1].Equipment[s] = {Knife, 0};
    QuestCharacters[1].Active = QuestCharacters[2].Active = true;
    QuestCharacters[1].FirstName = "Orla";
    QuestCharacters[1].LastName = "Venn";
    QuestCharacters[2].FirstName = "Skarrash";
    QuestCharacters[2].LastName = "Vel";
    QuestShips[1].Active = true;
    QuestShips[1].ShipName = "Iron Maw";
    QuestItems[1] = {"Tusk", 400, 0, "", 0, 0};
    QuestItems[2] = {"Relic", 1500, 0, "", 0, 0};
    GroundObjects.assign(1, ObjectRecord{Knife, 0, 3, 3, OnTheBase, 250, false});
    GroundObjectCount = 1;
    Backpack.clear();
    Locker.clear();
    AddToBackpack(PepperSpray, 20);
    AddToBackpack(FirstQuestItem, 0);
    AddToLocker(FirstQuestItem + 1, 0);
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
}

int CountOrdinary(uint8_t item) { return item != NoItem && item < FirstQuestItem ? 1 : 0; }

// The items other than the quest's own, wherever they lie or are carried.
int OrdinaryItems() {
    int n = 0;
    for (const ObjectRecord& o : GroundObjects) n += CountOrdinary(o.Item);
    for (int c = 0; c < CharacterCount && c < static_cast<int>(Characters.size()); c++)
        for (const EquipRecord& slot : Characters[c].Equipment) n += CountOrdinary(slot.Item);
    for (const std::vector<BackpackItemRecord>* list : {&Backpack, &Locker})
        for (const BackpackItemRecord& b : *list) n += CountOrdinary(b.Item) * b.Count;
    return n;
}

void RunItemResult(uint8_t kind, uint8_t pick, int32_t value) {
    QuestTriggerResultRecord r;
    r.Kind = ItemKinds[kind % 6];
    r.Name = ItemNames[pick % 4];
    r.Text = Places[pick / 4 % 6];
    r.Value = value;
    if (r.Kind == ActionCreateItem) r.Text = pick & 0x80 ? "65000" : "12";
    if (r.Kind == ActionRenameItem) r.Text = pick & 0x80 ? "" : "Fang";
    // The triggers the result wakes move items only by item results of their
    // own, which lose nothing either.
    int before = OrdinaryItems();
    RunQuestItemResult(r);
    Require(OrdinaryItems() == before);
    Require(CarriedWeight == static_cast<int32_t>(ComputeCarriedWeight()));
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
    SmallWorld();
    for (size_t at = end == std::string::npos ? input.size() : end + 1; at + 6 <= input.size(); at += 6) {
        auto byte = [&](size_t k) { return static_cast<uint8_t>(input[at + k]); };
        int64_t value = static_cast<int32_t>(byte(2) | byte(3) << 8 | byte(4) << 16 | uint32_t{byte(5)} << 24);
        if (byte(0) >= 128) RunItemResult(byte(0), byte(1), static_cast<int32_t>(value));
        else RaiseQuestEvent(byte(0) % 32, byte(1), "", value);
        if (!QuestRunning) break;
    }
    Require(QuestNavMarkers.size() <= MaxQuestNavMarkers);
    Require(PlayerCredits >= 0);
    Require(GroundObjects.size() <= MaxGroundObjects);
    QuestRunning = false;
    QuestDoneCountdown = 0;
    return 0;
}
