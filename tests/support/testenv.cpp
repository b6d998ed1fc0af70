/*
 * Gives tests a private folder, file helpers, and a way to run checks in a child process bounded
 * in time and memory. TestFolder makes a temporary folder, links or copies the game's assets into
 * it, moves the process there and publishes the folder's path in QV_TEST_FOLDER. A death test's
 * process then borrows that folder rather than making its own, and the game's cached lists are
 * forgotten on each change of folder. RunInChildWithin turns a body's result into an empty string
 * or a reason, and ReadOrRefusedAsDamaged builds on it.
 */
#include "testenv.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>

#include "dialogue/bartender.h"
#include "platform/filehelpers.h"
#include "platform/screen.h"
#include "world/namekeys.h"

namespace fs = std::filesystem;

namespace {

// The path of the newest TestFolder alive in the process that runs the case,
// empty when none is. The variable stays set once made: the threads of SDL and
// of the graphics driver may read the environment, and a variable added anew
// moves the list they read.
constexpr const char* SharedFolderVariable = "QV_TEST_FOLDER";

// GoogleTest starts a "threadsafe" death test's process with this flag set.
bool InDeathTestProcess() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

}  // namespace

TestFolder::TestFolder(bool linkAssets) {
    Previous = fs::current_path();
    const char* shared = std::getenv(SharedFolderVariable);
    // A death test's process finds the parent's folder here and works in it as Borrowed. No assets
    // are set up, and the destructor leaves both the folder and the variable alone.
    if (InDeathTestProcess() && shared && *shared) {
        Path = shared;
        Borrowed = true;
        fs::current_path(Path);
        ForgetListFiles();
        return;
    }
    // The value before this folder's is kept so the destructor can put it back; with nested
    // folders, that restores the outer TestFolder's path.
    PreviousShared = shared ? shared : "";
    std::string pattern = (fs::temp_directory_path() / "qvtest-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    // mkdtemp replaces the six X's and creates the folder. If it fails, a fixed qvtest-fallback
    // folder is used, and create_directories makes it if it is absent.
    Path = made ? fs::path(made) : fs::temp_directory_path() / "qvtest-fallback";
    fs::create_directories(Path);
    if (linkAssets) {
        for (const char* d : {"graphics", "data", "sounds", "music", "quests"}) {
            fs::path src = fs::path(QV_ASSETS_DIR) / d;
            if (!fs::exists(src)) continue;
            if (std::string(d) == "quests") {
                // The game writes into quests/, so it gets a copy, not a link.
                fs::copy(src, Path / d, fs::copy_options::recursive);
            } else {
                fs::create_directory_symlink(src, Path / d);
            }
        }
    }
    fs::current_path(Path);
    setenv(SharedFolderVariable, Path.c_str(), 1);
    // The lists the game holds came from the previous folder's data/.
    ForgetListFiles();
}

TestFolder::~TestFolder() {
    std::error_code ec;
    fs::current_path(Previous, ec);
    // Only an owned folder is deleted; a borrowed one belongs to the parent process, whose own
    // destructor removes it.
    if (!Borrowed) {
        fs::remove_all(Path, ec);
        setenv(SharedFolderVariable, PreviousShared.c_str(), 1);
    }
    ForgetListFiles();
}

// Both column bounds are inclusive, so ScreenRowText(2, 5, 7) gives the glyphs at columns 5, 6 and
// 7 of row 2.
std::string ScreenRowText(int row, int fromColumn, int toColumn) {
    std::string s;
    for (int x = fromColumn; x <= toColumn; x++) s += static_cast<char>(ScreenBuffer[x][row].Glyph);
    return s;
}

// Binary mode keeps CR LF pairs as they were written; a file that cannot be opened reads as an
// empty string.
std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteWholeFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

const char* NoFileKindName(NoFileKind kind) {
    switch (kind) {
    case NamedPipeNoFile: return "named pipe";
    case DeviceLinkNoFile: return "link to a device";
    case FolderNoFile: return "folder";
    case TooLargeNoFile: return "too large";
    case NoFileKinds: break;
    }
    return "";
}

std::map<std::string, std::string> PlayFolderFiles() {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // Paths are relative to the current folder and start with "./". Symbolic links are skipped,
    // and the iterator does not descend into linked folders, so the linked assets are left out
    // while the copied quests/ files are included.
    for (auto it = fs::recursive_directory_iterator(".", ec); it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) files[it->path().string()] = ReadWholeFile(it->path());
    return files;
}

// Names each file that vanished or whose bytes differ, then each new file, each name followed by a
// space; equal maps give an empty string.
std::string ChangedFiles(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& after) {
    std::string changed;
    for (const auto& [name, bytes] : before)
        if (!after.contains(name) || after.at(name) != bytes) changed += name + " ";
    for (const auto& [name, bytes] : after)
        if (!before.contains(name)) changed += name + " ";
    return changed;
}

int ErrorBoxCount(const std::string& standardError) {
    int boxes = 0;
    // Looks only at line starts: each line beginning with "Error: " counts once, so "Error:
    // a\nok\nError: b" gives 2.
    for (std::size_t at = 0; at < standardError.size();) {
        boxes += standardError.compare(at, 7, "Error: ") == 0;
        std::size_t end = standardError.find('\n', at);
        at = end == std::string::npos ? standardError.size() : end + 1;
    }
    return boxes;
}

void MakeNoFile(NoFileKind kind, const fs::path& path, std::uintmax_t largest) {
    switch (kind) {
    case NamedPipeNoFile:
        if (mkfifo(path.c_str(), 0644) != 0) ADD_FAILURE() << "no named pipe at " << path;
        break;
    case DeviceLinkNoFile: fs::create_symlink("/dev/zero", path); break;
    case FolderNoFile: fs::create_directory(path); break;
    case TooLargeNoFile:
        WriteWholeFile(path, "");
        // Extending the empty file makes it largest + 1 bytes long without writing them, one past
        // the bound the caller passes.
        fs::resize_file(path, largest + 1);
        break;
    case NoFileKinds: break;
    }
}

// Each line is longest x's followed by CR LF, so FullLineFile(2, 3) is "xxx\r\nxxx\r\n", 10 bytes.
std::string FullLineFile(std::size_t lines, std::size_t longest) {
    std::string line(longest, 'x');
    line += "\r\n";
    std::string text;
    text.reserve(lines * line.size());
    for (std::size_t n = 0; n < lines; n++) text += line;
    return text;
}

// The flag is true only for the shipped file and the file at the bound. The three other cases go
// past a bound: by one byte, by most + 1 line feeds, or by LargestDataFileBytes of them.
std::vector<BoundFileCaseRecord> BoundFileCases(const std::string& shipped, const std::string& full, std::size_t most) {
    return {
        {"the shipped file", shipped, true},
        {"a file at the bound", full, true},
        {"a byte past the bound", full + "x", false},
        {"a line end past the bound", std::string(most + 1, '\n'), false},
        {"a data file's bytes of line ends", std::string(LargestDataFileBytes, '\n'), false},
    };
}

// Runs in a child given 10 s. Read passes only when something is read and stderr has no "Error:".
// Refused passes only when nothing is read and stderr names this file with a CRC error. An empty
// result means the check passed.
std::string ReadOrRefusedAsDamaged(const std::string& file, bool read, const std::function<bool()>& readsNothing) {
    return RunInChildWithin(10, [&] {
        testing::internal::CaptureStderr();
        bool nothing = readsNothing();
        std::string boxes = testing::internal::GetCapturedStderr();
        if (read) return !nothing && boxes.find("Error:") == std::string::npos;
        return nothing && boxes.find("Error: " + file + ": CRC error") != std::string::npos;
    });
}

std::string FullBartenderFile() {
    // A first line holds the entry count. Each entry then gets BartenderEntryLineLimit(entry)
    // lines of DialogueLineLimit x's and a "/" line, and x's pad the text to
    // LargestBartenderFileBytes.
    const std::string line = std::string(DialogueLineLimit, 'x') + "\r\n";
    std::string text = std::to_string(BartenderEntries) + "\r\n";
    for (int entry = 1; entry <= BartenderEntries; entry++) {
        for (std::size_t n = 0; n < BartenderEntryLineLimit(entry); n++) text += line;
        text += "/\r\n";
    }
    text.append(LargestBartenderFileBytes - text.size(), 'x');
    return text;
}

void MakeEndlessFileLink(const fs::path& path) { fs::create_symlink("/proc/self/pagemap", path); }

std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t bytes = 0;
    while (io >> name >> bytes)
        if (name == "rchar:") return bytes;
    ADD_FAILURE() << "/proc/self/io tells no bytes read";
    return 0;
}

namespace {

// Sets or clears the immutable flag of the file at path; false when the file
// system does not keep the flag.
bool ChangeImmutableFlag(const fs::path& path, bool on) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The flags are read, changed and written back, leaving the file's other flags as they were; a
    // failed read skips the write.
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

}  // namespace

// Set records whether the flag went on, so the destructor clears it only in that case.
ImmutableFile::ImmutableFile(const fs::path& path) : Path(path), Set(ChangeImmutableFlag(path, true)) {}

ImmutableFile::~ImmutableFile() {
    if (Set) ChangeImmutableFlag(Path, false);
}

namespace {

// A reader that takes a device that never ends would fill the machine's memory
// before the alarm: the child may grow by a gigabyte at most. Not under
// AddressSanitizer, whose shadow memory reserves far more address space.
void LimitChildMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    // The first field of statm is the process size in pages, and the limit is that size plus 1
    // GiB. For example, 50,000 pages of 4096 bytes give about 205 MB, plus 1 GiB.
    rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
    struct rlimit bound = {limit, limit};
    if (pages > 0) setrlimit(RLIMIT_AS, &bound);
#endif
}

}  // namespace

std::string RunInChildWithin(int seconds, const std::function<bool()>& body) {
    std::fflush(nullptr);  // nothing buffered is written twice
    pid_t child = fork();
    if (child < 0) return "no child process could be started";
    if (child == 0) {
        // With the default action restored, the alarm ends the child, and the parent reports that
        // as still waiting.
        std::signal(SIGALRM, SIG_DFL);
        alarm(static_cast<unsigned>(seconds));
        LimitChildMemory();
        // Nothing may leave the body: the child would run the rest of the program's cases.
        bool passed = false;
        try {
            passed = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the child's body threw: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "the child's body threw\n");
        }
        std::fflush(nullptr);
        // _exit ends the child at once without running exit handlers or static destructors; the
        // exit code, 0 or 1, is what the parent reads.
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return "the child process was lost";
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "the child's checks failed";
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return "still waiting after " + std::to_string(seconds) + " s";
    return "the child process ended by signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Offscreen SDL video is chosen only when the environment sets neither a display nor a video
// driver.
void UseOffscreenVideoWithoutDisplay() {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}
