#include "dialogue/messageline.h"

uint8_t MessageColour = 0;
std::string MessageSpeaker;
std::string MessageText;
uint16_t MessageLineFrames = 0;
uint16_t MessageTypedChars = 0;

void ShowMessageLine(uint8_t colour, const std::string& speaker, const std::string& text) {
    MessageLineFrames = 100;
    MessageColour = colour;
    MessageSpeaker = speaker.substr(0, MessageLineLength);
    MessageText = text.substr(0, MessageLineLength);
    MessageTypedChars = 1;
}
