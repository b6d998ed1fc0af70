// The cockpit message line on row 49: a speaker and a text typed out one
// character a frame, then shown until its frame counter reaches 100.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t MessageLineLength = 80;

extern uint8_t MessageColour;       // colour of the speaker's name
extern std::string MessageSpeaker;  // at most 80 characters
extern std::string MessageText;     // at most 80 characters
// Frames the finished message has been shown; the row is cleared at 100.
extern uint16_t MessageLineFrames;
// Characters of the message typed so far; 0 when no message is being typed
// (ships speak only then).
extern uint16_t MessageTypedChars;

extern uint16_t MessageSpeakerShip;  // slot of the ship whose words are on the line, 0 none
extern bool MessageSpeakerIsCapital;  // that slot is in Capitals

// The last 15 messages, newest last, each 74 characters.
constexpr int MessageLogLines = 15;
constexpr size_t MessageLogWidth = 74;
extern std::string MessageLog[MessageLogLines + 1];  // 1..15
// Every line of the log becomes 74 spaces.
void ClearMessageLog();

// Posts a message: the line types it out anew from its first character.
void ShowMessageLine(uint8_t colour, const std::string& speaker, const std::string& text);
// Draws row 49, typing one more character of the message.
void DrawMessageLine();
