#include "loops/savedqueststate.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialogue/bartender.h"
#include "fleets/marketevents.h"
#include "fleets/news.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "quests/dialoguesteps.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questload.h"
#include "world/questrecords.h"
#include "world/records.h"

static_assert(SavedMarketEventSlots == MarketEventSlots);

namespace {

// The finished quests' lines from "done.tmp", read by the list's one reader;
// none when there is no list. A list that cannot be read, or a damaged one,
// shows its box and saves as none.
std::vector<std::string> CaptureDoneList() {
    std::error_code ec;
    if (!std::filesystem::exists(DoneListPath(), ec)) return {};
    std::vector<std::string> lines;
    ReadDoneList(lines);
    return lines;
}

void CaptureQuestTables(SavedQuestTablesRecord& t) {
    for (int i = 1; i <= QuestCharacterSlots; i++) t.Characters[i] = QuestCharacters[i];
    t.Dialogues = QuestCharacterDialogues;
    t.BartenderExemptBase = QuestBartenderExemptBase;
    t.BartenderTold = BartenderQuestLineTold;
    t.BartenderLines = QuestBartenderLines;
    t.Missions = QuestMissions;
    t.Ships = QuestShips;
    t.ShipDialogues = QuestShipDialogues;
    t.Variables = QuestVariables;
    t.Triggers = QuestTriggers;
    t.Timers = QuestTimers;
    t.Items = QuestItems;
    t.ClearNavs = QuestClearNavs;
    t.NavMarkers = QuestNavMarkers;
    t.Running = QuestRunning;
    t.Name = QuestRunning ? CurrentQuestName : "";
    t.DoneCountdown = QuestDoneCountdown;
    t.InformationAdditions = 1;
}

void CaptureNews(SavedNewsRecord& n) {
    for (int i = 1; i <= MarketEventSlots; i++)
        n.Events[i] = {MarketEventBases[i], MarketEventHours[i], MarketEventStages[i], MarketEventKinds[i],
                       MarketEventSubjects[i], MarketEventTold[i]};
    n.RecentKinds = RecentMarketEventKinds;
    std::size_t count = std::min<std::size_t>({NewsLineCount, NewsLines.size(), NewsKinds.size()});
    n.Lines.assign(NewsLines.begin(), NewsLines.begin() + static_cast<std::ptrdiff_t>(count));
    n.Kinds.assign(NewsKinds.begin(), NewsKinds.begin() + static_cast<std::ptrdiff_t>(count));
    n.PageMode = NewsPageMode;
    n.Additions = 1;
    n.Achievements = AchievementList;
}

// The quest goes on from its saved tables, with the scene's files its load
// staged from the quest file and put in place before the sections came; without
// the file, or from a damaged one, the scene is gone and only the quest-wide
// state stays. A missing file shows no box, any other failure the box of its
// own.
void ResumeSavedQuest(int16_t questRead) {
    if (questRead == IoOk) return;
    if (questRead != IoFileNotFound) ShowUnreadQuest(CurrentQuestName, questRead);
    ClearSceneTables();
}

void ApplyInformation(const SavedQuestTablesRecord& t, int16_t questRead) {
    QuestRunning = t.Running;
    CurrentQuestName = t.Name;
    if (QuestRunning) ResumeSavedQuest(questRead);
    // After the scene's reset, so that a quest finished just before the save ends.
    QuestDoneCountdown = t.DoneCountdown;
}

void ApplyNews(const SavedNewsRecord& n, int section) {
    if (section == CommodityEventsSection) {
        for (int i = 1; i <= MarketEventSlots; i++) {
            const SavedMarketEventRecord& e = n.Events[i];
            MarketEventBases[i] = e.Base;
            MarketEventHours[i] = e.Hours;
            MarketEventStages[i] = e.Stage;
            MarketEventKinds[i] = e.Kind;
            MarketEventSubjects[i] = e.Subject;
            MarketEventTold[i] = e.Told;
        }
        RecentMarketEventKinds = n.RecentKinds;
    }
    if (section == NewsfeedSection) {
        NewsLines = n.Lines;
        NewsKinds = n.Kinds;
        NewsLineCount = static_cast<uint16_t>(NewsLines.size());
        NewsPageMode = n.PageMode;
    }
    if (section == AchievementsSection) AchievementList = n.Achievements;
}

}  // namespace

void CaptureSavedQuest(SavedQuestRecord& q) {
    CaptureQuestTables(q.Tables);
    q.DoneList = CaptureDoneList();
    CaptureNews(q.News);
}

void ApplySavedQuestSection(const SavedGameRecord& g, int section, int16_t questRead) {
    const SavedQuestTablesRecord& t = g.Quest.Tables;
    switch (section) {
        case QuestCharactersSection:
            for (int i = 1; i <= QuestCharacterSlots; i++) QuestCharacters[i] = t.Characters[i];
            break;
        case QuestCharacterDialoguesSection:
        case QuestDialogueRepliesSection: QuestCharacterDialogues = t.Dialogues; break;
        case QuestBartenderSection:
            QuestBartenderExemptBase = t.BartenderExemptBase;
            BartenderQuestLineTold = t.BartenderTold;
            QuestBartenderLines = t.BartenderLines;
            break;
        case QuestMissionsSection: QuestMissions = t.Missions; break;
        case QuestShipsSection: QuestShips = t.Ships; break;
        case QuestShipDialoguesSection: QuestShipDialogues = t.ShipDialogues; break;
        case QuestVariablesSection: QuestVariables = t.Variables; break;
        case QuestTriggersSection: QuestTriggers = t.Triggers; break;
        case QuestTimersSection: QuestTimers = t.Timers; break;
        case QuestItemsSection: QuestItems = t.Items; break;
        case QuestClearNavsSection: QuestClearNavs = t.ClearNavs; break;
        case QuestNavMarkersSection: QuestNavMarkers = t.NavMarkers; break;
        case QuestInformationSection: ApplyInformation(t, questRead); break;
        case CompletedQuestsSection: break;  // the list's file is in place already (ApplySavedGame)
        default: ApplyNews(g.Quest.News, section); break;
    }
}

void FinishSavedQuestLoad(const SavedGameRecord& g) {
    bool repliesRead = std::find(g.SectionsRead.begin(), g.SectionsRead.end(), QuestDialogueRepliesSection) !=
                       g.SectionsRead.end();
    if (QuestRunning && !repliesRead) IndexDialogueSteps();
}
