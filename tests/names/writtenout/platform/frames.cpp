// Frame ends that write the named ones out again.
#include "platform/movie.h"

void Wait(uint16_t ms) {
    DelayMs(static_cast<int16_t>(ms));
    RecordMovieFrame(ms);
}

void Frame() {
    PresentScreen();
    RecordMovieFrame(FrameMs);
    DelayMs(FrameMs);
}

void Shown() {
    PresentScreen();
    DelayMs(FrameMs);
    RecordMovieFrame(FrameMs);
}

// Not caught: a frame recorded longer than it waited, a wait skipped on quitting.
void Dialog() {
    PresentScreen();
    DelayMs(FrameMs);
    RecordMovieFrame(35);
}

void Paced() {
    PresentScreen();
    if (!QuitRequested) DelayMs(FrameMs);
    RecordMovieFrame(FrameMs);
}

bool Pressed(int key) { return KeyHeld[key] && (KeyRepeat[key] == 0 || KeyRepeat[key] == 25); }
bool Acts() { return KeyPressRepeats(KeyEnter) || KeyPressRepeats(KeySpace) || KeyPressRepeats(KeyAnyMouseButton); }
bool Closes() { return MouseIn(76, 0, 79, 3); }
bool OnBox(int x, int y) { return x >= 76 && x <= 79 && y >= 0 && y <= 3; }
// Not caught: another corner's box.
bool Leaves() { return MouseIn(77, 0, 79, 2); }
