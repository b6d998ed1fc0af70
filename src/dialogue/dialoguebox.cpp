/*
 * Types the conversation boxes and takes the player's keys in them. Callers fill DialogueLines,
 * usually through Say. ShowDialogue then wraps the lines into rows and types them into the
 * player's box at the bottom or the character's box at the top, five rows a page. It pauses for a
 * key after each full page and at the end. Esc sets DialogueAborted, which makes later typing and
 * waits return at once until a caller clears it. C opens the handheld from any wait, and a game
 * loaded there aborts the dialogue too.
 */
#include "dialogue/dialoguebox.h"

#include "handheld/handheld.h"
#include "world/basemusic.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"

bool DialogueAborted = false;
bool DialogueSkipTyping = false;

namespace {

constexpr size_t RowRoom = 74;  // the columns 3..76 of a row
constexpr int RowsPerPage = 5;
constexpr int KeyLetterC = LetterKey('c');

void WaitTypingAndRecord(uint16_t ms) {
    DelayMs(static_cast<int16_t>(ms));
    // A frame of no time would close the movie's time line.
    if (ms > 0) RecordMovieFrame(ms);
}

// The screen row of text row 1..5 of a speaker's box.
int ScreenRowOf(uint8_t speaker, int row) { return (speaker == PlayerSpeaks ? 36 : 1) + 2 * row; }

void BlankBox(uint8_t speaker) {
    if (speaker == PlayerSpeaks) DrawBox(2, 37, 77, 47, 0);
    else DrawBox(2, 2, 77, 12, 0);
}

void AppendToRow(std::string& row, char ch) {
    // Characters past DialogueLineLimit are dropped, so an overlong word is cut, not wrapped.
    if (row.size() < DialogueLineLimit) row += ch;
}

void TypeDialogueRow(uint8_t speaker, uint8_t colour, int row, const std::string& text) {
    ClearKeys();
    if (DialogueAborted) return;
    if (row == 1) {
        DialogueSkipTyping = false;
        BlankBox(speaker);
    }
    int screenRow = ScreenRowOf(speaker, row);
    // Column k + 2 puts the first character in column 3.
    for (size_t k = 1; k <= text.size(); k++) {
        PollInput();
        PutCell(static_cast<int>(k) + 2, screenRow, colour, static_cast<uint8_t>(text[k - 1]));
        if (!DialogueSkipTyping) {
            PresentScreen();
            DialogueTypingWait(DialogueCharacterDelay(DialogueSpeed));
        }
        // Confirm during typing shows the rest of this page at once; row 1 of the next page resets
        // it.
        if (ConfirmKeyHeld()) {
            DialogueSkipTyping = true;
            ClearKeys();
        }
        HandleMovieKey();
        // Stops typing this row only when the handheld loaded a game.
        if (KeyHeld[KeyLetterC] && !OpenHandheldFromBox()) return;
        if (KeyHeld[KeyEsc]) {
            DialogueAborted = true;
            return;
        }
    }
    // When skipping, the screen is shown once at the row's end instead of after each character.
    if (DialogueSkipTyping) PresentScreen();
    ClearKeys();
}

void WaitForDialogueKey() {
    ClearKeys();
    // Does not wait at all when the dialogue is already aborted.
    while (!DialogueAborted) {
        ChooseBaseMusic();
        PollInput();
        if (ConfirmKeyHeld()) break;
        if (KeyHeld[KeyEsc]) {
            DialogueAborted = true;
            break;
        }
        HandleMovieKey();
        if (KeyHeld[KeyLetterC] && !OpenHandheldFromBox()) break;
        DelayMs(FrameMs);
        RecordMovieFrame(35);
    }
    ClearKeys();
}

void DrawAcceptOrReject(bool accept) {
    DrawBox(2, 37, 77, 47, 0);
    WriteText(37, 41, 2, "Accept");
    WriteText(37, 43, 2, "Reject");
    int row = accept ? 41 : 43;
    WriteText(35, row - 1, 15, "\xDA        \xBF");
    WriteText(34, row, 15, "\xC4\xB4        \xC3\xC4");
    WriteText(35, row + 1, 15, "\xC0        \xD9");
    WriteText(37, row, 15, accept ? "Accept" : "Reject");
}

}  // namespace

// False only when a game was loaded in the handheld: DialogueAborted is set and the saved screen
// is not restored.
bool OpenHandheldFromBox() {
    SaveScreen();
    HandheldGameLoaded = false;
    DialogueOpenHandheld();
    if (HandheldGameLoaded) {
        DialogueAborted = true;
        return false;
    }
    RestoreScreen();
    PresentScreen();
    ClearKeys();
    return true;
}

// Function pointers, so the typing wait and the handheld opener can be replaced; by default the
// wait also records movie frames.
void (*DialogueTypingWait)(uint16_t ms) = WaitTypingAndRecord;
void (*DialogueOpenHandheld)() = OpenHandheld;

uint16_t DialogueCharacterDelay(uint8_t speed) {
    // Higher speeds type faster: speed 1 waits 60 ms a character and 9 none; 0 or anything above 9
    // also waits none.
    constexpr uint16_t Delays[10] = {0, 60, 50, 40, 30, 20, 15, 10, 5, 0};
    return speed >= 1 && speed <= 9 ? Delays[speed] : 0;
}


// DialogueLines are joined with no space between them, so a continued line starts with its own
// space. A space breaks the row when the word after it would not fit: a row of 70 followed by "
// hello" gives 6 + 70 = 76 > 74, so the row ends and the space is dropped.
std::vector<DialogueRowRecord> WrapDialogueText() {
    std::vector<DialogueRowRecord> rows;
    std::string row;
    auto endRow = [&](bool last) {
        DialogueRowRecord r{row, false, last};
        // Rows 5, 10 and so on fill a page, unless they are the last.
        r.PageFull = !last && (rows.size() + 1) % RowsPerPage == 0;
        rows.push_back(r);
        row.clear();
    };
    // The first empty line ends the text.
    for (int l = 1; l <= DialogueLineCount && !DialogueLines[l].empty(); l++) {
        const std::string& line = DialogueLines[l];
        bool brokeAtEnd = false;
        for (size_t p = 0; p < line.size(); p++) {
            brokeAtEnd = false;
            if (line[p] != ' ') {
                AppendToRow(row, line[p]);
                continue;
            }
            size_t next = line.find(' ', p + 1);
            if (next == std::string::npos) next = line.size();
            if (next - p + row.size() > RowRoom) {
                endRow(false);
                brokeAtEnd = true;
            } else {
                AppendToRow(row, ' ');
            }
        }
        bool textEnds = l == DialogueLineCount || DialogueLines[l + 1].empty();
        if (!textEnds) continue;
        // A final space that broke the row starts no row of its own: on a new page
        // it would blank the box, and an offer would vanish before its prompt.
        if (!brokeAtEnd) endRow(true);
        break;
    }
    return rows;
}

void ShowDialogue(uint8_t speaker, uint8_t colour, bool wait) {
    std::vector<DialogueRowRecord> rows = WrapDialogueText();
    for (size_t i = 0; i < rows.size(); i++) {
        ChooseBaseMusic();
        // i % 5 + 1 makes row 1 of each page blank the box again.
        TypeDialogueRow(speaker, colour, static_cast<int>(i % RowsPerPage) + 1, rows[i].Text);
        if (rows[i].PageFull || (rows[i].Last && wait)) WaitForDialogueKey();
    }
    // The text ended at a space that broke its row: the end's wait is still owed.
    if (!rows.empty() && !rows.back().Last && !rows.back().PageFull && wait) WaitForDialogueKey();
    ClearDialogueLines();
}

void PlayerSays(std::initializer_list<std::string> lines) { Say(PlayerSpeaks, PlayerSpeechColour, lines); }

void PlayerSays(const std::string& line) { Say(PlayerSpeaks, PlayerSpeechColour, {line}); }

void CharacterSays(uint8_t colour, std::initializer_list<std::string> lines) { Say(CharacterSpeaks, colour, lines); }

void Say(uint8_t speaker, uint8_t colour, std::initializer_list<std::string> lines, bool wait) {
    ClearDialogueLines();
    int l = 1;
    for (const std::string& line : lines)
        if (l <= DialogueLineCount) DialogueLines[l++] = line;
    ShowDialogue(speaker, colour, wait);
}

bool AskAcceptOrReject() {
    ClearKeys();
    // Starts on Reject.
    bool accept = false;
    for (bool done = false; !done;) {
        PollInput();
        ChooseBaseMusic();
        HandleMovieKey();
        if (KeyHeld[KeyUp] || KeyHeld[KeyKeypad0 + 8]) accept = true;
        if (KeyHeld[KeyDown] || KeyHeld[KeyKeypad0 + 2]) accept = false;
        if (KeyHeld[KeyEsc]) {
            accept = false;
            DialogueAborted = true;
            done = true;
        }
        // A game loaded from the handheld rejects and leaves without drawing the choice again.
        if (KeyHeld[KeyLetterC] && !OpenHandheldFromBox()) {
            accept = false;
            break;
        }
        if (ConfirmKeyHeld()) done = true;
        // Drawn also in the frame that takes the answer, so the last picture shows it.
        DrawAcceptOrReject(accept);
        PresentScreen();
        DelayMs(FrameMs);
        RecordMovieFrame(35);
    }
    ClearDialogueLines();
    ClearKeys();
    return accept;
}

void SayBannedRebuff(uint8_t colour) {
    static const char* const Rebuffs[7] = {
        "We don't like criminals around here.",
        "If you don't leave, I'll call the cops.",
        "Your kind isn't welcome here.",
        "Don't you think you've caused enough trouble?",
        "People like you should be shot.",
        "If I were you, I'd get in my ship and take off.",
        "I don't like trouble-makers.",
    };
    ClearDialogueLines();
    // One of seven, and the player must press a key before going on.
    DialogueLines[1] = Rebuffs[Random(7)];
    ShowDialogue(CharacterSpeaks, colour, true);
}
