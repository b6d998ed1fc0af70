/*
 * Runs the hotel sleep. AskSleepTime returns a choice, and SleepFor turns it into cycles of fast
 * world substeps while the screen shows snoring and the clock; Wake then tells how it ended. Each
 * cycle counts MinutesAwake down and may end early once the player is rested. The wipes blank the
 * view row by row from both edges toward the middle, and back again. Every wait goes through
 * SleepWait, and window events and base music are served between frames.
 */
#include "onfoot/sleep.h"

#include <string>

#include "world/basemusic.h"
#include "onfoot/lines.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/loophooks.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

constexpr uint16_t TiredMinutes = 480;
constexpr int StepsPerCycle = 120;  // of 100 ticks: two game minutes

// The snoring drawn while the player sleeps: "ZZZZZZzzzzzz..." growing one letter
// every second cycle, each new line in the upper or lower part of the screen.
struct SnoreRecord {
    // Phase 0 clears the last line and picks a new place; phases 1..15 draw letters; phase 16
    // draws nothing and is a pause before the next line.
    uint8_t Phase = 0;
    bool Toggle = false;
    int Column = 1, Row = 1;
};
SnoreRecord Snore;

void StepSnore() {
    if (Snore.Phase == 0) {
        for (int i = 0; i < 15; i++) PutCell(Snore.Column + i, Snore.Row, 0, ' ');
        Snore.Column = static_cast<int>(Random(61)) + 2;
        Snore.Row = Random(2) == 1 ? static_cast<int>(Random(20)) + 27 : static_cast<int>(Random(20)) + 2;
        Snore.Phase = 1;
        return;
    }
    if (Snore.Phase <= 15) {
        // Letters 1..6 are 'Z', 7..12 'z' and 13..15 '.', which are the 15 cells the next phase 0
        // blanks.
        uint8_t glyph = Snore.Phase <= 6 ? 'Z' : Snore.Phase <= 12 ? 'z' : '.';
        PutCell(Snore.Column + Snore.Phase - 1, Snore.Row, 7, glyph);
    }
    // The phase moves on only when the toggle turns true, so after the first letter each phase
    // lasts two cycles; reaching 17 restarts the line at a new place.
    Snore.Toggle = !Snore.Toggle;
    if (Snore.Toggle && ++Snore.Phase == 17) Snore.Phase = 0;
}

// A pause of three seconds in which only the window system is served.
void HoldMessage() {
    PresentScreen();
    // Thirty waits of 100 ms make the three seconds.
    for (int i = 0; i < 30; i++) {
        SleepWait(100);
        ChooseBaseMusic();
        PumpEvents();
    }
}

void BlankRow(int row) {
    for (int x = 1; x <= 78; x++) PutCell(x, row, 0, ' ');
}

void DrawViewAndPlayer() {
    DrawWalkingMap();
    DrawBlood();
    DrawGroundObjects();
    DrawCharacters(false);
    DrawSmoke();
    DrawDarkness();
    // Draws the same layers as DrawWalkingView, but without the stars and with combat colouring
    // off, then the player's dot as PlayerDot draws it.
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, 2, 7);
}

// Runs the cycles; true when the player woke rested.
bool SleepCycles(int cycles) {
    for (int cycle = 0; cycle < cycles; cycle++) {
        StepSnore();
        for (int s = 0; s < StepsPerCycle; s++) RunWorldSubStep(SleepStep);
        WriteTextOpaque(32, 25, 15, FormatDateTime());
        PresentScreen();
        SleepWait(40);
        ChooseBaseMusic();
        PumpEvents();
        // A death while asleep ends the cycles at once, and Wake reports it before either waking
        // message.
        if (GameOver) return false;
        // One minute comes off per cycle, although each cycle runs two game minutes.
        if (MinutesAwake > 0) MinutesAwake--;
        // Below 480 minutes awake, each cycle has a one-in-240 chance to wake him rested; if the
        // cycles run out, the alarm wakes him.
        if (MinutesAwake < TiredMinutes && Random(240) == 0) return true;
    }
    return false;
}

void Wake(bool rested) {
    for (int y = 1; y <= 48; y++) BlankRow(y);
    if (GameOver)
        WriteTextOpaque(22, 25, 4, "You bleed to death in your sleep");
    else if (rested)
        WriteTextOpaque(26, 25, 2, "You wake up, fully rested");
    else
        WriteTextOpaque(23, 25, 2, "You're woken by your alarm clock");
    HoldMessage();
    WriteTextOpaque(23, 25, 0, std::string(32, ' '));
    PresentScreen();
    // The boards, the market and the missions catch up once, after waking.
    CatchUpOnWaking();
}

bool Wanders(const CharacterRecord& c) {
    switch (c.Stance) {
        case 2: case 4: case 6: case 8: case 9: case 10: return true;
        default: return false;
    }
}

void ChooseWanderState(CharacterRecord& c) {
    // A character keeps a moving state while it has time budget left; one standing still, or with
    // no state or no budget, is reconsidered.
    if (c.State != 0 && c.State != StandStillState && c.TimeBudget != 0) return;
    if (c.State == StandStillState) {
        if (Random(8) == 0) c.State = static_cast<uint8_t>(Random(13) + 1);
    } else {
        int r = Random(4);
        // Three times in four a walker carries on with the state of its last step, if it has one.
        if (r >= 1 && c.DefaultState != NoDefaultState) c.State = c.DefaultState;
        else if (r == 0) c.State = StandStillState;
        else c.State = static_cast<uint8_t>(Random(13) + 1);
    }
    // States from FirstErrandState up become standing still, so a random pick never starts an
    // errand.
    if (c.State >= FirstErrandState) c.State = StandStillState;
}

void StateOffset(uint8_t state, int& dx, int& dy) {
    // Index 1..4 is up, right, down and left, 5 is no move, and 6..9 are up-left, up-right,
    // down-right and down-left; only indexes 0..9 are valid.
    constexpr int Dx[10] = {0, 0, 1, 0, -1, 0, -1, 1, 1, -1};
    constexpr int Dy[10] = {0, -1, 0, 1, 0, 0, -1, -1, 1, 1};
    dx = Dx[state];
    dy = Dy[state];
}

void WanderOne(uint8_t i) {
    CharacterRecord& c = Characters[i];
    ChooseWanderState(c);
    // Budget builds up over calls until it covers the step's time; until then the character waits
    // where he is.
    AddTimeBudget(i, 8);
    bool straight = c.State >= 1 && c.State <= 4, diagonal = c.State >= 6 && c.State <= 9;
    if (!straight && !diagonal) return;
    if (StepTime(diagonal, i) > c.TimeBudget) return;
    if (IsOnWalkingMap(c.X, c.Y)) {
        // The cell is freed before the target test and taken again afterwards, whether he moved or
        // not.
        WalkingMap[c.X][c.Y].Occupant = NoOccupant;
        WalkingMap[c.X][c.Y].Walkable = true;
    }
    int dx, dy;
    StateOffset(c.State, dx, dy);
    // The step is taken only onto an enterable map cell that is not the player's, and into the
    // same area kind unless the stance is 6 or 9; a blocked step still spends the budget.
    int tx = c.X + dx, ty = c.Y + dy;
    // Staff and the seated stay in their own area; the walking step freed the
    // sleeper's cell, which nobody may take.
    if (IsOnWalkingMap(tx, ty) && IsOnWalkingMap(c.X, c.Y) && TileEnterable(tx, ty) && !(tx == PlayerX && ty == PlayerY) &&
        (c.Stance == 6 || c.Stance == 9 || WalkingMap[tx][ty].Kind == WalkingMap[c.X][c.Y].Kind)) {
        c.X = static_cast<uint8_t>(tx);
        c.Y = static_cast<uint8_t>(ty);
    }
    if (IsOnWalkingMap(c.X, c.Y)) WalkingMap[c.X][c.Y].Occupant = i;
    c.TimeBudget = 0;
    // Keeping the state as the default makes the next step likely to go the same way.
    c.DefaultState = c.State;
    c.State = 0;
}

void FrameSleepChoice(int choice) {
    static constexpr int Gaps[5] = {13, 8, 9, 9, 9};
    // Choice n sits on row 21 + 2n, like its label; each gap is the label's length plus two, so "1
    // hour" gets 8.
    int row = 21 + 2 * choice;
    std::string gap(static_cast<size_t>(Gaps[choice]), ' ');
    WriteText(31, row - 1, 15, "\xDA" + gap + "\xBF");
    WriteText(30, row, 15, "\xC4\xB4" + gap + "\xC3\xC4");
    WriteText(31, row + 1, 15, "\xC0" + gap + "\xD9");
}

}  // namespace

void (*SleepWait)(uint16_t ms) = WaitAndRecordFrame;

uint8_t AskSleepTime() {
    static const char* const Labels[5] = {"Don't sleep", "1 hour", "2 hours", "4 hours", "8 hours"};
    DrawBox(26, 15, 50, 32, 15);
    WriteText(29, 18, 2, "Sleep for how long?");
    int choice = 0;
    ClearKeys();
    for (bool done = false; !done;) {
        PollInput();
        ChooseBaseMusic();
        HandleMovieKey();
        // Up and down wrap around the five choices, and keypad 8 and 2 do the same.
        if (KeyPressRepeats(KeyUp) || KeyPressRepeats(KeyKeypad0 + 8)) choice = choice == 0 ? 4 : choice - 1;
        if (KeyPressRepeats(KeyDown) || KeyPressRepeats(KeyKeypad0 + 2)) choice = choice == 4 ? 0 : choice + 1;
        if (ConfirmKeyHeld()) done = true;
        if (KeyHeld[KeyEsc]) {
            choice = 0;
            done = true;
        }
        DrawBox(30, 20, 46, 30, 0);
        for (int c = 0; c <= 4; c++) WriteText(33, 21 + 2 * c, 2, Labels[c]);
        FrameSleepChoice(choice);
        WriteText(33, 21 + 2 * choice, 15, Labels[choice]);
        if (LetterHeld('p')) PauseGame();
        PresentScreen();
        WaitAndRecordFrame(FrameMs);
    }
    // Keys are cleared on both sides, so the key that opened or confirmed the chooser is not read
    // again.
    ClearKeys();
    return static_cast<uint8_t>(choice);
}

void SleepFor(uint8_t choice) {
    // Thirty cycles of two minutes make 1 hour and 240 make 8; an out-of-range choice gets none,
    // so a tired player is woken by the alarm at once.
    static constexpr int Cycles[5] = {0, 30, 60, 120, 240};
    Snore = SnoreRecord{};
    CloseEyesWipe();
    if (MinutesAwake <= TiredMinutes) {
        WriteTextOpaque(31, 25, 2, "You're not tired");
        HoldMessage();
    } else {
        bool rested = SleepCycles(Cycles[choice <= 4 ? choice : 0]);
        Wake(rested);
    }
    if (!GameOver) OpenEyesWipe();
}

void WanderWhileAsleep() {
    for (uint8_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && IsCharacterHere(i) && !c.Dead && Wanders(c)) WanderOne(i);
    }
}

void CloseEyesWipe() {
    DrawScreenBorder();
    DrawViewAndPlayer();
    // Step i blanks rows i and 49 − i, so after 24 steps all 48 rows are dark.
    for (int i = 1; i <= 24; i++) {
        BlankRow(i);
        BlankRow(49 - i);
        ChooseBaseMusic();
        PumpEvents();
        PresentScreen();
        SleepWait(20);
    }
}

void OpenEyesWipe() {
    DrawScreenBorder();
    for (int n = 24; n >= 1; n--) {
        // The view is redrawn each step because the blank rows overwrote it; n rows stay dark at
        // each edge, shrinking to one.
        DrawViewAndPlayer();
        for (int y = 1; y <= n; y++) BlankRow(y);
        for (int y = 49 - n; y <= 48; y++) BlankRow(y);
        PresentScreen();
        ChooseBaseMusic();
        PumpEvents();
        SleepWait(20);
    }
}
