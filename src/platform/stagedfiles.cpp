#include "platform/stagedfiles.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/ioresult.h"

namespace {

std::string StoredPath(const StoredFileRecord& file) { return file.Folder + file.Name; }

// A folder where the file goes would refuse the rename only once the
// operation that staged the file had begun.
IoFailureRecord StageStoredFile(const StoredFileRecord& file) {
    std::string stored = StoredPath(file);
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(stored, ec)))
        return {IoResultFromErrno(EISDIR, stored, IoWriteError), stored};
    std::string scrambled = file.Plain;
    ScrambleStoredText(file.Kind, scrambled);
    return WritePartialFile(stored, stored + StagedFileEnding, scrambled, false);
}

// Unlinked, never removed: a folder standing at the name is no staged file.
void DropStagedFile(const StoredFileRecord& file) { unlink((StoredPath(file) + StagedFileEnding).c_str()); }

// One name of a put in place: the file a staged one replaces, or one withdrawn.
struct PlacedFileRecord {
    std::string Path;
    bool Staged = false;    // a staged file takes the name
    bool SetAside = false;  // the old file waits aside
    bool Placed = false;    // the staged file has taken the name
};

// A file a step of the put failed on, and the errno of the failure.
struct PlacingFailureRecord {
    std::string Path;
    int Errno = 0;
};

void ShowPlacingFailure(const PlacingFailureRecord& failure) {
    ShowIoError(IoResultFromErrno(failure.Errno, failure.Path, IoWriteError), failure.Path);
}

bool PlacingFailed(PlacingFailureRecord& failure, const std::string& path, int err) {
    failure = {path, err};
    return false;
}

// Moves the old file of the name aside, and puts the staged one in its place:
// false, with the file that failed and why, when a step fails. A name without
// a file has nothing to set aside; a folder there is no file of the game's.
// What stands at the name aside is a run's leftover, cleared first, so that
// what will not go there (a folder, an immutable file) is what its box names.
bool PutFileInPlace(PlacedFileRecord& file, PlacingFailureRecord& failure) {
    struct stat old;
    if (lstat(file.Path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return PlacingFailed(failure, file.Path, EISDIR);
        std::string aside = file.Path + SetAsideFileEnding;
        if (unlink(aside.c_str()) != 0 && errno != ENOENT) return PlacingFailed(failure, aside, errno);
        if (std::rename(file.Path.c_str(), aside.c_str()) != 0) return PlacingFailed(failure, file.Path, errno);
        file.SetAside = true;
    } else if (errno != ENOENT) {
        return PlacingFailed(failure, file.Path, errno);
    }
    if (!file.Staged) return true;
    // The name is free now: what fails is the staged file, gone or not to be moved.
    std::string staged = file.Path + StagedFileEnding;
    if (std::rename(staged.c_str(), file.Path.c_str()) != 0) return PlacingFailed(failure, staged, errno);
    file.Placed = true;
    return true;
}

// Undoes the put for one name: its old file back, or the new one gone where
// there was none. False, with the file that would not move, when that fails.
bool PutBackOldFile(const PlacedFileRecord& file, PlacingFailureRecord& failure) {
    std::string aside = file.Path + SetAsideFileEnding;
    if (file.SetAside && std::rename(aside.c_str(), file.Path.c_str()) != 0)
        return PlacingFailed(failure, aside, errno);
    if (!file.SetAside && file.Placed && std::remove(file.Path.c_str()) != 0)
        return PlacingFailed(failure, file.Path, errno);
    return true;
}

}  // namespace

bool StageStoredFiles(const std::vector<StoredFileRecord>& files) {
    for (std::size_t i = 0; i < files.size(); i++) {
        IoFailureRecord failure = StageStoredFile(files[i]);
        if (failure.Code == IoOk) continue;
        // Nothing staged is left on the disk while the box waits.
        for (std::size_t j = 0; j < i; j++) DropStagedFile(files[j]);
        ShowIoError(failure.Code, failure.FileName);
        return false;
    }
    return true;
}

bool PutStagedFilesInPlace(const std::vector<StoredFileRecord>& files, const std::vector<std::string>& withdrawn) {
    // A name once: set aside again, its old file would be lost.
    std::vector<PlacedFileRecord> names;
    std::set<std::string> named;
    auto add = [&](const std::string& path, bool staged) {
        if (named.insert(path).second) names.push_back({path, staged});
    };
    for (const StoredFileRecord& file : files) add(StoredPath(file), true);
    for (const std::string& path : withdrawn) add(path, false);
    for (std::size_t i = 0; i < names.size(); i++) {
        PlacingFailureRecord failure;
        if (PutFileInPlace(names[i], failure)) continue;
        // The latest first, so that each old file goes back to where it stood.
        std::vector<PlacingFailureRecord> stuck;
        for (std::size_t j = i + 1; j-- > 0;) {
            PlacingFailureRecord back;
            if (!PutBackOldFile(names[j], back)) stuck.push_back(back);
        }
        DropStagedFiles(files);
        ShowPlacingFailure(failure);
        for (const PlacingFailureRecord& back : stuck) ShowPlacingFailure(back);
        return false;
    }
    for (const PlacedFileRecord& name : names)
        if (name.SetAside) std::remove((name.Path + SetAsideFileEnding).c_str());
    return true;
}

void DropStagedFiles(const std::vector<StoredFileRecord>& files) {
    for (const StoredFileRecord& file : files) DropStagedFile(file);
}
