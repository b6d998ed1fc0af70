// The message box over a character: three short lines framed beside a person on
// the on-foot view, joined to him by a stalk, and copied into the message log;
// and the announcements that show such a box and hold the game while it is read.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr size_t MessageBoxLineLength = 69;

struct MessageBoxLineRecord {
    std::string Text;  // at most 69 characters; an empty line 2 or 3 is not shown
    uint8_t Colour = 15;
};
// Filled by whoever tells of something a person did, before ShowCharacterMessage.
extern IndexedArray<MessageBoxLineRecord, 1, 3> MessageBoxLines;

// Draws MessageBoxLines beside character i's screen cell (above or below him near
// the middle, to his right on the left half, to his left on the right half) and
// appends them, joined by spaces, to the message log in his colour. Shorter lines
// are centred in place. Does not present the screen.
void ShowCharacterMessage(uint8_t character);

// The lines of the next announcement, each in colour 15.
void SetMessageBoxLines(const std::string& first, const std::string& second, const std::string& third);

// The wait that follows an announcement: `cycles` of 60 ms during which the
// window, the music and the movie recorder keep running but no key is read.
// Tests put a counter in its place so that nothing waits.
extern void (*WaitAnnouncement)(uint16_t cycles);
void WaitAnnouncementCycles(uint16_t cycles);
// `frames` waits of `ms` milliseconds each, the window, music and recorder running.
void WaitFrames(uint16_t frames, uint16_t ms);

// A person may be told about when his cell is on the view, revealed and not dark.
bool IsCharacterSeen(uint8_t character);
// The stricter test of a quiet act (a hand switch, a taking, a talk): also the
// screen cell under him must not be a blank in attribute 0.
bool IsCharacterShownOnScreen(uint8_t character);

// Tells MessageBoxLines over the character: the view redrawn, the box, the frame
// presented, the wait of `cycles`, then the view redrawn again.
void AnnounceOverCharacter(uint8_t character, uint16_t cycles);
constexpr uint16_t AnnounceCycles = 50;  // the usual wait of an announcement
