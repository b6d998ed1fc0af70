#include "quests/questcompiler.h"

#include <algorithm>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/picturefile.h"
#include "platform/scrambler.h"
#include "quests/questlexer.h"
#include "quests/questplace.h"
#include "world/texthelpers.h"

std::vector<SceneRecord> QuestSceneList;
std::vector<SceneRecord> QuestImageList;

namespace {

// The number of a scene or picture name, 0 when the list has none of it.
int NumberOf(const std::vector<SceneRecord>& list, const std::string& name, bool scenes) {
    std::string wanted = UpperCaseLetters(name);
    for (size_t i = 0; i < list.size(); i++)
        if (UpperCaseLetters(list[i].Name) == wanted) return scenes ? list[i].Number : static_cast<int>(i + 1);
    return 0;
}

// From the separator after the keyword (CHANGESCENE or SHOWIMAGE) on, the name
// becomes its number; the rest of the line (a picture's display time) follows.
// The line stays as it was when it has no separator or names nothing known.
void RenameFromSeparator(const std::string& keyword) {
    if (!SkipToSeparator()) return;
    std::string before = QuestLine.substr(0, static_cast<size_t>(QuestLinePos) - 2);
    if (keyword == "CHANGESCENE") {
        int scene = NumberOf(QuestSceneList, ReadRestOfLine(), true);
        if (scene > 0) QuestLine = before + ": " + std::to_string(scene);
        return;
    }
    int picture = NumberOf(QuestImageList, ReadValueText(), false);
    std::string rest = ReadRestOfLine();
    if (picture > 0) QuestLine = before + ": " + std::to_string(picture) + " " + rest;
}

// The current line with its scene and picture names numbered.
void RenameLine(QuestLinePlace place) {
    std::string keyword = UpperCaseLetters(ReadWord());
    if (place == LineOpensScene) {
        int scene = NumberOf(QuestSceneList, ReadRestOfLine(), true);
        // The keyword as written, one blank and the number: a name may begin with
        // the separator ("SCENE:Start"), and the split reads the number as the
        // rest of the line after the keyword and its blanks.
        if (scene > 0) QuestLine = QuestLine.substr(0, 5) + " " + std::to_string(scene);
    } else if (keyword == "CHANGESCENE" || keyword == "SHOWIMAGE") {
        RenameFromSeparator(keyword);
    } else if (keyword == "RESULT" && SkipToSeparator()) {
        std::string action = UpperCaseLetters(ReadWord());
        if (action == "CHANGESCENE" || action == "SHOWIMAGE") RenameFromSeparator(action);
    }
}

// The first line of a picture that cannot travel inside a quest, 0 when none.
// The loader takes a picture's lines up to the first "/IMAGE" and drops a
// carriage return that ends a line, so such a line would end the picture early
// (what follows it would load as scenes and pictures the check never saw) or
// come out changed; and a line the picture reader refuses shows no picture.
int UntravelledPictureLine(const std::string& picture) {
    int damaged = DamagedPictureLine(picture);
    OpenQuestSourceText(picture);
    for (int number = 1; ReadQuestRawLine() && (damaged == 0 || number < damaged); number++)
        if (QuestLine == "/IMAGE" || (!QuestLine.empty() && QuestLine.back() == '\r')) return number;
    return damaged;
}

// The game reads no quest larger than LargestQuestFileBytes, so none is
// written: a quest grown past it with `more` bytes still to come is refused at
// the current line.
bool QuestTooLarge(const std::string& plain, size_t more) { return plain.size() + more > LargestQuestFileBytes; }
const std::string QuestTooLargeText = QuestMakerTooLargeText(LargestQuestFileBytes);

// A picture as an IMAGE block: its lines byte for byte, only their line breaks
// made plain, so a last glyph that is a blank or a tab survives. False, at the
// picture's line where the quest grows too large, when it does.
bool AppendPicture(std::string& plain, size_t number, const std::string& name, const std::string& picture) {
    const std::string end = "/IMAGE\n";
    plain += "IMAGE " + std::to_string(number) + "\n";
    OpenQuestSourceText(picture);
    QuestLineNumber = 0;
    bool fits = !QuestTooLarge(plain, end.size());
    while (fits && ReadQuestRawLine()) {
        plain += QuestLine + "\n";
        fits = !QuestTooLarge(plain, end.size());
    }
    if (fits) {
        plain += end;
        return true;
    }
    QuestLineNumber = std::max<decltype(QuestLineNumber)>(QuestLineNumber, 1);
    ShowQuestError(PictureFileShown(name) + " makes the quest " + QuestTooLargeText);
    return false;
}

// Every picture the quest shows, in the list's order. A picture that would not
// load as it stands is refused at its line.
bool AppendPictures(std::string& plain) {
    for (size_t k = 1; k <= QuestImageList.size(); k++) {
        const std::string& name = QuestImageList[k - 1].Name;
        std::string picture;
        if (!ReadQuestMakerFile(QuestFolderPath(name + ".img"), LargestPictureFileBytes, PictureFileShown(name), picture))
            return false;
        if (int line = UntravelledPictureLine(picture); line != 0) {
            QuestLineNumber = static_cast<decltype(QuestLineNumber)>(line);
            ShowQuestError("Bad line in image file '" + name + ".img'");
            return false;
        }
        if (!AppendPicture(plain, k, name, picture)) return false;
    }
    CloseQuestSource();
    return true;
}

bool WriteScrambled(const std::string& base, const std::string& plain) {
    std::string stored = base + ".qst";
    IoFailureRecord failure = ReplaceFileWhole(stored, base + ".tmp", ScrambleFileText(QuestFileKind, plain));
    if (failure.Code == IoOk) return true;
    ShowIoError(failure.Code, failure.FileName);
    return false;
}

}  // namespace

std::string PictureFileShown(const std::string& name) { return "Image file '" + name + ".img'"; }

std::string QuestMakerTooLargeText(uint64_t largest) {
    return "too large (max. " + std::to_string(largest / (1024 * 1024)) + " MB)";
}

int16_t ReadQuestMakerText(const std::string& path, uint64_t largest, std::string& text, bool& tooLarge) {
    int16_t code = ReadRegularFile(path, largest, text);
    // Only a regular file is refused for its size: anything else is no file of the maker's.
    std::error_code error;
    tooLarge = code == IoCrcError && std::filesystem::is_regular_file(path, error);
    return code;
}

bool ReadQuestMakerFile(const std::string& path, uint64_t largest, const std::string& shown, std::string& text) {
    bool tooLarge = false;
    int16_t code = ReadQuestMakerText(path, largest, text, tooLarge);
    if (code == IoOk) return true;
    if (tooLarge)
        ShowQuestFileError(shown + " " + QuestMakerTooLargeText(largest));
    else
        ShowIoError(code, path);
    return false;
}

bool CompileQuestText(std::string& plain) {
    plain = "QUEST\n" + VersionText + "\n" + std::to_string(QuestSceneList.size()) + "\n";
    QuestErrorFound = false;
    QuestLineNumber = 0;
    QuestPlaceRecord walk;
    while (ReadQuestSourceLine()) {
        if (QuestLine.empty()) continue;
        RenameLine(PlaceQuestLine(walk, QuestLine));
        if (QuestLine.size() > MaxQuestLineLength) {
            ShowQuestError("Line too long");
            return false;
        }
        plain += QuestLine + "\n";
        if (QuestTooLarge(plain, 0)) {
            ShowQuestError("Quest " + QuestTooLargeText);
            return false;
        }
    }
    return !QuestErrorFound;
}

bool CompileQuest(const std::string& base) {
    std::string plain, source;
    bool done = ReadQuestMakerFile(base + ".txt", LargestQuestSourceBytes, "Source file", source);
    if (done) {
        OpenQuestSourceText(source);
        done = CompileQuestText(plain) && AppendPictures(plain) && WriteScrambled(base, plain);
    }
    CloseQuestSource();
    // Swapped, as a clear would keep the room of the largest quest's lists.
    std::vector<SceneRecord>().swap(QuestSceneList);
    std::vector<SceneRecord>().swap(QuestImageList);
    return done;
}
