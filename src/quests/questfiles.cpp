#include "quests/questfiles.h"

#include <algorithm>
#include <cerrno>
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

bool ReadDoneList(std::vector<std::string>& lines) {
    lines.clear();
    if (UnscrambleDoneList() != IoOk) {
        DeleteScratchFile(QuestScratchFile);
        return false;
    }
    std::ifstream file(ScratchFolder + QuestScratchFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    DeleteScratchFile(QuestScratchFile);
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
    // A missing list has shown its box and left the scratch file empty: the pair
    // starts a new list. One that is there but cannot be read is never replaced.
    std::error_code ec;
    if (UnscrambleDoneList() != IoOk && std::filesystem::exists(ScratchFolder + DoneListFileName, ec)) {
        DeleteScratchFile(QuestScratchFile);
        return;
    }
    std::string plain = ScratchFolder + QuestScratchFile;
    std::ofstream file(plain, std::ios::binary | std::ios::app);
    file << title << "\n" << author << "\n";
    file.close();
    if (!file)
        ShowIoError(IoResultFromErrno(errno, plain, IoWriteError), plain);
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
