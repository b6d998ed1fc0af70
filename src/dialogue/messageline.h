// The message line of flight on row 49: one message at a time, a speaker and a
// text typed out one character per call, then shown for 100 calls and removed;
// and the log of the last 15 messages that had a speaker, with its screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr size_t MessageLineLength = 80;
constexpr int MessageLineRow = 49;
constexpr uint16_t MessageShownCalls = 100;  // calls a finished message stays on the row

extern uint8_t MessageColour;       // colour of the whole message
extern std::string MessageSpeaker;  // at most 80 characters; empty for a plain notice
extern std::string MessageText;     // at most 80 characters
// Calls the finished message has been drawn; the row is blanked from 100 on.
extern uint16_t MessageLineFrames;
// Characters of the message typed so far; 0 when no message is being typed
// (ships speak only then).
extern uint16_t MessageTypedChars;

extern uint16_t MessageSpeakerShip;  // slot of the ship whose words are on the line, 0 none
extern bool MessageSpeakerIsCapital;  // that slot is in Capitals

// The last 15 messages with a speaker, line 1 the newest, each at most 74
// characters (a blank line is 74 spaces), and the colour of each line.
constexpr int MessageLogLines = 15;
constexpr size_t MessageLogWidth = 74;
extern IndexedArray<std::string, 1, MessageLogLines> MessageLog;
extern IndexedArray<uint8_t, 1, MessageLogLines> MessageLogColours;
// Every line of the log becomes 74 spaces.
void ClearMessageLog();

// Posts a message: the line types it out anew from its first character.
void ShowMessageLine(uint8_t colour, const std::string& speaker, const std::string& text);
// A ship speaks over the radio: it is marked as the speaker (slot in Capitals
// when isCapital, else in Fighters) and its line is posted in its radar colour
// under the speaker's name in capitals.
void SayOnRadio(bool isCapital, uint16_t slot, const std::string& speaker, const std::string& line);
// Takes the current message off: the next draw blanks the row, and no ship is
// marked as speaking.
void CancelMessageLine();
// No message at all, as a new game or a loaded one begins.
void ForgetMessageLine();
// One step of row 49: blank while a jump, a landing or the death sequence runs;
// else the next character typed, or the finished message shown, or the row
// blanked once its time is up. A message with a speaker enters the log as its
// typing begins.
void DrawMessageLine();
// The log as a full-screen box until F5 or Escape; clears the flight command
// that opens it.
void ShowMessageLog();
