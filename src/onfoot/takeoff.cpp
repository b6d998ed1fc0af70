#include "onfoot/takeoff.h"

#include <cstdlib>
#include <string>

#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/characterlinks.h"
#include "onfoot/combat.h"
#include "onfoot/landingstrips.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/shipscene.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "onfoot/walkedship.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "space/flightstate.h"
#include "quests/questcharacterstate.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/vocabulary.h"
#include "world/starmap.h"
#include "world/stars.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

bool PilotAtFirstConsole = true;

namespace {

// True when the person of a passenger's name key stands on the base rather than
// aboard: the first match aboard settles it, a dead one counts for nothing.
bool LeftOnBase(const PassengerRecord& p, bool questCharactersOnly) {
    std::string name = NameKeyFullName(p.Name);
    bool missing = false;
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (!c.Present || CharacterDisplayName(static_cast<uint16_t>(i)) != name) continue;
        if (questCharactersOnly && QuestCharacterSlot(static_cast<uint8_t>(i)) == 0) continue;
        if (c.ShipIndex == 0) break;
        if (!c.Dead) missing = true;
    }
    return missing;
}

// The first passenger who must fly along but is not aboard; null when all are.
const PassengerRecord* MissingPassenger() {
    for (const PassengerRecord& p : Passengers) {
        if (!p.Active) continue;
        bool missionSlot = p.Tag >= 1 && p.Tag <= MissionSlots;
        if (missionSlot && PlayerMissions[p.Tag].Kind != PassengerJobKind) continue;
        if (LeftOnBase(p, !missionSlot)) return &p;
    }
    return nullptr;
}

void ShowPassengerMissing(const PassengerRecord& p) {
    std::string name = NameKeyFullName(p.Name);
    int w = static_cast<int>(name.size()) + 31, t = (79 - w) / 2;
    DrawBox(t - 1, 19, t + w, 29, 15);
    WriteText(t + 2, 22, 2, "Passenger " + name + " is not on board!");
    WriteText(36, 25, 15, "\xDA    \xBF");
    WriteText(35, 26, 15, "\xC4\xB4 OK \xC3\xC4");
    WriteText(36, 27, 15, "\xC0    \xD9");
    PresentScreen();
    do {
        PollInput();
        DelayMs(FrameMs);
        RecordMovieFrame(35);
    } while (!KeyHeld[KeyEnter] && !KeyHeld[KeySpace] && !KeyHeld[KeyEsc] && !QuitRequested);
    ClearKeys();
}

// The two ships of a docked scene and the tube between them, as the records
// aboard are filed back into each ship's own coordinates.
struct DockedFiling {
    uint16_t Craft = 0;
    bool IsFighter = false;
    uint8_t Tag = 0;
    uint8_t Faction = 0;
    int OwnEntranceY = 0;
    int CraftWidth = 0, CraftEntranceY = 0;
    bool OwnSideCrew = false;    // a man of the craft's own faction stays aboard it
    uint8_t OtherAffiliation = 0;  // the last other kind of person who does, 0 none
    bool PilotAboard = false;

    bool InScene(uint16_t shipIndex, bool inFighterTable, uint8_t tag) const {
        return shipIndex == 0 || (shipIndex == Craft && inFighterTable == IsFighter && tag == Tag);
    }
};

bool IsTube(int x, int y) { return IsOnWalkingMap(x, y) && WalkingMap[x][y].Kind == 'Z'; }

// Rule 4 (the player's side, columns right of SeamColumn) or rule 5 (the craft's side):
// the place fields and the ship's own coordinates.
template <typename Record>
void FileBySide(Record& r, const DockedFiling& f) {
    if (r.X > SeamColumn) {
        r.ShipIndex = 0;
        r.ShipTag = 251;
        r.X = static_cast<uint8_t>(r.X - 44);
        r.Y = static_cast<uint8_t>(r.Y - 42 + f.OwnEntranceY);
        return;
    }
    r.ShipIndex = f.Craft;
    r.ShipInFighterTable = f.IsFighter;
    r.ShipTag = f.Tag;
    r.X = static_cast<uint8_t>(r.X - 44 + f.CraftWidth);
    r.Y = static_cast<uint8_t>(r.Y - 42 + f.CraftEntranceY);
}

void CountAsCrew(const CharacterRecord& c, DockedFiling& f) {
    if (c.Dead || c.Stance == CaptiveStance) return;
    if (c.Affiliation == f.Faction)
        f.OwnSideCrew = true;
    else if (c.Affiliation < 8)
        f.OtherAffiliation = c.Affiliation;
    else
        return;
    f.PilotAboard = true;
}

void FileDockedCharacter(uint8_t i, DockedFiling& f) {
    CharacterRecord& c = Characters[i];
    if (IsTube(c.X, c.Y)) {
        RemovePassenger(CharacterNameKey(i), c.MissionSlot);
        c.Present = false;
        return;
    }
    // One who stands in a tube door steps off it into the ship behind; then he is filed like the rest.
    if (IsTube(c.X - 1, c.Y)) {
        c.X++;
    } else if (IsTube(c.X + 1, c.Y)) {
        c.X--;
    }
    if (c.X <= SeamColumn) {
        RemovePassenger(CharacterNameKey(i), c.MissionSlot);
        CountAsCrew(c, f);
    }
    FileBySide(c, f);
}

DockedFiling ReadDockedFiling() {
    DockedFiling f;
    f.Craft = WalkedShip;
    f.IsFighter = WalkedShipIsFighter;
    SetShipInteriorGeometry(PlayerShipType, CargoExpansion);
    f.OwnEntranceY = LayoutEntranceY;
    bool held = f.IsFighter ? Fighters.Holds(f.Craft) : Capitals.Holds(f.Craft);
    if (held) {
        f.Tag = f.IsFighter ? Fighters[f.Craft].MissionTag : Capitals[f.Craft].MissionTag;
        f.Faction = f.IsFighter ? Fighters[f.Craft].Faction : Capitals[f.Craft].Faction;
    }
    bool expansion = false;
    for (const BoardedShipRecord& e : BoardedShips)
        if (e.ShipIndex == f.Craft && e.ShipInFighterTable == f.IsFighter && e.ShipTag == f.Tag) {
            expansion = e.CargoExpansion;
            break;
        }
    SetShipInteriorGeometry(WalkedShipLayoutType(), expansion);
    f.CraftWidth = LayoutWidth;
    f.CraftEntranceY = LayoutEntranceY;
    return f;
}

// Everybody and everything of a docked scene goes back into its ship's own
// coordinates; who stands in the tube is gone, and a craft left to the
// player's men of another faction changes to theirs.
void FileDockedScene() {
    DockedBesideShip = 0;
    DockedFiling f = ReadDockedFiling();
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && f.InScene(c.ShipIndex, c.ShipInFighterTable, c.ShipTag))
            FileDockedCharacter(static_cast<uint8_t>(i), f);
    }
    auto fileStain = [&](auto& r) {
        if (IsTube(r.X, r.Y) || IsTube(r.X - 1, r.Y) || IsTube(r.X + 1, r.Y))
            r.X = 0;
        else
            FileBySide(r, f);
    };
    for (BloodRecord& b : Blood)
        if (b.X != 0 && f.InScene(b.ShipIndex, b.ShipInFighterTable, b.ShipTag)) fileStain(b);
    for (SmokeRecord& s : Smoke)
        if (s.X != 0 && f.InScene(s.ShipIndex, s.ShipInFighterTable, s.ShipTag)) fileStain(s);
    for (ObjectRecord& o : GroundObjects) {
        if (o.Item == 0 || !f.InScene(o.ShipIndex, o.ShipInFighterTable, o.ShipTag)) continue;
        if (IsTube(o.X, o.Y)) {
            o = ObjectRecord{};
            continue;
        }
        if (IsTube(o.X - 1, o.Y))
            o.X++;
        else if (IsTube(o.X + 1, o.Y))
            o.X--;
        FileBySide(o, f);
    }
    if (!(f.IsFighter ? Fighters.Holds(f.Craft) : Capitals.Holds(f.Craft))) return;
    auto settle = [&](auto& ship) {
        ship.PilotAboard = f.PilotAboard;
        if (f.PilotAboard && !f.OwnSideCrew && f.OtherAffiliation != 0) {
            ship.Faction = f.OtherAffiliation;
            ship.Colour = FactionColour(f.OtherAffiliation);
        }
    };
    if (f.IsFighter)
        settle(Fighters[f.Craft]);
    else
        settle(Capitals[f.Craft]);
}

void FileOwnShipRecords() {
    int x0, y0;
    OwnShipAloneOrigin(x0, y0);
    MoveOwnShipRecords(-(x0 + 1), -(y0 + 1));
}

// The first cell of the landing field next to the pad centre, for the player's
// sight while his ship leaves; the centre itself when none is.
void SightFromPad(const LandingStripRecord& pad) {
    static constexpr int steps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}};
    PlayerX = pad.X;
    PlayerY = pad.Y;
    for (const auto& s : steps) {
        int x = pad.X + s[0], y = pad.Y + s[1];
        if (IsOnWalkingMap(x, y) && WalkingMap[x][y].Kind == 'A') {
            PlayerX = static_cast<uint8_t>(x);
            PlayerY = static_cast<uint8_t>(y);
            break;
        }
    }
}

void DrawDeparture(int x, int y) {
    DrawWalkingMap();
    DrawBlood();
    DrawParkedShip(false, static_cast<uint8_t>(x), static_cast<uint8_t>(y), PlayerShipColour, PlayerShipType);
}

// The ship flies off its pad the way it came in; Escape shortens the show only.
void FlyOff() {
    if (MusicFileExists[FlyingATrack]) PlayMusicFile("music/flyinga.ogg");
    ClearMusicState();
    MusicState[FlyingMusicFlag] = true;
    // The quest's people are remembered as they stand before those left on the
    // base are dropped.
    if (QuestRunning) StoreQuestCharacterStates();
    KeepOnlyOwnShipEntities();
    RebuildBaseAroundShip();
    uint8_t stripNo = LandingStrips.Holds(PlayerLandingStrip) ? PlayerLandingStrip : 1;
    const LandingStripRecord pad = LandingStrips[stripNo];
    SightFromPad(pad);
    AutomaticDoors.clear();
    UpdateSightAndDoors();
    PlayerArea = 'A';
    PlayerMarkerShown = false;
    int x = pad.X, y = pad.Y, dx = 0, dy = 0, n = 0;
    switch (pad.Direction) {
        case 1: dy = -1, n = y; break;
        case 2: dx = 1, n = std::abs(WalkingMapWidth + 1 - x); break;
        case 3: dy = 1, n = std::abs(WalkingMapHeight + 1 - y); break;
        case 4: dx = -1, n = x; break;
        default: break;  // a strip without a direction: the ship simply rises
    }
    ClearLandingPad(stripNo);
    DrawDeparture(x, y);
    DrawScreenBorder();
    PresentScreen();
    bool skip = false;
    for (int round = 0; round < 10 && !skip; round++) {
        ChooseFlightMusic();
        PollInput();
        if (KeyHeld[KeyEsc]) skip = true;
        else AnimationWait(100);
    }
    uint16_t delay = LandingStepDelay();
    for (int step = 0; step < n; step++) {
        ChooseFlightMusic();
        x += dx;
        y += dy;
        DrawDeparture(x, y);
        if (skip) continue;
        PresentScreen();
        if (!IsCellOnScreen(x, y)) continue;
        PollInput();
        AnimationWait(delay);
        if (KeyHeld[KeyEsc]) break;
    }
    DrawWalkingMap();
    DrawBlood();
    if (!skip) PresentScreen();
    EndBaseLoop = true;
    if (QuestRunning) RaiseQuestEvent(QuestEventLaunched, 0, UpperCaseText(CurrentBaseName), 0);
}

bool OnBaseFloor(int x, int y) { return TileEnterable(x, y) && WalkingMap[x][y].Kind == 'A'; }

// People standing where the ship was stamped step to the nearest free floor.
void MoveBlockedPeople() {
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        CharacterRecord& c = Characters[i];
        if (!c.Present || c.Dead || !IsCharacterHere(static_cast<uint8_t>(i)) || TileEnterable(c.X, c.Y)) continue;
        int x, y;
        if (!FindRingCell(c.X, c.Y, OnBaseFloor, x, y)) continue;
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
    }
}

// The rented hotel room's door opens towards the room, the side whose neighbour
// is neither lobby nor wall.
void AddRentedRoomDoor() {
    if (!HotelRoomDoors.Holds(RentedRoom)) return;
    const XYRecord door = HotelRoomDoors[RentedRoom];
    static constexpr int sides[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    int side = 3;
    for (int s = 0; s < 3; s++) {
        char k = WalkingMap[door.X + sides[s][0]][door.Y + sides[s][1]].Kind;
        if (k != 'G' && k != 'Y') {
            side = s;
            break;
        }
    }
    RentedRoomArea = WalkingMap[door.X + sides[side][0]][door.Y + sides[side][1]].Kind;
    AutomaticDoors.push_back({door.X, door.Y, side == 1 || side == 3});
}

}  // namespace

void RebuildBaseDoors() {
    BuildDoorList();
    if (RentedRoom != 0) AddRentedRoomDoor();
}

void TakeShipControls() {
    ClearKeys();
    if (OnBase) {
        if (const PassengerRecord* p = MissingPassenger()) {
            ShowPassengerMissing(*p);
            return;
        }
    }
    if (DockedShip == NoWalkedShip)
        FileOwnShipRecords();
    else
        FileDockedScene();
    PlayerOnFoot = false;
    WalkedShip = DockedShip = NoWalkedShip;
    Characters[0].ShipIndex = OnTheBase;
    CombatMode = false;
    if (!OnBase) {
        ScatterStars();
        PlayerMarkerShown = true;
        return;
    }
    FlyOff();
}

void TakeOffFromBaseMap() {
    ClearKeys();
    CombatMode = false;
    FlyOff();
}

void StepShipToBase(uint8_t x, uint8_t y) {
    BaseArrivalPending = true;
    // The records aboard go back to the ship's own coordinates while its geometry
    // (and the interior map they stand on) is still the ship's.
    FileOwnShipRecords();
    bool opensRight = IsOnWalkingMap(x + 1, y) && WalkingMap[x + 1][y].Kind == 'X';
    PlayerOnFoot = false;
    WalkedShip = DockedShip = NoWalkedShip;
    Characters[0].ShipIndex = OnTheBase;
    const LandingStripRecord& pad = LandingStrips[LandingStrips.Holds(PlayerLandingStrip) ? PlayerLandingStrip : 1];
    int step = PlayerShipIsFighter() ? 1 : 2;
    PlayerX = static_cast<uint8_t>(pad.X + (opensRight ? step : -step));
    PlayerY = pad.Y;
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    RebuildBaseAroundShip();
    RebuildBaseDoors();
    RebuildWalkFlags();
    MoveBlockedPeople();
    SteppedOffShip = true;
    PlayerArea = 'A';
    if (FightLeftOnBase) CombatMode = true;
    PlaceCharactersOnGrid();
}
