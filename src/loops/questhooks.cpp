/*
 * Gives the quest engine readers of the flight state, the ship and character spawners, and
 * LeavePlayerShip, which sets a character down on a free floor cell near the player's landing
 * strip. The cell is first sought by random draws within LeaveReach of the strip, then by a scan
 * of the whole square. Installing also sets FullNameTakenByQuest.
 */
#include "loops/questhooks.h"

#include <algorithm>

#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/questcharacterspawn.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "quests/questengine.h"
#include "quests/questhooks.h"
#include "space/flightstate.h"
#include "space/navdistances.h"
#include "space/questships.h"
#include "world/characters.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

constexpr int LeaveReach = 6;  // cells from the strip on either side
constexpr int LeaveDraws = 1000;

// Only nav points 1..9 are read from NavPointDistance; any other index yields 0 and is never used
// as an index.
uint16_t DistanceToNavPoint(uint8_t nav) { return nav >= 1 && nav <= 9 ? NavPointDistance[nav] : 0; }
uint8_t Destination() { return SelectedNavPoint; }
char PlayerAreaLetter() { return PlayerArea; }
uint8_t QuestMissionPosition(uint8_t mission) { return MissionListPosition(true, mission); }

bool FreeFloorCell(int x, int y) {
    // The bounds check comes first so that WalkingMap is never indexed off the map.
    if (!IsOnWalkingMap(x, y)) return false;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    bool floor = cell.Glyph == '-' || cell.Glyph == '|' || cell.Glyph == BedGlyph || cell.Glyph == FloorGlyph;
    // A cell is free only with one of the four floor glyphs, a kind of A..V or Y, no occupant and
    // no reservation.
    bool kind = (cell.Kind >= 'A' && cell.Kind <= 'V') || cell.Kind == 'Y';
    return floor && kind && cell.Occupant == NoOccupant &&
           !IsReservedCell(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

// A free cell around the strip: drawn first, then searched row by row.
bool FindCellBesideStrip(int sx, int sy, int& x, int& y) {
    for (int draw = 0; draw < LeaveDraws; draw++) {
        // With LeaveReach 6, each offset is Random(13) - 6, spread around the strip cell.
        x = sx + Random(2 * LeaveReach + 1) - LeaveReach;
        y = sy + Random(2 * LeaveReach + 1) - LeaveReach;
        if (FreeFloorCell(x, y)) return true;
    }
    // If all 1000 draws miss, this scan of the 13 by 13 square still finds a free cell whenever
    // one exists, taking the first by rows.
    for (y = sy - LeaveReach; y <= sy + LeaveReach; y++)
        for (x = sx - LeaveReach; x <= sx + LeaveReach; x++)
            if (FreeFloorCell(x, y)) return true;
    return false;
}

}  // namespace

bool LeavePlayerShip(uint16_t character) {
    if (!OnBase || PlayerLandingStrip < 1 || PlayerLandingStrip > MaxLandingStrips) return false;
    // The index must lie below both CharacterCount and the table's size.
    if (character < 1 || character >= std::min<size_t>(CharacterCount, Characters.size())) return false;
    const LandingStripRecord& strip = LandingStrips[PlayerLandingStrip];
    int x = 0, y = 0;
    // A strip whose Direction is 0 is refused before any cell is sought.
    if (strip.Direction == 0 || !FindCellBesideStrip(strip.X, strip.Y, x, y)) return false;
    CharacterRecord& person = Characters[character];
    person.X = static_cast<uint8_t>(x);
    person.Y = static_cast<uint8_t>(y);
    // Marking the occupant keeps later searches from choosing the same cell.
    WalkingMap[x][y].Occupant = static_cast<uint8_t>(character);
    person.DefaultState = NoDefaultState;
    person.ShipIndex = OnTheBase;
    person.ShipTag = NoShipTag;
    // The character is dropped from the passengers, keyed by name and mission slot.
    RemovePassenger(CharacterNameKey(character), person.MissionSlot);
    return true;
}

void InstallQuestHooks() {
    QuestHooks.NavPointDistance = DistanceToNavPoint;
    QuestHooks.SelectedNavPoint = Destination;
    QuestHooks.PlayerArea = PlayerAreaLetter;
    QuestHooks.SpawnQuestShip = SpawnQuestShip;
    QuestHooks.SpawnQuestCharacter = SpawnQuestCharacter;
    QuestHooks.LeavePlayerShip = LeavePlayerShip;
    QuestHooks.QuestMissionListPosition = QuestMissionPosition;
    // New people of the game are named apart from the running quest's characters.
    FullNameTakenByQuest = QuestCharacterBearsName;
}
