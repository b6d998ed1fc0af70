/*
 * Gives tests two disk faults. FullDisk lowers the process's soft file-size limit for its
 * lifetime, with SIGXFSZ ignored so a write past the limit fails instead of ending the program;
 * its destructor puts both back. WritePastEachThingInTheWay first runs the write with nothing at
 * the partial name to get the expected bytes. It then repeats the write in a child once for each
 * kind of obstacle and gathers what HarmDone finds. PutInTheWay and HarmDone share KeptFile and
 * Nowhere, relative paths that each round sets up and removes.
 */
#include "diskfaults.h"

#include <sys/stat.h>

#include <csignal>

#include "testenv.h"

namespace fs = std::filesystem;

FullDisk::FullDisk(std::uintmax_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Previous);
    // Without this the first write past the limit would end the program.
    PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Copying Previous keeps the hard limit; only the soft one is lowered.
    rlimit full = Previous;
    full.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &Previous);
    std::signal(SIGXFSZ, PreviousHandler);
}

namespace {

// InTheWayKinds counts the kinds and sizes InTheWayNames, whose order must match.
enum InTheWayKind { LinkToAFile, LinkToNowhere, NamedPipe, LinkToADevice, OldPartialFile, InTheWayKinds };

const char* const InTheWayNames[InTheWayKinds] = {"a link to another file", "a link to nowhere", "a named pipe",
                                                  "a link to a device", "an old partial file"};

// The file a link in the way leads to, and where a link to nowhere points.
const fs::path KeptFile = "kept-file-in-the-way", Nowhere = "nowhere-in-the-way";
const std::string KeptBytes = "a file the write leaves alone\n";

void PutInTheWay(InTheWayKind kind, const fs::path& partial) {
    switch (kind) {
    // Absolute targets make the link resolve wherever `partial` lies.
    case LinkToAFile: fs::create_symlink(fs::absolute(KeptFile), partial); break;
    case LinkToNowhere: fs::create_symlink(fs::absolute(Nowhere), partial); break;
    // Opening a pipe to write waits for a reader, so the child's time limit ends it.
    case NamedPipe: mkfifo(partial.c_str(), 0644); break;
    case LinkToADevice: fs::create_symlink("/dev/null", partial); break;
    case OldPartialFile: WriteWholeFile(partial, "an old partial file, cut short"); break;
    case InTheWayKinds: break;
    }
}

// What the write left wrong, empty when nothing.
std::string HarmDone(const fs::path& partial, const fs::path& written, const std::string& expected) {
    std::string harm;
    // When both names are the same, the written file belongs there, so nothing counts as left.
    if (partial != written && fs::exists(fs::symlink_status(partial)))
        harm += " something is left at the partial name;";
    if (ReadWholeFile(KeptFile) != KeptBytes) harm += " the linked file was written;";
    if (fs::exists(fs::symlink_status(Nowhere))) harm += " the file a link named was made;";
    // symlink_status makes a link left at `written` count as no regular file.
    if (!fs::is_regular_file(fs::symlink_status(written)))
        harm += " what stands in place is no regular file;";
    else if (ReadWholeFile(written) != expected)
        harm += " the file in place differs from one written with nothing in the way;";
    return harm;
}

}  // namespace

std::string WritePastEachThingInTheWay(const fs::path& partial, const fs::path& written,
                                       const std::function<bool()>& write) {
    std::error_code ec;
    // `ec` swallows the error when `written` does not exist yet.
    fs::remove(written, ec);
    if (std::string failed = RunInChildWithin(10, write); !failed.empty())
        return "with nothing in the way: " + failed + "\n";
    std::string expected = ReadWholeFile(written), faults;
    for (int kind = 0; kind < InTheWayKinds; kind++) {
        fs::remove(written, ec);
        // Rewritten each round so an earlier overwrite cannot hide or fake this round's harm.
        WriteWholeFile(KeptFile, KeptBytes);
        PutInTheWay(InTheWayKind(kind), partial);
        std::string failed = RunInChildWithin(10, write);
        std::string harm = (failed.empty() ? "" : " " + failed + ";") + HarmDone(partial, written, expected);
        if (!harm.empty()) faults += std::string(InTheWayNames[kind]) + ":" + harm + "\n";
        // Clears the names so the next kind starts from nothing.
        for (const fs::path& left : {partial, KeptFile, Nowhere}) fs::remove(left, ec);
    }
    return faults;
}
