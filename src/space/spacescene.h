// Questions about the current space scene (what stands on a world cell, is a
// cell free, is the player in an asteroid field, near a base, facing an object,
// may the autopilot engage) and the helpers that put new objects into it, give
// a ship a faction and frame the space view. World cells run 1..46000 on both
// axes; the view shows 78 by 47 of them.
#pragma once
#include <cstdint>
#include <string>

#include "world/ships.h"
#include "world/spaceobjects.h"

extern uint16_t SpaceViewOriginX, SpaceViewOriginY;  // world cell (x, y) shows at screen (x - X, y - Y)
extern uint8_t CurrentAsteroidSwarm;  // the AsteroidSwarms entry the player is in, 0 none
extern uint8_t CloseNavPoint;         // the nav point that keeps the autopilot off, 0 none

bool IsCellInSpaceView(uint16_t x, uint16_t y);
void CentreViewOnPlayer();
// The object on a world cell: 1-based index, 0 none.
uint8_t AsteroidAt(uint16_t x, uint16_t y);
uint8_t CargoContainerAt(uint16_t x, uint16_t y);
uint8_t EjectedPilotAt(uint16_t x, uint16_t y);
// The ship covering a world cell, 65500 none; an exploding ship covers nothing.
uint16_t FighterAt(uint16_t x, uint16_t y);
uint16_t CapitalShipAt(uint16_t x, uint16_t y);
bool IsSpaceCellFree(uint16_t x, uint16_t y);
// The same for a cell that may lie outside the world, which is never free.
bool IsWorldCellFree(int x, int y);
// For a run of cell tests near one cell (a capital ship's footprint): the ships
// around it are collected once, and IsCollectedCellFree then answers as
// IsSpaceCellFree for any cell within 40 of it, until the next grid query.
void CollectShipsAroundCell(uint16_t x, uint16_t y);
bool IsCollectedCellFree(uint16_t x, uint16_t y);

uint8_t FindAsteroidSwarmAtPlayer();
// The Bases slot 1..4 within 15 cells of the player, 0 none.
uint8_t NearbyBase();
// The heading a mount fires along: the nose for mount 1, a turret's facing turned by it above.
uint8_t FiringHeading(const FighterRecord& ship, uint8_t mount);
uint8_t FiringHeading(const CapitalRecord& ship, uint8_t mount);
// Whether the target lies along the shooter's mount heading: exactly, or within one step.
bool IsInFiringArc(uint16_t shooter, uint16_t target, uint8_t mount, bool shooterIsFighter, bool targetIsFighter,
                   bool exact);
// Whether the player's ship (or its turret of that mount) points exactly at a
// cargo container (isContainer) or an ejected pilot.
bool IsPlayerFacingObject(uint8_t mount, uint8_t object, bool isContainer);
// The player is within 20 cells of an asteroid field's edge (or inside it).
bool NearAsteroidField();
// Cells from the player to the live ship the selected fleet marker follows
// while a fleet is the destination; 65535 without one.
uint16_t DestinationFleetDistance();
// A ship's standing or tactical order is an attack on slot 0, the player's ship.
bool OrdersAttackPlayer(uint8_t order, uint16_t target, uint8_t tacticalOrder, uint16_t tacticalTarget);
// The faction of a ship; 0 for slot 0 and for a slot outside its table.
uint8_t ShipFaction(bool isCapital, uint16_t index);
// Without a working radar (no radar model, no targeting component, or a destroyed
// one on the player's ship) RadarRange falls back to 150 cells.
void FallBackToShortRadarRange();
// The cell lies nearer to the player's ship than RadarRange.
bool InPlayersRadarRange(uint16_t x, uint16_t y);
// The per-frame test whether the autopilot may run; rebuilds HostileFactionNear and CloseNavPoint.
bool CanEngageAutopilot();

// Puts a container on (x, y), or behind the player's (or the walked) ship when
// behind is set. Returns its slot; 0 when every container is active and tied
// to a mission, and then nothing is dropped.
uint8_t SpawnCargoContainer(uint16_t x, uint16_t y, uint8_t commodity, uint8_t units, uint8_t missionSlot, bool behind,
                            bool fromWalkedShip);
// Puts a person into space on (x, y); returns the slot, 0 when all 25 are active
// and tied to missions. A pilot of a given id always looks the same.
uint8_t SpawnEjectedPilot(uint8_t kind, uint8_t spare, uint8_t missionTag, uint16_t x, uint16_t y,
                          const std::string& name, uint8_t sourceCharacter, uint8_t faction);
// The first free shot slot; with all 500 in flight a random one is overwritten.
uint16_t FreeShotSlot();
// The same for a run of shots made while none is freed (the computer ships'
// fire): the search starts at `cursor`, below which every slot is known to be
// in use, and leaves it at the slot found.
uint16_t FreeShotSlotFrom(uint16_t& cursor);
// A new shot in the slot FreeShotSlot gives (its index in `index`), one step
// old, of the gun's type and the range (held to 255), fired along the
// direction by ship `owner`; the caller places it.
ShotRecord& StartShot(uint8_t gun, int range, uint8_t direction, bool straight, bool ignoresObjects, uint16_t owner,
                      bool ownerIsFighter, uint16_t& index, uint16_t* cursor = nullptr);
// The first missile slot not in flight, 0 when all 30 fly.
int FreeMissileSlot();
// Gives a live ship a faction: whom it is peaceful to, its attitude and colour.
void SetShipFaction(uint16_t ship, uint8_t faction, bool isFighter);
// The frame of the space view with the junctions of the cockpit panels shown.
void DrawSpaceViewFrame();
// The white frame of the space view alone (rows 0 and 48, columns 0 and 79),
// as the sequences show it.
void DrawBareSpaceViewFrame();
