/*
 * Builds the load-list view of each save slot from the unscrambled header alone, so no file is
 * written and the whole save need not be read. ReadSaveSlot checks that the file exists,
 * unscrambles the header, parses its lines, copies the display texts with TakeHeader and
 * classifies the slot with StatusOf. CheckSaveSlot goes further for slots that pass and reads the
 * whole save into a throwaway record. ShowSaveRefusal turns a status that cannot be loaded into a
 * message, in a box on the screen or on stderr when there is no main window.
 */
#include "handheld/saveslots.h"

#include <cstdio>
#include <filesystem>

#include "handheld/savegame.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

// Every text the load list shows is cut to SaveSlotTextLength (43) characters.
std::string CutSlotText(const std::string& text) { return text.substr(0, SaveSlotTextLength); }

// "<base>, <system>" for the base number among the nav points of the system; empty
// when the system has no such base.
std::string SavedLocation(int64_t system, int64_t base) {
    // Rejects system numbers outside 1..SystemCount and bases below 1 before the casts and lookups
    // below.
    if (system < 1 || system > SystemCount || base < 1) return "";
    // Looking up nav point 1 fills UniverseNavCount; the count is copied because each later lookup
    // overwrites the shared Universe values.
    LookUpUniverse(static_cast<uint8_t>(system), 1);
    uint8_t navCount = UniverseNavCount;
    for (uint8_t n = 1; n <= navCount; n++) {
        LookUpUniverse(static_cast<uint8_t>(system), n);
        // Nav points without a base name are skipped, and the first nav point whose base number
        // matches wins.
        if (!UniverseBaseName.empty() && UniverseBaseNumber == base)
            return CutSlotText(UniverseBaseName + ", " + UniverseSystemName);
    }
    return "";
}

void TakeHeader(const SaveHeaderRecord& header, SaveSlotRecord& slot) {
    std::string title = header.Lines[HeaderSaveName].substr(0, SaveTitleLength);
    // Padded with spaces to exactly SaveTitleLength, so "Home" becomes "Home" followed by 28
    // spaces and the columns line up.
    slot.Title = title + std::string(SaveTitleLength - title.size(), ' ');
    slot.Player = CutSlotText(header.Lines[HeaderFirstName] + " " + header.Lines[HeaderLastName]);
    slot.Location = SavedLocation(TextToWholeNumber(header.Lines[HeaderSystem]),
                                  TextToWholeNumber(header.Lines[HeaderBase]));
    double credits = TextToAmount(header.Lines[HeaderCredits]);
    // Any amount not above zero, NaN included, is shown as 0.
    slot.Credits = CutSlotText(FormatCredits(credits > 0 ? credits : 0));
    slot.Time = CutSlotText(header.Lines[HeaderTime]);
    // Kept for now; StatusOf clears it once the slot proves loadable, so only a too-new slot
    // carries it.
    slot.RequiredVersion = CutSlotText(header.Lines[HeaderVersion]);
}

// The tests run in this order, so a short header counts as damaged before its version line is
// compared.
SaveSlotStatus StatusOf(const SaveHeaderRecord& header, SaveSlotRecord& slot) {
    if (header.LineCount == 0) return SlotBlank;
    if (header.LineCount < SaveHeaderLines) return SlotDamaged;
    if (!VersionAtLeast(VersionText, slot.RequiredVersion)) return SlotTooNew;
    slot.RequiredVersion.clear();
    return SlotLoadable;
}

}  // namespace

SaveSlotRecord ReadSaveSlot(int slot) {
    SaveSlotRecord record;
    std::error_code ec;
    // The error_code overload keeps a filesystem failure from throwing; such a failure reports the
    // slot as missing.
    if (!std::filesystem::exists(SaveSlotFilePath(slot), ec)) return record;
    // Set before unscrambling, so the early return below leaves the slot unreadable.
    record.Status = SlotUnreadable;
    std::string text;
    if (UnscrambleSaveHeader(slot, text) != IoOk) return record;  // the error box has shown why
    SaveHeaderRecord header = ReadSaveHeaderText(text);
    // A header without lines keeps the default dashed title, and StatusOf then marks the slot
    // blank.
    if (header.LineCount > 0) TakeHeader(header, record);
    record.Status = StatusOf(header, record);
    return record;
}

SaveSlotRecord CheckSaveSlot(int slot) {
    SaveSlotRecord record = ReadSaveSlot(slot);
    if (record.Status != SlotLoadable) return record;
    SavedGameRecord game;
    bool damaged = false;
    // The damaged flag separates a save that a load would refuse from one that could not be read;
    // the game record is local and dropped.
    if (!ReadSavedGame(static_cast<uint8_t>(slot), game, damaged)) record.Status = damaged ? SlotDamaged : SlotUnreadable;
    return record;
}

// Relies on the enum order: damaged, too new and loadable are the values from SlotDamaged up.
bool SlotShowsSave(const SaveSlotRecord& slot) { return slot.Status >= SlotDamaged; }

void ShowSaveRefusal(int slot, const SaveSlotRecord& record) {
    std::string message;
    switch (record.Status) {
        case SlotMissing: message = "Savegame not found"; break;
        case SlotBlank: message = "Savegame is empty"; break;
        case SlotDamaged: message = "Savegame is damaged"; break;
        // For example, a required version of "0.7.1" gives "Requires v0.7.1 or later"; the version
        // is cut to 14 characters.
        case SlotTooNew: message = "Requires v" + record.RequiredVersion.substr(0, 14) + " or later"; break;
        default: return;  // loadable, or already explained by the error box
    }
    std::string name = "saves/" + std::to_string(slot) + ".sav";
    // Without a main window the message goes to stderr and nothing waits for a key.
    if (!MainWindow) {
        std::fprintf(stderr, "Error: %s: %s\n", name.c_str(), message.c_str());
        return;
    }
    // The box, both texts and the present come before the wait, so the message stays on screen
    // until a key is pressed.
    DrawFilledBox(27, 19, 54, 25, 12, 4);
    WriteText(28, 20, 79, "Error: " + name);
    WriteText(28, 22, 79, message);
    PresentScreen();
    WaitForAnyKey();
}
