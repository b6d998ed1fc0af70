// The player's settings: kept in memory as globals, stored in "options.txt".
// Fullscreen, KeepAspect, WindowWidth and WindowHeight live with the video set-up.
#pragma once
#include <cstdint>
#include <string>

extern uint8_t SoundVolume;                           // 0..10, 0 silent
extern uint8_t MusicVolume;                           // 0..10, 0 starts no music
extern uint8_t GameSpeed, AutopilotSpeed, DialogueSpeed;  // 1..9 each
extern uint8_t ViewScrollMarginX, ViewScrollMarginY;  // where the space view starts to scroll
extern bool OptionLine8, OptionLine9;                 // kept in lines 8 and 9; no other effect
extern uint8_t ResumeSlot;                            // save slot of the most recent save, 0 none

inline const std::string OptionsFileName = "options.txt";
// The game writes its 15 short lines in under 60 bytes. A larger options file,
// or one that is no regular file (a named pipe, a device, a folder), is not read
// at all: it gives the defaults, as a missing one does.
constexpr uint64_t LargestOptionsFileBytes = 64 * 1024;

// "T" for true, "F" for false: how the options file writes its flags.
char BoolToLetter(bool value);

// Every setting to its default (the window takes the desktop size).
void SetDefaultOptions();
// Reads "options.txt" once the desktop size is known. A missing or unreadable file
// (or one refused above) gives the defaults; a line that is missing or not a value
// of its kind takes its default, and every value is kept in its range, so that a
// damaged file cannot stop the game.
void ReadOptions();
// Writes the 15 lines of "options.txt" through a partial file renamed into place, so
// that a failed write leaves the old file whole. False when it could not be written.
bool WriteOptions();

// The item of the options screen under the mouse cell, 0 none.
uint8_t OptionItemAt();
// The OPTIONS screen; returns on Esc or a click on its close box.
void RunOptionsScreen();
