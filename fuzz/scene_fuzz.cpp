// A scene of a quest (its ".scn", unscrambled) read as LoadScene reads it, the
// lexer included: any text ends, fills the tables within their capacities and
// texts within their lengths, and leaves the read position inside the line.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questlexer.h"
#include "quests/sceneloader.h"
#include "world/questrecords.h"
#include "world/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();  // pictures a scene names are looked for in a folder of its own
    ClearQuestTables();
    QuestVariables[1].Name = "GOLD";
    QuestMissions[1].Name = "ESCORT";
    QuestRunning = true;
    QuestDoneCountdown = 7;
    LoadSceneText(false, InputBytes(data, size));
    Require(QuestLinePos >= 1 && QuestLinePos <= static_cast<int>(QuestLine.size()) + 1);
    Require(QuestLine.size() <= MaxQuestLineLength);
    Require(QuestNavMarkers.size() <= MaxQuestNavMarkers);
    // Loading leaves the quest's ending alone, unless a timer the scene starts at
    // once fires a trigger that finishes the quest: then its countdown starts again.
    Require(QuestDoneCountdown == 7 || QuestDoneCountdown == QuestDoneFrames);
    for (const QuestShipRecord& ship : QuestShips)
        Require(ship.ShipName.size() <= 30 && ship.ClassName.size() <= 10 && ship.OrderTarget.size() <= 30);
    for (int i = 1; i <= QuestCharacterSlots; i++)
        Require(QuestCharacters[i].FirstName.size() <= 20 && QuestCharacters[i].LastName.size() <= 20 &&
                QuestCharacters[i].HomeName.size() <= 30);
    for (const QuestTriggerRecord& trigger : QuestTriggers) {
        for (const QuestTriggerEventRecord& e : trigger.Events) Require(e.Name.size() <= 41 && e.Kind <= 30);
        for (const QuestTriggerResultRecord& r : trigger.Results)
            Require(r.Name.size() <= 41 && r.Text.size() <= 41 && r.Kind <= 26);
    }
    QuestRunning = false;
    return 0;
}
