// The OPTIONS screen: volumes, speeds, the screen mode, the window size and the aspect.
#include <SDL.h>

#include <string>

#include "platform/dialogs.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/stars.h"
#include "platform/timing.h"
#include "platform/video.h"

namespace {

// Item codes of OptionItemAt.
constexpr uint8_t GameSpeedItem = 5, AutopilotSpeedItem = 14, DialogueSpeedItem = 23;  // + speed 1..9
// Speed k gives item base + k (game 6..14, autopilot 15..23, dialogue 24..32), and volume v gives
// 40 + v or 60 + v. No two of these ranges overlap, so one item code names one value.
constexpr uint8_t WidthItem = 37, HeightItem = 38, ApplyItem = 39;
constexpr uint8_t MusicVolumeItem = 40, SoundVolumeItem = 60;  // + volume 0..10
constexpr uint8_t WindowItem = 100, FullscreenItem = 101, AspectYesItem = 102, AspectNoItem = 103;
constexpr uint8_t CloseItem = 200;

// The width, height and apply boxes use rows FieldRow - 1 to FieldRow + 1 (36..38), matching their
// mouse areas in OptionItemAt.
constexpr int WidthColumn = 28, HeightColumn = 36, ApplyColumn = 45, FieldRow = 37;

// What the screen keeps while it runs: the window size being edited and what changed.
struct OptionsScreenRecord {
    // Both start at the current window size and change only through EditWindowSide.
    uint16_t EditedWidth, EditedHeight;
    bool WidthChanged, HeightChanged, AspectChanged;
    bool Closing;
};

// An empty inside becomes five fill cells, so every box is seven cells wide; "APPLY" is five
// characters and fits exactly. For example, the width box spans columns 28..34.
std::string FrameLine(char left, char fill, char right, const std::string& inside) {
    return left + (inside.empty() ? std::string(5, fill) : inside) + right;
}

// A five-cell button or field framed on rows 36 to 38.
void DrawFramedBox(int column, uint8_t colour, const std::string& inside) {
    // The corner and edge glyphs are written opaquely, so whatever was underneath does not show
    // through.
    WriteTextOpaque(column, FieldRow - 1, colour, FrameLine('\xDA', '\xC4', '\xBF', ""));
    WriteTextOpaque(column, FieldRow, colour, FrameLine('\xB3', ' ', '\xB3', inside));
    WriteTextOpaque(column, FieldRow + 1, colour, FrameLine('\xC0', '\xC4', '\xD9', ""));
}

// A row of values: the current one in brackets and white, the others clickable.
void DrawValueRow(int row, uint8_t first, uint8_t last, uint8_t current, uint8_t itemBase, int step, int offset,
                  uint8_t hot) {
    // Value k sits at step * k + offset. With step 3 and offset 29, music volume 3 puts "[3]" at
    // column 38. The unbracketed values are written one column further right, so their digits line
    // up with the bracketed one.
    for (int k = first; k <= last; k++) {
        int column = step * k + offset;
        if (k == current)
            WriteText(column, row, 15, "[" + std::to_string(k) + "]");
        else
            WriteText(column + 1, row, HotColour(static_cast<uint8_t>(itemBase + k), hot), std::to_string(k));
    }
}

// Two choices of which one is in force.
void DrawChoice(int x1, const char* first, int x2, const char* second, int row, bool firstChosen,
                uint8_t firstItem, uint8_t hot) {
    // The second choice is highlighted as firstItem + 1, which matches AspectNoItem after
    // AspectYesItem and FullscreenItem after WindowItem.
    WriteText(x1, row, firstChosen ? 15 : HotColour(firstItem, hot), first);
    WriteText(x2, row, firstChosen ? HotColour(firstItem + 1, hot) : 15, second);
}

void DrawOptionsScreen(const OptionsScreenRecord& s, uint8_t hot) {
    DrawMenuStars();
    DrawCloseBox(hot == CloseItem);
    WriteText(14, 13, 8, std::string(52, '\xC4'));
    WriteText(14, 29, 8, std::string(52, '\xC4'));
    DrawValueRow(5, 0, 10, MusicVolume, MusicVolumeItem, 3, 29, hot);
    WriteText(14, 5, 15, "MUSIC VOLUME:");
    DrawValueRow(9, 0, 10, SoundVolume, SoundVolumeItem, 3, 29, hot);
    WriteText(14, 9, 15, "SOUND VOLUME:");
    WriteText(14, 17, 15, "GAME SPEED:");
    WriteText(14, 21, 15, "AUTOPILOT SPEED:");
    WriteText(14, 25, 15, "DIALOGUE SPEED:");
    DrawValueRow(17, 1, 9, GameSpeed, GameSpeedItem, 4, 28, hot);
    DrawValueRow(21, 1, 9, AutopilotSpeed, AutopilotSpeedItem, 4, 28, hot);
    DrawValueRow(25, 1, 9, DialogueSpeed, DialogueSpeedItem, 4, 28, hot);

    WriteText(14, 37, 15, "RESOLUTION:");
    DrawFramedBox(WidthColumn, HotColour(WidthItem, hot), "");
    WriteText(WidthColumn + 1, FieldRow, 15, std::to_string(s.EditedWidth));
    WriteText(35, FieldRow, 15, "x");
    DrawFramedBox(HeightColumn, HotColour(HeightItem, hot), "");
    WriteText(HeightColumn + 1, FieldRow, 15, std::to_string(s.EditedHeight));
    // The APPLY box appears only while a change is pending; ActOnOptionItem checks the same flags,
    // so clicking its empty place does nothing.
    if (s.WidthChanged || s.HeightChanged || s.AspectChanged)
        DrawFramedBox(ApplyColumn, HotColour(ApplyItem, hot), "APPLY");

    WriteText(14, 41, 15, "FORCE CORRECT ASPECT RATIO:");
    DrawChoice(44, "YES", 49, "NO", 41, KeepAspect, AspectYesItem, hot);
    WriteText(14, 33, 15, "SCREEN MODE:");
    // WINDOW is the first choice, so it shows as chosen when Fullscreen is off.
    DrawChoice(29, "WINDOW", 37, "FULLSCREEN", 33, !Fullscreen, WindowItem, hot);

    WriteText(14, 45, 12, "NOTE: If you have v-sync on in your graphics driver");
    WriteText(14, 46, 12, "settings, this will prevent the game from running");
    WriteText(14, 47, 12, "faster than your screen's refresh rate!");
}

// The typed size as the screen takes it: a size other than the window's is kept within
// minimum..maximum, and the change flag is set when the result still differs.
uint16_t TakeEditedSide(long typed, uint16_t current, uint16_t minimum, uint16_t maximum, bool& changed) {
    // With a window width of 800, typing 300 gives 640, which differs from 800 and sets changed.
    // Typing 800 returns 800 unchanged. The flag is only ever set here; ApplyWindowChanges is what
    // clears it.
    long side = typed;
    if (side != current) {
        if (side < minimum)
            side = minimum;
        else if (side > maximum)
            side = maximum;
        if (side != current) changed = true;
    }
    return static_cast<uint16_t>(side);
}

// The number editor of the width or height field: Enter takes the typed size, Esc keeps the old one.
void EditWindowSide(int column, uint16_t& edited, uint16_t current, uint16_t minimum, uint16_t maximum,
                    bool& changed) {
    // Clearing the keys here stops the click or key that opened the editor from counting inside
    // it.
    ClearKeys();
    std::string text = std::to_string(edited);
    uint8_t blink = 0;
    bool cursorShown = true;
    for (bool done = false; !done;) {
        PollInput();
        // The five cells are blanked first, so a shorter number does not leave old digits behind.
        WriteTextOpaque(column, FieldRow, 0, "     ");
        WriteText(column, FieldRow, 15, text);
        if (cursorShown) PutCell(column + static_cast<int>(text.size()), FieldRow, 11, 219);
        EditNumber(text, 4);
        // An empty field ignores Enter, so std::stol is never given an empty string.
        if ((KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter]) && !text.empty()) {
            edited = TakeEditedSide(std::stol(text), current, minimum, maximum, changed);
            done = true;
        }
        // Esc leaves edited unchanged.
        if (KeyHeld[KeyEsc]) done = true;
        PresentScreen();
        DelayMs(FrameMs);
        StepCursorBlink(blink, cursorShown);
    }
    // Clearing the keys again stops the Enter or Esc from reaching the options frame, where Esc
    // would close the screen.
    ClearKeys();
}

// Outside a running game, only the volume changes.
void SetMusicVolumeOption(uint8_t volume) {
    MusicVolume = volume;
    SetMusicVolume(volume);
    if (!GameRunning) return;
    if (volume == 0) {
        // Clearing the flags means that when the volume is raised again, the choosers see no track
        // as started.
        ClearMusicState();
        for (bool& flag : BaseMusicState) flag = false;
    } else {
        ChooseMusicOfPlace();
    }
}

// The window takes the applied size and is centred; in fullscreen the size waits for the
// switch back to the window, since resizing a fullscreen window would change the display mode.
void ApplyWindowChanges(OptionsScreenRecord& s) {
    // Only the sides that were changed take their edited value. AspectChanged is cleared too,
    // because KeepAspect was already set when it was clicked.
    if (s.WidthChanged) WindowWidth = s.EditedWidth;
    if (s.HeightChanged) WindowHeight = s.EditedHeight;
    s.WidthChanged = s.HeightChanged = s.AspectChanged = false;
    // The window is resized only when it exists.
    if (MainWindow && !Fullscreen) {
        SDL_SetWindowSize(MainWindow, WindowWidth, WindowHeight);
        SDL_SetWindowPosition(MainWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SetUpVideo(true);
    PresentScreen();
    ClearKeys();
}

void SetAspect(bool keep, OptionsScreenRecord& s) {
    // Clicking the choice already in force sets no change flag.
    if (KeepAspect == keep) return;
    KeepAspect = keep;
    s.AspectChanged = true;
}

// Item 0 matches no branch and does nothing.
void ActOnOptionItem(uint8_t item, OptionsScreenRecord& s) {
    if (item > GameSpeedItem && item <= GameSpeedItem + 9)
        GameSpeed = item - GameSpeedItem;
    else if (item > AutopilotSpeedItem && item <= AutopilotSpeedItem + 9)
        AutopilotSpeed = item - AutopilotSpeedItem;
    else if (item > DialogueSpeedItem && item <= DialogueSpeedItem + 9)
        DialogueSpeed = item - DialogueSpeedItem;
    else if (item >= MusicVolumeItem && item <= MusicVolumeItem + 10)
        SetMusicVolumeOption(item - MusicVolumeItem);
    else if (item >= SoundVolumeItem && item <= SoundVolumeItem + 10)
        SoundVolume = item - SoundVolumeItem;
    else if ((item == WindowItem && Fullscreen) || (item == FullscreenItem && !Fullscreen))
        ToggleFullscreen();
    else if (item == AspectYesItem || item == AspectNoItem)
        SetAspect(item == AspectYesItem, s);
    else if (item == WidthItem)
        EditWindowSide(WidthColumn + 1, s.EditedWidth, WindowWidth, 640, DesktopWidth, s.WidthChanged);
    else if (item == HeightItem)
        EditWindowSide(HeightColumn + 1, s.EditedHeight, WindowHeight, 400, DesktopHeight, s.HeightChanged);
    else if (item == ApplyItem && (s.WidthChanged || s.HeightChanged || s.AspectChanged))
        ApplyWindowChanges(s);
    else if (item == CloseItem)
        s.Closing = true;
}

// The highlight drawn here uses the mouse position from the previous read, while the click acts on
// the position read on this frame.
void OptionsScreenFrame(OptionsScreenRecord& s) {
    PollInput();
    HandleMovieKey();
    ClearScreen();
    // During a game, this keeps the music going while the screen is open, for example after a
    // track ends.
    if (GameRunning && MusicVolume > 0) ChooseMusicOfPlace();
    DrawOptionsScreen(s, OptionItemAt());
    ReadMouse();
    if (ItemKeyPressed(false)) ActOnOptionItem(OptionItemAt(), s);
    DrawMouseCursor(1);
    MoveMouseByKeys(true);
    if (KeyHeld[KeyEsc]) s.Closing = true;
    PresentScreen();
    WaitAndRecordFrame(FrameMs);
}

}  // namespace

// The order of the tests matters, because a later match overwrites item.
uint8_t OptionItemAt() {
    uint8_t item = 0;
    // Later boxes win where they overlap.
    for (int k = 1; k <= 9; k++) {
        // Speed box k covers columns 4k+28..4k+30 around its digit at column 4k+29 on the value's
        // row. For k = 1 that is columns 32..34, and neighbouring boxes do not touch.
        if (MouseIn(4 * k + 28, 16, 4 * k + 30, 18)) item = static_cast<uint8_t>(GameSpeedItem + k);
        if (MouseIn(4 * k + 28, 20, 4 * k + 30, 22)) item = static_cast<uint8_t>(AutopilotSpeedItem + k);
        if (MouseIn(4 * k + 28, 24, 4 * k + 30, 26)) item = static_cast<uint8_t>(DialogueSpeedItem + k);
    }
    if (MouseIn(28, 36, 34, 38)) item = WidthItem;
    if (MouseIn(36, 36, 42, 38)) item = HeightItem;
    if (MouseIn(45, 36, 51, 38)) item = ApplyItem;
    if (MouseIn(43, 40, 47, 42)) item = AspectYesItem;
    if (MouseIn(48, 40, 51, 42)) item = AspectNoItem;
    // These areas surround the "WINDOW" text at column 29 and the "FULLSCREEN" text at columns
    // 37..46 on row 33.
    if (MouseIn(28, 32, 35, 34)) item = WindowItem;
    if (MouseIn(36, 32, 47, 34)) item = FullscreenItem;
    if (MouseOnCloseBox()) item = CloseItem;
    for (int k = 0; k <= 10; k++) {
        // Volume box k covers columns 3k+29..3k+31; for k = 0 that is 29..31 and for k = 1 it is
        // 32..34.
        if (MouseIn(3 * k + 29, 4, 3 * k + 31, 6)) item = static_cast<uint8_t>(MusicVolumeItem + k);
        if (MouseIn(3 * k + 29, 8, 3 * k + 31, 10)) item = static_cast<uint8_t>(SoundVolumeItem + k);
    }
    return item;
}

void RunOptionsScreen() {
    CALL_HOOK(PlatformHooks.BeforeStarScreen);
    // No change is pending when the screen opens.
    OptionsScreenRecord s{WindowWidth, WindowHeight, false, false, false, false};
    // Probing here picks up music files added while the game runs.
    ProbeMusicFiles();
    ClearKeys();
    // The mouse is kept within the 80 by 50 cell screen.
    SetMouseBounds(0, 0, 79, 49);
    while (!s.Closing) OptionsScreenFrame(s);
    ClearKeys();
    CALL_HOOK(PlatformHooks.AfterStarScreen);
}
