/*
 * Holds one flight message at a time in shared globals and advances it on each DrawMessageLine
 * call. ShowMessageLine or SayOnRadio posts the message with MessageTypedChars at 1, and each call
 * then types one more character. Once typing ends, MessageLineFrames counts up to
 * MessageShownCalls while the finished message stays shown, and then the row is blanked. A message
 * with a speaker is pushed onto the front of the log on its first typed call; ShowMessageLog shows
 * that log in its own loop.
 */
#include "dialogue/messageline.h"

#include "world/basemusic.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "world/gamestate.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

uint8_t MessageColour = 0;
std::string MessageSpeaker;
std::string MessageText;
// 200 is twice MessageShownCalls, so before any message is posted the row is blanked, just as
// after CancelMessageLine.
uint16_t MessageLineFrames = 200;
uint16_t MessageTypedChars = 0;
uint16_t MessageSpeakerShip = 0;
bool MessageSpeakerIsCapital = false;

IndexedArray<std::string, 1, MessageLogLines> MessageLog;
IndexedArray<uint8_t, 1, MessageLogLines> MessageLogColours;

namespace {

constexpr int LastColumn = 79;
constexpr uint8_t QuoteGlyph = 34;

void PutMessageCell(int x, uint8_t glyph) {
    // Cells past column 79 are dropped, so a long speaker plus text is cut at the row's end.
    if (x <= LastColumn) PutCell(x, MessageLineRow, MessageColour, glyph);
}

void PutMessageText(int x, const std::string& text) {
    for (size_t k = 0; k < text.size(); k++) PutMessageCell(x + static_cast<int>(k), static_cast<uint8_t>(text[k]));
}

// A blank cell is a space in attribute 0.
void BlankFrom(int x) {
    for (; x <= LastColumn; x++) PutCell(x, MessageLineRow, 0, ' ');
}

// Column 0 blank, then the speaker, ": " and the opening quote, or nothing
// without a speaker; returns the column where the text begins.
int DrawMessageHead() {
    PutCell(0, MessageLineRow, 0, ' ');
    if (MessageSpeaker.empty()) return 1;
    int n = static_cast<int>(MessageSpeaker.size());
    PutMessageText(1, MessageSpeaker);
    PutMessageCell(n + 1, ':');
    PutMessageCell(n + 2, ' ');
    PutMessageCell(n + 3, QuoteGlyph);
    return n + 4;
}

// The log takes the message as its newest line, the oldest dropping off.
void LogMessage() {
    for (int i = MessageLogLines; i > 1; i--) {
        MessageLog[i] = MessageLog[i - 1];
        MessageLogColours[i] = MessageLogColours[i - 1];
    }
    std::string line = MessageSpeaker + ": \"" + MessageText + "\"";
    // The line is cut to 74 characters but not padded, so only a line of exactly 74 spaces counts
    // as blank in LogIsEmpty.
    MessageLog[1] = line.substr(0, MessageLogWidth);
    MessageLogColours[1] = MessageColour;
}

void TypeMessageLine() {
    int start = DrawMessageHead();
    int typed = MessageTypedChars;
    PutMessageText(start, MessageText.substr(0, static_cast<size_t>(typed)));
    BlankFrom(start + typed);
    // This runs on the first typed call only, so a message enters the log once however many calls
    // its typing takes.
    if (MessageTypedChars == 1 && !MessageSpeaker.empty()) LogMessage();
    MessageTypedChars++;
    // For a 5-character text, calls draw 1 to 5 characters; the count then reaches 6, passes 5,
    // and the finished phase starts at frame 0. An empty text finishes on its first call.
    if (MessageTypedChars > MessageText.size()) {
        MessageTypedChars = 0;
        MessageLineFrames = 0;
    }
}

void DrawFinishedMessage() {
    int start = DrawMessageHead();
    PutMessageText(start, MessageText);
    int end = start + static_cast<int>(MessageText.size());
    // The closing quote is drawn only once typing is over.
    if (!MessageSpeaker.empty()) PutMessageCell(end++, QuoteGlyph);
    BlankFrom(end);
}

bool LogIsEmpty() { return MessageLog[1] == std::string(MessageLogWidth, ' '); }

void DrawMessageLog() {
    DrawBox(1, 8, 78, 40, 15);
    for (int i = 1; i <= MessageLogLines; i++) WriteText(3, 8 + 2 * i, MessageLogColours[i], MessageLog[i]);
    if (!LogIsEmpty()) return;
    if (OnBase)
        WriteText(29, 24, 8, "MESSAGE LOG IS EMPTY");
    else
        WriteText(26, 24, 8, "COMMUNICATIONS LOG IS EMPTY");
}

}  // namespace

void ClearMessageLog() {
    MessageLog.Fill(std::string(MessageLogWidth, ' '));
    MessageLogColours.Fill(0);
}

void ShowMessageLine(uint8_t colour, const std::string& speaker, const std::string& text) {
    MessageLineFrames = MessageShownCalls;
    MessageColour = colour;
    MessageSpeaker = speaker.substr(0, MessageLineLength);
    MessageText = text.substr(0, MessageLineLength);
    MessageTypedChars = 1;
}

void SayOnRadio(bool isCapital, uint16_t slot, const std::string& speaker, const std::string& line) {
    MessageSpeakerShip = slot;
    MessageSpeakerIsCapital = isCapital;
    ShowMessageLine(RadarColour(isCapital, slot), UpperCaseText(speaker), line);
}

void CancelMessageLine() {
    MessageLineFrames = 2 * MessageShownCalls;
    MessageTypedChars = 0;
    MessageSpeakerShip = 0;
}

void ForgetMessageLine() {
    CancelMessageLine();
    MessageSpeaker.clear();
    MessageText.clear();
    MessageColour = 0;
    MessageSpeakerIsCapital = false;
}

void DrawMessageLine() {
    if (JumpFrame != 0 || LandingFrame != 0 || DeathFrame != 0) {
        BlankFrom(0);
        return;
    }
    if (MessageTypedChars > 0) {
        TypeMessageLine();
    } else if (MessageLineFrames < MessageShownCalls) {
        DrawFinishedMessage();
        MessageLineFrames++;
    } else {
        BlankFrom(0);
        MessageSpeakerShip = 0;
    }
}

void ShowMessageLog() {
    DrawMessageLog();
    PresentScreen();
    ClearKeys();
    // Each pass waits 15 ms and hands the movie recorder the same 15 ms.
    for (;;) {
        if (KeyFreshPress(KeyF1 + 5)) {
            ToggleMovieRecording();
            DrawMessageLog();
            PresentScreen();
        }
        PollInput();
        KeepMusicGoing();
        PresentScreen();
        RecordMovieFrame(15);
        DelayMs(15);
        if (KeyHeld[KeyF1 + 4] || KeyHeld[KeyEsc] || QuitRequested) break;
    }
    // Clearing keys and the command keeps the closing key, and the command that opened the log,
    // from acting after return.
    ClearKeys();
    FlightCommands[CmdOpenMessageLog] = false;
}
