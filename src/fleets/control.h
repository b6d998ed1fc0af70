// Who holds the star systems: the home factions and the fleets that stand in
// each system when a game starts, the occupations, and the small questions the
// war asks of its tables (an enemy fleet in a system, the battle a fleet fights,
// a fleet's construction).
#pragma once
#include <cstdint>

// The faction holding the system at the start of a game; NoFaction when none.
uint8_t HomeFactionOfSystem(uint8_t system);
// Appends to Fleets the fleets that stand in the system at the start of a game.
void CreateStartingFleets(uint8_t system);
// The war as a game starts: every system held by its home faction (control slot
// 1 and owner), no occupier, with the fleets that stand there at the start
// appended to Fleets.
void RebuildWarSituation();

// A base of this BaseKind is one of the faction's own, where its fleets repair
// and rebuild fastest: the Vessari naval bases, the pirates' two kinds.
bool IsFleetOwnBaseKind(uint8_t faction, uint8_t kind);

// The faction stands in one of the system's three control slots.
bool FactionHasControlSlot(uint8_t system, uint8_t faction);
// The faction takes the first empty control slot of the system unless it holds one.
void AddFactionToControl(uint8_t system, uint8_t faction);
// The faction occupies the system from now: it takes over after 175 to 249
// steps of the system control step.
void StartOccupation(uint8_t system, uint8_t faction);

// The first fleet standing in the system of a faction other than `faction`
// (built ships or not); NoFleet when none.
uint16_t FindOpposingFleet(uint8_t system, uint8_t faction);
// The fleet's ships are live in the space scene: it stands in CurrentSystem and
// the player flies.
bool IsFleetLive(uint16_t fleet);
// The first battle under way that lists the fleet; NoFleet when none.
uint16_t FindFleetBattle(uint16_t fleet);
// Fleets of at least two factions still fight in the battle.
bool BattleHasOpponents(uint16_t battle);
// The fleet's entry of the battle becomes 65500 (the list keeps its length).
void RemoveFleetFromBattle(uint16_t battle, uint16_t fleet);
// The fleet's first construction entry ends; a fleet without one changes nothing.
void RemoveFleetConstruction(uint16_t fleet);
