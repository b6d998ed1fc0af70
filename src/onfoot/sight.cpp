#include "onfoot/sight.h"

#include <algorithm>
#include <array>
#include <vector>

#include "casino/casinoship.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sceneplace.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

constexpr size_t MaxVisibleAreas = 255;
// The map's own doors; one more place is kept for the door of a rented room.
constexpr size_t MaxDoors = 254;

// An entry (area, side) counts for a cell of that area on that side; 'Z' on either side.
bool SeenAreaMatches(const AreaVisibleRecord& seen, char kind, int x) {
    return seen.Area == kind && (seen.OtherSide == !SideOfColumn(x) || seen.Area == 'Z');
}

bool IsAreaSeen(char kind, int x) {
    for (const AreaVisibleRecord& seen : VisibleAreas)
        if (SeenAreaMatches(seen, kind, x)) return true;
    return false;
}

constexpr int NeighbourX[8] = {-1, 1, 0, 0, -1, 1, 1, -1};
constexpr int NeighbourY[8] = {0, 0, -1, 1, -1, -1, 1, 1};

// The seen areas as a table, so that drawing a whole view asks each cell once,
// not every entry of the list for every cell.
struct SeenTable {
    std::array<std::array<bool, 2>, 256> Seen{};
    bool AnyZ = false, AnyA = false;
};

SeenTable BuildSeenTable() {
    SeenTable table;
    for (const AreaVisibleRecord& seen : VisibleAreas) {
        table.Seen[static_cast<uint8_t>(seen.Area)][seen.OtherSide ? 0 : 1] = true;
        table.AnyZ = table.AnyZ || seen.Area == 'Z';
        table.AnyA = table.AnyA || seen.Area == 'A';
    }
    return table;
}

bool AreaSeenIn(const SeenTable& table, char kind, int x) {
    return table.Seen[static_cast<uint8_t>(kind)][SideOfColumn(x) ? 1 : 0] || (kind == 'Z' && table.AnyZ);
}

template <typename AreaTest>
bool RevealedBy(int x, int y, AreaTest seen, bool anyA) {
    if (!IsOnWalkingMap(x, y)) return false;
    char kind = WalkingMap[x][y].Kind;
    if (kind == 'X') return true;
    if (kind == 'Y') {
        for (int n = 0; n < 8; n++) {
            int nx = x + NeighbourX[n], ny = y + NeighbourY[n];
            if (seen(WalkingMap[nx][ny].Kind, nx)) return true;
        }
        return false;
    }
    if (kind == 'Z' && !PlayerOnFoot) return anyA;
    return seen(kind, x);
}

bool IsCellVisibleIn(const SeenTable& table, int x, int y) {
    return IsCellOnScreen(x, y) &&
           RevealedBy(x, y, [&](char k, int cx) { return AreaSeenIn(table, k, cx); }, table.AnyA);
}

// The areas of this frame's update as they are added, for the doors' own visibility tests.
SeenTable FrameSeen;

void AddVisibleArea(char kind, int x) {
    if (VisibleAreas.size() >= MaxVisibleAreas) return;
    VisibleAreas.push_back({kind, !SideOfColumn(x)});
    FrameSeen.Seen[static_cast<uint8_t>(kind)][SideOfColumn(x) ? 1 : 0] = true;
    FrameSeen.AnyZ = FrameSeen.AnyZ || kind == 'Z';
    FrameSeen.AnyA = FrameSeen.AnyA || kind == 'A';
}

void CopyCellToScreen(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    PutCell(x - ViewOriginX, y - ViewOriginY, cell.Colour, cell.Glyph);
}

// The casino's office door stays shut, and its doors to the tables stay shut to an
// armed or banned player while he is among the tables or back aboard his own ship.
bool CasinoKeepsShut(const AutomaticDoorRecord& door) {
    if (door.X == 20 && door.Y == 19) return true;
    if (!CarriesArmsOnCasino && CasinoBanDays == 0) return false;
    bool tableDoor = (door.X == 16 || door.X == 32) && door.Y >= 41 && door.Y <= 43;
    if (!tableDoor) return false;
    return (WalkingMap[PlayerX][PlayerY].Kind == 'Q' && PlayerX < SeamColumn) || SideOfColumn(PlayerX);
}

// Who may hold doors open this frame: present, conscious, alive and in the place.
struct DoorOpenerRecord {
    uint8_t Index, X, Y;
};

std::vector<DoorOpenerRecord> DoorOpeners() {
    std::vector<DoorOpenerRecord> openers;
    for (size_t i = 0; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && c.Unconscious < 51 && !c.Dead && IsCharacterHere(static_cast<uint8_t>(i)))
            openers.push_back({static_cast<uint8_t>(i), c.X, c.Y});
    }
    return openers;
}

bool OpensDoor(const DoorOpenerRecord& who, const AutomaticDoorRecord& door) {
    if (door.Vertical) return who.Y == door.Y && who.X + 1 >= door.X && who.X <= door.X + 1;
    // The doors below the bridge of the player's own ship keep his crew out.
    bool ownShip = SideOfColumn(door.X);
    if (who.Index != 0 && PlayerOnFoot && ownShip && door.Y >= 1 && WalkingMap[door.X][door.Y - 1].Kind == 'B')
        return false;
    return who.X == door.X && who.Y + 1 >= door.Y && who.Y <= door.Y + 1;
}

void ShutDoor(const AutomaticDoorRecord& door) {
    BaseFieldRecord& cell = WalkingMap[door.X][door.Y];
    cell.Glyph = door.Vertical ? '|' : '-';
    cell.Colour = 15;
    cell.Walkable = cell.SeeThrough = false;
}

void OpenDoor(const AutomaticDoorRecord& door) {
    BaseFieldRecord& cell = WalkingMap[door.X][door.Y];
    cell.Glyph = FloorGlyph;
    cell.Colour = 8;
    cell.Walkable = cell.SeeThrough = true;
}

// The area on the far side of an open door from the player's first seen area.
void RevealBeyond(const AutomaticDoorRecord& door) {
    if (VisibleAreas.empty()) return;
    const AreaVisibleRecord first = VisibleAreas.front();
    int ax = door.Vertical ? 1 : 0, ay = door.Vertical ? 0 : 1;
    int bx = door.X - ax, by = door.Y - ay, cx = door.X + ax, cy = door.Y + ay;
    if (SeenAreaMatches(first, WalkingMap[bx][by].Kind, bx)) AddVisibleArea(WalkingMap[cx][cy].Kind, cx);
    if (SeenAreaMatches(first, WalkingMap[cx][cy].Kind, cx)) AddVisibleArea(WalkingMap[bx][by].Kind, bx);
}

void SeePlayersOwnAreas() {
    VisibleAreas.clear();
    FrameSeen = SeenTable{};
    int x = PlayerX, y = PlayerY;
    if (!IsOnWalkingMap(x, y)) return;
    if (WalkingMap[x][y].Kind != 'Y') return AddVisibleArea(WalkingMap[x][y].Kind, x);
    // In a doorway he sees into the rooms on every side.
    const int sx[4] = {x - 1, x + 1, x, x}, sy[4] = {y, y, y - 1, y + 1};
    for (int n = 0; n < 4; n++) {
        char kind = WalkingMap[sx[n]][sy[n]].Kind;
        if (kind != 'X' && kind != 'Y') AddVisibleArea(kind, sx[n]);
    }
}

}  // namespace

bool IsCellRevealed(int x, int y) {
    bool anyA = false;
    for (const AreaVisibleRecord& seen : VisibleAreas) anyA = anyA || seen.Area == 'A';
    return RevealedBy(x, y, [](char k, int cx) { return IsAreaSeen(k, cx); }, anyA);
}

bool IsCellVisible(int x, int y) { return IsCellOnScreen(x, y) && IsCellRevealed(x, y); }

void BuildDoorList() {
    AutomaticDoors.clear();
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& cell = WalkingMap[x][y];
            if ((cell.Glyph != '-' && cell.Glyph != '|') || cell.Colour != 15) continue;
            if (AutomaticDoors.size() >= MaxDoors) return;
            AutomaticDoors.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), cell.Glyph == '|'});
        }
}

bool IsAutomaticDoorAt(int x, int y) {
    for (const AutomaticDoorRecord& door : AutomaticDoors)
        if (door.X == x && door.Y == y) return true;
    return false;
}

bool IsAirlockDoor(int x, int y) {
    if (!PlayerOnFoot || !IsOnWalkingMap(x, y)) return false;
    for (const AutomaticDoorRecord& door : AutomaticDoors) {
        if (door.X != x || door.Y != y) continue;
        if (door.Vertical) return WalkingMap[x - 1][y].Kind == 'D' || WalkingMap[x + 1][y].Kind == 'D';
        // The limit of 44 is a column: horizontal airlock doors lie on the docked craft's side.
        bool besideAirlock = WalkingMap[x][y - 1].Kind == 'D' || WalkingMap[x][y + 1].Kind == 'D';
        return besideAirlock && DockedShip != 0 && x < 44;
    }
    return false;
}

void UpdateSightAndDoors() {
    SeePlayersOwnAreas();
    bool playerInDoorway = IsOnWalkingMap(PlayerX, PlayerY) && WalkingMap[PlayerX][PlayerY].Kind == 'Y';
    bool casino = CasinoRuleApplies();
    std::vector<DoorOpenerRecord> openers = DoorOpeners();
    for (const AutomaticDoorRecord& door : AutomaticDoors) {
        if (!IsOnWalkingMap(door.X, door.Y)) continue;
        ShutDoor(door);
        if (IsCellVisibleIn(FrameSeen, door.X, door.Y)) CopyCellToScreen(door.X, door.Y);
        if (casino && CasinoKeepsShut(door)) continue;
        for (const DoorOpenerRecord& who : openers) {
            if (!OpensDoor(who, door)) continue;
            OpenDoor(door);
            if (!playerInDoorway) RevealBeyond(door);
        }
    }
    for (const AutomaticDoorRecord& door : AutomaticDoors)
        if (IsOnWalkingMap(door.X, door.Y) && IsCellVisibleIn(FrameSeen, door.X, door.Y)) CopyCellToScreen(door.X, door.Y);
}

void DrawWalkingMap() {
    SeenTable table = BuildSeenTable();
    // Every cell drawn is on the screen, and the side of a column is asked once for
    // the view (with the column beyond either edge, which a wall looks at): the
    // view is redrawn several times for each shot of a fight.
    std::array<uint8_t, 80> side{};
    for (int c = 0; c < 80; c++) side[static_cast<size_t>(c)] = SideOfColumn(ViewOriginX + c) ? 1 : 0;
    auto seen = [&](char kind, int x) {
        return table.Seen[static_cast<uint8_t>(kind)][side[static_cast<size_t>(x - ViewOriginX)]] ||
               (kind == 'Z' && table.AnyZ);
    };
    uint8_t fogGlyph = PlayerOnFoot ? 77 : 48, fogColour = PlayerOnFoot ? 8 : 7;
    for (int c = 1; c <= 78; c++)
        for (int r = 1; r <= 48; r++) {
            int x = ViewOriginX + c, y = ViewOriginY + r;
            if (!IsOnWalkingMap(x, y)) PutCell(c, r, 0, ' ');
            else if (RevealedBy(x, y, seen, table.AnyA)) PutCell(c, r, WalkingMap[x][y].Colour, WalkingMap[x][y].Glyph);
            else PutCell(c, r, fogColour, fogGlyph);
        }
}

namespace {

bool IsFightingState(uint8_t state) { return IsFightState(state) || state == EvictState; }

uint8_t CharacterColour(const CharacterRecord& c, bool combatColouring) {
    if (!combatColouring) return c.Colour;
    bool fighting = (c.Target < NoCharacter && IsFightingState(c.State)) ||
                    (c.Target2 < NoCharacter && IsFightingState(c.State2));
    return fighting ? c.Colour : 8;
}

void DrawCharacter(const SeenTable& table, const CharacterRecord& c, bool combatColouring) {
    if (!IsCellVisibleIn(table, c.X, c.Y)) return;
    bool fallen = c.Dead || c.Unconscious >= 51;
    uint8_t colour = CharacterColour(c, combatColouring), glyph = 7;
    if (fallen) {
        glyph = '%';
        colour = IsStainedCell(c.X, c.Y) ? 4 : 8;
    }
    PutCell(c.X - ViewOriginX, c.Y - ViewOriginY, colour, glyph);
}

}  // namespace

void DrawCharacters(bool combatColouring) {
    if (CharacterCount <= 1) return;
    SeenTable table = BuildSeenTable();
    size_t count = std::min<size_t>(CharacterCount, Characters.size());
    // The fallen first, so that anyone standing on them hides them.
    for (size_t i = 1; i < count; i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && IsCharacterHere(static_cast<uint8_t>(i)) && (c.Dead || c.Unconscious >= 51))
            DrawCharacter(table, c, combatColouring);
    }
    for (size_t i = 1; i < count; i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && IsCharacterHere(static_cast<uint8_t>(i)) && !c.Dead) DrawCharacter(table, c, combatColouring);
    }
}

void DrawGroundObjects() {
    SeenTable table = BuildSeenTable();
    for (size_t i = 0; i < GroundObjects.size(); i++) {
        const ObjectRecord& thing = GroundObjects[i];
        if (thing.Item == 0 || !IsGroundObjectInScene(static_cast<int>(i))) continue;
        if (IsCellVisibleIn(table, thing.X, thing.Y)) PutCell(thing.X - ViewOriginX, thing.Y - ViewOriginY, 8, 236);
    }
}

void DrawBlood() {
    SeenTable table = BuildSeenTable();
    for (size_t i = 0; i < Blood.size(); i++) {
        const BloodRecord& stain = Blood[i];
        if (stain.X == 0 || !IsBloodInScene(static_cast<int>(i))) continue;
        // A shut door hides the stain under it.
        if (IsAutomaticDoorAt(stain.X, stain.Y) && WalkingMap[stain.X][stain.Y].Glyph != FloorGlyph) continue;
        if (!IsCellVisibleIn(table, stain.X, stain.Y)) continue;
        ScreenBuffer[stain.X - ViewOriginX][stain.Y - ViewOriginY].Colour = 4;
    }
}

void DrawSmoke() {
    SeenTable table = BuildSeenTable();
    for (size_t i = 0; i < Smoke.size(); i++) {
        const SmokeRecord& cloud = Smoke[i];
        if (cloud.Density == 0 || !IsSmokeInScene(static_cast<int>(i))) continue;
        if (IsCellVisibleIn(table, cloud.X, cloud.Y)) PutCell(cloud.X - ViewOriginX, cloud.Y - ViewOriginY, cloud.Colour, '*');
    }
}

void DrawOnFootView(bool combatColouring) {
    DrawWalkingMap();
    DrawBlood();
    DrawGroundObjects();
    DrawCharacters(combatColouring);
    DrawSmoke();
}

void DrawWalkingView(bool combatColouring) {
    DrawWalkingMap();
    if (AboardInFlight()) DrawStarsOnWalkingMap();
    DrawBlood();
    DrawGroundObjects();
    DrawCharacters(combatColouring);
    DrawSmoke();
    DrawDarkness();
}

void PlayerDot() {
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, 2, 7);
}
