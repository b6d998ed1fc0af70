#include "quests/questfiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "world/texthelpers.h"

int16_t ReadQuestHead(const std::string& fileName, size_t limit, std::string& plain) {
    plain.clear();
    // The name may come from a saved game: it names a file in quests/ or none.
    if (fileName.find_first_of(std::string("/\0", 2)) != std::string::npos) return IoAccessDenied;
    int16_t code = IoOk;
    std::FILE* file = OpenRegularFile(QuestFolderPath(fileName), LargestQuestFileBytes, code);
    if (!file) return code;
    std::string bytes;
    char buffer[65536];
    for (size_t got; bytes.size() < limit &&
                     (got = std::fread(buffer, 1, std::min(sizeof buffer, limit - bytes.size()), file)) > 0;)
        bytes.append(buffer, got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return IoReadError;
    plain = UnscrambleFileText(QuestFileKind, bytes);
    return IoOk;
}

std::string UnscrambleQuestHead(const std::string& fileName, size_t limit) {
    std::string plain;
    int16_t code = ReadQuestHead(fileName, limit, plain);
    if (code != IoOk) ShowIoError(code, QuestFolderPath(fileName));
    return plain;
}

namespace {

// The finished quests' plain text, through its scratch file, which goes once
// read. IoOk, or the code of the unscramble's failure (its box shown) with the
// text empty.
int16_t ReadDoneListText(std::string& text) {
    text.clear();
    int16_t code = UnscrambleDoneList();
    if (code == IoOk) {
        std::ifstream file(ScratchFolder + QuestScratchFile, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    DeleteScratchFile(QuestScratchFile);
    return code;
}

}  // namespace

bool ReadDoneList(std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    if (ReadDoneListText(text) != IoOk) return false;
    // The list's bytes are the game's own, just unscrambled: its lines need no bound.
    SplitTextLines(text, std::string::npos, lines);
    return true;
}

bool DoneListHolds(const std::vector<std::string>& lines, const std::string& title, const std::string& author,
                   bool anyCase) {
    auto same = [anyCase](const std::string& a, const std::string& b) {
        return anyCase ? UpperCaseLetters(a) == UpperCaseLetters(b) : a == b;
    };
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (same(lines[i], title) && same(lines[i + 1], author)) return true;
    return false;
}

void AppendDoneList(const std::string& title, const std::string& author) {
    // A missing list has shown its box: the pair starts a new list. One that is
    // there but cannot be read is never replaced.
    std::string text;
    std::error_code ec;
    if (ReadDoneListText(text) != IoOk && std::filesystem::exists(ScratchFolder + DoneListFileName, ec)) return;
    text += title + "\n" + author + "\n";
    // The plain list is written new, then scrambled into place.
    std::string plain = ScratchFolder + QuestScratchFile;
    if (int16_t code = WriteFileBytes(plain, text, false); code != IoOk)
        ShowIoError(code, plain);
    else
        ScrambleDoneList();  // shows its own box
    DeleteScratchFile(QuestScratchFile);
}

namespace {

bool IsExtractedQuestFile(const std::filesystem::path& name) {
    return name.extension() == ".scn" || name.extension() == ".pic";
}

}  // namespace

void DeleteExtractedQuestFiles() {
    DeleteFilesNamed(QuestFolderPath(""), [](const std::string& name) { return IsExtractedQuestFile(name); });
}

std::vector<std::string> ExtractedQuestFilesBesides(const std::vector<StoredFileRecord>& kept) {
    std::set<std::string> keptPaths;
    for (const StoredFileRecord& file : kept) keptPaths.insert(file.Folder + file.Name);
    std::vector<std::string> besides;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(QuestFolderPath(""), ec)) {
        std::string path = QuestFolderPath(entry.path().filename().string());
        // A folder of such a name is no quest's file: the scene loader refuses it.
        bool folder = std::filesystem::is_directory(entry.symlink_status(ec));
        if (IsExtractedQuestFile(entry.path()) && !folder && !keptPaths.contains(path)) besides.push_back(path);
    }
    return besides;
}
