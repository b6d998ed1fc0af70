/*
 * Builds the nav points, bases, jump points and asteroid swarms of a system from the star map, and
 * writes a system's base list and status for the maps. LookUpUniverse loads the Universe values
 * for one nav point of one system, and each caller reads them right after its own call. A later
 * lookup therefore overwrites what an earlier one answered, and EnterSystem repeats the lookup of
 * nav point 1 before it reads the quadrant.
 */
#include "space/systementry.h"

#include <string>

#include "casino/casinoship.h"
#include "platform/screen.h"
#include "space/flightstate.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

// The word a faction's status line starts with and its colour; nullptr for a
// faction that is never shown holding a system.
const char* StatusFactionWord(uint8_t faction, uint8_t& colour) {
    // Faction 4 and any other number give nullptr and leave colour as the caller set it.
    switch (faction) {
    case 0: colour = 2; return "Player";
    case 1: colour = 4; return "Pirate";
    case 2: colour = 14; return "Grathuun";
    case 3: colour = 9; return "Vessari";
    case 5: colour = 5; return "Kelvite";
    default: return nullptr;
    }
}

void AddStarMapNavPoint(uint8_t system, uint8_t k) {
    LookUpUniverse(system, k);
    // A base wins over a jump point, and a jump point over a plain nav point; an asteroid swarm is
    // added as well, at the same coordinates.
    if (!UniverseBaseName.empty())
        AddBaseToSystem(UniverseBaseName, UniverseBaseNumber, UniverseBaseKind, UniverseNavX, UniverseNavY);
    else if (UniverseJumpTarget > 0)
        AddJumpPoint(UniverseJumpTarget, UniverseNavX, UniverseNavY);
    else
        AddNavPoint(UniverseNavX, UniverseNavY);
    if (UniverseAsteroidSize > 0)
        AddAsteroidSwarm(UniverseNavX, UniverseNavY, UniverseAsteroidSize, UniverseAsteroidInnerRadius);
}

// The bases of the system as written; returns the row after the block.
int WriteBaseLines(uint8_t system, int row) {
    // The lookup of nav point 1 supplies the system's nav point count.
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t k = 1; k <= count; k++) {
        LookUpUniverse(system, k);
        if (UniverseBaseName.empty()) continue;
        // A base counts as banning the player only when the table holds its number with a value
        // above 0.
        bool banned = BannedFromBase.Holds(UniverseBaseNumber) && BannedFromBase[UniverseBaseNumber] > 0;
        uint8_t colour = banned ? 12 : 7;
        WriteText(51, row, colour, "- " + UniverseBaseName);
        if (const char* label = BaseKindLabel(UniverseBaseKind)) {
            row++;
            WriteText(53, row, colour, label);
        }
        // Each base takes two rows, or three with a label: from row 7, a labelled base writes rows
        // 7 and 8 and the next one starts at 10.
        row += 2;
    }
    return row;
}

bool SystemHasBases(uint8_t system) {
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t k = 1; k <= count; k++) {
        LookUpUniverse(system, k);
        if (!UniverseBaseName.empty()) return true;
    }
    return false;
}

void WriteStatusLine(uint8_t system, int row) {
    const auto& control = SystemControl[system];
    // Two controllers make the system disputed, whatever the occupation records.
    if (control[1] != NoFaction && control[2] != NoFaction) {
        WriteText(51, row, 7, "Disputed System");
        return;
    }
    uint8_t occupier = SystemOccupation[system].Faction;
    // An occupier outranks the first controller; a faction with no word writes no line.
    uint8_t faction = occupier != NoFaction ? occupier : control[1];
    if (faction == NoFaction) return;
    uint8_t colour = 7;
    const char* word = StatusFactionWord(faction, colour);
    if (!word) return;
    WriteText(51, row, colour, std::string(word) + (occupier != NoFaction ? " Occupied" : " Controlled"));
}

}  // namespace

const char* BaseKindLabel(uint8_t kind) {
    switch (kind) {
    case 1: return "(Mining)";
    case 2: return "(Agricultural)";
    case 3: return "(Refinery)";
    case 4: return "(Pleasure)";
    case 5:
    case 12: return "(Pirate Base)";
    case 9: return "(Prison Base)";
    case 10: return "(Refuelling Depot)";
    case 11: return "(Research Facility)";
    case 14: return "(Kelvite Base)";
    case 15: return "(Grathuun Base)";
    case 16: return "(Capital Planet)";
    default: return nullptr;
    }
}

void EnterSystem(uint8_t system) {
    if (system < 1 || system > SystemCount) return;
    // Every entry up to MaxNavPoints is reset, not only those of this system.
    for (int n = 1; n <= MaxNavPoints; n++) {
        NavPoints[n].EncounterDone = false;
        NavPoints[n].JumpFlash = 0;
    }
    JumpingFleets.clear();
    JumpingFleetCount = 0;
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t k = 1; k <= count; k++) AddStarMapNavPoint(system, k);
    // Looked up again because the lookups of each nav point above overwrote the answers.
    LookUpUniverse(system, 1);
    CurrentQuadrant = UniverseQuadrant;
    CurrentSystem = system;
    if (SelectedNavPoint == 0) SelectedNavPoint = 1;
    // The selection is looked up last, so the answers describe it on return.
    bool known = SelectedNavPoint <= NavPointCount && SelectedNavPoint <= MaxNavPoints;
    // For a jump point the answers describe nav point 1 of the system it leads to.
    if (known && NavPoints[SelectedNavPoint].IsJumpPoint)
        LookUpUniverse(NavPoints[SelectedNavPoint].Target, 1);
    else
        LookUpUniverse(CurrentSystem, SelectedNavPoint);
}

void SystemBasesText(uint8_t system, bool onNavMap) {
    if (system < 1 || system > SystemCount) return;
    int row = onNavMap ? 7 : 31;
    if (SystemHasBases(system)) {
        row = WriteBaseLines(system, row);
    } else {
        // With no bases, the casino ship, when afloat in its system, is listed in place of No
        // Bases, in the ban colour while CasinoBanDays is above 0; both cases take two rows.
        if (system == CasinoSystem && CasinoShipAfloat) {
            uint8_t colour = CasinoBanDays > 0 ? 12 : 7;
            WriteText(51, row, colour, "- Lucky Lady");
            WriteText(53, row + 1, colour, "(Casino Ship)");
        } else {
            WriteText(51, row, 7, "No Bases");
        }
        row += 2;
    }
    WriteStatusLine(system, row);
}
