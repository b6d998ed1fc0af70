#include "quests/dialoguesteps.h"

#include <algorithm>
#include <string>

#include "world/questrecords.h"
#include "world/texthelpers.h"

namespace {

// The first word of a script line: leading blanks skipped, ending before a blank
// or a ':'. `rest` is what follows it.
std::string FirstWordOf(const std::string& line, std::string& rest) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) start = line.size();
    std::size_t end = line.find_first_of(" :", start);
    if (end == std::string::npos) end = line.size();
    rest = line.substr(end);
    return UpperCaseText(line.substr(start, end - start));
}

// The step number after STEP; 0 when it is no number or past a word.
uint16_t StepNumberOf(const std::string& rest) {
    std::size_t start = rest.find_first_not_of(' ');
    std::size_t end = rest.find_last_not_of(' ');
    if (start == std::string::npos) return 0;
    std::string digits = rest.substr(start, end - start + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    unsigned long value = std::stoul(digits);
    return value > 65535 ? 0 : static_cast<uint16_t>(value);
}

}  // namespace

void IndexDialogueStepsOf(QuestCharacterDialogueRecord& dialogue) {
    dialogue.Steps.clear();
    if (!dialogue.CharacterName.empty()) {
        std::size_t count = std::min<std::size_t>(dialogue.LineCount, dialogue.Lines.size());
        for (std::size_t i = 0; i < count; i++) {
            const std::string& line = dialogue.Lines[i];
            std::string rest;
            std::string word = FirstWordOf(line, rest);
            if (word == "STEP") {
                dialogue.Steps.push_back({});
                dialogue.Steps.back().StepNumber = StepNumberOf(rest);
            } else if (word == "REPLY") {
                if (dialogue.Steps.empty()) dialogue.Steps.push_back({});
                StepRecord& step = dialogue.Steps.back();
                // A step indexes at most 255 replies: its count is a byte.
                if (step.ReplyCount == 255) continue;
                step.ReplyCount++;
                step.RepliesChosen.push_back(false);
            }
        }
    }
    dialogue.StepCount = static_cast<uint16_t>(dialogue.Steps.size());
}

void IndexDialogueSteps() {
    for (int d = 1; d <= QuestCharacterSlots; d++) IndexDialogueStepsOf(QuestCharacterDialogues[d]);
}
