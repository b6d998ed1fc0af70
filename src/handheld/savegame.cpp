#include "handheld/savegame.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "onfoot/arrival.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "platform/video.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

bool ReadSaveHeaderFile(const std::string& path, SaveHeaderRecord& header) {
    header = {};
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    while (header.LineCount < SaveHeaderLines && std::getline(file, line)) header.Lines[++header.LineCount] = line;
    return true;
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

// A field of the date text (1-based first character, length) as a number.
int DateTimeField(const std::string& text, size_t first, size_t length) {
    if (text.size() < first - 1 + length) return 0;
    return static_cast<int>(TextToWholeNumber(text.substr(first - 1, length)));
}

void TakeHeaderClock(const std::string& text) {
    GameYear = static_cast<uint16_t>(DateTimeField(text, 1, 4));
    GameDay = static_cast<uint16_t>(std::clamp(DateTimeField(text, 6, 3), 1, 365));
    GameHour = static_cast<uint8_t>(std::clamp(DateTimeField(text, 10, 2), 0, 23));
    GameMinute = static_cast<uint8_t>(std::clamp(DateTimeField(text, 13, 2), 0, 59));
    GameTicks = static_cast<uint16_t>(std::clamp(DateTimeField(text, 16, 2), 0, 59) * 100);
}

}  // namespace

uint8_t AddedBaseCount = 0;

// interim: nothing is written yet; the writer comes with the saved games.
void SaveGame(uint8_t, bool) {}

// interim: takes only the save's header (name, pilot, place, credits, clock and
// quadrant) and builds the base's walking map anew with the player beside his
// ship on strip 3; the sections after it (ship, cargo, missions, fleets, the market, the
// walking map, quests ...) come with the saved-game reader.
bool LoadGame(uint8_t slot) {
    SaveHeaderRecord header;
    bool read = UnscrambleSaveFile(slot) == IoOk && ReadSaveHeaderFile(ScratchFolder + SaveScratchFile, header);
    DeleteScratchFile(SaveScratchFile);
    if (!read || header.LineCount < SaveHeaderLines) return false;
    SaveName = header.Lines[HeaderSaveName].substr(0, 32);
    PlayerFirstName = header.Lines[HeaderFirstName].substr(0, 15);
    PlayerLastName = header.Lines[HeaderLastName].substr(0, 15);
    CurrentSystem = static_cast<uint8_t>(TextToWholeNumber(header.Lines[HeaderSystem]));
    CurrentBase = static_cast<uint8_t>(TextToWholeNumber(header.Lines[HeaderBase]));
    PlayerCredits = std::clamp(TextToAmount(header.Lines[HeaderCredits]), 0.0, MaxCredits);
    TakeHeaderClock(header.Lines[HeaderTime]);
    CurrentQuadrant = static_cast<uint8_t>(TextToWholeNumber(header.Lines[HeaderQuadrant]));
    CurrentSaveSlot = slot;
    SavedBannerFrames = 0;
    LoadBaseMap();
    PlacePlayerBesideShip(true);
    return true;
}
