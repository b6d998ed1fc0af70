// Arrival on a base: the base's walking map built before anyone walks on it, and
// the player's ship flying in along its landing strip.
#pragma once
#include <cstdint>

// The area letter of the player's cell; the walking step raises the area-entered
// event when it changes.
extern char PlayerArea;
// The counters 1..14 of the government building: the first clerk's of the stay (0
// none yet), the one he sends the player on to, the one that takes fines, and the
// counter of the clerk being talked to.
extern uint8_t ClerkCounter, SecondClerkCounter, FineClerkCounter, TalkingClerkCounter;
// The base loop draws the player's marker while it is set.
extern bool PlayerMarkerShown;

// Each wait of the landing and take-off animations, with the movie recorder fed the
// same time; tests put a recorder of the waits in its place.
extern void (*AnimationWait)(uint16_t ms);
// Milliseconds one step of the landing and take-off animations takes at GameSpeed
// 1..9 (140 down to 70); 0 at any other speed.
uint16_t LandingStepDelay();

// The walking map of CurrentBase from its interior map, and the base's profile;
// nothing drawn on it, nobody on it. A base whose map file is missing stays all
// outside, without the error box a damaged map shows.
void BuildBaseWalkingMap();
// The seats of the bar and the hotel lobby (glyph '-' or '|' of kind 'D' or 'G' in
// colour 6, column by column, at most 40), every one free.
void ListChairs();
// The doors of the hotel's rooms: the '+' cells beside a lobby cell (kind 'G'),
// column by column; doors past ten are ignored.
void ListHotelRoomDoors();
// The strips entered in LandingStrips, counted from slot 1 up to the first empty one.
int StripsInUse();
// The player's strip: one drawn among those that fit his ship, so that a base
// without one never stalls a landing: then strip 1.
void ChoosePlayerStrip();
// Opens the door of hotel room 1..HotelRoomDoorCount as the player's rented room:
// RentedRoom and RentedRoomArea (the room's side of the door) are set, the door
// becomes an automatic one, '|' when the room lies left or right of it, else '-'.
// False, changing nothing, for a room that names no door.
bool OpenHotelRoomDoor(uint8_t room);
// Builds the walking map of CurrentBase: its map, profile, strip markings, landmark,
// chairs, hotel room doors, automatic doors, the player's strip (one that fits his
// ship, drawn at random; strip 1 when none fits) and the ships parked on the other
// strips, the view origin and the flags. Nobody stands on it yet.
void LoadBaseMap();
// The base map rebuilt around the landed ship as the player steps out or takes
// off: map, strip markings, landmark, chairs and hotel room doors, the ships
// parked on the strips and his own on its pad, the view origin. The strips and
// their parked ships stay as the landing chose them.
void RebuildBaseAroundShip();
// The landing: the player's ship flies in along its strip (Escape skips the rest),
// is stamped on its pad in green and the player stands beside it.
void PlacePlayerAtEntrance();
// A new game starts on strip 3 without a landing: whatever was parked there goes,
// the ship is stamped on the pad and the player stands right of its centre.
void PlaceShipForNewGame();
// The base loop's arrival: a new game's placing or the landing sequence; then the
// player is entered on the grid.
void PlacePlayerBesideShip(bool newGame);
