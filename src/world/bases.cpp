/*
 * Builds the bases of the current system. AddBaseToSystem takes the next Bases slot, reads that
 * slot's picture from the data file, appends the base's lights from a fixed table and appends a
 * nav point that points back at the slot. A second fixed table maps base numbers to systems.
 * BaseFactionOfSystem scans a system's universe entries for a base of its controller's own kind.
 * Bases, BasePictures and BlinkingLights are indexed from 1, and their counts only grow here.
 */
#include "world/bases.h"

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "world/fleetrecords.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

// Slot 0 is unused; slots run 1..MaxSystemBases.
BaseRecord Bases[MaxSystemBases + 1] = {};
uint8_t BaseCount = 0;
std::string BasePictures[MaxSystemBases + 1][BasePictureLines + 1];
BlinkingLightRecord BlinkingLights[MaxBlinkingLights + 1] = {};
uint8_t BlinkingLightCount = 0;

namespace {
constexpr const char* BasePictureFile = "data/bases.txt";
constexpr size_t MaxBaseNameLength = 30;

struct LightOffset {
    int8_t X, Y;
};

// The lights that sit on a base's picture, as offsets from its centre.
struct BaseLights {
    uint8_t BaseNumber;
    uint8_t LightType;
    uint8_t Count;
    LightOffset Offsets[8];
};

// Each entry gives a base number, the type of its lights and how many of its offsets are used. A
// base with no entry gets no lights.
constexpr BaseLights LightTable[] = {
    {1, 3, 8, {{-4, -10}, {4, -10}, {-4, 10}, {4, 10}, {-10, -4}, {10, -4}, {-10, 4}, {10, 4}}},
    {3, 2, 2, {{0, -4}, {4, 1}}},
    {6, 2, 2, {{-6, -2}, {-4, 3}}},
    {7, 2, 1, {{-6, -4}}},
    {8, 1, 1, {{0, 0}}},
    {12, 2, 1, {{2, 2}}},
    {13, 1, 1, {{0, 0}}},
    {14, 1, 1, {{0, 0}}},
    {15, 1, 1, {{0, 0}}},
    {16, 2, 2, {{-5, 2}, {5, -2}}},
    {19, 2, 1, {{5, 1}}},
    {20, 2, 1, {{-7, 0}}},
    {22, 1, 1, {{0, 0}}},
    {23, 2, 1, {{3, -2}}},
    {26, 1, 1, {{0, 0}}},
    {27, 1, 1, {{0, 0}}},
    {31, 1, 1, {{0, 0}}},
    {32, 1, 1, {{0, 0}}},
    {34, 2, 1, {{5, -2}}},
    {35, 2, 1, {{1, 1}}},
    {36, 1, 1, {{0, 0}}},
    {38, 3, 1, {{0, 0}}},
    {39, 3, 8, {{-3, -8}, {3, -8}, {-5, 8}, {5, 8}, {-8, -5}, {8, -5}, {-8, 5}, {8, 5}}},
    {40, 1, 1, {{0, 0}}},
    {41, 2, 1, {{0, -3}}},
};

// The system of each base number 1..46 (slot 0 unused).
constexpr uint8_t BaseSystems[BaseNumberCount + 1] = {
    0,  2,  2,  1,  2,  1,  3,  1,  1,  4,  4,  5,  6,  7,  9,  9,  9,  10, 10, 10, 12, 13, 14, 14,
    15, 15, 16, 17, 18, 18, 19, 19, 20, 21, 22, 23, 23, 25, 27, 28, 28, 28, 29, 29, 31, 32, 2,
};

// Pads or cuts the line to 29 characters: a 10-character line gets 19 spaces, and a 35-character
// line loses its last 6.
std::string PictureLine(std::string line) {
    line.resize(BasePictureWidth, ' ');
    return line;
}

// Reads the picture of base `baseNumber` into picture slot `slot`; a file that
// ends before the picture begins, or cannot be read, leaves the slot as it was.
void ReadBasePicture(uint8_t baseNumber, int slot) {
    std::string path = DataFolder + BasePictureFile;
    std::vector<std::string> lines;
    // The whole file is read for each base. On a read error the error is shown and the slot is
    // left unchanged.
    if (int16_t code = ReadTextLines(path, LargestBasePictureFileBytes, LongestDataLineBytes, lines,
                                     MostBasePictureFileLines);
        code != IoOk) {
        ShowIoError(code, path);
        return;
    }
    // The pictures are blocks of BasePictureLines lines in base order; one cut
    // short reads on as empty lines.
    if (baseNumber < 1) return;
    std::size_t first = static_cast<std::size_t>(baseNumber - 1) * BasePictureLines;
    if (first >= lines.size()) return;
    for (int line = 1; line <= BasePictureLines; line++) {
        std::size_t at = first + static_cast<std::size_t>(line - 1);
        BasePictures[slot][line] = PictureLine(at < lines.size() ? lines[at] : "");
    }
}

void AddBaseLights(uint8_t baseNumber, uint16_t x, uint16_t y) {
    for (const BaseLights& lights : LightTable) {
        if (lights.BaseNumber != baseNumber) continue;
        // The pre-increment fills entries from 1. Once 20 lights are stored, the rest of this
        // base's lights are dropped.
        for (int i = 0; i < lights.Count && BlinkingLightCount < MaxBlinkingLights; i++) {
            BlinkingLightRecord& light = BlinkingLights[++BlinkingLightCount];
            light.On = true;
            light.Glyph = '*';
            light.LightType = lights.LightType;
            // The offset is added to the base's centre: base 1 at x = 100 puts its first light at
            // x 96, y - 10.
            light.X = static_cast<uint16_t>(x + lights.Offsets[i].X);
            light.Y = static_cast<uint16_t>(y + lights.Offsets[i].Y);
        }
    }
}
}  // namespace

bool IsOwnBaseKind(uint8_t faction, uint8_t kind) {
    switch (faction) {
        // Kinds 5 and 12 are PirateBase and PirateHideout, as in IsPirateBase.
        case PirateFaction: return kind == 5 || kind == 12;
        case GrathuunFaction: return kind == 15;
        case VessariFaction: return kind == 6;
        case KelviteFaction: return kind == 14;
        default: return false;
    }
}

void AddBaseToSystem(const std::string& name, uint8_t baseNumber, uint8_t kind, uint16_t x, uint16_t y) {
    // A full table would be written past its end; the star map never fills one.
    if (BaseCount >= MaxSystemBases || NavPointCount >= MaxNavPoints) return;
    // The pre-increment gives slots from 1. The picture and lights are added before the record,
    // all under this slot.
    int slot = ++BaseCount;
    ReadBasePicture(baseNumber, slot);
    AddBaseLights(baseNumber, x, y);
    // The name is cut to its first 30 characters.
    Bases[slot] = {true, name.substr(0, MaxBaseNameLength), baseNumber, kind, x, y};
    NavPointRecord* nav = AppendNavPoint(x, y);
    nav->HasBase = true;
    // Target holds the Bases slot, which links the nav point to its base.
    nav->Target = static_cast<uint8_t>(slot);
}

// Base 0 reads the unused slot 0 and gives 0.
uint8_t SystemOfBase(uint8_t baseNumber) { return baseNumber <= BaseNumberCount ? BaseSystems[baseNumber] : 0; }

uint8_t BaseFactionOfSystem(uint8_t system) {
    // Systems outside 1..SystemCount have no faction.
    if (system < 1 || system > SystemCount) return NoFaction;
    uint8_t faction = SystemControl[system][1];
    if (faction == NoFaction) return NoFaction;
    // This first lookup only reads UniverseNavCount. The loop then looks up each entry from 1.
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t k = 1; k <= count; k++) {
        LookUpUniverse(system, k);
        // Only an entry that has a base name counts. The first one of the faction's own kind
        // decides.
        if (!UniverseBaseName.empty() && IsOwnBaseKind(faction, UniverseBaseKind)) return faction;
    }
    return NoFaction;
}
