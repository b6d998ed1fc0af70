/*
 * Holds the fixed star map as a constant table of 32 systems and answers questions about it, and
 * keeps the nav point list of the system the player is in. LookUpUniverse copies one system's and
 * one nav point's data into the shared Universe... variables. PickRandomBaseName,
 * FindCurrentBaseName and FindSystemByName call it repeatedly, so afterwards those variables hold
 * the last nav point they visited. JumpTargetOf reads the table without touching them.
 * AppendNavPoint fills NavPoints from entry 1 upward, and AddNavPoint and AddJumpPoint build on
 * it.
 */
#include "world/starmap.h"

#include <algorithm>
#include <cctype>

#include "platform/random.h"
#include "world/records.h"

uint8_t CurrentSystem = 0;
uint8_t CurrentQuadrant = 1;
uint8_t CurrentBase = 0;
std::string CurrentBaseName;

// UniverseNavX, UniverseNavY and UniverseBaseKind are never cleared by a lookup, unlike the base
// name and number, jump target and field answers.
std::string UniverseSystemName;
uint8_t UniverseMapColumn = 0;
uint8_t UniverseMapRow = 0;
uint8_t UniverseQuadrant = 0;
uint8_t UniverseNavCount = 0;
uint16_t UniverseNavX = 0;
uint16_t UniverseNavY = 0;
std::string UniverseBaseName;
uint8_t UniverseBaseNumber = 0;
uint8_t UniverseBaseKind = 0;
uint8_t UniverseJumpTarget = 0;
uint16_t UniverseAsteroidSize = 0;
uint8_t UniverseAsteroidInnerRadius = 0;

// Sized one past MaxNavPoints so that nav point k sits at index k; AppendNavPoint raises
// NavPointCount before indexing and so never writes entry 0.
NavPointRecord NavPoints[MaxNavPoints + 1] = {};
uint8_t NavPointCount = 0;

namespace {
// One nav point of the constant map; with a zero BaseNumber the lookup ignores BaseName and
// BaseKind.
struct UniverseNavPoint {
    uint16_t X, Y;
    uint8_t BaseNumber;  // 0: no base
    const char* BaseName;
    uint8_t BaseKind;
    uint8_t JumpTarget;  // 0: no jump point
    uint16_t FieldRadius;  // 0: no asteroid field
    uint8_t ClearRadius;
};

// Navs has room for MaxNavPoints entries. Entries past NavCount are left zero by aggregate
// initialisation, and the lookups reject nav numbers past NavCount.
struct UniverseSystem {
    const char* Name;
    uint8_t MapColumn, MapRow, Quadrant, NavCount;
    UniverseNavPoint Navs[MaxNavPoints];
};

// Systems 1..32 in order: name, map column and row, quadrant, nav point count,
// then per nav point: world x and y, base number, name and kind, jump target,
// asteroid field radius and clear-zone radius.
constexpr UniverseSystem Universe[SystemCount] = {
    {"New Beijing", 14, 14, 1, 9,
     {
         {21900, 24600, 7, "Guamao", 1, 0, 0, 0},
         {24300, 24500, 0, "", 0, 0, 0, 0},
         {22600, 23800, 0, "", 0, 0, 200, 1},
         {24100, 22900, 0, "", 0, 3, 0, 0},
         {21500, 22800, 3, "Andingmen", 1, 0, 0, 0},
         {22600, 22200, 5, "New Beijing", 7, 0, 0, 0},
         {24800, 21900, 8, "Xidan", 3, 0, 0, 0},
         {21800, 21700, 0, "", 0, 4, 0, 0},
         {23650, 21450, 0, "", 0, 10, 0, 0},
     }},
    {"Loye", 22, 11, 1, 9,
     {
         {24400, 24700, 0, "", 0, 15, 0, 0},
         {22400, 24500, 1, "Loye Naval Base", 6, 0, 0, 0},
         {24650, 23650, 0, "", 0, 10, 0, 0},
         {23000, 23400, 46, "Port Newton", 16, 0, 0, 0},
         {21400, 23000, 2, "Pyrdion", 4, 0, 0, 0},
         {25000, 22800, 0, "", 0, 3, 0, 0},
         {23600, 22000, 4, "Basin", 2, 0, 0, 0},
         {21600, 21700, 0, "", 0, 4, 0, 0},
         {24850, 21450, 0, "", 0, 9, 0, 0},
     }},
    {"Vortex Prime", 28, 19, 1, 9,
     {
         {24650, 24550, 0, "", 0, 8, 0, 0},
         {23200, 24300, 0, "", 0, 5, 0, 0},
         {22000, 24000, 0, "", 0, 1, 0, 0},
         {24050, 23450, 0, "", 0, 6, 0, 0},
         {22700, 22900, 6, "Hooper's Hope", 1, 0, 0, 0},
         {24500, 22700, 0, "", 0, 4, 0, 0},
         {22300, 22000, 0, "", 0, 2, 0, 0},
         {24650, 21850, 0, "", 0, 20, 0, 0},
         {23450, 21450, 0, "", 0, 9, 0, 0},
     }},
    {"Vichy", 17, 25, 1, 7,
     {
         {22700, 24500, 0, "", 0, 1, 0, 0},
         {21600, 23900, 0, "", 0, 3, 0, 0},
         {24250, 23650, 0, "", 0, 11, 0, 0},
         {23200, 23000, 9, "Marnhelm", 2, 0, 0, 0},
         {22300, 22100, 10, "Sedavin", 2, 0, 0, 0},
         {24400, 21500, 0, "", 0, 2, 0, 0},
         {21650, 21350, 0, "", 0, 14, 0, 0},
     }},
    {"TC-101", 21, 31, 1, 4,
     {
         {23200, 24200, 11, "Munroe", 5, 0, 200, 13},
         {22600, 23200, 0, "", 0, 0, 400, 1},
         {22100, 22200, 0, "", 0, 3, 200, 18},
         {22450, 21550, 0, "", 0, 13, 200, 18},
     }},
    {"Primeval 1", 30, 38, 1, 5,
     {
         {23450, 24650, 0, "", 0, 13, 0, 0},
         {21950, 24050, 12, "Sisyphus", 1, 0, 0, 0},
         {24050, 22750, 0, "", 0, 3, 0, 0},
         {22350, 22450, 0, "", 0, 0, 150, 1},
         {23750, 21650, 0, "", 0, 7, 0, 0},
     }},
    {"Primeval 2", 37, 30, 1, 4,
     {
         {24350, 24450, 0, "", 0, 6, 0, 0},
         {23350, 24050, 13, "Aeolus", 3, 0, 0, 0},
         {23650, 22450, 0, "", 0, 20, 0, 0},
         {21650, 21850, 0, "", 0, 8, 0, 0},
     }},
    {"Astra", 34, 26, 1, 7,
     {
         {24050, 24550, 0, "", 0, 0, 200, 1},
         {22550, 24250, 0, "", 0, 7, 0, 0},
         {23750, 23750, 0, "", 0, 0, 200, 1},
         {22050, 23050, 0, "", 0, 0, 200, 1},
         {22950, 22550, 0, "", 0, 0, 200, 1},
         {24650, 22450, 0, "", 0, 0, 200, 1},
         {23350, 21850, 0, "", 0, 3, 0, 0},
     }},
    {"Mendeleev", 32, 14, 1, 7,
     {
         {24250, 24650, 16, "Novy Norilsk", 1, 0, 0, 0},
         {22350, 24350, 0, "", 0, 2, 0, 0},
         {24650, 23450, 0, "", 0, 10, 0, 0},
         {23050, 23150, 14, "Ragozin", 3, 0, 0, 0},
         {21550, 22950, 0, "", 0, 16, 0, 0},
         {24250, 22350, 15, "Slavnova", 3, 0, 0, 0},
         {21650, 21650, 0, "", 0, 3, 0, 0},
     }},
    {"Jovius", 17, 5, 1, 8,
     {
         {24450, 24450, 19, "Callis", 1, 0, 0, 0},
         {22950, 24350, 0, "", 0, 2, 0, 0},
         {22350, 23550, 17, "Ganim", 8, 0, 0, 0},
         {24050, 23250, 0, "", 0, 1, 0, 0},
         {21550, 22950, 0, "", 0, 15, 0, 0},
         {23050, 22250, 18, "Euris", 2, 0, 0, 0},
         {22550, 21650, 0, "", 0, 18, 0, 0},
         {24550, 21350, 0, "", 0, 9, 0, 0},
     }},
    {"Porte", 5, 29, 1, 2,
     {
         {22250, 24050, 0, "", 0, 12, 0, 0},
         {23650, 21950, 0, "", 0, 4, 0, 0},
     }},
    {"Bastille", 8, 34, 1, 2,
     {
         {23350, 23350, 0, "", 0, 11, 0, 0},
         {22250, 22850, 20, "Trou", 9, 0, 0, 0},
     }},
    {"KR-417", 18, 37, 1, 7,
     {
         {23250, 24550, 0, "", 0, 5, 200, 18},
         {22550, 24350, 0, "", 0, 6, 200, 18},
         {22450, 23250, 0, "", 0, 0, 300, 1},
         {23650, 23050, 0, "", 0, 0, 600, 1},
         {22150, 22350, 0, "", 0, 0, 500, 1},
         {23150, 22050, 0, "", 0, 0, 150, 1},
         {24150, 21950, 21, "Bounty", 5, 0, 150, 7},
     }},
    {"Icarus", 9, 21, 1, 8,
     {
         {22350, 24250, 23, "Minos", 1, 0, 150, 13},
         {22850, 23850, 0, "", 0, 0, 100, 1},
         {22050, 23750, 0, "", 0, 0, 100, 1},
         {23850, 23350, 22, "Daedalus", 3, 0, 0, 0},
         {22450, 22650, 0, "", 0, 0, 500, 1},
         {24750, 22550, 0, "", 0, 4, 0, 0},
         {21650, 22150, 0, "", 0, 15, 0, 0},
         {22950, 21950, 0, "", 0, 0, 0, 0},
     }},
    {"Baranda", 7, 9, 1, 6,
     {
         {23250, 24550, 0, "", 0, 14, 0, 0},
         {21850, 24050, 24, "Chi-Chi One", 4, 0, 0, 0},
         {22250, 23350, 25, "Chi-Chi Two", 4, 0, 0, 0},
         {24850, 22950, 0, "", 0, 2, 0, 0},
         {21750, 21950, 0, "", 0, 10, 0, 0},
         {23650, 21650, 0, "", 0, 17, 0, 0},
     }},
    {"Halfway", 35, 6, 1, 3,
     {
         {22050, 23450, 0, "", 0, 9, 0, 0},
         {23850, 22950, 26, "XNN-26", 10, 0, 0, 0},
         {24450, 21650, 0, "", 0, 19, 0, 0},
     }},
    {"Belle", 5, 31, 2, 6,
     {
         {24150, 24250, 0, "", 0, 18, 0, 0},
         {22450, 23850, 0, "", 0, 15, 0, 0},
         {23650, 23250, 0, "", 0, 22, 0, 0},
         {24650, 22550, 0, "", 0, 0, 150, 1},
         {22750, 22150, 27, "BPD-89", 10, 0, 0, 0},
         {22850, 21450, 0, "", 0, 0, 0, 0},
     }},
    {"Cassandra", 12, 35, 2, 5,
     {
         {23950, 24150, 0, "", 0, 10, 0, 0},
         {23350, 23350, 0, "", 0, 17, 100, 18},
         {21650, 23050, 28, "Hecuba", 2, 0, 150, 16},
         {24350, 21950, 29, "Priam", 1, 0, 175, 13},
         {23650, 21450, 0, "", 0, 22, 0, 0},
     }},
    {"New Frankfurt", 37, 21, 2, 8,
     {
         {21450, 24650, 0, "", 0, 25, 0, 0},
         {22950, 23950, 0, "", 0, 16, 0, 0},
         {24250, 23550, 0, "", 0, 23, 0, 0},
         {21950, 23050, 30, "New Frankfurt", 7, 0, 0, 0},
         {23250, 22450, 0, "", 0, 28, 0, 0},
         {21750, 22150, 31, "Planck", 3, 0, 0, 0},
         {24650, 21750, 0, "", 0, 29, 0, 0},
         {23850, 21350, 0, "", 0, 32, 0, 0},
     }},
    {"Plexus Minor", 9, 22, 4, 6,
     {
         {23250, 24550, 0, "", 0, 7, 0, 0},
         {21850, 23750, 0, "", 0, 3, 0, 0},
         {23950, 23550, 0, "", 0, 27, 0, 0},
         {23550, 22450, 0, "", 0, 0, 250, 1},
         {24850, 22150, 32, "Totem", 3, 0, 0, 0},
         {22150, 21750, 0, "", 0, 21, 0, 0},
     }},
    {"Argos", 15, 17, 4, 2,
     {
         {24150, 24550, 33, "Bloom", 2, 0, 0, 0},
         {23350, 24150, 0, "", 0, 20, 0, 0},
     }},
    {"Cheops", 11, 26, 2, 5,
     {
         {23950, 24450, 0, "", 0, 18, 0, 0},
         {22850, 23450, 0, "", 0, 23, 0, 0},
         {21650, 22850, 0, "", 0, 17, 200, 18},
         {24250, 22150, 0, "", 0, 28, 0, 0},
         {22250, 21950, 34, "Sneferu", 1, 0, 0, 0},
     }},
    {"Saturnus", 20, 24, 2, 6,
     {
         {24650, 24450, 35, "Mimas", 1, 0, 0, 0},
         {21850, 23750, 36, "Dione", 3, 0, 0, 0},
         {23950, 23450, 0, "", 0, 22, 0, 0},
         {23150, 22850, 0, "", 0, 19, 0, 0},
         {22050, 22050, 0, "", 0, 30, 0, 0},
         {23250, 21750, 0, "", 0, 26, 0, 0},
     }},
    {"Adavene", 23, 36, 2, 3,
     {
         {24450, 23850, 0, "", 0, 25, 0, 0},
         {22150, 23350, 0, "", 0, 0, 200, 25},
         {23950, 22350, 0, "", 0, 26, 0, 0},
     }},
    {"Rynkel", 29, 32, 2, 6,
     {
         {24250, 24450, 0, "", 0, 24, 0, 0},
         {23150, 23750, 0, "", 0, 0, 250, 1},
         {21950, 23250, 37, "Bellamy", 12, 0, 150, 15},
         {23450, 22850, 0, "", 0, 31, 0, 0},
         {22150, 21850, 0, "", 0, 19, 0, 0},
         {21550, 21550, 0, "", 0, 26, 0, 0},
     }},
    {"Krank", 21, 29, 2, 3,
     {
         {21850, 23250, 0, "", 0, 23, 0, 0},
         {22950, 23150, 0, "", 0, 25, 0, 0},
         {24350, 23050, 0, "", 0, 24, 200, 18},
     }},
    {"Alabaster", 8, 12, 4, 2,
     {
         {24450, 23550, 0, "", 0, 20, 0, 0},
         {23750, 22450, 38, "Acorn", 11, 0, 0, 0},
     }},
    {"Haack", 17, 17, 2, 6,
     {
         {23450, 23850, 0, "", 0, 22, 0, 0},
         {21850, 23250, 0, "", 0, 19, 0, 0},
         {24650, 23150, 0, "", 0, 29, 0, 0},
         {22850, 22850, 39, "Haack Naval Base", 6, 0, 0, 0},
         {24150, 21950, 40, "Trichinas", 3, 0, 0, 0},
         {21750, 21450, 41, "Nuk's End", 1, 0, 0, 0},
     }},
    {"Zepyranth", 34, 13, 2, 5,
     {
         {24350, 24550, 42, "Iridion", 4, 0, 0, 0},
         {23150, 24250, 43, "Tranton", 2, 0, 0, 0},
         {21950, 22150, 0, "", 0, 19, 0, 0},
         {21550, 21750, 0, "", 0, 30, 0, 0},
         {22450, 21450, 0, "", 0, 28, 0, 0},
     }},
    {"Eclipse", 28, 8, 2, 5,
     {
         {24550, 24150, 0, "", 0, 29, 0, 0},
         {22950, 23450, 0, "", 0, 0, 220, 0},
         {21550, 22750, 0, "", 0, 23, 0, 0},
         {23250, 22250, 0, "", 0, 0, 200, 0},
         {24050, 21450, 0, "", 0, 0, 0, 0},
     }},
    {"Sturm", 40, 34, 2, 4,
     {
         {23450, 24350, 0, "", 0, 25, 0, 0},
         {24750, 23850, 0, "", 0, 32, 0, 0},
         {22850, 23050, 44, "Stille", 13, 0, 0, 0},
         {23850, 21650, 0, "", 0, 0, 420, 0},
     }},
    {"MacAlister", 7, 28, 3, 3,
     {
         {24050, 24550, 0, "", 0, 31, 0, 0},
         {24850, 24250, 45, "Alasdair Mor", 2, 0, 0, 0},
         {24350, 23550, 0, "", 0, 19, 0, 0},
     }},
};

// Maps a system code to table index code - 1 (system 32 is Universe[31]); 0 and anything above
// SystemCount give nullptr, which each caller checks before use.
const UniverseSystem* SystemEntry(uint8_t system) {
    return system >= 1 && system <= SystemCount ? &Universe[system - 1] : nullptr;
}

// True when any of the system's first NavCount nav points carries a non-zero base number. Porte
// (system 11), whose two nav points are both jump points, gives false.
bool SystemHasBase(const UniverseSystem& s) {
    return std::any_of(s.Navs, s.Navs + s.NavCount, [](const UniverseNavPoint& n) { return n.BaseNumber != 0; });
}

// Casts each byte to unsigned char before std::toupper, since passing a negative value other than
// EOF is undefined; bytes the current C locale does not map stay as they are.
std::string UpperCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// Clears the base, jump and field answers first, so an unknown system, an out-of-range nav point
// or a nav point without a base leaves them empty instead of holding the previous call's values.
// For example, system 5, nav 2 is TC-101's second entry: nav (22600, 23200), no base, jump target
// 0, field radius 400, clear radius 1.
void LookUpUniverse(uint8_t system, uint8_t nav) {
    UniverseAsteroidInnerRadius = 0;
    UniverseAsteroidSize = 0;
    UniverseBaseName.clear();
    UniverseJumpTarget = 0;
    UniverseBaseNumber = 0;
    const UniverseSystem* s = SystemEntry(system);
    if (!s) return;
    UniverseSystemName = s->Name;
    UniverseMapColumn = s->MapColumn;
    UniverseMapRow = s->MapRow;
    UniverseQuadrant = s->Quadrant;
    UniverseNavCount = s->NavCount;
    // The system answers are already written here, so a nav of 0 or one past NavCount still yields
    // the system's name, position and nav count, while UniverseNavX and UniverseNavY keep their
    // old values.
    if (nav < 1 || nav > s->NavCount) return;
    const UniverseNavPoint& n = s->Navs[nav - 1];
    UniverseNavX = n.X;
    UniverseNavY = n.Y;
    // BaseKind is copied only along with a base, so at a nav point without one UniverseBaseKind
    // keeps the last base's kind.
    if (n.BaseNumber != 0) {
        UniverseBaseName = n.BaseName;
        UniverseBaseNumber = n.BaseNumber;
        UniverseBaseKind = n.BaseKind;
    }
    UniverseJumpTarget = n.JumpTarget;
    UniverseAsteroidSize = n.FieldRadius;
    UniverseAsteroidInnerRadius = n.ClearRadius;
}

// Uses the same bounds as LookUpUniverse but returns the target directly. For example, system 1,
// nav 4 gives 3; nav 1 holds a base and gives 0.
uint8_t JumpTargetOf(uint8_t system, uint8_t nav) {
    const UniverseSystem* s = SystemEntry(system);
    if (!s || nav < 1 || nav > s->NavCount) return 0;
    return s->Navs[nav - 1].JumpTarget;
}

// Returns nullptr once NavPointCount reaches MaxNavPoints, so a tenth append does nothing.
// Otherwise the count is raised first and the entry at the new count is filled, so the first
// append writes NavPoints[1]. Fields other than X and Y keep whatever the entry held before.
NavPointRecord* AppendNavPoint(uint16_t x, uint16_t y) {
    if (NavPointCount >= MaxNavPoints) return nullptr;
    NavPointRecord& n = NavPoints[++NavPointCount];
    n.X = x;
    n.Y = y;
    return &n;
}

// Drops AppendNavPoint's result, so a full table ignores the point without any sign.
void AddNavPoint(uint16_t x, uint16_t y) { AppendNavPoint(x, y); }

void AddJumpPoint(uint8_t destination, uint16_t x, uint16_t y) {
    NavPointRecord* n = AppendNavPoint(x, y);
    // Only an entry actually obtained is marked; with a full table neither the point nor its
    // destination is stored.
    if (!n) return;
    n->IsJumpPoint = true;
    n->Target = destination;
}

// Redraws a system code until the system has a base; a draw of Porte (11) is always rejected. Then
// it redraws nav points until the lookup yields a base name. The answer variables end up holding
// the chosen nav point.
std::string PickRandomBaseName() {
    uint8_t system;
    do system = static_cast<uint8_t>(Random(SystemCount) + 1);
    while (!SystemHasBase(Universe[system - 1]));
    // This lookup only loads UniverseNavCount, which bounds the nav point draw below.
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    do LookUpUniverse(system, static_cast<uint8_t>(Random(count) + 1));
    while (UniverseBaseName.empty());
    return UniverseBaseName;
}

// Each lookup overwrites the answer variables, and the walk stops at the first nav point whose
// base number equals CurrentBase. For example, system 1 with CurrentBase 5 stops at nav 6 and sets
// "New Beijing". CurrentBase 0 never matches, because a base name is only set for a non-zero base
// number.
void FindCurrentBaseName() {
    const UniverseSystem* s = SystemEntry(CurrentSystem);
    if (!s) return;
    for (uint8_t k = 1; k <= s->NavCount; k++) {
        LookUpUniverse(CurrentSystem, k);
        if (!UniverseBaseName.empty() && UniverseBaseNumber == CurrentBase) {
            CurrentBaseName = UniverseBaseName;
            return;
        }
    }
}

// Upper-cases each table name and compares it byte for byte with name as given, so only a name
// already in capitals can match. The first matching system wins. When none matches, the answers
// are left at system 32, nav 1.
uint8_t FindSystemByName(const std::string& name) {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 1);
        if (UpperCase(UniverseSystemName) == name) return s;
    }
    return 0;
}

// A marker whose System is 0 counts as free; its position plus one is returned, so that 0 can mean
// no free entry.
size_t FindFreeQuestNavMarker() {
    for (size_t i = 0; i < QuestNavMarkers.size(); i++)
        if (QuestNavMarkers[i].System == 0) return i + 1;
    return 0;
}
