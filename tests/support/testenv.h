// Shared helpers of the tests: a private working folder and reading the screen as text.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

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

// What may stand where a reader expects one of the game's files and is none: a
// named pipe (reading it would wait for a writer for ever), a link to a device
// that never ends, a folder, and a file one byte larger than the largest the
// reader takes (sparse: no disk is filled).
enum NoFileKind { NamedPipeNoFile, DeviceLinkNoFile, FolderNoFile, TooLargeNoFile, NoFileKinds };
const char* NoFileKindName(NoFileKind kind);
void MakeNoFile(NoFileKind kind, const std::filesystem::path& path, std::uintmax_t largest);

// Makes path a link to a file that reports no size but reads on without end
// (/proc/self/pagemap): only a bound on the bytes taken stops a reader there.
void MakeEndlessFileLink(const std::filesystem::path& path);
// The bytes this process has read from files so far (/proc/self/io), so that a
// test can tell a reader that stopped early from one that read on.
std::uint64_t BytesReadSoFar();

// Runs `body` in a child process of this one that an alarm ends after `seconds`,
// so that a call that would wait for ever (opening a named pipe) fails the case
// instead of stopping the program. The child leaves through _exit, running no
// exit handler that a lock held by another thread could stop. Empty when the body
// returned true in time, else what went wrong.
std::string RunInChildWithin(int seconds, const std::function<bool()>& body);

// Makes sure SDL has a video driver with OpenGL when no X display is set.
void UseOffscreenVideoWithoutDisplay();
