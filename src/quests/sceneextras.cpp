// The scene's blocks that give the game something to say and to keep: the
// bartenders' lines, the quest's missions, the nav points kept free of
// traffic, and the scripts of ships and characters.
#include <algorithm>
#include <cstdint>

#include "quests/sceneblocks.h"
#include "world/clock.h"
#include "world/namekeys.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr size_t MaxScriptLines = 65535;  // the line counts are 16 bits
constexpr size_t MaxClearNavs = 65535;

// A script's lines up to its closing line, which must stand alone in capitals;
// kept (names filled in) only when the dialogue has an entry.
void ReadScript(const std::string& closing, std::vector<std::string>* lines, uint16_t* count) {
    while (ReadQuestSourceLine()) {
        if (QuestLine == closing) return;
        if (!lines || lines->size() >= MaxScriptLines) continue;
        lines->push_back(FillNamePlaceholders(QuestLine));
        *count = static_cast<uint16_t>(lines->size());
    }
}

// The first quest ship in space of this name, among the fighters and among the
// capital ships, learns that it has something to say.
template <typename Table>
void MarkHailingShip(Table& ships, uint16_t count, const std::string& name) {
    for (uint16_t i = 1; i < count; i++)
        if (QuestShipOfTag(ships[i].MissionTag) != 0 && UpperCaseLetters(ships[i].Name) == name) {
            ships[i].WillHail = true;
            return;
        }
}

void ReadObjective(QuestMissionRecord* mission) {
    SkipToSeparator();
    std::string text = ReadValueText();
    uint8_t gap = SkipToSeparator() ? QuestUnsignedByte(ReadRestOfLine()) : 0;
    if (!mission) return;
    for (int k = 1; k <= QuestObjectives; k++)
        if (mission->Objectives[k].empty()) {
            mission->Objectives[k] = CutQuestText(text, ObjectiveLength);
            mission->ObjectiveGap[k] = gap;
            return;
        }
}

}  // namespace

void ReadBartenderBlock() {
    while (ReadQuestSourceLine()) {
        std::string word = ReadWord();
        std::string key = UpperCaseLetters(word);
        if (key == "/BARTENDER") return;
        if (key == "EXEMPTION") {
            // The scene's last exemption that names a base wins.
            if (!SkipToSeparator()) continue;
            uint8_t base = QuestBaseNumberByName(UpperCaseLetters(ReadRestOfLine()));
            if (base != 0) QuestBartenderExemptBase = base;
            continue;
        }
        std::string rest = ReadRestOfLine();
        if (word.empty() && rest.empty()) continue;
        int slot = FreeQuestBartenderLine();
        if (slot != 0) QuestBartenderLines[slot] = FillNamePlaceholders(rest.empty() ? word : word + " " + rest);
    }
}

void ReadClearNavBlock() {
    while (ReadQuestSourceLine()) {
        if (QuestLine.empty()) continue;
        std::string name = ReadWord();
        if (UpperCaseLetters(name) == "/CLEARNAV") return;
        if (!SkipToSeparator()) {  // a name of more words: its second one was taken for a separator
            QuestLinePos--;
            name += " " + ReadValueText();
            SkipToSeparator();
        }
        if (QuestClearNavs.size() >= MaxClearNavs) continue;
        QuestClearNavs.push_back({FindSystemByName(UpperCaseLetters(name)), QuestUnsignedByte(ReadRestOfLine())});
    }
}

void ReadMissionBlock() {
    int slot = FreeQuestMission();
    std::string name = UpperCaseLetters(ReadRestOfLine());
    QuestMissionRecord* mission = slot != 0 ? &QuestMissions[slot] : nullptr;
    if (mission) mission->Name = CutQuestText(name, MissionNameLength);
    ReadBlockLines("/MISSION", [mission](const std::string& key) {
        if (key == "OBJECTIVE") {
            ReadObjective(mission);
            return;
        }
        if (key != "DESCRIPTION" && key != "EXPIRATION") return;
        SkipToSeparator();
        std::string value = ReadRestOfLine();
        if (!mission) return;
        if (key == "DESCRIPTION") mission->Description = CutQuestText(value, 255);
        // At most 255 hours ahead: a longer time waits as long as it may.
        if (key == "EXPIRATION")
            mission->ExpiryDate = DeadlineTextAfter(static_cast<uint8_t>(std::clamp(QuestNumber(value), 0, 255)));
    });
}

void ReadShipDialogueBlock() {
    std::string name = UpperCaseLetters(CutQuestText(ReadRestOfLine(), ShipNameLength));
    int slot = FreeQuestShipDialogue();
    if (slot == 0) {
        ReadScript("/SHIPDIALOGUE", nullptr, nullptr);
        return;
    }
    QuestShipDialogueRecord& dialogue = QuestShipDialogues[slot];
    dialogue = {};
    dialogue.ShipName = name;
    MarkHailingShip(Fighters, FighterCount, name);
    MarkHailingShip(Capitals, CapitalCount, name);
    ReadScript("/SHIPDIALOGUE", &dialogue.Lines, &dialogue.LineCount);
}

void ReadCharacterDialogueBlock() {
    std::string name = CutQuestText(ReadRestOfLine(), QuestWordLength);
    int slot = FreeQuestCharacterDialogue();
    if (slot == 0) {
        ReadScript("/CHARACTERDIALOGUE", nullptr, nullptr);
        return;
    }
    QuestCharacterDialogueRecord& dialogue = QuestCharacterDialogues[slot];
    dialogue = {};
    dialogue.CharacterName = name;
    ReadScript("/CHARACTERDIALOGUE", &dialogue.Lines, &dialogue.LineCount);
}
