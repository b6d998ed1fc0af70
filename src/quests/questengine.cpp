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

// interim: no trigger is matched yet, as in RaiseQuestEvent.
bool RaiseQuestEventOnLoad(uint8_t event, uint16_t number, const std::string& name, int64_t value) {
    return RaiseQuestEvent(event, number, name, value);
}

void RaiseCreditsEvent(double before) {
    RaiseQuestEvent(QuestEventCredits, 0, "", static_cast<int64_t>(std::trunc(before)));
}
