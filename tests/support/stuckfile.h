// A file the disk will not move, or will not read: a fault that strikes part
// way through an operation, which ImmutableFile cannot give, as that flag also
// refuses the steps that lead up to the fault.
#pragma once
#include <filesystem>

// For the guard's life, renaming the file at `path` to another name, and
// removing it, fail with `error` (an errno), as on a disk that refuses that one
// file; renaming another file to the name still works, so an operation can move
// a file there and then find it stuck. Every other rename and removal of the
// program goes on as ever. Compared by the path as the program names it.
// One guard at a time.
struct StuckFile {
    explicit StuckFile(const std::filesystem::path& path, int error);
    ~StuckFile();
    StuckFile(const StuckFile&) = delete;
    StuckFile& operator=(const StuckFile&) = delete;
};

// For the guard's life, opening the file at `path` for reading (open, and the
// C library's fopen, which the standard library's streams use) fails with
// `error`, as on a disk that can no longer read that one file; writing it, and
// every other open, goes on as ever. Compared by the path as the program names
// it. One guard at a time.
struct UnreadableFile {
    explicit UnreadableFile(const std::filesystem::path& path, int error);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
};
