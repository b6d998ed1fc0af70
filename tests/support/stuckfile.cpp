// The C library's rename and remove, stood in for in the program that links this
// file: the game's own code and the standard library call them by these names,
// so every call comes here first, and all but the stuck file's go on to the
// system as the C library's would.
#include "stuckfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

std::string StuckPath;  // empty while no guard lives
int StuckError = 0;

bool Stuck(const char* path) { return !StuckPath.empty() && StuckPath == path; }

}  // namespace

StuckFile::StuckFile(const std::filesystem::path& path, int error) {
    StuckPath = path.string();
    StuckError = error;
}

StuckFile::~StuckFile() { StuckPath.clear(); }

extern "C" int rename(const char* from, const char* to) noexcept {
    if (Stuck(from)) {
        errno = StuckError;
        return -1;
    }
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

// As the C library's: a file is unlinked, a folder removed.
extern "C" int remove(const char* path) noexcept {
    if (Stuck(path)) {
        errno = StuckError;
        return -1;
    }
    if (unlink(path) == 0) return 0;
    if (errno != EISDIR) return -1;
    return rmdir(path);
}
