#include "dialogue/messageline.h"

#include "platform/screen.h"

uint8_t MessageColour = 0;
std::string MessageSpeaker;
std::string MessageText;
uint16_t MessageLineFrames = 0;
uint16_t MessageTypedChars = 0;
uint16_t MessageSpeakerShip = 0;
bool MessageSpeakerIsCapital = false;

std::string MessageLog[MessageLogLines + 1];

void ClearMessageLog() {
    for (int i = 1; i <= MessageLogLines; i++) MessageLog[i] = std::string(MessageLogWidth, ' ');
}

void ShowMessageLine(uint8_t colour, const std::string& speaker, const std::string& text) {
    MessageLineFrames = 100;
    MessageColour = colour;
    MessageSpeaker = speaker.substr(0, MessageLineLength);
    MessageText = text.substr(0, MessageLineLength);
    MessageTypedChars = 1;
}

// interim: shows the whole message at once, without typing it out or clearing it.
void DrawMessageLine() {
    for (int x = 0; x < ScreenColumns; x++) PutCell(x, 49, 0, ' ');
    std::string line = MessageSpeaker.empty() ? MessageText : MessageSpeaker + ": " + MessageText;
    WriteText(1, 49, MessageColour, line.substr(0, 78));
    MessageTypedChars = 0;
}
