// The message line on row 49 of the flight screens: one message typed out a
// character a frame, then shown for a while.
#pragma once
#include <cstdint>
#include <string>

extern uint8_t MessageColour;
extern std::string MessageSpeaker;   // at most 80 characters
extern std::string MessageText;      // at most 80 characters
extern uint16_t MessageLineFrames;   // frames the finished message has shown; 200 clears the row
extern uint16_t MessageTypedChars;   // characters typed so far; 0 when no message is being typed
extern uint16_t MessageSpeakerShip;  // slot of the ship whose words are on the line, 0 none
extern bool MessageSpeakerIsCapital;

// Posts a message: it is typed out anew from its first character.
void ShowMessageLine(uint8_t colour, const std::string& speaker, const std::string& text);
// Draws row 49 and types one more character of the message.
void DrawMessageLine();
