#include "quests/questload.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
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
// that follows it, and a quest loaded without them fails only in play.
bool SplitPieces(int32_t scenes, QuestSplitRecord& split) {
    for (;;) {
        std::string keyword = QuestLineKeyword(QuestLine);
        if (keyword != "SCENE" && keyword != "IMAGE") return OnlyEmptyLinesLeft();
        ReadWord();
        ExtractedQuestFileRecord file{keyword == "IMAGE", ReadRestOfLine(), ""};
        if (!IsFileNumber(file.Name, file.Picture ? MaxQuestPictures : scenes)) return false;
        if (!(file.Picture ? CollectPicture(file.Text) : CollectScene(file.Text))) return false;
        split.Files.push_back(std::move(file));
        ReadQuestSourceLine();
    }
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

bool ExtractFiles(const QuestSplitRecord& split) {
    for (const ExtractedQuestFileRecord& file : split.Files) {
        std::ofstream plain(ScratchFolder + SceneScratchFile, std::ios::binary | std::ios::trunc);
        plain << file.Text;
        plain.close();
        if (!plain) {
            ShowIoError(IoWriteError, ScratchFolder + SceneScratchFile);
            return false;
        }
        if ((file.Picture ? ScramblePictureFile(file.Name) : ScrambleSceneFile(file.Name)) != IoOk) return false;
    }
    return true;
}

// The compiled quest's plain text, through the quest's scratch file.
bool ReadCompiledQuest(const std::string& name, std::string& plain) {
    bool read = UnscrambleQuestFile(name) == IoOk;
    std::ifstream file(ScratchFolder + QuestScratchFile, std::ios::binary);
    plain.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    file.close();
    DeleteScratchFile(QuestScratchFile);
    return read;
}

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
        split.HeaderLines.push_back(QuestLine);
    }
    whole = whole && headerEnded && SplitPieces(scenes, split) && !QuestErrorFound;
    RestoreQuestLexer(outer);
    return whole;
}

bool LoadQuest(bool start, const std::string& name) {
    std::string path = UserFolder + "quests/" + name + ".qst";
    std::error_code ec;
    // Anything else of the name is read through the bounded open, which refuses
    // a pipe, a device, a folder or an oversized file with its own box.
    if (!std::filesystem::exists(path, ec)) {
        ClearSceneTables();
        ShowIoError(IoFileNotFound, path);
        return false;
    }
    std::string plain;
    if (!ReadCompiledQuest(name, plain)) return false;
    QuestSplitRecord split;
    bool loaded = SplitCompiledQuest(plain, split);
    if (!loaded) ShowIoError(IoCrcError, path);
    loaded = loaded && ExtractFiles(split);
    DeleteScratchFile(SceneScratchFile);
    if (!loaded) {
        DeleteExtractedQuestFiles();
        return false;
    }
    if (start) {
        DeclareVariables(split.HeaderLines);
        LoadScene(true, "1");
    }
    QuestRunning = true;
    CurrentQuestName = name;
    return true;
}
