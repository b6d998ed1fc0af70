/*
 * Classes each line of quest text as its caller walks the lines in order, carrying a
 * QuestPlaceRecord that says whether the walk is in a scene and which closing word ends the open
 * block. A line's first word, upper-cased, opens or closes a scene or block. While a block is
 * open, only its own closing word ends it; for the two dialogue kinds, only a line that is exactly
 * that closing word ends it.
 */
#include "quests/questplace.h"

#include "world/texthelpers.h"

namespace {

// The blocks of a scene; the dialogues' scripts speak freely, so only their
// closing line standing alone in capitals ends them.
struct BlockKindRecord {
    const char* Keyword;
    bool WholeLineCloses;
};
// Each keyword opens a block that its "/" form closes. Only the two dialogues need the exact line.
constexpr BlockKindRecord BlockKinds[] = {
    {"ONLOAD", false},    {"SHIP", false},     {"CHARACTER", false},    {"TRIGGER", false},
    {"BARTENDER", false}, {"CLEARNAV", false}, {"MISSION", false},      {"SHIPDIALOGUE", true},
    {"CHARACTERDIALOGUE", true},
};

}  // namespace

std::string QuestLineKeyword(const std::string& line) {
    // A blank or empty line gives an empty keyword.
    size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return "";
    size_t end = line.find_first_of(" :", start);
    // For "  scene: 4" the keyword is "SCENE"; for "/scene" it is "/SCENE".
    return UpperCaseLetters(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

QuestLinePlace PlaceQuestLine(QuestPlaceRecord& walk, const std::string& line) {
    std::string keyword = QuestLineKeyword(line);
    if (!walk.InScene) {
        if (keyword != "SCENE") return LineBetweenScenes;
        walk.InScene = true;
        return LineOpensScene;
    }
    if (!walk.Closing.empty()) {
        // A dialogue needs the whole line equal, so an indented "/SHIPDIALOGUE" or one in lower
        // case stays inside it.
        bool closes = walk.WholeLineCloses ? line == walk.Closing : keyword == walk.Closing;
        if (!closes) return LineInBlock;
        walk.Closing.clear();
        return LineClosesBlock;
    }
    if (keyword == "/SCENE") {
        walk.InScene = false;
        return LineClosesScene;
    }
    for (const BlockKindRecord& kind : BlockKinds)
        if (keyword == kind.Keyword) {
            walk.Closing = std::string("/") + kind.Keyword;
            walk.WholeLineCloses = kind.WholeLineCloses;
            return LineOpensBlock;
        }
    return LineInScene;
}
