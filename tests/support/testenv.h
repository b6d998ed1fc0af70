// Shared helpers of the tests: a private working folder and reading the screen as text.
#pragma once
#include <filesystem>
#include <string>

// Makes a fresh empty folder, links the game's data folders (graphics, data,
// sounds, music, quests) into it and makes it the working directory; the
// destructor returns to the previous folder and removes it.
struct TestFolder {
    std::filesystem::path Previous;
    std::filesystem::path Path;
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

// Makes sure SDL has a video driver with OpenGL when no X display is set.
void UseOffscreenVideoWithoutDisplay();
