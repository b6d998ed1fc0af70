#include "quests/questfiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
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

// The list's lines: IoOk, or the code of the failure after its box, with no
// lines. A list of millions of line ends is given up at the first line past
// the bound, not split whole.
int16_t ReadDoneListLines(std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    if (int16_t code = UnscrambleDoneListText(text); code != IoOk) return code;  // its box shown
    if (SplitTextLines(text, LongestDoneListLine, lines, MostDoneListLines)) return IoOk;
    lines.clear();
    ShowIoError(IoCrcError, DoneListPath());
    return IoCrcError;
}

// The list's text, without its oldest pairs where it would hold more than its
// reader takes.
std::string DoneListText(const std::vector<std::string>& lines) {
    std::size_t first = 0, bytes = 0;
    for (const std::string& line : lines) bytes += line.size() + 1;
    while (first < lines.size() && (lines.size() - first > MostDoneListLines || bytes > LargestSaveFileBytes)) {
        for (std::size_t k = first; k < first + 2 && k < lines.size(); k++) bytes -= lines[k].size() + 1;
        first += 2;
    }
    std::string text;
    text.reserve(bytes);
    for (std::size_t k = first; k < lines.size(); k++) text.append(lines[k]).push_back('\n');
    return text;
}

}  // namespace

std::string DoneListPath() { return ScratchFolder + DoneListFileName; }

bool ReadDoneList(std::vector<std::string>& lines) { return ReadDoneListLines(lines) == IoOk; }

bool DoneListHolds(const std::vector<std::string>& lines, const std::string& title, const std::string& author,
                   bool anyCase) {
    auto same = [anyCase](const std::string& a, const std::string& b) {
        return anyCase ? UpperCaseLetters(a) == UpperCaseLetters(b) : a == b;
    };
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (same(lines[i], title) && same(lines[i + 1], author)) return true;
    return false;
}

bool AppendDoneList(const std::string& title, const std::string& author) {
    std::vector<std::string> lines;
    bool read = ReadDoneListLines(lines) == IoOk;
    if (DoneListHolds(lines, title, author, true)) return false;
    // A missing list has shown its box: the pair starts a new list. One that is
    // there but cannot be read is never replaced.
    std::error_code ec;
    if (!read && std::filesystem::exists(DoneListPath(), ec)) return true;
    lines.push_back(title);
    lines.push_back(author);
    ScrambleDoneListText(DoneListText(lines));  // shows its own box
    return true;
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
