#include "testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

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
    if (InDeathTestProcess() && shared && *shared) {
        Path = shared;
        Borrowed = true;
        fs::current_path(Path);
        ForgetListFiles();
        return;
    }
    PreviousShared = shared ? shared : "";
    std::string pattern = (fs::temp_directory_path() / "qvtest-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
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
    if (!Borrowed) {
        fs::remove_all(Path, ec);
        setenv(SharedFolderVariable, PreviousShared.c_str(), 1);
    }
    ForgetListFiles();
}

std::string ScreenRowText(int row, int fromColumn, int toColumn) {
    std::string s;
    for (int x = fromColumn; x <= toColumn; x++) s += static_cast<char>(ScreenBuffer[x][row].Glyph);
    return s;
}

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

void MakeNoFile(NoFileKind kind, const fs::path& path, std::uintmax_t largest) {
    switch (kind) {
    case NamedPipeNoFile:
        if (mkfifo(path.c_str(), 0644) != 0) ADD_FAILURE() << "no named pipe at " << path;
        break;
    case DeviceLinkNoFile: fs::create_symlink("/dev/zero", path); break;
    case FolderNoFile: fs::create_directory(path); break;
    case TooLargeNoFile:
        WriteWholeFile(path, "");
        fs::resize_file(path, largest + 1);
        break;
    case NoFileKinds: break;
    }
}

void UseOffscreenVideoWithoutDisplay() {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}
