/*
 * Answers questions about the space around the player and places objects in it. Cell queries find
 * asteroids, containers, ejected pilots and ships on a cell; ships are found through the proximity
 * grid squares around the cell. IsSpaceCellFree collects those ships before IsCollectedCellFree
 * reads the collection. CanEngageAutopilot chains tests over nav points, asteroid fields, the
 * destination fleet, hostile ships and the player's ship, and along the way records which hostile
 * factions are near and which nav point is close. The spawning routines take free slots for
 * containers, ejected pilots, shots and missiles, and the frame drawing adds junctions where the
 * cockpit panels meet the view's border.
 */
#include "space/spacescene.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "dialogue/wingmen.h"
#include "onfoot/charactercreation.h"
#include "onfoot/onfootworld.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

uint16_t SpaceViewOriginX = 0, SpaceViewOriginY = 0;
uint8_t CurrentAsteroidSwarm = 0;
uint8_t CloseNavPoint = 0;

namespace {

double RealDistanceToPlayer(uint16_t x, uint16_t y) { return CellDistanceReal(PlayerSpaceX, x, PlayerSpaceY, y); }

// Rule 6 of the autopilot test for one ship; false when it stops the autopilot.
template <typename Ship>
bool HostileLetsAutopilotRun(const Ship& s) {
    // A ship passes unless it is active, hostile (Attitude below -19), piloted, not disabled and
    // inside radar range. A ship that meets all of these has its faction marked as near; a pirate
    // also sets the pirates music pending unless pirate or combat music is already playing. Such a
    // ship stops the autopilot only when its order or tactical order is an attack with target 0.
    if (!s.Active || s.Attitude >= -19 || !s.PilotAboard || s.Disabled) return true;
    if (!InPlayersRadarRange(s.X, s.Y)) return true;
    if (s.Faction >= 1 && s.Faction <= 7) HostileFactionNear[s.Faction] = true;
    if (s.Faction == PirateFaction && !MusicState[PiratesMusicFlag] && !MusicState[CombatMusicFlag])
        PiratesMusicPending = true;
    return !OrdersAttackPlayer(OrderCode(s.Order), s.Target, OrderCode(s.TacticalOrder), s.TacticalTarget);
}

bool NavPointsLetAutopilotRun() {
    bool run = true;
    // Every nav point is tested, and CloseNavPoint ends as the last close one. The selected nav
    // point, when the target is not a fleet, counts as close within 51 cells of real distance; any
    // other within 41.
    CloseNavPoint = 0;
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++) {
        bool selected = n == SelectedNavPoint && !FleetIsNavTarget;
        if (RealDistanceToPlayer(NavPoints[n].X, NavPoints[n].Y) < (selected ? 51 : 41)) {
            run = false;
            CloseNavPoint = static_cast<uint8_t>(n);
        }
    }
    return run;
}

bool AsteroidsLetAutopilotRun() { return !NearAsteroidField(); }

bool DestinationFleetLetsAutopilotRun() { return DestinationFleetDistance() >= 101; }

bool PlayerShipLetsAutopilotRun() {
    // The autopilot needs a Spin outside -9..9, a nonzero set speed, and jets and thrusters that
    // are not at 100 damage.
    return WithPlayerShip([](const auto& s) {
        return !(s.Spin >= -9 && s.Spin <= 9) && s.SetSpeed != 0 && s.ComponentDamage[JetsComponent] != 100 &&
               s.ComponentDamage[ThrustersComponent] != 100;
    });
}

// The cells of one ring of a container search, in scan order, and whether each
// lies on the rear side d (1 up, 2 right, 3 down, 4 left) of (x, y).
bool TopCounts(uint8_t d, int column, int x) { return d == 1 || (d == 2 && column > x) || (d == 4 && column < x); }
// For d 2 the top and bottom rows count only right of x, and the whole right column counts. For d
// 1 the whole top row counts, along with the side columns above y.
bool BottomCounts(uint8_t d, int column, int x) { return d == 3 || (d == 2 && column > x) || (d == 4 && column < x); }
bool LeftCounts(uint8_t d, int row, int y) { return d == 4 || (d == 1 && row < y) || (d == 3 && row > y); }
bool RightCounts(uint8_t d, int row, int y) { return d == 2 || (d == 1 && row < y) || (d == 3 && row > y); }

// Searches rings of growing radius around (x, y) for a free cell on the rear
// side; a free top-row cell wins its ring, any other only when it is the first.
bool FindCellBehind(int x, int y, uint8_t d, int& foundX, int& foundY) {
    // Ring 0 is (x, y) itself, and ring i is the square of side 2i+1. Top and bottom cells are
    // tried column by column, then left and right cells row by row. For d outside 1..4 no cell
    // counts, so the search returns false. On failure foundX and foundY keep what the caller put
    // in them.
    for (int i = 0; i <= 20000; i++) {
        bool picked = false, pickedTop = false;
        auto consider = [&](int cx, int cy, bool top) {
            if ((picked && !top) || pickedTop || !IsWorldCellFree(cx, cy)) return;
            foundX = cx;
            foundY = cy;
            picked = true;
            pickedTop = top;
        };
        for (int c = x - i; c <= x + i; c++) {
            if (TopCounts(d, c, x)) consider(c, y - i, true);
            if (BottomCounts(d, c, x)) consider(c, y + i, false);
        }
        for (int r = y - i; r <= y + i; r++) {
            if (LeftCounts(d, r, y)) consider(x - i, r, false);
            if (RightCounts(d, r, y)) consider(x + i, r, false);
        }
        if (picked) return true;
    }
    return false;
}

// A pilot's kit: the source character's, else that of a person made for his
// faction (tough when he is a mission's wanted man) and taken away again.
EquipmentSlots PilotKit(uint8_t sourceCharacter, uint8_t faction, uint8_t missionTag) {
    // With a source character his equipment is copied, or an empty kit is returned when
    // CharacterAt finds none.
    if (sourceCharacter > 0) {
        const CharacterRecord* source = CharacterAt(sourceCharacter);
        return source ? source->Equipment : EquipmentSlots{};
    }
    // Otherwise a character is appended and created for the faction, as a guard when the tag holds
    // a bounty mission. His kit is copied and the record removed again, so the table ends at the
    // size it began. A full table gives an empty kit.
    if (CharacterCount >= MaxCharacters || Characters.size() >= MaxCharacters) return {};
    uint8_t kind = PlayerMissions.Holds(missionTag) ? PlayerMissions[missionTag].Kind : 0;
    bool guard = IsBountyKind(kind);
    uint8_t temporary = static_cast<uint8_t>(Characters.size());
    Characters.emplace_back();
    CharacterCount = static_cast<uint8_t>(Characters.size());
    CreateCharacter(temporary, faction, 1, guard);
    EquipmentSlots kit = Characters[temporary].Equipment;
    Characters.pop_back();
    CharacterCount = static_cast<uint8_t>(Characters.size());
    return kit;
}

// The helmet and armour come out of the wreck worn.
void EquipEjectedPilot(EjectedPilotRecord& pilot, uint8_t sourceCharacter, uint8_t faction, uint8_t missionTag) {
    pilot.Equipment = PilotKit(sourceCharacter, faction, missionTag);
    // Slots 1 and 2 each lose 25 plus a random draw of load, floored at 0: a load of 60 with a
    // draw of 10 comes out at 25.
    for (int s = 1; s <= 2; s++) {
        EquipRecord& e = pilot.Equipment[s];
        if (e.Item == 0) continue;
        int load = e.Load - 25 - Random(50);
        e.Load = static_cast<uint8_t>(load < 0 ? 0 : load);
    }
}

template <typename Ship>
void GiveFaction(Ship& s, uint8_t faction) {
    // Every ship starts peaceful to all seven factions. Factions 1, 2 and 5 are then peaceful only
    // to themselves, while 3, 4, 6 and 7 lose peace with 1, 2 and 5 but keep it with the others. A
    // faction outside 1..7 stays peaceful to all and keeps its colour. Attitude is 0 when
    // FactionStanding has no entry for the faction.
    for (int f = 1; f <= 7; f++) s.PeacefulTo[f] = true;
    s.Faction = faction;
    s.Attitude = FactionStanding.Holds(faction) ? FactionStanding[faction] : 0;
    if (faction < 1 || faction > 7) return;
    if (faction == 1 || faction == 2 || faction == 5) {
        for (int f = 1; f <= 7; f++) s.PeacefulTo[f] = f == faction;
    } else {
        s.PeacefulTo[1] = s.PeacefulTo[2] = s.PeacefulTo[5] = false;
    }
    s.Colour = FactionColour(faction);
}

}  // namespace

bool IsCellInSpaceView(uint16_t x, uint16_t y) {
    // The view shows columns 1..78 and rows 1..47 past the origin. The difference is taken in int,
    // so cells left of or above the origin come out negative and fall outside.
    int column = x - SpaceViewOriginX, row = y - SpaceViewOriginY;
    return column >= 1 && column <= 78 && row >= 1 && row <= 47;
}

void CentreViewOnPlayer() {
    // Puts the player at view column 39 and row 24: at X 100 the origin is 61. Near the world's
    // low edges the origin stays 0 and the player sits off centre.
    SpaceViewOriginX = PlayerSpaceX < 40 ? 0 : static_cast<uint16_t>(PlayerSpaceX - 39);
    SpaceViewOriginY = PlayerSpaceY <= 24 ? 0 : static_cast<uint16_t>(PlayerSpaceY - 24);
}

uint8_t AsteroidAt(uint16_t x, uint16_t y) {
    // Asteroids are looked for only while a swarm is current; otherwise every cell reads as free
    // of them. Exploding asteroids are left out.
    if (CurrentAsteroidSwarm == 0) return 0;
    for (int i = 1; i <= MaxAsteroids; i++) {
        const AsteroidRecord& a = Asteroids[i];
        if (a.Active && a.ExplosionStage == 0 && a.X == x && a.Y == y) return static_cast<uint8_t>(i);
    }
    return 0;
}

uint8_t CargoContainerAt(uint16_t x, uint16_t y) {
    // Gone containers, like gone pilots below, are left out; the lowest matching slot is returned,
    // or 0 for none.
    for (int i = 1; i <= MaxCargoContainers; i++) {
        const CargoContainerRecord& c = CargoContainers[i];
        if (c.Active && !c.Gone && c.X == x && c.Y == y) return static_cast<uint8_t>(i);
    }
    return 0;
}

uint8_t EjectedPilotAt(uint16_t x, uint16_t y) {
    for (int i = 1; i <= MaxEjectedPilots; i++) {
        const EjectedPilotRecord& p = EjectedPilots[i];
        if (p.Active && !p.Gone && p.X == x && p.Y == y) return static_cast<uint8_t>(i);
    }
    return 0;
}

namespace {

struct WorldCell {
    uint16_t X, Y;
};

// The cell first: of the ships of nine squares at most one stands on it, and
// only its record is read any further.
bool FighterCovers(uint16_t ship, const void* context) {
    const WorldCell& cell = *static_cast<const WorldCell*>(context);
    const FighterRecord& f = Fighters[ship];
    // An exploding fighter no longer covers its cell.
    return f.X == cell.X && f.Y == cell.Y && f.ExplosionStage == 0;
}

bool CapitalCovers(uint16_t ship, const void* context) {
    const WorldCell& cell = *static_cast<const WorldCell*>(context);
    const CapitalRecord& c = Capitals[ship];
    // A capital ship covers every cell CapitalOccupiesCell reports, as long as it is not
    // exploding.
    return CapitalOccupiesCell(c, cell.X, cell.Y) && c.ExplosionStage == 0;
}

}  // namespace

uint16_t FighterAt(uint16_t x, uint16_t y) {
    // A cell outside 1..65500 on either axis holds no fighter. The search covers the grid squares
    // within 1 of the cell's square and returns the first ship FighterCovers accepts.
    if (x < 1 || x > 65500 || y < 1 || y > 65500) return NoShip;
    WorldCell cell{x, y};
    return FirstShipNear(GridSquareOf(x), GridSquareOf(y), 1, true, FighterCovers, &cell);
}

uint16_t CapitalShipAt(uint16_t x, uint16_t y) {
    WorldCell cell{x, y};
    return FirstShipNear(GridSquareOf(x), GridSquareOf(y), 1, false, CapitalCovers, &cell);
}

bool IsSpaceCellFree(uint16_t x, uint16_t y) {
    // IsCollectedCellFree reads whatever the last collection gathered, so the collection must come
    // first. A cell is free only of live ships, asteroids, containers and ejected pilots.
    CollectShipsAroundCell(x, y);
    return IsCollectedCellFree(x, y);
}

bool IsWorldCellFree(int x, int y) {
    // Cells outside the world are never free.
    return IsInsideWorld(x, y) && IsSpaceCellFree(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}

void CollectShipsAroundCell(uint16_t x, uint16_t y) {
    CollectShipsNear(GridSquareOf(x), GridSquareOf(y), 1, true, true, true);
}

bool IsCollectedCellFree(uint16_t x, uint16_t y) {
    for (int i = 1; i <= NearbyShipCount; i++) {
        const FighterRecord& f = Fighters[NearbyShips[i].ShipIndex];
        if (f.ExplosionStage == 0 && f.X == x && f.Y == y) return false;
    }
    for (int i = 1; i <= NearbyCapitalCount; i++) {
        const CapitalRecord& c = Capitals[NearbyCapitals[i]];
        if (c.ExplosionStage == 0 && CapitalOccupiesCell(c, x, y)) return false;
    }
    return AsteroidAt(x, y) == 0 && CargoContainerAt(x, y) == 0 && EjectedPilotAt(x, y) == 0;
}

uint8_t FindAsteroidSwarmAtPlayer() {
    for (int i = 1; i <= MaxAsteroidSwarms; i++) {
        const AsteroidSwarmRecord& s = AsteroidSwarms[i];
        if (!s.Active) continue;
        // A swarm's reach is its Size plus 100 cells of real distance, and the first swarm within
        // reach is current.
        double reach = s.Size + 100.0;
        if (AbsDiff(s.X, PlayerSpaceX) >= reach && AbsDiff(s.Y, PlayerSpaceY) >= reach) continue;
        if (RealDistanceToPlayer(s.X, s.Y) < reach) return static_cast<uint8_t>(i);
    }
    return 0;
}

uint8_t NearbyBase() {
    for (int b = 1; b <= MaxSystemBases; b++) {
        const BaseRecord& base = Bases[b];
        // Bases 15 or more cells off on either axis are passed over before the distance is taken;
        // the first base within 15 cells is returned.
        if (!base.Exists || AbsDiff(base.X, PlayerSpaceX) >= 15 || AbsDiff(base.Y, PlayerSpaceY) >= 15) continue;
        if (CellDistance(base.X, PlayerSpaceX, base.Y, PlayerSpaceY) < 15) return static_cast<uint8_t>(b);
    }
    return 0;
}

uint8_t FiringHeading(const FighterRecord& ship, uint8_t mount) {
    // Fighter mounts above 1 fire along the turret, whose facing is added to the hull heading;
    // mount 1 fires along the heading.
    return mount > 1 ? AddHeadings(ship.TurretFacing, ship.Heading) : ship.Heading;
}

uint8_t FiringHeading(const CapitalRecord& ship, uint8_t mount) {
    // Capital mounts 2..4 each use their own facing at TurretFacing[mount - 1]; mount 1 and any
    // higher mount fire along the heading.
    return mount > 1 && mount <= 4 ? AddHeadings(ship.TurretFacing[mount - 1], ship.Heading) : ship.Heading;
}

bool IsInFiringArc(uint16_t shooter, uint16_t target, uint8_t mount, bool shooterIsFighter, bool targetIsFighter,
                   bool exact) {
    // Either index not held in its table gives false before any record is read.
    bool shooterHeld = shooterIsFighter ? Fighters.Holds(shooter) : Capitals.Holds(shooter);
    bool targetHeld = targetIsFighter ? Fighters.Holds(target) : Capitals.Holds(target);
    if (!shooterHeld || !targetHeld) return false;
    uint8_t firing = shooterIsFighter ? FiringHeading(Fighters[shooter], mount) : FiringHeading(Capitals[shooter], mount);
    uint16_t sx = shooterIsFighter ? Fighters[shooter].X : Capitals[shooter].X;
    uint16_t sy = shooterIsFighter ? Fighters[shooter].Y : Capitals[shooter].Y;
    uint16_t tx = targetIsFighter ? Fighters[target].X : Capitals[target].X;
    uint16_t ty = targetIsFighter ? Fighters[target].Y : Capitals[target].Y;
    return IsHeadingInArc(firing, HeadingTowards(sx, sy, tx, ty), exact);
}

bool IsPlayerFacingObject(uint8_t mount, uint8_t object, bool isContainer) {
    if (isContainer ? !CargoContainers.Holds(object) : !EjectedPilots.Holds(object)) return false;
    uint16_t x = isContainer ? CargoContainers[object].X : EjectedPilots[object].X;
    uint16_t y = isContainer ? CargoContainers[object].Y : EjectedPilots[object].Y;
    uint8_t firing = WithPlayerShip([mount](const auto& s) { return FiringHeading(s, mount); });
    // The player must face the object exactly, heading for heading, not merely within an arc.
    return firing == HeadingTowards(PlayerSpaceX, PlayerSpaceY, x, y);
}

bool NearAsteroidField() {
    // The test range is a swarm's Size plus 20, well inside the 100 used by
    // FindAsteroidSwarmAtPlayer, so the autopilot stops only close to the field.
    for (const AsteroidSwarmRecord& swarm : AsteroidSwarms)
        if (swarm.Active && RealDistanceToPlayer(swarm.X, swarm.Y) < swarm.Size + 20.0) return true;
    return false;
}

uint16_t DestinationFleetDistance() {
    // 65535 is returned when there is no fleet target, the marker lies outside the table or its
    // ship is dead; that value passes the autopilot's 101-cell test.
    if (!FleetIsNavTarget || SelectedFleetMarker >= NoShip || SelectedFleetMarker >= FleetMarkers.size()) return 65535;
    const FleetMarkerRecord& marker = FleetMarkers[SelectedFleetMarker];
    if (!IsLiveShip(marker.ShipSlot, marker.IsFighter)) return 65535;
    uint16_t x = marker.IsFighter ? Fighters[marker.ShipSlot].X : Capitals[marker.ShipSlot].X;
    uint16_t y = marker.IsFighter ? Fighters[marker.ShipSlot].Y : Capitals[marker.ShipSlot].Y;
    return CellDistance(PlayerSpaceX, x, PlayerSpaceY, y);
}

bool OrdersAttackPlayer(uint8_t order, uint16_t target, uint8_t tacticalOrder, uint16_t tacticalTarget) {
    // An attack order counts only with target 0, whether it is the order or the tactical order.
    return (IsAttackOrder(order) && target == 0) || (IsAttackOrder(tacticalOrder) && tacticalTarget == 0);
}

uint8_t ShipFaction(bool isCapital, uint16_t index) {
    // Index 0, or a slot its table does not hold, gives faction 0.
    if (index == 0) return 0;
    if (isCapital) return Capitals.Holds(index) ? Capitals[index].Faction : 0;
    return Fighters.Holds(index) ? Fighters[index].Faction : 0;
}

void FallBackToShortRadarRange() {
    bool targetingLost = WithPlayerShip([](const auto& s) { return s.ComponentDamage[TargetingComponent] == 100; });
    // Without a radar model or a fitted targeting unit, or with targeting at 100 damage, the range
    // falls to 150.
    if (RadarModel == 0 || !ComponentFitted[TargetingComponent] || targetingLost) RadarRange = 150;
}

bool InPlayersRadarRange(uint16_t x, uint16_t y) { return CellDistance(PlayerSpaceX, x, PlayerSpaceY, y) < RadarRange; }

bool CanEngageAutopilot() {
    // The pirates music stays pending only if pirates were near at the last test. The near flags
    // are then cleared and rebuilt only as far as this call's ship scans run.
    if (!HostileFactionNear[PirateFaction]) PiratesMusicPending = false;
    for (int f = 1; f <= 7; f++) HostileFactionNear[f] = false;
    FallBackToShortRadarRange();
    bool run = NavPointsLetAutopilotRun();
    if (!AsteroidsLetAutopilotRun()) run = false;
    if (!DestinationFleetLetsAutopilotRun()) run = false;
    // Each table's scan stops at the first ship after which the autopilot may not run.
    for (int i = 1; i < FighterCount && i < FighterSlots && run; i++) run = HostileLetsAutopilotRun(Fighters[i]);
    for (int i = 1; i < CapitalCount && i < CapitalSlots && run; i++) run = HostileLetsAutopilotRun(Capitals[i]);
    if (!PlayerShipLetsAutopilotRun()) run = false;
    // A running contraband search, or no selected nav point, also stops the autopilot.
    if (ContrabandSearchTimer > 0 || SelectedNavPoint == 0) run = false;
    return run;
}

uint8_t SpawnCargoContainer(uint16_t x, uint16_t y, uint8_t commodity, uint8_t units, uint8_t missionSlot, bool behind,
                            bool fromWalkedShip) {
    // Returns 0 when FreeSlotOrUntied finds no container slot; otherwise PlaceCargoContainer's
    // result is returned.
    if (FreeSlotOrUntied(CargoContainers) == 0) return 0;
    int cellX = x, cellY = y;
    if (behind) {
        bool walked = fromWalkedShip && IsLiveShip(WalkedShip, WalkedShipIsFighter);
        bool oneCell = walked ? WalkedShipIsFighter : PlayerShipIsFighter();
        uint8_t course = walked ? (WalkedShipIsFighter ? Fighters[WalkedShip].Course : Capitals[WalkedShip].Course)
                                : WithPlayerShip([](const auto& s) { return s.Course; });
        // The rear is the side opposite HitSide of the course. The course is taken from the walked
        // ship when it dropped the cargo and is live, and from the player's ship otherwise. For d
        // 2 the neighbour of (10, 10) is (11, 10).
        uint8_t d = OppositeDirection(HitSide(course));
        int nx = x + (d == 2) - (d == 4), ny = y + (d == 3) - (d == 1);
        if (d == 0) {
            // A ship with no course has no rear: the container stays on the cell.
        } else if (oneCell && IsWorldCellFree(nx, ny)) {
            cellX = nx;
            cellY = ny;
        } else {
            FindCellBehind(x, y, d, cellX, cellY);
        }
    }
    return PlaceCargoContainer(static_cast<uint16_t>(cellX), static_cast<uint16_t>(cellY), commodity, units, missionSlot);
}

uint8_t SpawnEjectedPilot(uint8_t kind, uint8_t, uint8_t missionTag, uint16_t x, uint16_t y, const std::string& name,
                          uint8_t sourceCharacter, uint8_t faction) {
    int slot = FreeSlotOrUntied(EjectedPilots);
    if (slot == 0) return 0;
    EjectedPilotRecord& p = EjectedPilots[slot];
    p = EjectedPilotRecord{};
    p.Active = true;
    p.Kind = kind;
    p.MissionSlot = missionTag;
    // The id comes from the mission the tag names, from the hired wingman for WingmanTag, or else
    // from a random draw.
    if (PlayerMissions.Holds(missionTag))
        p.Id = PlayerMissions[missionTag].Id;
    else if (missionTag == WingmanTag)
        p.Id = HiredWingmanId;
    else
        p.Id = static_cast<uint16_t>(Random(MostMissionIds) + 1);
    // The pilot's looks and kit come from his id; the generator then goes on where
    // it was, so that the draws after him do not repeat those of the same second.
    uint32_t saved = RandomGeneratorState();
    SeedRandom(p.Id);
    p.Colour = RandomPersonColour();
    // Reseeding before the kit makes it depend on the id alone, not on how many draws the colour
    // took.
    SeedRandom(p.Id);
    EquipEjectedPilot(p, sourceCharacter, faction, missionTag);
    RestoreRandomGeneratorState(saved);
    p.Faction = faction;
    // Names are cut to 40 characters.
    p.Name = name.substr(0, 40);
    p.X = x;
    p.Y = y;
    return static_cast<uint8_t>(slot);
}

uint16_t FreeShotSlot() {
    // A fresh cursor starting at 1 makes this a plain first-free search.
    uint16_t cursor = 1;
    return FreeShotSlotFrom(cursor);
}

uint16_t FreeShotSlotFrom(uint16_t& cursor) {
    // The cursor is left on the slot returned, and once StartShot fills that slot the next search
    // passes over it. With no free slot, an active slot drawn by Random(MaxShots) + 1 is taken
    // over; the cursor is left past the end, so later calls with it also take over slots.
    for (; cursor <= MaxShots; cursor++)
        if (!Shots[cursor].Active) return cursor;
    return static_cast<uint16_t>(Random(MaxShots) + 1);
}

ShotRecord& StartShot(uint8_t gun, int range, uint8_t direction, bool straight, bool ignoresObjects, uint16_t owner,
                      bool ownerIsFighter, uint16_t& index, uint16_t* cursor) {
    // The record is reset before it is filled, so a taken-over shot loses everything it had. Range
    // is clamped into 0..255: 300 becomes 255.
    index = cursor ? FreeShotSlotFrom(*cursor) : FreeShotSlot();
    ShotRecord& shot = Shots[index];
    shot = ShotRecord{};
    shot.Active = true;
    shot.Direction = direction;
    shot.GunType = gun;
    shot.Range = static_cast<uint8_t>(std::clamp(range, 0, 255));
    shot.Straight = straight;
    shot.IgnoresObjects = ignoresObjects;
    shot.Age = 1;
    shot.Owner = owner;
    shot.OwnerIsFighter = ownerIsFighter;
    return shot;
}

int FreeMissileSlot() {
    // Returns 0 when every missile slot is active.
    for (int i = 1; i <= MaxMissiles; i++)
        if (!Missiles[i].Active) return i;
    return 0;
}

void SetShipFaction(uint16_t ship, uint8_t faction, bool isFighter) {
    // A ship index its table does not hold is left unchanged.
    if (isFighter && Fighters.Holds(ship)) GiveFaction(Fighters[ship], faction);
    if (!isFighter && Capitals.Holds(ship)) GiveFaction(Capitals[ship], faction);
}

void DrawBareSpaceViewFrame() {
    // Draws only the border lines, rows 0 and 48 and columns 0 and 79, around the view's 78 by 47
    // cells.
    for (int x = 1; x <= 78; x++) {
        PutCell(x, 0, 15, 196);
        PutCell(x, 48, 15, 196);
    }
    for (int y = 1; y <= 47; y++) {
        PutCell(0, y, 15, 179);
        PutCell(79, y, 15, 179);
    }
}

void DrawSpaceViewFrame() {
    DrawBareSpaceViewFrame();
    // The four corner cells are blanked. During the death sequence the frame stays bare of
    // junctions.
    for (auto [x, y] : {std::pair{0, 0}, {79, 0}, {0, 49}, {79, 49}}) PutCell(x, y, 15, 32);
    if (DeathFrame > 0) return;
    struct Junction { int X, Y; uint8_t Glyph; };
    auto put = [](std::initializer_list<Junction> junctions) {
        for (const Junction& j : junctions) PutCell(j.X, j.Y, 15, j.Glyph);
    };
    // A turret seat 2..4 with a capacitor moves the junctions of panels 2 and 7. Each panel that
    // is shown adds junction glyphs where its edges meet the frame.
    bool capacitorSeat = PlayerSeat >= 2 && PlayerSeat <= 4 && TurretCapacitor[PlayerSeat];
    if (CockpitPanelShown[1]) put({{0, 11, 195}, {11, 0, 194}});
    if (CockpitPanelShown[2]) {
        put({{23, 0, 194}, {55, 0, 194}});
        if (capacitorSeat) put({{17, 48, 193}, {49, 48, 193}});
    }
    if (CockpitPanelShown[3]) put({{79, 11, 180}, {68, 0, 194}});
    if (CockpitPanelShown[4]) put({{0, 18, 195}, {0, 29, 195}});
    if (CockpitPanelShown[5]) put({{79, 18, 180}, {79, 29, 180}});
    if (CockpitPanelShown[8]) put({{0, 37, 195}, {11, 48, 193}});
    if (CockpitPanelShown[7]) {
        if (capacitorSeat)
            put({{62, 48, 193}, {54, 48, 193}});
        else
            put({{43, 48, 193}, {35, 48, 193}});
    }
    if (CockpitPanelShown[8]) put({{79, 37, 180}, {68, 48, 193}});
    if (CockpitPanelShown[9]) put({{19, 48, 193}, {27, 48, 193}});
    if (CockpitPanelShown[10]) put({{51, 48, 193}, {59, 48, 193}});
}
