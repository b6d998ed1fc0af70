// The QUESTS screen on a base: the compiled quests in quests/ by title and
// author, the finished and official ones in their colours; the player sorts
// them, pages through them and starts one, or abandons the quest he plays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct QuestRecord {
    std::string FileName;        // the compiled file's name without ".qst", 1 to 8 characters
    bool Done = false;           // its title and author stand in the list of finished quests
    std::string Title;           // at most 40 characters
    std::string Author;          // at most 20 characters
    std::string RequiredTitle;   // the quest it needs finished first, at most 40; empty none
    std::string RequiredAuthor;  // at most 40 characters
    std::string Version;         // of the game that compiled it, at most 10 characters
    bool Official = false;
};

constexpr size_t MaxListedQuests = 50000;
constexpr uint16_t QuestItemTitle = 65001, QuestItemAuthor = 65002, QuestItemUp = 65003, QuestItemDown = 65004;

extern std::vector<QuestRecord> QuestList;  // built when the screen opens, emptied when it closes
extern uint16_t QuestListTop;               // the first entry shown, from 1

// The entry of a compiled quest's plain beginning, its header read by keyword
// up to its first SCENE line; false when it does not begin with "QUEST".
bool ReadQuestPreview(const std::string& plain, QuestRecord& quest);
// Whether a quest compiled by this version plays on the running game: the
// dot-separated parts compared as whole numbers from the left; a part that is
// no number refuses it.
bool QuestVersionPlayable(const std::string& version);
bool QuestVersionPlayableOn(const std::string& version, const std::string& game);
// True when the entry needs no quest or its required title and author (in any
// case) stand in the list of finished quests; an unreadable list shows its box.
bool RequiredQuestDone(const QuestRecord& quest);
void SortQuestList(bool byTitle);
// What the mouse cell is over: 1..count an entry, or one of the QuestItem codes; 0 nothing.
uint16_t QuestListItemAt();
void DrawQuestList();
// Fills QuestList from the quests folder: names of 1 to 8 characters without a
// blank or a dot, marked done from the list of finished quests, sorted by title.
void BuildQuestList();

// The screen; returns when the player leaves it or a quest has started.
void RunQuestSelectionScreen();
