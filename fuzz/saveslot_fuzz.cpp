// A save as the load and save lists read it: the header of the slot's file
// (unscrambled into the scratch file) taken into the slot's texts, the whole save
// checked as a click on LOAD checks it, and both handheld pages drawn with the
// pointer on that slot. Every text keeps to its
// length, a slot refused by the check is never called loadable, and the scratch
// file is gone afterwards. An input is the slot (first byte) and the save's
// plain text, which the target scrambles as a save is stored.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzzsupport.h"
#include "handheld/handheld.h"
#include "handheld/savepages.h"
#include "handheld/saveslots.h"
#include "onfoot/combat.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/screen.h"

namespace {

void RequireTexts(const SaveSlotRecord& slot) {
    Require(slot.Title.size() == SaveTitleLength);
    for (const std::string* text : {&slot.Player, &slot.Location, &slot.Credits, &slot.Time, &slot.RequiredVersion})
        Require(text->size() <= SaveSlotTextLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int slot = 1 + data[0] % SaveSlotCount;
    const std::string& folder = FuzzFolder();
    std::error_code ec;
    for (int s = 1; s <= SaveSlotCount; s++) std::filesystem::remove(SaveSlotFilePath(s), ec);
    WriteFuzzFile(SaveSlotFilePath(slot), ScrambleFileText(SaveFileKind, InputBytes(data + 1, size - 1)));

    HandheldStateRecord state;
    BuildSaveSlotList(state);
    for (int s = 1; s <= SaveSlotCount; s++) {
        RequireTexts(state.Slots[s]);
        Require(s == slot || state.Slots[s].Status == SlotMissing);
    }
    SaveSlotRecord checked = CheckSaveSlot(slot);
    RequireTexts(checked);
    Require(checked.Status != SlotLoadable || state.Slots[slot].Status == SlotLoadable);
    Require(!std::filesystem::exists(folder + SaveScratchFile, ec));

    MouseX = 10;
    MouseY = 3 * slot + 9;
    OnBase = true;
    CombatMode = false;
    ClearScreen();
    DrawLoadPage(state);
    DrawSavePage(state);
    return 0;
}
