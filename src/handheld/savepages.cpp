/*
 * Draws the handheld's SAVE and LOAD pages and acts on clicks on their ten slot rows.
 * BuildSaveSlotList must run first: it fills the state's slot records and the ListLines captions
 * that the row drawing and EmptyCaption read. Drawing highlights the slot under the pointer and
 * shows its details, or on LOAD why it is refused. A save click goes through SaveGame. A load
 * click checks the slot again and stages it with ChooseSavedGame before handing the slot to the
 * base loop.
 */
#include "handheld/savepages.h"

#include <SDL_mixer.h>

#include "handheld/savegame.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/textlines.h"

namespace {

// Texts up to 22 characters show whole; a 25-character name becomes its first 19 plus "...", which
// is 22 again.
constexpr size_t DetailLongest = 22;

// Emptiness is judged by the caption alone, so this depends on ListLines having been filled by
// BuildSaveSlotList.
bool EmptyCaption(int slot) { return ListLines[slot] == EmptySlotTitle; }

void DrawSlotRow(int slot, bool highlighted) {
    // Each slot takes three rows from 3*slot+8, so slot 1 spans rows 11..13 and slot 10 rows
    // 38..40; HandheldSlotUnderPointer tests the same band.
    int top = 3 * slot + 8;
    std::string line(37, '\xC4');
    WriteText(5, top, 8, "\xDA" + line + "\xBF");
    PutCell(5, top + 1, 8, 179);
    PutCell(43, top + 1, 8, 179);
    WriteText(8, top + 1, highlighted ? 10 : 2, ListLines[slot]);
    WriteText(5, top + 2, 8, "\xC0" + line + "\xD9");
}

void DrawSlotRows(int highlighted) {
    for (int s = 1; s <= SaveSlotCount; s++) DrawSlotRow(s, s == highlighted);
}

void DrawDetails(const SaveSlotRecord& slot) {
    const std::pair<const char*, const std::string*> rows[] = {
        {"PLAYER NAME:", &slot.Player}, {"LOCATION:", &slot.Location}, {"CREDITS:", &slot.Credits}, {"TIME:", &slot.Time}};
    // Labels sit 6 rows apart at 20, 26, 32 and 38, with each value two rows below its label.
    int row = 20;
    for (const auto& [label, value] : rows) {
        WriteTextOpaque(51, row, 2, label);
        WriteTextOpaque(53, row + 2, 15, CutForHandheld(*value));
        row += 6;
    }
}

void DrawRefusal(const SaveSlotRecord& slot) {
    // Any refusal that is not too new is reported as damaged.
    if (slot.Status == SlotTooNew) {
        WriteTextOpaque(51, 26, 12, "This savegame requires");
        WriteTextOpaque(51, 28, 12, "v" + slot.RequiredVersion + " or later. Please");
        WriteTextOpaque(51, 30, 12, "download the latest");
        WriteTextOpaque(51, 32, 12, "version at:");
        WriteTextOpaque(51, 34, 12, DownloadAddress);
        return;
    }
    WriteTextOpaque(51, 26, 12, "This savegame is damaged");
    WriteTextOpaque(51, 28, 12, "and cannot be loaded.");
}

// ClickSaveSlot uses this to refuse saving in space or in combat, matching the messages
// DrawSavePage shows.
bool SavingRefused() { return !OnBase || CombatMode; }

}  // namespace

std::string CutForHandheld(const std::string& text) {
    return text.size() > DetailLongest ? text.substr(0, DetailLongest - 3) + "..." : text;
}

void BuildSaveSlotList(HandheldStateRecord& state) {
    for (int s = 1; s <= SaveSlotCount; s++) {
        state.Slots[s] = ReadSaveSlot(s);
        ListLines[s] = state.Slots[s].Title;
    }
}

int HandheldSlotUnderPointer() {
    for (int s = 1; s <= SaveSlotCount; s++)
        if (MouseIn(5, 3 * s + 8, 43, 3 * s + 10)) return s;
    return 0;
}

void DrawSavePage(const HandheldStateRecord& state) {
    if (!OnBase) {
        WriteText(8, 23, 4, "You cannot save the game in space");
        return;
    }
    if (CombatMode) {
        WriteText(12, 22, 4, "You cannot save the game");
        WriteText(14, 24, 4, "while in Combat Mode");
        return;
    }
    if (state.SaveDone)
        WriteText(19, 8, 2, "GAME SAVED");
    else
        WriteText(12, 8, 2, "SELECT A SAVED GAME SLOT");
    int slot = HandheldSlotUnderPointer();
    // Empty slots get no highlight or details on SAVE, and once the game is saved nothing is
    // highlighted.
    bool highlighted = !state.SaveDone && slot > 0 && !EmptyCaption(slot);
    DrawSlotRows(highlighted ? slot : 0);
    if (highlighted) DrawDetails(state.Slots[slot]);
}

void DrawLoadPage(const HandheldStateRecord& state) {
    WriteText(15, 8, 2, "SELECT GAME TO LOAD");
    int slot = HandheldSlotUnderPointer();
    // Damaged and too-new slots still highlight on LOAD, so the refusal text can be shown.
    bool highlighted = slot > 0 && state.Slots[slot].Status != SlotMissing;
    DrawSlotRows(highlighted ? slot : 0);
    if (!highlighted) return;
    if (state.Slots[slot].Status == SlotLoadable)
        DrawDetails(state.Slots[slot]);
    else
        DrawRefusal(state.Slots[slot]);
}

void ClickSaveSlot(HandheldStateRecord& state) {
    // After one successful save, the page ignores further clicks.
    if (SavingRefused() || state.SaveDone) return;
    int slot = HandheldSlotUnderPointer();
    if (slot == 0) return;
    if (SaveGame(static_cast<uint8_t>(slot), false)) state.SaveDone = true;
}

void ClickLoadSlot(HandheldStateRecord& state) {
    int slot = HandheldSlotUnderPointer();
    if (slot == 0 || state.Slots[slot].Status != SlotLoadable) return;
    // The listed status can be stale. A failed recheck shows its box and is stored, so the page
    // then draws the refusal.
    SaveSlotRecord checked = CheckSaveSlot(slot);
    if (checked.Status != SlotLoadable) {
        ShowSaveRefusal(slot, checked);
        state.Slots[slot] = checked;
        return;
    }
    // The player stays where he is, in flight too, unless the load can be made;
    // its files wait staged for the base loop.
    if (!ChooseSavedGame(static_cast<uint8_t>(slot))) return;
    // Channel -1 halts every playing sound channel.
    Mix_HaltChannel(-1);
    StopMusic();
    // The load itself waits for the base loop, which reads PendingLoadSlot; Done closes the
    // handheld.
    OnBase = true;
    PendingLoadSlot = static_cast<uint8_t>(slot);
    HandheldGameLoaded = true;
    state.Done = true;
}
