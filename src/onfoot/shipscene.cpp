/*
 * Builds the on-foot scene around the player's ship. BuildScene clears WalkingMap and draws stars
 * in space or the landing field on a base. It then stamps the ship either alone, centred on the
 * map, or docked: its cells start right of SeamColumn, a boarded craft lies to its left, and the
 * two airlocks are joined by a tube on row 42. Afterwards the ship's own characters, blood, smoke
 * and objects (ShipIndex 0) are shifted by the origin plus one, and the records are repaired.
 */
#include "onfoot/shipscene.h"

#include <algorithm>

#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/combat.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/shipsceneboard.h"
#include "onfoot/statusline.h"
#include "onfoot/sight.h"
#include "onfoot/takeoff.h"
#include "onfoot/walkstep.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/stars.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

// Only glyph, colour and kind are reset here.
void ClearSceneMap() {
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) {
            cell.Glyph = ' ';
            cell.Colour = 0;
            cell.Kind = 'X';
        }
    ReservedCells.clear();
}

// Off-map cells are dropped, and the kind is left as ClearSceneMap set it.
void Mark(int x, int y, uint8_t glyph, uint8_t colour) {
    if (!IsOnWalkingMap(x, y)) return;
    WalkingMap[x][y].Glyph = glyph;
    WalkingMap[x][y].Colour = colour;
}

// The base's landing field around the landed ship: dots, the pad's outline and,
// on base 17, the pad filled.
void DrawLandingField() {
    // Dots lie on a 14 by 14 grid every six cells, at columns 5 to 83 and rows 3 to 81. A
    // fighter's outline is the smaller square from 23 to 65 across and 21 to 63 down; any other
    // ship's runs along the grid's outer lines. On base 17 the inside is filled in colour 6.
    bool ochre = CurrentBase == 17;
    uint8_t dots = ochre ? 14 : 8, outline = ochre ? 6 : 14;
    for (int i = 1; i <= 14; i++)
        for (int j = 1; j <= 14; j++) Mark(6 * i - 1, 6 * j - 3, 7, dots);
    bool fighter = PlayerShipIsFighter();
    if (fighter) {
        for (int i = 1; i <= 8; i++) {
            Mark(6 * i + 17, 21, '*', outline);
            Mark(6 * i + 17, 63, '*', outline);
            Mark(23, 6 * i + 15, '*', outline);
            Mark(65, 6 * i + 15, '*', outline);
        }
    } else {
        for (int i = 1; i <= 14; i++) {
            Mark(6 * i - 1, 3, '*', outline);
            Mark(6 * i - 1, 81, '*', outline);
            Mark(5, 6 * i - 3, '*', outline);
            Mark(83, 6 * i - 3, '*', outline);
        }
    }
    if (!ochre) return;
    if (fighter) {
        for (int i = 2; i <= 7; i++)
            for (int j = 2; j <= 7; j++) Mark(6 * i + 17, 6 * j + 15, '*', 6);
    } else {
        for (int i = 2; i <= 13; i++)
            for (int j = 2; j <= 13; j++) Mark(6 * i - 1, 6 * j - 3, '*', 6);
    }
}

// The chair beside the seat the player leaves: below a pilot console, the pod's
// chair beside a turret console.
void SeatChairCell(int x0, int y0, int& x, int& y) {
    // Seat 1 is the pilot's chair, one row below whichever pilot console was used. Seats 2, 3 and
    // 4 are pods, with the chair above, left of and right of the console. Any other seat value is
    // treated as pod 4.
    switch (PlayerSeat) {
        case 1:
            x = x0 + (PilotAtFirstConsole ? PilotConsoleX : SecondPilotConsoleX);
            y = y0 + (PilotAtFirstConsole ? PilotConsoleY : SecondPilotConsoleY) + 1;
            break;
        case 2:
            x = x0 + TurretConsoleX[2];
            y = y0 + TurretConsoleY[2] - 1;
            break;
        case 3:
            x = x0 + TurretConsoleX[3] - 1;
            y = y0 + TurretConsoleY[3];
            break;
        default:
            x = x0 + TurretConsoleX[4] + 1;
            y = y0 + TurretConsoleY[4];
            break;
    }
}

void ClearMissileLock() {
    if (PlayerShipIsFighter()) {
        Fighters[0].LockProgress = 0;
        Fighters[0].MissileLocked = false;
    } else {
        Capitals[0].LockProgress = 0;
        Capitals[0].MissileLocked = false;
    }
}

// The player's cell as he comes aboard: from a seat onto its chair, from the
// base one cell inside the airlock on the side of the pad he stood on.
void PutPlayerAboard(int x0, int y0) {
    // Coming from a seat clears the missile lock, puts the player on that seat's chair and resets
    // the seat to the pilot's. Coming from the base uses the pad PlayerLandingStrip names, or pad
    // 1 if that is not in the table. The player enters by the left airlock if he stood west of the
    // pad's cell, or in its column with a larger Y.
    int x, y;
    if (!SteppedOffShip) {
        ClearMissileLock();
        SeatChairCell(x0, y0, x, y);
        PlayerSeat = 1;
    } else {
        const LandingStripRecord& pad = LandingStrips[LandingStrips.Holds(PlayerLandingStrip) ? PlayerLandingStrip : 1];
        bool left = PlayerX < pad.X || (PlayerX == pad.X && PlayerY > pad.Y);
        x = left ? x0 + LayoutEntranceX + 2 : x0 + LayoutWidth - LayoutEntranceX - 1;
        y = y0 + LayoutEntranceY + 1;
    }
    PlayerX = ClampByte(x);
    PlayerY = ClampByte(y);
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    if (IsOnWalkingMap(PlayerX, PlayerY)) WalkingMap[PlayerX][PlayerY].Occupant = 0;
}

bool OwnCharacter(size_t i) { return Characters[i].Present && Characters[i].ShipIndex == 0; }

// Starts at index 1 and overwrites any occupant, so when two characters share a cell the higher
// index keeps it and the other is later found misplaced.
void OccupyMovedCharacters() {
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (OwnCharacter(i) && IsOnWalkingMap(c.X, c.Y)) WalkingMap[c.X][c.Y].Occupant = static_cast<uint8_t>(i);
    }
}

bool SolidForObjects(int x, int y) {
    if (!IsOnWalkingMap(x, y)) return true;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return cell.Kind == 'X' || cell.Kind == 'Y' || !cell.Walkable;
}

// Ground objects lying where nobody can reach them go to a fixed floor cell of
// the type, or to one of the first floor cells of the locker room; a layout
// without one takes them inside the left airlock.
void GatherStrayObjects(int x0, int y0) {
    XYRecord noted[10];
    int count = 0;
    // Collects up to ten floor cells of kind D, column by column from the left.
    for (int x = x0 + 1; x <= x0 + LayoutWidth && count < 10; x++)
        for (int y = y0 + 1; y <= y0 + LayoutHeight && count < 10; y++)
            if (IsOnWalkingMap(x, y) && WalkingMap[x][y].Kind == 'D' && WalkingMap[x][y].Glyph == FloorGlyph)
                noted[count++] = {ClampByte(x), ClampByte(y)};
    for (ObjectRecord& o : GroundObjects) {
        if (o.Item == 0 || o.ShipIndex != 0 || !SolidForObjects(o.X, o.Y)) continue;
        int x, y;
        // Types 1, 2, 4 and 6 use the fixed cells CheckRooms requires to be floor. Other types
        // draw one noted cell at random per object, so strays may share a cell.
        switch (PlayerShipType) {
            case 1: x = x0 + 8, y = y0 + 7; break;
            case 2: x = x0 + 15, y = y0 + 20; break;
            case 4: x = x0 + 20, y = y0 + 16; break;
            case 6: x = x0 + 21, y = y0 + 23; break;
            default:
                if (count > 0) {
                    const XYRecord& cell = noted[Random(count)];
                    x = cell.X, y = cell.Y;
                } else {
                    x = x0 + LayoutEntranceX + 2, y = y0 + LayoutEntranceY + 1;
                }
        }
        o.X = ClampByte(x);
        o.Y = ClampByte(y);
    }
}

void WipeUnwalkableBlood() {
    for (BloodRecord& b : Blood)
        if (b.X != 0 && b.ShipIndex == 0 && (!IsOnWalkingMap(b.X, b.Y) || !WalkingMap[b.X][b.Y].Walkable)) b.X = 0;
}

// Refuses bridge cells as well as kinds X and Y, on top of what TileEnterable asks.
bool FreeCellAboard(int x, int y) {
    char k = WalkingMap[x][y].Kind;
    return TileEnterable(x, y) && k != 'B' && k != 'X' && k != 'Y';
}

// A character counts as misplaced if it is off the map, if its cell holds another occupant, if the
// cell is kind X or Y or unwalkable, or if it is a bridge cell right of SeamColumn.
bool Misplaced(size_t i) {
    const CharacterRecord& c = Characters[i];
    if (!IsOnWalkingMap(c.X, c.Y)) return true;
    const BaseFieldRecord& cell = WalkingMap[c.X][c.Y];
    return cell.Occupant != i || cell.Kind == 'X' || cell.Kind == 'Y' || (cell.Kind == 'B' && c.X > SeamColumn) ||
           !cell.Walkable;
}

// Dead characters, and any with no free cell found, keep their place; lower indices are placed
// first and take the nearer cells.
void PlaceMisplacedCharacters() {
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        CharacterRecord& c = Characters[i];
        if (!OwnCharacter(i) || c.Dead || !Misplaced(i)) continue;
        int x, y;
        if (!FindRingCell(c.X, c.Y, FreeCellAboard, x, y)) continue;
        c.X = ClampByte(x);
        c.Y = ClampByte(y);
        WalkingMap[x][y].Occupant = static_cast<uint8_t>(i);
    }
}

// WalkedShip 0 and DockedShip NoWalkedShip mark the ship as alone, which OwnShipOrigin tests. With
// keepPositions nothing beyond the stamp is done: the player, the records and the areas stay as
// they were.
void BuildOwnShipAlone(bool keepPositions) {
    WalkedShip = 0;
    DockedShip = NoWalkedShip;
    Characters[0].ShipIndex = 0;
    int x0, y0;
    OwnShipAloneOrigin(x0, y0);
    StampInteriorLayout(0, 0, x0, y0, true);
    RebuildWalkFlags();
    if (keepPositions) return;
    // The view is reset only when the player leaves the pilot seat or comes in from the base; on
    // type 202 a player leaving the seat gets view row 0.
    if (PlayerSeat == 1 || SteppedOffShip) {
        ViewOriginX = 5;
        ViewOriginY = PlayerShipType == 202 && !SteppedOffShip ? 0 : 18;
    }
    // The order matters: records move onto the map first and occupants are marked next, and only
    // then can Misplaced compare each character with its cell's occupant.
    PutPlayerAboard(x0, y0);
    MoveOwnShipRecords(x0 + 1, y0 + 1);
    OccupyMovedCharacters();
    GatherStrayObjects(x0, y0);
    WipeUnwalkableBlood();
    PlaceMisplacedCharacters();
    PlayerArea = IsOnWalkingMap(PlayerX, PlayerY) ? WalkingMap[PlayerX][PlayerY].Kind : 'X';
    PreviousPlayerArea = 'X';
    NeighbourArea = 'Y';
}

// One frame of the tube's growth: the scene as it stands, the player on his cell.
void ShowTubeFrame() {
    DrawWalkingMap();
    DrawStarsOnWalkingMap();
    DrawBlood();
    DrawGroundObjects();
    DrawCharacters(false);
    DrawSmoke();
    DrawDarkness();
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, 7, 2);
    DrawScreenBorder();
    PresentScreen();
    AnimationWait(100);
    PumpEvents();
}

// The player's ship docked with another craft: his ship from SeamColumn on, the
// craft left of it, both airlocks on row 42, the tube between them.
void BuildDockedScene(uint16_t craft, bool isFighter) {
    // If DockedBesideShip is nonzero from an earlier dock, the tube already stands and is redrawn
    // at once without animation.
    bool tubeStands = DockedBesideShip != 0;
    WalkedShip = craft;
    WalkedShipIsFighter = isFighter;
    DockedShip = 0;
    Characters[0].ShipIndex = 0;
    DockedBesideShip = craft;
    DockedBesideShipKind = isFighter ? 1 : 0;
    int x0, y0;
    OwnShipDockedOrigin(x0, y0);
    int tubeRight = SeamColumn + LayoutEntranceX;
    StampInteriorLayout(0, 0, x0, y0, true);
    RebuildWalkFlags();
    // A layout under 48 rows is centred in 48 rows; a taller one starts three rows above its top.
    // With height 30 and y0 31 the view row is 31 - 9 = 22, kept within 0 to 36.
    ViewOriginY = static_cast<int16_t>(
        std::clamp(LayoutHeight < 48 ? y0 - (48 - LayoutHeight) / 2 : y0 - 3, 0, 36));
    ViewOriginX = 10;
    ClearMissileLock();
    int x, y;
    SeatChairCell(x0, y0, x, y);
    PlayerSeat = 1;
    PlayerX = ClampByte(x);
    PlayerY = ClampByte(y);
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    if (IsOnWalkingMap(PlayerX, PlayerY)) WalkingMap[PlayerX][PlayerY].Occupant = 0;
    MoveOwnShipRecords(x0 + 1, y0 + 1);
    // Unlike OccupyMovedCharacters, only empty cells are claimed here, so the lower index keeps a
    // shared cell.
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (OwnCharacter(i) && IsOnWalkingMap(c.X, c.Y) && WalkingMap[c.X][c.Y].Occupant == NoOccupant)
            WalkingMap[c.X][c.Y].Occupant = static_cast<uint8_t>(i);
    }
    PlaceMisplacedCharacters();
    int tubeLeft = AddBoardedCraft(craft, isFighter);
    PlayerArea = IsOnWalkingMap(PlayerX, PlayerY) ? WalkingMap[PlayerX][PlayerY].Kind : 'X';
    PreviousPlayerArea = 'X';
    NeighbourArea = 'Y';
    DrawDockingTube(tubeStands, tubeLeft, tubeRight, 42);
    // A standing tube is drawn without touching the doors, but this map is new.
    if (tubeStands) BuildDoorList();
}

}  // namespace

// One state with the saved game's: a new game starts beside the ship.
bool& SteppedOffShip = ArriveAtShipHatch;

// Centres the layout by integer halves: a 40-wide layout on a 100-wide map gets origin 30, so its
// cells run from 31 to 70.
void OwnShipAloneOrigin(int& x0, int& y0) {
    SetShipInteriorGeometry(PlayerShipType, CargoExpansion);
    x0 = (WalkingMapWidth - LayoutWidth) / 2;
    y0 = (WalkingMapHeight - LayoutHeight) / 2;
}

// Places the airlock row, LayoutEntranceY + 1 rows below the origin, on map row 42.
void OwnShipDockedOrigin(int& x0, int& y0) {
    SetShipInteriorGeometry(PlayerShipType, CargoExpansion);
    x0 = SeamColumn;
    y0 = 42 - (LayoutEntranceY + 1);
}

void OwnShipOrigin(int& x0, int& y0) {
    if (DockedShip == NoWalkedShip)
        OwnShipAloneOrigin(x0, y0);
    else
        OwnShipDockedOrigin(x0, y0);
}

// Uses whatever geometry is set, so the craft's geometry must be set first. The craft's last
// column, x1 + LayoutWidth, is SeamColumn itself, just left of the player's ship.
void DockedCraftOrigin(int& x1, int& y1) {
    x1 = SeamColumn - LayoutWidth;
    y1 = 42 - (LayoutEntranceY + 1);
}

// Only used slots belonging to the player's ship move, and the player at index 0 is skipped. The
// byte arithmetic wraps, so a negative shift moves records back.
void MoveOwnShipRecords(int dx, int dy) {
    auto moved = [](uint8_t v, int d) { return static_cast<uint8_t>(v + d); };
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        CharacterRecord& c = Characters[i];
        if (!OwnCharacter(i)) continue;
        c.X = moved(c.X, dx);
        c.Y = moved(c.Y, dy);
    }
    for (BloodRecord& b : Blood)
        if (b.X != 0 && b.ShipIndex == 0) b.X = moved(b.X, dx), b.Y = moved(b.Y, dy);
    for (SmokeRecord& s : Smoke)
        if (s.X != 0 && s.ShipIndex == 0) s.X = moved(s.X, dx), s.Y = moved(s.Y, dy);
    for (ObjectRecord& o : GroundObjects)
        if (o.Item != 0 && o.ShipIndex == 0) o.X = moved(o.X, dx), o.Y = moved(o.Y, dy);
}

// Searches square rings of growing distance and never tests the centre. At each distance it tries
// the top row, then the bottom row, then the left and right columns without their corners, and
// gives up once the distance passes WalkingMapWidth.
bool FindRingCell(int x, int y, bool (*accept)(int, int), int& foundX, int& foundY) {
    auto take = [&](int cx, int cy) {
        if (!IsOnWalkingMap(cx, cy) || !accept(cx, cy)) return false;
        foundX = cx;
        foundY = cy;
        return true;
    };
    for (int d = 1; d <= WalkingMapWidth; d++) {
        for (int cx = x - d; cx <= x + d; cx++)
            if (take(cx, y - d)) return true;
        for (int cx = x - d; cx <= x + d; cx++)
            if (take(cx, y + d)) return true;
        for (int cy = y - d + 1; cy <= y + d - 1; cy++)
            if (take(x - d, cy)) return true;
        for (int cy = y - d + 1; cy <= y + d - 1; cy++)
            if (take(x + d, cy)) return true;
    }
    return false;
}

// Resets the music flags for the new scene. The door list is built here for the ship alone, while
// the docked scene builds it through the tube. SteppedOffShip is cleared only after the build has
// read it, and a fight left aboard turns combat mode back on.
void BuildScene(uint16_t craft, uint16_t mode, uint8_t isFighter, uint8_t, uint8_t keepPositions) {
    PlayerOnFoot = true;
    ClearSceneMap();
    if (!OnBase) {
        ScatterStars();
        BaseMusicState[FightingMusicFlag] = false;
    } else {
        DrawLandingField();
    }
    BaseMusicState[OnShipMusicFlag] = false;
    BaseMusicState[BaseTrackFlag] = false;
    bool docked = mode != OwnShipAlone;
    if (docked) {
        BuildDockedScene(craft, isFighter != 0);
    } else {
        BuildOwnShipAlone(keepPositions != 0);
        BuildDoorList();
    }
    SteppedOffShip = false;
    PlayerMarkerShown = true;
    if (FightLeftAboard) CombatMode = true;
    for (int panel : {3, 4, 8, 9}) CockpitPanelShown[panel] = true;
    RebuildWalkFlags();
    PlaceCharactersOnGrid();
    if (docked && QuestRunning) {
        RaiseQuestEvent(QuestEventDocked, 0, UpperCaseText(ReadBoardedCraft(WalkedShip, WalkedShipIsFighter).Name), 0);
    }
}

// Both end doors are put up first. When animated, the door list and sight are rebuilt once and a
// frame is shown, then the tube grows one column per frame from right to left: kind Y walls above
// and below, kind Z floor between.
void DrawDockingTube(bool instant, int left, int right, int row) {
    PutMapTile(left - 1, row, 15, 'Y', '|');
    PutMapTile(right + 1, row, 15, 'Y', '|');
    if (!instant) {
        BuildDoorList();
        UpdateSightAndDoors();
        ShowTubeFrame();
    }
    for (int x = right; x >= left; x--) {
        PutMapTile(x, row - 1, 7, 'Y', '-');
        PutMapTile(x, row + 1, 7, 'Y', '-');
        PutMapTile(x, row, 8, 'Z', FloorGlyph);
        if (instant) continue;
        ShowTubeFrame();
        ChooseFlightMusic();
    }
}
