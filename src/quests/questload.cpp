#include "quests/questload.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questlexer.h"
#include "quests/questplace.h"
#include "quests/sceneloader.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"

namespace {

constexpr int32_t MaxQuestPictures = 65535;

// Whether a name is a number 1..highest written as the decimal a file takes.
bool IsFileNumber(const std::string& name, int32_t highest) {
    int32_t value = 0;
    if (name.empty() || name.size() > 5 || name.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(name);
    return value >= 1 && value <= highest && std::to_string(value) == name;
}

// The lines of a scene from its SCENE line (the current one) to its "/SCENE";
// false when the text ends first.
bool CollectScene(std::string& text) {
    QuestPlaceRecord walk;
    PlaceQuestLine(walk, QuestLine);
    text = QuestLine + "\n";
    while (ReadQuestSourceLine()) {
        text += QuestLine + "\n";
        if (PlaceQuestLine(walk, QuestLine) == LineClosesScene) return true;
    }
    return false;
}

// A picture's lines byte for byte up to its "/IMAGE"; false when the text ends first.
bool CollectPicture(std::string& text) {
    while (ReadQuestRawLine()) {
        if (QuestLine == "/IMAGE") return true;
        text += QuestLine + "\n";
    }
    return false;
}

// Whether nothing but empty lines is left from the current line on.
bool OnlyEmptyLinesLeft() {
    for (;;) {
        if (!QuestLine.empty()) return false;
        if (!ReadQuestSourceLine()) return true;
    }
}

// The scenes and pictures from the current line on. The split ends only where
// the text does: a line where no scene or picture begins would leave out all
// that follows it, and a quest loaded without them fails only in play. A
// number named twice would give two pieces one file.
bool SplitPieces(int32_t scenes, QuestSplitRecord& split) {
    std::set<std::string> named[2];  // the scenes', the pictures'
    for (;;) {
        std::string keyword = QuestLineKeyword(QuestLine);
        if (keyword != "SCENE" && keyword != "IMAGE") return OnlyEmptyLinesLeft();
        ReadWord();
        ExtractedQuestFileRecord file{keyword == "IMAGE", ReadRestOfLine(), ""};
        if (!IsFileNumber(file.Name, file.Picture ? MaxQuestPictures : scenes)) return false;
        if (!named[file.Picture].insert(file.Name).second) return false;
        if (!(file.Picture ? CollectPicture(file.Text) : CollectScene(file.Text))) return false;
        split.Files.push_back(std::move(file));
        ReadQuestSourceLine();
    }
}

// Whether the split holds every scene that line 3 counts: the scene loader
// would find a missing one only when the quest changes to it.
bool HoldsEveryScene(int32_t scenes, const QuestSplitRecord& split) {
    std::vector<bool> held(split.Files.size() + 1, false);
    if (scenes < 1 || static_cast<size_t>(scenes) >= held.size()) return false;
    for (const ExtractedQuestFileRecord& file : split.Files)
        if (!file.Picture) held[static_cast<size_t>(std::stoi(file.Name))] = true;
    return std::count(held.begin() + 1, held.begin() + scenes + 1, true) == scenes;
}

// Whether a header line opens a picture, as the split reads one: IMAGE without
// the separator that a variable of that name has. The pictures follow the
// scenes, and one before them would load as header lines.
bool OpensPicture(const std::string& line) {
    if (QuestLineKeyword(line) != "IMAGE") return false;
    SetQuestLine(line);
    ReadWord();
    return !SkipToSeparator();
}

// The header's variable lines, by keyword: every line that is none of the
// quest's own header words declares one, in the first free slots.
void DeclareVariables(const std::vector<std::string>& header) {
    for (const std::string& line : header) {
        SetQuestLine(line);
        std::string word = UpperCaseLetters(ReadWord());
        if (word.empty() || word == "AUTHOR" || word == "TITLE" || word == "ACHIEVEMENT" || word == "REQUIRED" ||
            word == "OFFICIALQUEST")
            continue;
        int slot = FreeQuestVariable();
        if (slot == 0) return;
        SkipToSeparator();
        QuestVariables[slot].Name = word.substr(0, QuestVariableNameLength);
        QuestVariables[slot].Value = QuestNumber(ReadRestOfLine());
    }
}

std::string QuestFilePath(const std::string& name) { return QuestFolderPath(name + ".qst"); }

}  // namespace

bool SplitCompiledQuest(const std::string& plain, QuestSplitRecord& split) {
    split = {};
    QuestLexerStateRecord outer = SaveQuestLexer();
    OpenQuestSourceText(plain);
    QuestErrorFound = false;
    QuestLineErrorsShown = false;
    QuestLineNumber = 0;
    bool whole = ReadQuestSourceLine() && QuestLine == "QUEST";
    ReadQuestSourceLine();  // the version of the game that compiled it
    ReadQuestSourceLine();
    int32_t scenes = QuestNumber(QuestLine);
    bool headerEnded = false;
    while (whole && ReadQuestSourceLine()) {
        if (QuestLineKeyword(QuestLine) == "SCENE") {
            headerEnded = true;
            break;
        }
        whole = !OpensPicture(QuestLine);
        split.HeaderLines.push_back(QuestLine);
    }
    whole = whole && headerEnded && SplitPieces(scenes, split) && HoldsEveryScene(scenes, split) && !QuestErrorFound;
    RestoreQuestLexer(outer);
    return whole;
}

int16_t ReadQuestForLoad(const std::string& name, QuestSplitRecord& split) {
    split = {};
    std::error_code ec;
    // Anything else of the name is read through the bounded open, which refuses
    // a pipe, a device, a folder or an oversized file.
    if (!std::filesystem::exists(QuestFilePath(name), ec)) return IoFileNotFound;
    std::string plain;
    int16_t code = ReadQuestHead(name + ".qst", LargestQuestFileBytes, plain);
    if (code != IoOk) return code;
    return SplitCompiledQuest(plain, split) ? IoOk : IoCrcError;
}

std::vector<StoredFileRecord> QuestFilesToExtract(const QuestSplitRecord& split) {
    std::vector<StoredFileRecord> files;
    for (const ExtractedQuestFileRecord& file : split.Files) {
        std::string name = file.Name + (file.Picture ? ".pic" : ".scn");
        files.push_back({QuestFileKind, name, file.Text, QuestFolderPath("")});
    }
    return files;
}

void ShowUnreadQuest(const std::string& name, int16_t code) {
    ShowIoError(code, QuestFilePath(name));
    if (code != IoFileNotFound) DeleteExtractedQuestFiles();
}

bool LoadQuest(bool start, const std::string& name) {
    QuestSplitRecord split;
    int16_t read = ReadQuestForLoad(name, split);
    if (read != IoOk) {
        if (read == IoFileNotFound) ClearSceneTables();
        ShowUnreadQuest(name, read);
        return false;
    }
    // Every file is written before anything changes, and they go in place as
    // one step, an earlier quest's scenes and pictures going with it: a quest
    // whose files the quests folder does not take leaves the game and its files
    // as they were.
    std::vector<StoredFileRecord> files = QuestFilesToExtract(split);
    if (!StageStoredFiles(files) || !PutStagedFilesInPlace(files, ExtractedQuestFilesBesides(files))) return false;
    if (start) {
        ClearSceneTables();
        ClearQuestTables();
        DeclareVariables(split.HeaderLines);
        LoadScene(true, "1");
    }
    QuestRunning = true;
    CurrentQuestName = name;
    return true;
}
