// A compiled quest (its plain text, scrambled here as the compiler stores it)
// read by everything that reads one: the split of LoadQuest, the QUESTS
// screen's preview, a completion's header, and the same bytes as the list of
// finished quests. Any text ends, the only files it leaves in quests/ are
// scene and picture files named by a number, and a split leaves no piece out
// and names none twice.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "platform/folders.h"
#include "platform/scrambler.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questlexer.h"
#include "quests/questload.h"
#include "quests/questplace.h"
#include "quests/questscreen.h"
#include "world/records.h"

namespace {

bool ExtractedName(const std::string& name) {
    size_t dot = name.find('.');
    if (dot == 0 || dot == std::string::npos || dot > 5 || name[0] == '0') return false;
    std::string number = name.substr(0, dot), ending = name.substr(dot);
    return number.find_first_not_of("0123456789") == std::string::npos && (ending == ".scn" || ending == ".pic");
}

// The scenes line 3 of a compiled quest counts, read as the split reads it.
int32_t CountedScenes(const std::string& plain) {
    OpenQuestSourceText(plain);
    QuestErrorFound = false;
    QuestLineErrorsShown = false;
    for (int line = 1; line <= 3; line++) ReadQuestSourceLine();
    int32_t scenes = QuestNumber(QuestLine);
    CloseQuestSource();
    return scenes;
}

// A split that is taken holds every scene the quest counts, each piece under a
// name of its own (two by one name would be one file), and no picture in its
// header, whose lines would be taken for header lines.
void RequireNoPieceLeftOut(const std::string& plain) {
    QuestSplitRecord split;
    if (!SplitCompiledQuest(plain, split)) return;
    std::set<std::string> scenes, files;
    for (const ExtractedQuestFileRecord& file : split.Files) {
        if (!file.Picture) scenes.insert(file.Name);
        Require(files.insert(file.Name + (file.Picture ? ".pic" : ".scn")).second);
    }
    Require(static_cast<int32_t>(scenes.size()) == CountedScenes(plain));
    for (const std::string& line : split.HeaderLines)
        Require(QuestLineKeyword(line) != "IMAGE" || line.find(':') != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = FuzzFolder();
    std::string plain = InputBytes(data, size);
    std::string stored = ScrambleFileText(QuestFileKind, plain);
    WriteFuzzFile(folder + "quests/f.qst", stored);
    WriteFuzzFile(folder + DoneListFileName, ScrambleFileText(DoneListKind, plain));
    QuestRunning = false;
    LoadQuest(false, "f");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "quests", ec)) {
        std::string name = entry.path().filename().string();
        Require(name == "f.qst" || ExtractedName(name));
    }
    DeleteExtractedQuestFiles();
    RequireNoPieceLeftOut(plain);

    QuestRecord quest;
    if (ReadQuestPreview(UnscrambleQuestHead("f.qst", QuestPreviewBytes), quest))
        Require(quest.Title.size() <= 40 && quest.Author.size() <= 20 && quest.Version.size() <= 10 &&
                quest.RequiredTitle.size() <= 40 && quest.RequiredAuthor.size() <= 40);
    QuestVersionPlayable(quest.Version);
    RequiredQuestDone(quest);

    CurrentQuestName = "f";
    AchievementList.clear();
    MarkQuestDone(size > 0 ? data[0] : 0);
    Require(AchievementText.size() <= 255 && AchievementList.size() <= MaxAchievementLines);
    for (const std::string& line : AchievementList) Require(line.size() <= AchievementLineLength);
    Require(QuestDoneCountdown == QuestDoneFrames);
    Require(QuestLinePos >= 1);
    QuestRunning = false;
    return 0;
}
