#include "shell/newgame.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/wingmen.h"
#include "missions/missionboards.h"
#include "onfoot/onfootworld.h"
#include "onfoot/statusline.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/stagedfiles.h"
#include "platform/stars.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "shell/gamedriver.h"
#include "shell/gamereset.h"
#include "shell/mainmenu.h"
#include "shell/newpilot.h"
#include "handheld/saveslots.h"
#include "space/flightstate.h"
#include "trade/market.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

constexpr uint8_t TypedNameLength = 15;  // the most letters typed for a name

// The names typed so far: the first name always, the last name from the second question on.
void DrawNameLines(bool lastNameShown) {
    WriteTextOpaque(25, 20, 9, "YOUR FIRST NAME: ");
    WriteTextOpaque(42, 20, 15, PlayerFirstName);
    if (lastNameShown) {
        WriteTextOpaque(25, 25, 9, "YOUR LAST NAME: ");
        WriteTextOpaque(41, 25, 15, PlayerLastName);
    }
}

// The cursor behind the name being edited: a block, or a blank while it blinks off.
void DrawNameCursor(bool onLast, bool visible) {
    int x = onLast ? 41 + static_cast<int>(PlayerLastName.size()) : 42 + static_cast<int>(PlayerFirstName.size());
    int y = onLast ? 25 : 20;
    if (visible)
        PutCell(x, y, 15, 219);
    else
        PutCell(x, y, 0, ' ');
}

// Step 1: the first and then the last name; false on Esc.
bool AskPilotNames() {
    PlayerFirstName.clear();
    PlayerLastName.clear();
    ClearKeys();
    uint8_t blinkCounter = 0;
    bool cursorVisible = true, onLast = false;
    for (;;) {
        ClearScreen();
        DrawMenuStars();
        StepCursorBlink(blinkCounter, cursorVisible);
        DrawNameLines(onLast);
        DrawNameCursor(onLast, cursorVisible);
        PollInput();
        HandleMovieKey();
        std::string& name = onLast ? PlayerLastName : PlayerFirstName;
        EditTextLine(name, TypedNameLength);
        bool confirmed = false;
        if (KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter]) {
            // An empty name cannot be confirmed; one press acts once either way.
            if (!name.empty()) {
                confirmed = onLast;
                onLast = true;
            }
            KeyHeld[KeyEnter] = KeyHeld[KeyKeypadEnter] = false;
        }
        if (KeyHeld[KeyEsc]) return false;
        FinishRecordedFrame();
        if (confirmed) return true;
    }
}

void DrawGenderQuestion() { WriteTextOpaque(25, 30, 9, "YOUR GENDER: "); }

void DrawGenderChoice(uint8_t selectedColour) {
    WriteTextOpaque(38, 30, PlayerGender == 1 ? selectedColour : 9, "Male ");
    WriteTextOpaque(43, 30, PlayerGender == 0 ? selectedColour : 9, "Female");
}

uint8_t PulseColour(int pulse) {
    if (pulse <= 4) return 8;
    if (pulse <= 9) return 7;
    if (pulse <= 14) return 15;
    return 7;
}

// Step 2: male or female, chosen with Left and Right; false on Esc.
bool AskPilotGender() {
    ClearKeys();
    PlayerGender = 1;
    int pulse = 0;
    for (;;) {
        ClearScreen();
        DrawMenuStars();
        DrawNameLines(true);
        DrawGenderQuestion();
        ReadMouse();
        PollInput();
        HandleMovieKey();
        pulse = pulse % 20 + 1;
        DrawGenderChoice(PulseColour(pulse));
        bool chosen = ConfirmKeyHeld();
        if (KeyHeld[KeyLeft]) PlayerGender = 1;
        if (KeyHeld[KeyRight]) PlayerGender = 0;
        if (KeyHeld[KeyEsc]) return false;
        FinishRecordedFrame();
        if (chosen) return true;
    }
}

// Step 3: the answers stay on screen for half a second.
void ShowPilotAnswers() {
    ClearScreen();
    DrawMenuStars();
    DrawNameLines(true);
    DrawGenderQuestion();
    DrawGenderChoice(15);
    PresentScreen();
    RecordMovieFrame(500);
    DelayMs(500);
    ClearKeys();
}

// A new game begins from what a fresh start of the program holds, whatever
// came before it, with the pilot just named.
void StartFromFreshState() {
    std::string firstName = PlayerFirstName, lastName = PlayerLastName;
    uint8_t gender = PlayerGender;
    ResetGameState();
    PlayerFirstName = firstName;
    PlayerLastName = lastName;
    PlayerGender = gender;
}

// A new game's start values, over a game's state put back as a fresh start of
// the program holds it: the pilot's money, his ship, standing and records, and
// where he starts.
void StartNewGameState() {
    // The player's draws follow from where he is: a new game has him nowhere
    // yet (the reset put him neither on a base nor on foot), not where the last
    // game ended. He is equipped here once before every game's start equips him
    // on his base (StartGameState): the market and the boards drawn next follow
    // these draws.
    GiveRandomEquipment(0, true);
    PlayerCredits = 3500;
    CurrentSystem = 2;
    CurrentBase = StartBase;
    SelectedNavPoint = 7;
    InitNewGamePlayer();
}

// The stored files a game needs from its start, the market built under its
// bar and an empty list of finished quests, written whole before anything of
// the game uses them. False, after one box naming the file and why, when the
// play folder does not take them (write-protected, full): none is left.
bool WriteNewGameFiles() {
    auto market = std::make_unique<MarketLinesRecord>();
    BuildMarketLines(true, *market);
    const std::vector<StoredFileRecord> files = {{DoneListKind, DoneListFileName, ""},
                                                 {MarketFileKind, MarketFileName, MarketText(*market)}};
    return StageStoredFiles(files) && PutStagedFilesInPlace(files);
}

// Step 4: the world is built under the player's eyes, then the game is played.
// A world whose files cannot be written starts no game: back to the menu.
void StartNewWorld() {
    ClearScreen();
    StartFromFreshState();
    StartNewGameState();
    DrawMenuStars();
    PresentScreen();
    DrawBox(18, 11, 61, 17, 15);
    if (!WriteNewGameFiles()) {
        ClearScreen();
        return;
    }
    DrawBox(18, 31, 61, 37, 15);
    PrepareMissionsForNewGame();
    GenerateWingmenForHire(CurrentSystem);
    PlayGame();
    ClearScreen();
}

// The slot whose frame the mouse is on (columns 5..40, rows 3k + 8 .. 3k + 10); 0 none.
int SlotUnderMouse() {
    for (int k = 1; k <= SaveSlotCount; k++)
        if (MouseIn(5, 3 * k + 8, 40, 3 * k + 10)) return k;
    return 0;
}

void DrawSlot(int k, const SaveSlotRecord& slot, bool hot) {
    int top = 3 * k + 8;
    std::string line(34, '\xC4');
    WriteText(5, top, 8, "\xDA" + line + "\xBF");
    WriteText(5, top + 2, 8, "\xC0" + line + "\xD9");
    WriteText(5, top + 1, 8, "\xB3 ");
    WriteText(39, top + 1, 8, " \xB3");
    WriteText(7, top + 1, hot ? 11 : 9, slot.Title);
}

void DrawSlotPanel(const SaveSlotRecord& slot) {
    if (slot.Status == SlotTooNew) {
        WriteText(45, 22, 12, "This savegame requires v" + slot.RequiredVersion);
        WriteText(45, 24, 12, "or later. Please download the");
        WriteText(45, 26, 12, "latest version at:");
        WriteText(45, 28, 12, DownloadAddress);
        return;
    }
    if (slot.Status == SlotDamaged) {
        WriteText(45, 22, 12, "This savegame is damaged");
        WriteText(45, 24, 12, "and cannot be loaded.");
        return;
    }
    const std::pair<const char*, const std::string*> rows[] = {
        {"PLAYER NAME:", &slot.Player}, {"LOCATION:", &slot.Location}, {"CREDITS:", &slot.Credits}, {"TIME:", &slot.Time}};
    int row = 15;
    for (const auto& [label, value] : rows) {
        WriteText(45, row, 9, label);
        WriteText(47, row + 2, 15, *value);
        row += 6;
    }
}

void DrawLoadList(const SaveSlotRecord (&slots)[SaveSlotCount + 1]) {
    ClearScreen();
    DrawMenuStars();
    WriteText(13, 8, 15, "SELECT GAME TO LOAD");
    DrawCloseBox(MouseOnCloseBox());
    int over = SlotUnderMouse();
    for (int k = 1; k <= SaveSlotCount; k++) DrawSlot(k, slots[k], k == over && SlotShowsSave(slots[k]));
    if (over > 0 && SlotShowsSave(slots[over])) DrawSlotPanel(slots[over]);
}

}  // namespace

void RunNewGameScreen() {
    if (!AskPilotNames() || !AskPilotGender()) {
        ClearKeys();
        return;
    }
    ShowPilotAnswers();
    StartNewWorld();
}

void RunLoadGameScreen() {
    SaveSlotRecord slots[SaveSlotCount + 1];
    for (int k = 1; k <= SaveSlotCount; k++) slots[k] = ReadSaveSlot(k);
    ClearKeys();
    for (bool done = false; !done;) {
        PollInput();
        HandleMovieKey();
        DrawLoadList(slots);
        ReadMouse();
        DrawMouseCursor(1);
        if (ItemKeyPressed(true)) {
            int k = SlotUnderMouse();
            if (MouseIn(75, 0, 79, 4)) {
                done = true;
            } else if (k > 0 && slots[k].Status == SlotLoadable) {
                PendingLoadSlot = static_cast<uint8_t>(k);
                PlayGame();
                ClearScreen();
                ScatterTitleStars();
                break;
            }
        }
        MoveMouseByKeys(true);
        if (KeyHeld[KeyEsc]) done = true;
        FinishRecordedFrame();
    }
    ClearKeys();
}
