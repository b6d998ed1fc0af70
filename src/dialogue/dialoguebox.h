// The dialogue text box: everything said on foot is written into DialogueLines
// and typed out here, the character in the upper box, the player in the lower
// one, page by page; and the Accept/Reject prompt of a choice.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "world/indexedarray.h"
#include "world/textlines.h"

// Escape in the box or the prompt, or a game loaded from the handheld: typing and
// waiting do nothing more, and the conversation ends at its next test.
extern bool DialogueAborted;
// Enter pressed while a page types: the rest of it is drawn at once.
extern bool DialogueSkipTyping;

// The speakers of the box.
constexpr uint8_t CharacterSpeaks = 0;  // the upper box
constexpr uint8_t PlayerSpeaks = 1;     // the lower box
constexpr uint8_t PlayerSpeechColour = Green;

// Each wait of the typing: the delay after a character, the movie recorder fed the
// same time. Tests put a recorder of the waits in its place.
extern void (*DialogueTypingWait)(uint16_t ms);
// Opens the handheld from the box (c); tests put a fake in its place.
extern void (*DialogueOpenHandheld)();

// The delay after each typed character at DialogueSpeed 1..9 (60 down to 0 ms); 0 for any other.
uint16_t DialogueCharacterDelay(uint8_t speed);

// Types the text of DialogueLines into the speaker's box in the colour, wrapping at
// words, waiting for a key after each full page and, with wait, after the last row;
// then empties DialogueLines. Empty text shows nothing and waits for nothing.
void ShowDialogue(uint8_t speaker, uint8_t colour, bool wait);
// One utterance: DialogueLines emptied and filled from line 1 with the lines (ten
// at most), then shown as ShowDialogue shows them.
void Say(uint8_t speaker, uint8_t colour, std::initializer_list<std::string> lines, bool wait = true);
// The player's words, in the lower box in his own colour.
void PlayerSays(std::initializer_list<std::string> lines);
void PlayerSays(const std::string& line);
// The words of the character the player talks to, in the upper box in the colour.
void CharacterSays(uint8_t colour, std::initializer_list<std::string> lines);
// The two-way prompt in the player's box; true for Accept. Escape answers Reject
// and sets DialogueAborted. Empties DialogueLines.
bool AskAcceptOrReject();
// The handheld opened over a conversation (c). False when the player loaded a
// game from it (DialogueAborted is then set): the conversation is over and the
// screen is not put back.
bool OpenHandheldFromBox();
// A player banned from the base hears one of seven rebuffs, in the colour.
void SayBannedRebuff(uint8_t colour);

// One row of the box as ShowDialogue types it.
struct DialogueRowRecord {
    std::string Text;
    bool PageFull = false;  // a word that did not fit ended the page's fifth row: a key is awaited
    bool Last = false;      // the row typed at the end of the text
};
// The rows the text of DialogueLines is typed in, in order, five to a page. A row
// breaks at the space before a word that would take it past 74 characters; the
// space is dropped. A text whose last space broke its row has no Last row.
std::vector<DialogueRowRecord> WrapDialogueText();
