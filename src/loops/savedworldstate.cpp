/*
 * Moves the world around the pilot between the running game and a SavedWorldRecord.
 * CaptureSavedWorld clears the record and fills it from the game's globals, group by group. A load
 * calls ApplySavedWorldSection once for each section, in file order, and offers that section to
 * every Apply helper; each helper acts only on the section numbers it handles. FinishSavedWorld
 * runs once, after the last section, and rebuilds what depends on the loaded values: doors,
 * strips, seats, the player's cell, checked indexes and walk flags. It reads the counts and lists
 * the sections left behind, so it must come last.
 */
#include "loops/savedworldstate.h"

#include <algorithm>

#include "dialogue/bartender.h"
#include "dialogue/wingmen.h"
#include "fleets/control.h"
#include "fleets/fleetships.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/combat.h"
#include "onfoot/landingstrips.h"
#include "onfoot/landmark.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "onfoot/smoke.h"
#include "onfoot/walkstep.h"
#include "platform/random.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

// A relocation draws this many cells before it looks through the map in order.
constexpr int RelocationDraws = 1000;

// ---- capture ----

void CaptureHoldAndMissions(SavedWorldRecord& w) {
    // Only active passengers are kept, so the saved list is packed. ApplyHold later takes its
    // length as PassengerListCount.
    for (const PassengerRecord& p : Passengers)
        if (p.Active) w.Passengers.push_back(p);
    // Commodity slots run from 1 to CommodityCount inclusive, the same range ApplyHold writes
    // back.
    for (int c = 1; c <= CommodityCount; c++) {
        w.Cargo.Units[c] = CargoUnits[c];
        w.Cargo.PurchasePrice[c] = CargoPurchasePrice[c];
    }
    w.PlayerMissions = PlayerMissions;
    // The trailing true marks the counters as present. ApplyHold takes them back only when that
    // flag is set; otherwise the game keeps its own counters.
    w.Active = {ActiveMissions, ActiveMissionCounters, true};
    // Each board is copied whole, free slots included. On load, FillBoard clears the board and
    // lays the copied offers back from slot 1.
    w.MercenaryOffers.assign(MercenaryOffers.begin(), MercenaryOffers.end());
    w.MerchantOffers.assign(MerchantOffers.begin(), MerchantOffers.end());
    w.FixerOffers.assign(FixerOffers.begin(), FixerOffers.end());
}

void CaptureWingmenAndStacks(SavedWorldRecord& w) {
    w.WingmenForHire.assign(WingmenForHire.begin(), WingmenForHire.end());
    // Aggregate order must follow SavedWingmanRecord's member order. ApplyWingman reads the fields
    // back by name, so each value must sit in the member it is meant for.
    w.Wingman = {WingmanReputation,   WingmanHired,       HiredWingmanName, HiredWingmanShipClass,
                 HiredWingmanGun,     HiredWingmanBooster, HiredWingmanCooler, HiredWingmanArmour,
                 HiredWingmanId,      HiredWingmanMinutes, HiredWingmanHours,  HiredWingmanFee};
    w.Backpack = Backpack;
    w.Locker = Locker;
    w.BoardedShips = BoardedShips;
}

void CapturePeople(SavedWorldRecord& w) {
    // The player, slot 0, is saved apart from the others. The true marks his body block as
    // present.
    w.Player = {Characters[0], true};
    // Others run from 1 up to CharacterCount - 1, also bounded by the vector's size. For example,
    // CharacterCount 4 saves slots 1, 2 and 3 in that order.
    for (std::size_t i = 1; i < Characters.size() && i < CharacterCount; i++) w.Characters.push_back({Characters[i], true});
}

void CaptureWar(SavedWorldRecord& w) {
    // One group is pushed per system, from 1 to SavedSystemCount, so record index k holds system k
    // + 1. ApplySystemControl reads it back by the same rule.
    for (int s = 1; s <= SavedSystemCount; s++) {
        SavedSystemControlRecord group;
        // Control slots 1 to 3 of the system are copied.
        for (int k = 1; k <= 3; k++) group.Control[k] = SystemControl[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
        group.Owner = SystemOwner[static_cast<std::size_t>(s)];
        group.Occupation = SystemOccupation[s];
        w.Systems.push_back(group);
    }
    w.Fleets = Fleets;
    w.Battles = FleetBattles;
    w.Constructions = FleetConstructions;
}

void CapturePlace(SavedWorldRecord& w) {
    // The true marks the areas as written. A load then takes PlayerArea and NeighbourArea from the
    // record instead of deriving them in DeriveAreas.
    w.Location = {PlayerX,           PlayerY,        RentedRoom,  RentedRoomArea, SurfaceFeatureX,
                  SurfaceFeatureY,   ViewOriginX,    ViewOriginY, PreviousPlayerArea, PlayerArea,
                  NeighbourArea,     true,           FightLeftOnBase, FightLeftAboard, 1};
    w.Strips.PlayerLandingStrip = PlayerLandingStrip;
    // Strips are read from 1 until the first one with Direction 0. Only that leading run of strips
    // is saved, and RebuildStrips lays its classes back by position.
    for (int s = 1; s <= MaxLandingStrips && LandingStrips[s].Direction != 0; s++)
        w.Strips.Parked.push_back(LandingStrips[s].ParkedClass);
    w.Objects = GroundObjects;
    w.Blood = Blood;
    w.Smoke = Smoke;
    w.RumourTold = BartenderHintsTold;
    w.LocalTipTold = BartenderTopicsTold;
}

// ---- sections put back ----

void ApplyHold(const SavedWorldRecord& w, int section) {
    // Sections not named here change nothing, so ApplySavedWorldSection can offer every section to
    // this helper.
    switch (section) {
        case PassengersSection:
            Passengers = w.Passengers;
            // The count follows the list as loaded.
            PassengerListCount = static_cast<uint16_t>(Passengers.size());
            break;
        case CargoSection:
            for (int c = 1; c <= CommodityCount; c++) {
                CargoUnits[c] = w.Cargo.Units[c];
                CargoPurchasePrice[c] = w.Cargo.PurchasePrice[c];
            }
            break;
        case PlayerMissionsSection: PlayerMissions = w.PlayerMissions; break;
        case ActiveMissionsSection:
            ActiveMissions = w.Active.Missions;
            // A record whose counters were not read leaves ActiveMissionCounters as the started
            // game had them.
            if (w.Active.CountersRead) ActiveMissionCounters = w.Active.Counters;
            break;
    }
}

// A board's offers fill its slots from 1; the slots after them are free.
template <typename Board, typename Offer>
void FillBoard(Board& board, const std::vector<Offer>& offers) {
    // Every slot is freed first, so no offer of the game before a load survives, whatever the
    // saved list's length.
    for (auto& slot : board) slot.Kind = 0;
    // Offer k goes to slot k + 1, and Holds stops the fill when the board has no such slot, which
    // drops the surplus. For example, three offers on a five-slot board fill slots 1 to 3 and
    // leave slots 4 and 5 with Kind 0.
    for (std::size_t k = 0; k < offers.size() && board.Holds(static_cast<long long>(k) + 1); k++)
        board[static_cast<int>(k) + 1] = offers[k];
}

void ApplyWingman(const SavedWingmanRecord& w) {
    WingmanReputation = w.Reputation;
    WingmanHired = w.Hired;
    HiredWingmanName = w.Name;
    HiredWingmanShipClass = w.ShipClass;
    HiredWingmanGun = w.Gun;
    HiredWingmanBooster = w.GunBooster;
    HiredWingmanCooler = w.GunCooler;
    HiredWingmanArmour = w.Armour;
    HiredWingmanId = w.Id;
    HiredWingmanMinutes = w.Minutes;
    HiredWingmanHours = w.Hours;
    HiredWingmanFee = w.Fee;
}

void ApplyBoardsAndWingmen(const SavedWorldRecord& w, int section) {
    switch (section) {
        case MercenaryMissionsSection: FillBoard(MercenaryOffers, w.MercenaryOffers); break;
        case MerchantMissionsSection: FillBoard(MerchantOffers, w.MerchantOffers); break;
        case FixerMissionsSection: FillBoard(FixerOffers, w.FixerOffers); break;
        case WingmenForHireSection:
            // Emptied first, as the boards are: no candidate of the game before stays.
            ClearWingmenForHire();
            // Candidate k goes to slot k + 1. Candidates beyond WingmanSlots are dropped.
            for (std::size_t k = 0; k < w.WingmenForHire.size() && k < WingmanSlots; k++)
                WingmenForHire[static_cast<int>(k) + 1] = w.WingmenForHire[k];
            break;
        case WingmanSection: ApplyWingman(w.Wingman); break;
        case BackpackSection:
            Backpack = w.Backpack;
            // The counts of the backpack and locker follow their lists as loaded.
            BackpackCount = static_cast<uint16_t>(Backpack.size());
            break;
        case LockerSection:
            Locker = w.Locker;
            LockerCount = static_cast<uint16_t>(Locker.size());
            break;
        case BoardedShipsSection: BoardedShips = w.BoardedShips; break;
    }
}

// The name, role and cell lines every saved person has.
void TakeNameAndCell(CharacterRecord& c, const CharacterRecord& s) {
    c.Stance = s.Stance;
    c.Colour = s.Colour;
    c.FirstName = s.FirstName;
    c.NameTag1 = s.NameTag1;
    c.DefaultState = s.DefaultState;
    c.LastName = s.LastName;
    c.NameTag2 = s.NameTag2;
    c.WillTalk = s.WillTalk;
    c.X = s.X;
    c.Y = s.Y;
}

// The body block: equipment, condition, skills, afflictions and behaviour.
void TakeBody(CharacterRecord& c, const CharacterRecord& s) {
    c.Equipment = s.Equipment;
    c.Health = s.Health;
    c.LeftArm = s.LeftArm;
    c.RightArm = s.RightArm;
    c.Head = s.Head;
    c.Torso = s.Torso;
    c.LeftLeg = s.LeftLeg;
    c.RightLeg = s.RightLeg;
    c.Fingers = s.Fingers;
    c.Ears = s.Ears;
    c.Eyes = s.Eyes;
    c.Nose = s.Nose;
    c.Dead = s.Dead;
    c.Strength = s.Strength;
    c.Precision = s.Precision;
    c.Speed = s.Speed;
    c.Bleeding = s.Bleeding;
    c.GuardedCharacter = s.GuardedCharacter;
    c.Unconscious = s.Unconscious;
    c.Poisoned = s.Poisoned;
    c.Blinded = s.Blinded;
    c.Drunk = s.Drunk;
    c.Stunned = s.Stunned;
    c.State = s.State;
    c.Target = s.Target;
    c.State2 = s.State2;
    c.Target2 = s.Target2;
}

// The remaining fields of a person other than the player: sex, hostility, the ship holding them,
// mission slot, seed, presence, combat and destination. AddSavedCharacter uses it only when the
// saved body was read.
void TakeCharacterTail(CharacterRecord& c, const CharacterRecord& s) {
    c.IsMale = s.IsMale;
    c.Hostile = s.Hostile;
    c.ShipIndex = s.ShipIndex;
    c.ShipTag = s.ShipTag;
    c.ShipInFighterTable = s.ShipInFighterTable;
    c.MissionSlot = s.MissionSlot;
    c.RandomSeed = s.RandomSeed;
    c.Present = s.Present;
    c.InCombat = s.InCombat;
    c.DestinationX = s.DestinationX;
    c.DestinationY = s.DestinationY;
}

// Decides whether a relocated person may take a cell. The cell must be walkable, of kind 'A' to
// 'V' or 'Y', have no occupant, and not be reserved. Map coordinates reach IsReservedCell as
// bytes.
bool FitsCharacter(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    bool kind = (cell.Kind >= 'A' && cell.Kind <= 'V') || cell.Kind == 'Y';
    return cell.Walkable && kind && cell.Occupant == NoOccupant &&
           !IsReservedCell(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

// The player's test is narrower than FitsCharacter's: only kind 'A' qualifies.
bool FitsPlayer(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return cell.Walkable && cell.Kind == 'A' && cell.Occupant == NoOccupant &&
           !IsReservedCell(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

// A cell that fits: drawn at random (x, then y) at most 1000 times, then the
// first one in column order. False, changing nothing, on a map with none.
bool FindRelocationCell(bool (*fits)(int, int), uint8_t& x, uint8_t& y) {
    // Random cells are tried first, so people moved in one load can land at different cells. The
    // ordered scan after it finds a fitting cell whenever one exists.
    for (int draw = 0; draw < RelocationDraws; draw++) {
        int cx = Random(WalkingMapWidth) + 1;
        int cy = Random(WalkingMapHeight) + 1;
        if (!fits(cx, cy)) continue;
        x = static_cast<uint8_t>(cx);
        y = static_cast<uint8_t>(cy);
        return true;
    }
    // The scan is x outer and y inner. The first fit is therefore in the lowest column that has
    // one, at its lowest y.
    for (int cx = 1; cx <= WalkingMapWidth; cx++)
        for (int cy = 1; cy <= WalkingMapHeight; cy++)
            if (fits(cx, cy)) {
                x = static_cast<uint8_t>(cx);
                y = static_cast<uint8_t>(cy);
                return true;
            }
    // Here x and y keep their incoming values, so the caller's person or player stays at the saved
    // cell.
    return false;
}

// A person of the base saved inside a wall (a door and a floor dot are fine) or
// off the map is moved to a free floor cell.
void RelocateFromWall(CharacterRecord& c) {
    // People aboard a ship are not on the walking map and are never moved.
    if (c.ShipIndex != OnTheBase) return;
    if (IsOnWalkingMap(c.X, c.Y)) {
        const BaseFieldRecord& cell = WalkingMap[c.X][c.Y];
        // A cell showing '-', '|' or FloorGlyph counts as standable even when its Walkable flag is
        // off. FinishSavedWorld derives the walk flags only after every section is in.
        if (cell.Walkable || cell.Glyph == '-' || cell.Glyph == '|' || cell.Glyph == FloorGlyph) return;
    }
    // When no cell on the map fits, the person keeps the saved cell.
    FindRelocationCell(FitsCharacter, c.X, c.Y);
}

// The reset has left the player alone; the people read before him (from a file
// in another order) stay.
void ApplyPlayerCharacter(const SavedCharacterRecord& saved) {
    CharacterRecord& c = Characters[0];
    TakeNameAndCell(c, saved.Person);
    TakeBody(c, saved.Person);
    // TakeBody copied the saved guard target. The player guards no one after a load.
    c.GuardedCharacter = NoCharacter;
    c.Present = true;
}

void AddSavedCharacter(const SavedCharacterRecord& saved) {
    // The new person takes the next slot. CharacterCount is kept equal to the vector's size after
    // each add, so helpers that check indexes see the new slot.
    Characters.emplace_back();
    uint8_t i = static_cast<uint8_t>(Characters.size() - 1);
    CharacterCount = static_cast<uint8_t>(Characters.size());
    const CharacterRecord& s = saved.Person;
    TakeNameAndCell(Characters[i], s);
    // The saved cell is marked as held by the new index, and only when that cell lies on the map.
    if (IsOnWalkingMap(s.X, s.Y)) WalkingMap[s.X][s.Y].Occupant = i;
    // Random equipment is given first. When the body was read, TakeBody overwrites Equipment with
    // the saved kit, so the random kit remains only for a person saved without a body.
    GiveRandomEquipment(i, true);
    CharacterRecord& c = Characters[i];
    c.Affiliation = s.Affiliation;
    // Destination and path slot are cleared here. With a body read, TakeCharacterTail restores the
    // saved destination, while PathSlot stays 0.
    c.DestinationX = c.DestinationY = 0;
    c.PathSlot = 0;
    if (saved.BodyRead) {
        TakeBody(c, s);
        TakeCharacterTail(c, s);
    } else {
        // Without a saved body, the person is present on the base, in no ship.
        c.Present = true;
        c.ShipIndex = OnTheBase;
        c.ShipTag = NoShipTag;
        c.ShipInFighterTable = true;
    }
    RelocateFromWall(c);
}

void ApplyCharacters(const std::vector<SavedCharacterRecord>& people) {
    // Every earlier person except the player, slot 0, is dropped before the saved ones are added.
    Characters.resize(1);
    CharacterCount = 1;
    for (const SavedCharacterRecord& saved : people) {
        // The player counts toward MaxCharacters, so saved people beyond the limit are left out.
        if (Characters.size() >= MaxCharacters) break;
        AddSavedCharacter(saved);
    }
}

void ApplySystemControl(const std::vector<SavedSystemControlRecord>& systems) {
    // Record k fills system k + 1. Records past SavedSystemCount are ignored, and systems the
    // record lacks keep their current values.
    for (std::size_t k = 0; k < systems.size() && k < SavedSystemCount; k++) {
        std::size_t s = k + 1;
        for (int slot = 1; slot <= 3; slot++) SystemControl[s][static_cast<std::size_t>(slot)] = systems[k].Control[slot];
        SystemOwner[s] = systems[k].Owner;
        SystemOccupation[static_cast<int>(s)] = systems[k].Occupation;
    }
}

// A fleet's repair and rebuild ships past its list name none; the combat values
// are worked out from the ships as loaded.
void ApplyFleets(const std::vector<FleetRecord>& fleets) {
    Fleets = fleets;
    FleetCount = static_cast<uint16_t>(Fleets.size());
    for (uint16_t f = 0; f < FleetCount; f++) {
        FleetRecord& fleet = Fleets[f];
        // ShipCount is taken from the list as loaded, never from a stored count. The checks below
        // compare against it.
        fleet.ShipCount = static_cast<uint16_t>(fleet.Ships.size());
        // Repair slots and the rebuild ship are 0-based ship positions. For example, with 4 ships
        // a repair slot of 6 becomes NoFleet and a slot of 3 stays.
        for (uint16_t& ship : fleet.RepairSlots)
            if (ship >= fleet.ShipCount) ship = NoFleet;
        if (fleet.RebuildShip >= fleet.ShipCount) fleet.RebuildShip = NoFleet;
        for (uint16_t s = 0; s < fleet.ShipCount; s++) {
            ShipRecord& ship = fleet.Ships[s];
            ship.DamageCount = static_cast<uint8_t>(ship.Damage.size());
            ship.CombatValue = FleetShipCombatValue(f, s, 0);
        }
    }
}

void ApplyWar(const SavedWorldRecord& w, int section) {
    switch (section) {
        case SystemControlSection: ApplySystemControl(w.Systems); break;
        case FleetsSection: ApplyFleets(w.Fleets); break;
        case FleetBattlesSection:
            FleetBattles = w.Battles;
            FleetBattleCount = static_cast<uint16_t>(FleetBattles.size());
            // Each battle's fleet count follows its list. The fleet indexes themselves are checked
            // later in DropLostIndexes, once FleetCount is final.
            for (FleetBattleRecord& battle : FleetBattles) battle.FleetCount = static_cast<uint16_t>(battle.Fleets.size());
            break;
        case FleetConstructionsSection:
            FleetConstructions = w.Constructions;
            FleetConstructionCount = static_cast<uint16_t>(FleetConstructions.size());
            break;
    }
}

// Objects, stains and smoke off the map are dropped; an old save's stain keeps
// column 0, where no map shows it.
template <typename R>
std::vector<R> EntriesOnTheMap(const std::vector<R>& entries, bool keepColumnZero) {
    std::vector<R> kept;
    for (const R& e : entries)
        if (IsOnWalkingMap(e.X, e.Y) || (keepColumnZero && e.X == 0)) kept.push_back(e);
    return kept;
}

void ApplyGround(const SavedWorldRecord& w, int section) {
    switch (section) {
        case ObjectsOnTheGroundSection:
            GroundObjects = EntriesOnTheMap(w.Objects, false);
            GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
            break;
        case BloodOnBaseSection:
            Blood = EntriesOnTheMap(w.Blood, true);
            BloodCount = static_cast<uint8_t>(Blood.size());
            break;
        case SmokeSection:
            Smoke = EntriesOnTheMap(w.Smoke, false);
            SmokeCount = static_cast<uint16_t>(Smoke.size());
            // The smoke cells are rebuilt from the filtered list, so they match what was kept.
            RebuildSmokeCells();
            break;
        case BartenderSaidSection:
            BartenderHintsTold = w.RumourTold;
            BartenderTopicsTold = w.LocalTipTold;
            break;
    }
}

// ---- the place ----

// A save from before the areas were written: the player's area is his cell's,
// the neighbouring one the last of the columns around him that shows another.
void DeriveAreas() {
    // A player off the map gets 'X'. The loop below never takes 'X' as a neighbour.
    PlayerArea = IsOnWalkingMap(PlayerX, PlayerY) ? WalkingMap[PlayerX][PlayerY].Kind : 'X';
    // 'Y' remains when no cell around the player shows another area.
    NeighbourArea = 'Y';
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            int x = PlayerX + dx, y = PlayerY + dy;
            if (!IsOnWalkingMap(x, y)) continue;
            char kind = WalkingMap[x][y].Kind;
            if (kind == PlayerArea || kind == PreviousPlayerArea || kind == 'X') continue;
            NeighbourArea = kind;
            // This break leaves only the dy loop. The dx loop goes on, so a later column's find
            // replaces an earlier one.
            break;
        }
}

void TakeLocationValues(const SavedLocationRecord& l) {
    // A cell past the map's byte range lies off the map: the player is moved.
    PlayerX = l.PlayerX <= 255 ? static_cast<uint8_t>(l.PlayerX) : 0;
    PlayerY = l.PlayerY <= 255 ? static_cast<uint8_t>(l.PlayerY) : 0;
    SurfaceFeatureX = l.SurfaceFeatureX;
    SurfaceFeatureY = l.SurfaceFeatureY;
    ViewOriginX = l.ViewOriginX;
    ViewOriginY = l.ViewOriginY;
    PreviousPlayerArea = l.PreviousPlayerArea;
    // Areas are taken from the file only when it wrote them. Otherwise RebuildLocation derives
    // them once the player's cell is final.
    if (l.AreasRead) {
        PlayerArea = l.PlayerArea;
        NeighbourArea = l.NeighbourArea;
    }
    FightLeftOnBase = l.FightLeftOnBase;
    FightLeftAboard = l.FightLeftAboard;
}

void RebuildLocation(const SavedLocationRecord& l) {
    TakeLocationValues(l);
    // Markings and a mining base's surface feature are drawn after the location values, which
    // carry the feature's saved cell.
    DrawBaseMarkings();
    if (BaseClass == MiningBase) PlaceSurfaceFeature();
    ListHotelRoomDoors();
    BuildDoorList();
    // The rented room starts as none. Only OpenHotelRoomDoor, using the door lists built just
    // above, can set it again.
    RentedRoom = 0;
    RentedRoomArea = 'X';
    if (l.RentedRoom > 0) OpenHotelRoomDoor(l.RentedRoom);  // a room past the doors stays none
    bool standing = IsOnWalkingMap(PlayerX, PlayerY) && WalkingMap[PlayerX][PlayerY].Walkable;
    // A player whose PlayerOnFoot is false and whose cell is not walkable is moved to a FitsPlayer
    // cell. For example, a saved PlayerX of 300 became 0 in TakeLocationValues and lands here.
    // When PlayerOnFoot is set, the saved cell is kept.
    if (!PlayerOnFoot && !standing) FindRelocationCell(FitsPlayer, PlayerX, PlayerY);
    // The player's character follows his final cell.
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    // Areas are derived after any move, so they match the cell he ends on.
    if (!l.AreasRead) DeriveAreas();
}

// The ships parked on the strips in the order read, then the player's own on
// his strip; a strip number that names none is the one a landing would choose.
void RebuildStrips(const SavedStripsRecord& s) {
    int n = StripsInUse();
    for (int k = 1; k <= n; k++) {
        LandingStripRecord& strip = LandingStrips[k];
        // Strip k takes saved class k - 1 (0-based). For example, three strips in use with two
        // saved classes leave strip 3 empty and undrawn.
        strip.ParkedClass = static_cast<std::size_t>(k) <= s.Parked.size() ? s.Parked[static_cast<std::size_t>(k) - 1] : 0;
        if (strip.ParkedClass > 0) DrawParkedShip(true, strip.X, strip.Y, ParkedShipColour, strip.ParkedClass);
    }
    PlayerLandingStrip = s.PlayerLandingStrip;
    // A strip number of 0, or one past the strips in use, is replaced by ChoosePlayerStrip.
    if (PlayerLandingStrip < 1 || PlayerLandingStrip > n) ChoosePlayerStrip();
    // With no strips in use there is no strip to index, and the player's ship is not drawn.
    if (n == 0) return;
    const LandingStripRecord& own = LandingStrips[PlayerLandingStrip];
    DrawParkedShip(true, own.X, own.Y, PlayerShipColour, PlayerShipType);
}

// The seats, those under a loaded person taken.
void ListSeatsTaken() {
    // ListChairs rebuilds the chair list. A chair is then marked taken when any present person on
    // the base stands on its cell.
    ListChairs();
    for (int k = 1; k <= ChairCount; k++) {
        ChairRecord& chair = Chairs[k];
        for (const CharacterRecord& c : Characters)
            if (c.Present && c.ShipIndex == OnTheBase && c.X == chair.X && c.Y == chair.Y) chair.Taken = true;
    }
}

// Indexes read from the file that name nothing read as none.
void DropLostIndexes() {
    for (CharacterRecord& c : Characters) {
        // Indexes at or past CharacterCount name no one. For example, with 5 people a Target of 5
        // becomes NoCharacter.
        if (c.Target >= CharacterCount) c.Target = NoCharacter;
        if (c.Target2 >= CharacterCount) c.Target2 = NoCharacter;
        // Group codes are kept as they are. Only plain character indexes are checked.
        if (!IsGroupCode(c.GuardedCharacter) && c.GuardedCharacter >= CharacterCount) c.GuardedCharacter = NoCharacter;
    }
    // This runs after the fleets section set FleetCount, so battle and construction fleet indexes
    // are checked against the loaded fleets.
    for (FleetBattleRecord& battle : FleetBattles)
        for (uint16_t& fleet : battle.Fleets)
            if (fleet >= FleetCount) fleet = NoFleet;
    for (BuildingFleetRecord& construction : FleetConstructions)
        if (construction.Fleet >= FleetCount) construction.Fleet = NoFleet;
}

}  // namespace

void CaptureSavedWorld(SavedWorldRecord& w) {
    // The record is cleared first, so the push_back calls below start from empty lists.
    w = {};
    CaptureHoldAndMissions(w);
    CaptureWingmenAndStacks(w);
    CapturePeople(w);
    CaptureWar(w);
    CapturePlace(w);
}

// Every helper sees every section and ignores those it does not handle. A section no helper knows
// changes nothing.
void ApplySavedWorldSection(const SavedGameRecord& g, int section) {
    const SavedWorldRecord& w = g.World;
    if (section == PlayersCharactersSection) ApplyPlayerCharacter(w.Player);
    if (section == CharactersSection) ApplyCharacters(w.Characters);
    ApplyHold(w, section);
    ApplyBoardsAndWingmen(w, section);
    ApplyWar(w, section);
    ApplyGround(w, section);
}

void FinishSavedWorld(const SavedGameRecord& g) {
    // Order matters. The location comes first (doors, rented room, the player's cell), then the
    // strips, then the seats once people stand where they will. The index checks follow once every
    // count is final, and the walk flags come last.
    RebuildLocation(g.World.Location);
    RebuildStrips(g.World.Strips);
    ListSeatsTaken();
    DropLostIndexes();
    RebuildWalkFlags();
    // The flags of the map's own cells would shut the rented room's door again.
    if (RentedRoom > 0 && RentedRoom <= HotelRoomDoorCount) {
        BaseFieldRecord& door = WalkingMap[HotelRoomDoors[RentedRoom].X][HotelRoomDoors[RentedRoom].Y];
        door.Walkable = true;
        door.IsDoor = true;
    }
}
