#include "handheld/savegame.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "handheld/savefile.h"
#include "handheld/saveslots.h"
#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/stagedfiles.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questload.h"
#include "world/credits.h"
#include "world/fleetmarkers.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "world/playerstate.h"
#include "world/textlines.h"
#include "world/texthelpers.h"

uint8_t AddedBaseCount = 0;
bool UniverseUpgradePending = false;

SaveHeaderRecord ReadSaveHeaderText(const std::string& text) {
    SaveHeaderRecord header;
    std::istringstream lines(text);
    std::string line;
    while (header.LineCount < SaveHeaderLines && std::getline(lines, line)) header.Lines[++header.LineCount] = line;
    return header;
}

namespace {

// The dotted parts of a version text as numbers; a part that is no number reads as 0.
std::vector<int64_t> VersionParts(const std::string& version) {
    std::vector<int64_t> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = version.find('.', start);
        parts.push_back(TextToWholeNumber(version.substr(start, dot - start)));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

bool VersionAtLeast(const std::string& v, const std::string& r) {
    if (r.empty()) return true;  // nothing is required
    if (v.empty()) return false;
    std::vector<int64_t> have = VersionParts(v), need = VersionParts(r);
    for (size_t i = 0; i < need.size(); i++) {
        if (i >= have.size()) return false;
        if (have[i] != need[i]) return have[i] > need[i];
    }
    return true;
}

namespace {

std::string ScratchPath() { return ScratchFolder + SaveScratchFile; }

// The plain text of a slot, unscrambled in memory: no plain copy is left.
bool ReadSaveText(uint8_t slot, std::string& text) { return UnscrambleSaveText(slot, text) == IoOk; }

// The plain save is written new (never through a link at its name) and flushed
// to the disk before the scrambler renames its stored copy into place, so that
// no crash leaves a slot half written.
int16_t WriteSaveScratch(const std::string& text) { return WriteFileBytes(ScratchPath(), text, SyncSavedGames); }

// The save page's name entry on the slot's row; false when Esc cancelled it.
bool EnterSaveName(uint8_t slot, std::string& name) {
    int column = HasPallix5000 ? 8 : 13;
    int row = 3 * slot + 9;
    const std::string& caption = ListLines[slot];
    name = caption == EmptySlotTitle ? "" : caption.substr(0, caption.find_last_not_of(' ') + 1);
    if (name.empty()) WriteTextOpaque(column, row, 0, std::string(SaveTitleLength, ' '));
    name = name.substr(0, SaveNameLongest);
    ClearKeys();
    uint8_t blink = 0;
    bool cursorOn = true;
    for (;;) {
        PollInput();
        EditTextLine(name, SaveNameLongest);
        WriteTextOpaque(column, row, 10, std::string(SaveTitleLength + 1, ' '));
        WriteTextOpaque(column, row, 10, name);
        if (++blink > 10) {
            blink = 0;
            cursorOn = !cursorOn;
        }
        PutCell(column + static_cast<int>(name.size()), row, cursorOn ? 10 : 0, cursorOn ? 219 : ' ');
        if ((KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter]) && !name.empty()) return true;
        if (KeyHeld[KeyEsc] || QuitRequested) return false;
        PresentScreen();
        DelayMs(FrameMs);
        RecordMovieFrame(35);
    }
}

// The new save is on the disk: the game now counts it as made.
void TakeSaveAsMade(uint8_t slot, const std::string& name, bool quick) {
    ResumeSlot = slot;
    CurrentSaveSlot = slot;
    SaveName = name;
    SavedBannerFrames = quick ? 250 : 0;
    ListLines[slot] = name;
}

// The folder of the slots holds the rename once this returns.
void SyncSaveFolder() {
    if (!SyncSavedGames) return;
    std::string folder = UserFolder + "saves";
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool ReadSavedGame(uint8_t slot, SavedGameRecord& game, bool& damaged) {
    damaged = false;
    std::string text;
    if (slot < 1 || slot > SaveSlotCount || !ReadSaveText(slot, text)) return false;
    damaged = !ParseSavedGame(text, game);
    return !damaged;
}

namespace {

// The save of a slot, read and checked whole; a damaged one is refused with its box.
bool ReadLoadableGame(uint8_t slot, SavedGameRecord& game) {
    bool damaged = false;
    if (ReadSavedGame(slot, game, damaged)) return true;
    SaveSlotRecord refused;
    refused.Status = SlotDamaged;
    if (damaged) ShowSaveRefusal(slot, refused);
    return false;
}

bool CarriesSection(const SavedGameRecord& game, int section) {
    return std::find(game.SectionsRead.begin(), game.SectionsRead.end(), section) != game.SectionsRead.end();
}

std::string PlainLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The scenes and pictures of the quest the save runs, split from its quest file.
// A file that gives none (missing, damaged) stages nothing: the load goes on
// without the scene and says why as it puts the quest back.
void AddRunningQuestFiles(const SavedGameRecord& game, LoadedFilesRecord& loaded) {
    const SavedQuestTablesRecord& quest = game.Quest.Tables;
    if (!CarriesSection(game, QuestInformationSection) || !quest.Running) return;
    QuestSplitRecord split;
    loaded.QuestRead = ReadQuestForLoad(quest.Name, split);
    if (loaded.QuestRead != IoOk) return;
    std::vector<StoredFileRecord> extracted = QuestFilesToExtract(split);
    loaded.Files.insert(loaded.Files.end(), std::make_move_iterator(extracted.begin()),
                        std::make_move_iterator(extracted.end()));
}

}  // namespace

bool StageLoadedFiles(const SavedGameRecord& game, LoadedFilesRecord& loaded) {
    loaded = {};
    loaded.Files.push_back({DoneListKind, DoneListFileName, PlainLines(game.Quest.DoneList)});
    // A save without the market keeps the game's own.
    if (CarriesSection(game, CommoditiesSection))
        loaded.Files.push_back({MarketFileKind, MarketFileName, PlainLines(game.MarketLines)});
    AddRunningQuestFiles(game, loaded);
    return StageStoredFiles(loaded.Files);
}

namespace {

// The load the player chose: its save read and checked, its files staged.
struct ChosenLoadRecord {
    uint8_t Slot = 0;  // 0: none
    SavedGameRecord Game;
    LoadedFilesRecord Loaded;
};
ChosenLoadRecord ChosenLoad;

// A checked game and its staged files in place as the game of the slot.
bool ApplyLoad(uint8_t slot, const SavedGameRecord& game, const LoadedFilesRecord& loaded) {
    if (!CALL_HOOK(LoopHooks.ApplyStagedGame, game, loaded)) return false;
    SaveName = game.Header.SaveName;
    CurrentSaveSlot = slot;
    SavedBannerFrames = 0;
    return true;
}

}  // namespace

bool ChooseSavedGame(uint8_t slot) {
    DropChosenGame();
    SavedGameRecord game;
    LoadedFilesRecord loaded;
    if (!ReadLoadableGame(slot, game) || !StageLoadedFiles(game, loaded)) return false;
    ChosenLoad = {slot, std::move(game), std::move(loaded)};
    return true;
}

bool LoadChosenGame(uint8_t slot) {
    if (slot == 0 || ChosenLoad.Slot != slot) {
        DropChosenGame();
        return LoadGame(slot);
    }
    ChosenLoadRecord chosen = std::move(ChosenLoad);
    ChosenLoad = {};
    return ApplyLoad(slot, chosen.Game, chosen.Loaded);
}

void DropChosenGame() {
    DropStagedFiles(ChosenLoad.Loaded.Files);
    ChosenLoad = {};
}

bool LoadGame(uint8_t slot) {
    SavedGameRecord game;
    LoadedFilesRecord loaded;
    if (!ReadLoadableGame(slot, game) || !StageLoadedFiles(game, loaded)) return false;
    return ApplyLoad(slot, game, loaded);
}

bool SaveGame(uint8_t slot, bool quick) {
    if (slot < 1 || slot > SaveSlotCount) return false;
    RefreshFleetMarkers();
    std::string name = SaveName.substr(0, SaveNameLongest + 1);
    bool accepted = quick || EnterSaveName(slot, name);
    ClearKeys();
    std::error_code ec;
    std::filesystem::create_directories(UserFolder + "saves", ec);
    if (!accepted) return false;
    SavedGameRecord game;
    CALL_HOOK(LoopHooks.CaptureSavedGame, game);
    game.Header.SaveName = name;
    int16_t code = WriteSaveScratch(SavedGameText(game));
    if (code != IoOk) {
        DeleteScratchFile(SaveScratchFile);  // what was written of the plain save, gone before the box waits
        ShowIoError(code, ScratchPath());
        return false;
    }
    if (ScrambleSaveFile(slot) != IoOk) return false;  // its box has shown why; the plain copy is gone
    SyncSaveFolder();
    TakeSaveAsMade(slot, name, quick);
    return true;
}

void QuickSave() {
    if (CurrentSaveSlot > 0) SaveGame(CurrentSaveSlot, true);
}
