// Shared helpers of the tests: a private working folder and reading the screen as text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Makes a fresh empty folder, links the game's data folders (graphics, data,
// sounds, music, quests) into it and makes it the working directory; the
// destructor returns to the previous folder and removes it.
// A death test in the "threadsafe" style runs its case again from the start in a
// new process of the test program. There a TestFolder makes nothing: it works in
// the folder the first process made (whose path each folder leaves in the
// environment while it lives), so the new process finds what the case set up,
// writes where the first process looks, and leaves the removal to it.
struct TestFolder {
    std::filesystem::path Previous;
    std::filesystem::path Path;
    std::string PreviousShared;  // the environment's folder before this one, empty for none
    bool Borrowed = false;       // the first process's folder, in a death test's process
    explicit TestFolder(bool linkAssets = true);
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
};

// The glyphs of one screen row (or a stretch of it) as a string.
std::string ScreenRowText(int row, int fromColumn = 0, int toColumn = 79);

// Reads a whole file into a string; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& content);

// Every file of the play folder and its folders by name, with its bytes; the
// data folders linked in are not the game's to change.
std::map<std::string, std::string> PlayFolderFiles();
// The files that came, went or changed between two listings, by name.
std::string ChangedFiles(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& after);
// The error boxes shown without a window, each a line of standard error.
int ErrorBoxCount(const std::string& standardError);

// What may stand where a reader expects one of the game's files and is none: a
// named pipe (reading it would wait for a writer for ever), a link to a device
// that never ends, a folder, and a file one byte larger than the largest the
// reader takes (sparse: no disk is filled).
enum NoFileKind { NamedPipeNoFile, DeviceLinkNoFile, FolderNoFile, TooLargeNoFile, NoFileKinds };
const char* NoFileKindName(NoFileKind kind);
void MakeNoFile(NoFileKind kind, const std::filesystem::path& path, std::uintmax_t largest);

// A text of `lines` lines of `longest` 'x' each, every line ended by CR LF:
// the largest file a kind of line file bound by those two may be.
std::string FullLineFile(std::size_t lines, std::size_t longest);
// A data file tried against the bounds of its kind: its text, and whether its
// reader takes it.
struct BoundFileCaseRecord {
    const char* Name;
    std::string Text;
    bool Read;
};
// The texts every kind of data file bound in lines and bytes is tried with: the
// shipped file, one at the bound (`full`), a byte past it, a line end past its
// `most` lines, and as many line ends as any data file may hold.
std::vector<BoundFileCaseRecord> BoundFileCases(const std::string& shipped, const std::string& full, std::size_t most);
// Runs a reader of `file` in a child (RunInChildWithin, ten seconds);
// `readsNothing` reads it and answers whether it took nothing. A file to be
// `read` must be taken with no error box, any other refused as damaged: its box
// shown, nothing taken. Empty when so, else what went wrong.
std::string ReadOrRefusedAsDamaged(const std::string& file, bool read, const std::function<bool()>& readsNothing);
// The largest bartender's texts file the game reads whole: every entry at its
// most lines, each line as long as the texts keep, padded after the last entry
// (which is not read) to the file's bound.
std::string FullBartenderFile();

// Makes path a link to a file that reports no size but reads on without end
// (/proc/self/pagemap): only a bound on the bytes taken stops a reader there.
void MakeEndlessFileLink(const std::filesystem::path& path);
// The bytes this process has read from files so far (/proc/self/io), so that a
// test can tell a reader that stopped early from one that read on.
std::uint64_t BytesReadSoFar();
// Marks a file immutable for the guard's life (the file system's flag that
// `chattr +i` sets): then nobody, root included, can write, rename, replace or
// delete it, a real fault of the disk for whatever must put a file there. The
// flag is cleared again when the guard goes, also after a failed check; declare
// the guard after the TestFolder, so that the folder can go. Set is false when
// the file system refuses the flag (the case then skips).
struct ImmutableFile {
    std::filesystem::path Path;
    bool Set = false;
    explicit ImmutableFile(const std::filesystem::path& path);
    ~ImmutableFile();
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
};

// Runs `body` in a child process of this one that an alarm ends after `seconds`,
// so that a call that would wait for ever (opening a named pipe) fails the case
// instead of stopping the program. The child leaves through _exit, running no
// exit handler that a lock held by another thread could stop. Empty when the body
// returned true in time, else what went wrong.
std::string RunInChildWithin(int seconds, const std::function<bool()>& body);

// Makes sure SDL has a video driver with OpenGL when no X display is set.
void UseOffscreenVideoWithoutDisplay();
