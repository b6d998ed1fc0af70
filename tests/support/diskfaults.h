// Faults of the disk that the tests give the game's writers: a disk that fills,
// and whatever may stand at the name a writer makes its partial file under.
#pragma once
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// A full disk for the life of this record, without privileges: no file of the
// process grows past `bytes` (its soft RLIMIT_FSIZE, with SIGXFSZ ignored), so
// a write past them fails with EFBIG, which the game tells as it tells a full
// disk's ENOSPC ("Disk write error"). Which of several files fails follows
// from their sizes and order. Reading is as before. The limit and the signal's
// handling are put back at its end. It holds for every file the process
// writes, the test program's own output too: keep it around the operation
// under test, and check what the operation did once it has ended.
struct FullDisk {
    explicit FullDisk(std::uintmax_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    rlimit Previous{};
    void (*PreviousHandler)(int) = nullptr;
};

// Runs `write` (true when it says it wrote) in a child process that an alarm
// ends (RunInChildWithin): first with nothing at `partial`, then once with each
// thing that may stand there (a link to another file, which a write through it
// would overwrite; a link to nowhere, which would make the file it names; a
// named pipe, whose open would wait for a reader for ever; a link to a device;
// an old partial file), `written` removed first each time. Empty when each
// time the write was made, nothing was left at `partial`, nothing the thing
// led to was touched and `written` is a regular file of the same bytes as
// without it; else what went wrong, a line for each thing. A file the game
// writes straight under its own name (no partial file) gives that name twice:
// then what is made there is the written file, and only its bytes are checked.
std::string WritePastEachThingInTheWay(const std::filesystem::path& partial, const std::filesystem::path& written,
                                       const std::function<bool()>& write);
