// The C library's rename, remove, open and fopen, stood in for in the program
// that links this file: the game's own code and the standard library call them
// by these names, so every call comes here first, and all but the stuck or
// unreadable file's go on to the system as the C library's would.
#include "stuckfile.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

std::string StuckPath;  // empty while no guard lives
int StuckError = 0;
std::string UnreadablePath;  // likewise
int UnreadableError = 0;

bool Stuck(const char* path) { return !StuckPath.empty() && StuckPath == path; }
bool Unreadable(const char* path) { return !UnreadablePath.empty() && UnreadablePath == path; }

// The C library's own fopen of that name, which this file stands in for.
using FopenFunction = FILE* (*)(const char*, const char*);
FILE* LibraryFopen(const char* name, const char* path, const char* mode) {
    auto library = reinterpret_cast<FopenFunction>(dlsym(RTLD_NEXT, name));
    if (library) return library(path, mode);
    errno = ENOSYS;
    return nullptr;
}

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

UnreadableFile::UnreadableFile(const std::filesystem::path& path, int error) {
    UnreadablePath = path.string();
    UnreadableError = error;
}

UnreadableFile::~UnreadableFile() { UnreadablePath.clear(); }

extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list more;
        va_start(more, flags);
        mode = static_cast<mode_t>(va_arg(more, int));
        va_end(more);
    }
    if ((flags & O_ACCMODE) == O_RDONLY && Unreadable(path)) {
        errno = UnreadableError;
        return -1;
    }
    return openat(AT_FDCWD, path, flags, mode);
}

extern "C" FILE* fopen(const char* path, const char* mode) {
    if (mode[0] == 'r' && Unreadable(path)) {
        errno = UnreadableError;
        return nullptr;
    }
    return LibraryFopen("fopen", path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    if (mode[0] == 'r' && Unreadable(path)) {
        errno = UnreadableError;
        return nullptr;
    }
    return LibraryFopen("fopen64", path, mode);
}
