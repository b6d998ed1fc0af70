// The ten save slots as the load lists show them, read from the saves' headers.
#pragma once
#include <cstdint>
#include <string>

constexpr int SaveSlotCount = 10;
constexpr int SaveTitleLength = 32;
constexpr int SaveSlotTextLength = 43;
inline const std::string EmptySlotTitle(SaveTitleLength, '-');
// Where a save of a newer version sends the player for that version.
inline const std::string DownloadAddress = "quorvanesector.org";

// What can be done with a slot.
enum SaveSlotStatus : uint8_t {
    SlotMissing,     // no save file
    SlotUnreadable,  // the save could not be read; the error box has said why
    SlotBlank,       // the save holds nothing
    SlotDamaged,     // the header stops before its version line
    SlotTooNew,      // written by a newer version of the game
    SlotLoadable,
};

// One slot: its texts of up to 43 characters, shown by the load list.
struct SaveSlotRecord {
    SaveSlotStatus Status = SlotMissing;
    std::string Title = EmptySlotTitle;  // the save's name padded to 32, dashes for a slot without a save
    std::string Player;                  // first name, a space, last name
    std::string Location;                // base name, ", ", system name; empty when not found
    std::string Credits;                 // formatted
    std::string Time;
    std::string RequiredVersion;         // empty when this program can load the save
};

// Reads the header of slot 1..10 into memory, writing no file, so that the load
// lists work on a full or write-protected disk. Errors of reading are shown and
// leave the slot unreadable.
SaveSlotRecord ReadSaveSlot(int slot);
// ReadSaveSlot, and for a slot that looks loadable the whole save read and
// checked as a load would: a save that a load would refuse is damaged. The game
// is not touched.
SaveSlotRecord CheckSaveSlot(int slot);
// A slot with a save in it, loadable or not, shows its title and can be pointed at.
bool SlotShowsSave(const SaveSlotRecord& slot);
// Tells the player why the save of a slot that is not loadable cannot be played,
// unless the error box has told him already.
void ShowSaveRefusal(int slot, const SaveSlotRecord& record);
