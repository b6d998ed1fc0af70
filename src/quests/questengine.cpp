#include "quests/questengine.h"

#include <cmath>

#include "platform/questpicture.h"
#include "world/questrecords.h"
#include "world/records.h"

bool QuestRunning = false;
std::string CurrentQuestName;
QuestEventRecord LastQuestEvent;
uint32_t QuestEventsOffered = 0;

bool QuestCharacterBearsName(const std::string& fullName) {
    if (!QuestRunning) return false;
    for (int i = 1; i <= QuestCharacterSlots; i++) {
        const QuestCharacterRecord& c = QuestCharacters[i];
        std::string name = c.LastName.empty() ? c.FirstName : c.FirstName + " " + c.LastName;
        if (name == fullName) return true;
    }
    return false;
}

// interim: the scene's done countdown, achievement text and bartender state
// come with the quest system.
void ClearSceneTables() {
    for (int i = 1; i <= QuestCharacterStaging; i++) QuestCharacters[i].Active = false;
    QuestCharacterDialogues.Fill({});
    QuestBartenderLines.Fill({});
    QuestClearNavs.clear();
    QuestNavMarkers.clear();
    QuestShips.Fill({});
    QuestShipDialogues.Fill({});
    QuestTriggers.Fill({});
}

// interim: the quest items (251..254) are not yet taken from the ground, the
// characters' equipment, the backpack and the locker; that comes with the quest
// system. An item keeps its weight, which that removal reads.
void ClearQuestTables() {
    QuestVariables.Fill({});
    for (QuestItemRecord& item : QuestItems) item.Name.clear();
    QuestTimers.Fill({});
    QuestMissions.Fill({});
    for (int i = 1; i <= QuestCharacterSlots; i++) QuestCharacters[i] = {};
}

// interim: no trigger is matched yet; the event is kept in LastQuestEvent so the
// events raised around the game can be checked until the trigger engine exists.
bool RaiseQuestEvent(uint8_t event, uint16_t number, const std::string& name, int64_t value) {
    if (!QuestRunning) return false;
    // Each event's picture sequence saves the screen once and is skipped as a whole.
    QuestPictureScreenSaved = false;
    SkipQuestPictures = false;
    LastQuestEvent = {event, number, name, value};
    QuestEventsOffered++;
    return false;
}

void RaiseCreditsEvent(double before) {
    RaiseQuestEvent(QuestEventCredits, 0, "", static_cast<int64_t>(std::trunc(before)));
}
