/*
 * Builds a base's walking map and runs the player's arrival on it. LoadBaseMap loads the map and
 * profile, draws the strip markings, lists chairs and hotel room doors, picks the player's strip
 * and parks random ships on the others. RebuildBaseAroundShip redraws those same choices later
 * without drawing them again. PlacePlayerBesideShip then either stamps the ship for a new game or
 * flies it in along its strip, stands the player beside it and enters him on the grid.
 * LandingStrips, PlayerLandingStrip and WalkingMap carry the shared state, so the strip must be
 * chosen before the landing.
 */
#include "onfoot/arrival.h"

#include <vector>

#include "onfoot/basemap.h"
#include "onfoot/landingstrips.h"
#include "onfoot/landmark.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/vocabulary.h"
#include "world/walkingrules.h"

// LoadBaseMap sets this back to 'A' for each base.
char PlayerArea = 'A';
// Only ClerkCounter is reset by LoadBaseMap; the others keep their values.
uint8_t ClerkCounter = 0, SecondClerkCounter = 0, FineClerkCounter = 0, TalkingClerkCounter = 0;
bool PlayerMarkerShown = false;

namespace {

constexpr uint8_t NewGameStrip = 3;
constexpr uint8_t AutomaticDoorColour = White;

bool IsChairGlyph(uint8_t g) { return g == '-' || g == '|'; }

// Returns the ship class to park, chosen by the base's security and the strip's size. 0 means
// nothing is parked: a lawless capital strip, the navy list's first entry, or any other security.
uint8_t ParkedShipType(bool capitalStrip) {
    switch (BaseSecurity) {
        case CivilSecurity: {
            if (capitalStrip) return Random(2) == 0 ? 201 : 202;
            static constexpr uint8_t Civil[8] = {81, 82, 83, 121, 122, 123, 141, 142};
            return Civil[Random(8)];
        }
        case MilitarySecurity: {
            if (capitalStrip) {
                static constexpr uint8_t Navy[3] = {0, 202, 203};
                return Navy[Random(3)];
            }
            static constexpr uint8_t Military[8] = {61, 62, 63, 81, 82, 83, 141, 142};
            return Military[Random(8)];
        }
        case LawlessSecurity: return capitalStrip ? 0 : 21;
        default: return 0;
    }
}

void ParkShips(int n) {
    for (int s = 1; s <= n; s++) {
        LandingStripRecord& strip = LandingStrips[s];
        // Cleared first, so a strip that is skipped below keeps no ship from an earlier base.
        strip.ParkedClass = 0;
        // The player's strip never gets a ship; each other strip is skipped with one chance in
        // two.
        if (s == PlayerLandingStrip || Random(2) != 0) continue;
        strip.ParkedClass = ParkedShipType(strip.ForCapitalShip);
        if (strip.ParkedClass != 0) DrawParkedShip(true, strip.X, strip.Y, ParkedShipColour, strip.ParkedClass);
    }
}

// The ship's cell before its first step in, and the step towards the pad.
struct FlightPath {
    int X, Y, StepX, StepY, Steps;
};

// Direction 1 comes from above. For a strip at row 20, the ship starts at row 0 and takes 20 steps
// down to row 20. Directions 2 to 4 come from the right, the bottom and the left, and likewise end
// on the pad.
FlightPath PathOfStrip(const LandingStripRecord& strip) {
    switch (strip.Direction) {
        case 1: return {strip.X, 0, 0, 1, strip.Y};
        case 2: return {WalkingMapWidth + 1, strip.Y, -1, 0, WalkingMapWidth + 1 - strip.X};
        case 3: return {strip.X, WalkingMapHeight + 1, 0, -1, WalkingMapHeight + 1 - strip.Y};
        case 4: return {0, strip.Y, 1, 0, strip.X};
        default: return {strip.X, strip.Y, 0, 0, 0};  // no such approach: the ship is simply there
    }
}

bool EscapePolled() {
    // Input is polled first, so the Escape state read is current.
    PollInput();
    return KeyHeld[KeyEsc];
}

// The ship comes in over the map along its strip; a step it makes outside the view
// takes no time. False when Escape cut it short.
bool FlyIn(const LandingStripRecord& strip) {
    FlightPath path = PathOfStrip(strip);
    uint16_t delay = LandingStepDelay();
    SetBaseViewOrigin();
    DrawWalkingMap();
    DrawScreenBorder();
    PresentScreen();
    AnimationWait(delay);
    int x = path.X, y = path.Y;
    for (int step = 0; step < path.Steps; step++) {
        x += path.StepX;
        y += path.StepY;
        DrawWalkingMap();
        DrawParkedShip(false, static_cast<uint8_t>(x), static_cast<uint8_t>(y), PlayerShipColour, PlayerShipType);
        // Escape is checked before each frame is shown, so a cut-short flight shows no further
        // step.
        if (EscapePolled()) return false;
        PresentScreen();
        if (IsCellOnScreen(x, y)) {
            PollInput();
            AnimationWait(delay);
        }
    }
    // Ten 100 ms pauses after touchdown, during which Escape can still cut it short.
    for (int round = 0; round < 10; round++) {
        if (EscapePolled()) return false;
        AnimationWait(100);
    }
    return true;
}

// The player stands right of the pad centre; beside the wider capital pictures one
// cell further, or one row lower.
void PutPlayerBesideShip(const LandingStripRecord& strip) {
    PlayerX = static_cast<uint8_t>(strip.X + 1);
    PlayerY = strip.Y;
    // Ship 201 puts the player one row lower; 202 and 205 put him one column further right.
    if (PlayerShipType == 201) PlayerY++;
    if (PlayerShipType == 202 || PlayerShipType == 205) PlayerX++;
}

void EnterPlayerOnGrid() {
    // Character 0 gets the player's cell before the grid is filled, so he is placed where he
    // stands.
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    PlaceCharactersOnGrid();
}

// The inside of a hotel room is the first neighbour of its door that is neither
// the lobby nor a wall, looked for above, right and below; else the left one.
XYRecord RoomSideOfDoor(int x, int y) {
    const int dx[3] = {0, 1, 0}, dy[3] = {-1, 0, 1};
    for (int i = 0; i < 3; i++) {
        // A neighbour off the map counts as a wall ('Y'). Lobby ('G') and wall cells are skipped.
        char kind = IsOnWalkingMap(x + dx[i], y + dy[i]) ? WalkingMap[x + dx[i]][y + dy[i]].Kind : 'Y';
        if (kind != 'G' && kind != 'Y') return {static_cast<uint8_t>(x + dx[i]), static_cast<uint8_t>(y + dy[i])};
    }
    // The left neighbour is returned without any check.
    return {static_cast<uint8_t>(x - 1), static_cast<uint8_t>(y)};
}


}  // namespace

void ListChairs() {
    ChairCount = 0;
    // Every slot is marked taken first, so slots past ChairCount never look free.
    for (ChairRecord& chair : Chairs) chair.Taken = true;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight && ChairCount < MaxChairs; y++) {
            const BaseFieldRecord& c = WalkingMap[x][y];
            if (!IsChairGlyph(c.Glyph) || (c.Kind != 'D' && c.Kind != 'G') || c.Colour != 6) continue;
            // Chairs are counted from 1; slot 0 stays unused.
            ChairRecord& chair = Chairs[++ChairCount];
            chair = {false, static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
        }
}

void ListHotelRoomDoors() {
    HotelRoomDoorCount = 0;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            if (WalkingMap[x][y].Glyph != '+') continue;
            bool besideLobby = WalkingMap[x + 1][y].Kind == 'G' || WalkingMap[x - 1][y].Kind == 'G' ||
                               WalkingMap[x][y + 1].Kind == 'G' || WalkingMap[x][y - 1].Kind == 'G';
            if (!besideLobby || HotelRoomDoorCount >= MaxHotelRoomDoors) continue;
            // Doors are stored from slot 1; a door past MaxHotelRoomDoors is skipped.
            HotelRoomDoors[++HotelRoomDoorCount] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
        }
}

int StripsInUse() {
    int n = 0;
    while (n < MaxLandingStrips && LandingStrips[n + 1].Direction != 0) n++;
    return n;
}

void ChoosePlayerStrip() {
    int n = StripsInUse();
    // A ship that is not a fighter needs a strip marked for capital ships.
    bool capital = !PlayerShipIsFighter();
    std::vector<uint8_t> fitting;
    for (int s = 1; s <= n; s++)
        if (LandingStrips[s].ForCapitalShip == capital) fitting.push_back(static_cast<uint8_t>(s));
    // With no fitting strip, strip 1 is used so that the landing can still go ahead.
    PlayerLandingStrip = fitting.empty() ? 1 : fitting[static_cast<size_t>(Random(static_cast<int32_t>(fitting.size())))];
}

bool OpenHotelRoomDoor(uint8_t room) {
    // Room 0, a number past the count, or a slot LandingStrips-style Holds rejects all return
    // false before anything changes.
    if (room < 1 || room > HotelRoomDoorCount || !HotelRoomDoors.Holds(room)) return false;
    XYRecord door = HotelRoomDoors[room];
    int x = door.X, y = door.Y;
    if (!IsOnWalkingMap(x, y)) return false;
    XYRecord inside = RoomSideOfDoor(x, y);
    RentedRoom = room;
    // The area is 'X' when the room side lies off the map.
    RentedRoomArea = IsOnWalkingMap(inside.X, inside.Y) ? WalkingMap[inside.X][inside.Y].Kind : 'X';
    // The room is on the same row when it lies left or right of the door, which makes the door
    // vertical ('|').
    bool vertical = inside.Y == y;
    // The map's own doors leave room for this one in the list.
    AutomaticDoors.push_back({door.X, door.Y, vertical});
    BaseFieldRecord& cell = WalkingMap[x][y];
    cell.Walkable = true;
    cell.IsDoor = true;
    cell.Glyph = vertical ? '|' : '-';
    cell.Colour = AutomaticDoorColour;  // so that a rebuild of the flags keeps it a door
    return true;
}

void (*AnimationWait)(uint16_t ms) = WaitAndRecordFrame;

// For example, GameSpeed 5 gives 110 ms a step.
uint16_t LandingStepDelay() {
    static constexpr uint16_t Delays[9] = {140, 130, 120, 115, 110, 105, 90, 80, 70};
    return GameSpeed >= 1 && GameSpeed <= 9 ? Delays[GameSpeed - 1] : 0;
}

void BuildBaseWalkingMap() {
    LoadWalkingMap(CurrentBase);
    LoadBaseProfile(CurrentBase);
}

void LoadBaseMap() {
    BuildBaseWalkingMap();
    DrawBaseMarkings();
    if (BaseClass == MiningBase) PlaceSurfaceFeature();
    ListChairs();
    ListHotelRoomDoors();
    BuildDoorList();
    // The player is entered at the ship, so the area starts at 'A' again.
    PlayerArea = 'A';
    // The strip is chosen before ParkShips, which skips it; in the other order a ship could be
    // parked on the player's pad.
    ChoosePlayerStrip();
    ParkShips(StripsInUse());
    SetBaseViewOrigin();
    // The walk flags are rebuilt last, after every ship and marking has been drawn onto the map.
    RebuildWalkFlags();
    ClerkCounter = 0;
}

void RebuildBaseAroundShip() {
    LoadWalkingMap(CurrentBase);
    // Only the directions are cleared. ParkedClass and PlayerLandingStrip are kept, so the same
    // ships are drawn again below.
    for (LandingStripRecord& strip : LandingStrips) strip.Direction = 0;
    LoadBaseProfile(CurrentBase);
    DrawBaseMarkings();
    if (BaseClass == MiningBase) PlaceSurfaceFeature();
    ListChairs();
    ListHotelRoomDoors();
    for (int s = 1; s <= MaxLandingStrips; s++) {
        const LandingStripRecord& strip = LandingStrips[s];
        // Strips without a direction, empty strips and the player's strip are skipped here.
        if (strip.Direction != 0 && strip.ParkedClass != 0 && s != PlayerLandingStrip)
            DrawParkedShip(true, strip.X, strip.Y, ParkedShipColour, strip.ParkedClass);
    }
    // The player's own ship is drawn last, over its pad.
    if (LandingStrips.Holds(PlayerLandingStrip)) {
        const LandingStripRecord& own = LandingStrips[PlayerLandingStrip];
        DrawParkedShip(true, own.X, own.Y, PlayerShipColour, PlayerShipType);
    }
    SetBaseViewOrigin();
}

void PlacePlayerAtEntrance() {
    ClearKeys();
    // A strip number outside the list falls back to strip 1.
    if (!LandingStrips.Holds(PlayerLandingStrip)) PlayerLandingStrip = 1;
    const LandingStripRecord& strip = LandingStrips[PlayerLandingStrip];
    // The player is put on the pad before sight and doors are worked out, so they are computed
    // from there.
    PlayerX = strip.X;
    PlayerY = strip.Y;
    // Automatic doors are emptied before the flight and listed again by BuildDoorList at the end.
    AutomaticDoors.clear();
    UpdateSightAndDoors();
    FlyIn(strip);
    // The pad cell is set again after the flight, because PutPlayerBesideShip moves him on from
    // it.
    PlayerX = strip.X;
    PlayerY = strip.Y;
    PlayerMarkerShown = true;
    DrawParkedShip(true, strip.X, strip.Y, PlayerShipColour, PlayerShipType);
    PutPlayerBesideShip(strip);
    ClearKeys();
    BuildDoorList();
}

void PlaceShipForNewGame() {
    PlayerLandingStrip = NewGameStrip;
    LandingStripRecord& strip = LandingStrips[NewGameStrip];
    // A ship parked here would come back at every rebuild of the base.
    strip.ParkedClass = 0;
    // The pad is cleared before the ship is stamped, so nothing from before shows through.
    ClearLandingPad(NewGameStrip);
    DrawParkedShip(true, strip.X, strip.Y, PlayerShipColour, PlayerShipType);
    // The player stands one column right of the pad centre, with no adjustment for the ship type
    // as in the landing.
    PlayerX = static_cast<uint8_t>(strip.X + 1);
    PlayerY = strip.Y;
    PlayerMarkerShown = true;
}

void PlacePlayerBesideShip(bool newGame) {
    // A new game has no fly-in; otherwise the full landing sequence runs before the player is put
    // on the grid.
    if (newGame) PlaceShipForNewGame();
    else PlacePlayerAtEntrance();
    EnterPlayerOnGrid();
}
