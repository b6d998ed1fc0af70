#include "platform/options.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "platform/video.h"

uint8_t SoundVolume = 6;
uint8_t MusicVolume = 3;
uint8_t GameSpeed = 6, AutopilotSpeed = 5, DialogueSpeed = 5;
uint8_t ViewScrollMarginX = 40, ViewScrollMarginY = 24;
bool OptionLine8 = false, OptionLine9 = true;
uint8_t ResumeSlot = 0;

namespace {

constexpr int OptionsLineCount = 15;
constexpr int MinWindowWidth = 640, MinWindowHeight = 400;

// Line n (1..15) of the file, without a trailing carriage return; empty past the end.
std::string LineText(const std::vector<std::string>& lines, int n) {
    if (n > static_cast<int>(lines.size())) return "";
    std::string text = lines[n - 1];
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

// The plain decimal number on line n, or fallback when the line is missing or holds
// anything else (a crash while the file was written leaves such lines).
long LineNumber(const std::vector<std::string>& lines, int n, long fallback) {
    std::string text = LineText(lines, n);
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return fallback;
    return std::stol(text);
}

// "T" is true and "F" false; a missing or garbled line gives the fallback.
bool LineFlag(const std::vector<std::string>& lines, int n, bool fallback) {
    std::string text = LineText(lines, n);
    if (text == "T") return true;
    if (text == "F") return false;
    return fallback;
}

uint8_t ClampToRange(long value, long low, long high) { return static_cast<uint8_t>(std::clamp(value, low, high)); }

// A window at least 640 by 400, but never larger than the desktop.
uint16_t WindowSide(long value, long minimum, long desktop) {
    return static_cast<uint16_t>(std::min(std::max(value, minimum), desktop));
}

std::string OptionsText() {
    std::string text;
    auto line = [&text](const std::string& value) { text += value + "\n"; };
    for (uint8_t n : {SoundVolume, MusicVolume, GameSpeed, AutopilotSpeed, DialogueSpeed, ViewScrollMarginX,
                      ViewScrollMarginY})
        line(std::to_string(n));
    for (bool flag : {OptionLine8, OptionLine9, Fullscreen}) line(std::string(1, BoolToLetter(flag)));
    line("");
    line(std::to_string(WindowWidth));
    line(std::to_string(WindowHeight));
    line(std::to_string(ResumeSlot));
    line(std::string(1, BoolToLetter(KeepAspect)));
    return text;
}

}  // namespace

char BoolToLetter(bool value) { return value ? 'T' : 'F'; }

void SetDefaultOptions() {
    SoundVolume = 6;
    MusicVolume = 3;
    GameSpeed = 6;
    AutopilotSpeed = 5;
    DialogueSpeed = 5;
    ViewScrollMarginX = 40;
    ViewScrollMarginY = 24;
    OptionLine8 = false;
    OptionLine9 = true;
    Fullscreen = false;
    WindowWidth = DesktopWidth;
    WindowHeight = DesktopHeight;
    ResumeSlot = 0;
    KeepAspect = true;
}

void ReadOptions() {
    SetDefaultOptions();
    std::string whole;
    if (ReadRegularFile(UserFolder + OptionsFileName, LargestOptionsFileBytes, whole) != IoOk) return;
    std::istringstream in(whole);
    std::vector<std::string> lines;
    std::string text;
    while (lines.size() < OptionsLineCount && std::getline(in, text)) lines.push_back(text.substr(0, 255));

    SoundVolume = ClampToRange(LineNumber(lines, 1, SoundVolume), 0, 10);
    MusicVolume = ClampToRange(LineNumber(lines, 2, MusicVolume), 0, 10);
    GameSpeed = ClampToRange(LineNumber(lines, 3, GameSpeed), 1, 9);
    AutopilotSpeed = ClampToRange(LineNumber(lines, 4, AutopilotSpeed), 1, 9);
    DialogueSpeed = ClampToRange(LineNumber(lines, 5, DialogueSpeed), 1, 9);
    // A margin of 0 would let the ship fly out of the view before it scrolls; from
    // half the view on (the defaults) the view simply follows the ship.
    ViewScrollMarginX = ClampToRange(LineNumber(lines, 6, ViewScrollMarginX), 1, 40);
    ViewScrollMarginY = ClampToRange(LineNumber(lines, 7, ViewScrollMarginY), 1, 24);
    OptionLine8 = LineFlag(lines, 8, OptionLine8);
    OptionLine9 = LineFlag(lines, 9, OptionLine9);
    Fullscreen = LineFlag(lines, 10, Fullscreen);
    // Line 11 is empty.
    WindowWidth = WindowSide(LineNumber(lines, 12, DesktopWidth), MinWindowWidth, DesktopWidth);
    WindowHeight = WindowSide(LineNumber(lines, 13, DesktopHeight), MinWindowHeight, DesktopHeight);
    long slot = LineNumber(lines, 14, 0);
    ResumeSlot = static_cast<uint8_t>(slot > 10 ? 0 : slot);
    KeepAspect = LineFlag(lines, 15, KeepAspect);
}

bool WriteOptions() {
    std::string path = UserFolder + OptionsFileName;
    // The old file is replaced only by a complete new one that has reached the disk.
    return ReplaceFileWhole(path, path + PartialFileEnding, OptionsText()).Code == IoOk;
}
