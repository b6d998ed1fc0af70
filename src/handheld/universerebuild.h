// A game saved when the universe had fewer bases, brought up to the running one.
#pragma once

// Right after such a load on a base (UniverseUpgradePending, with AddedBaseCount
// new bases): a notice on the screen while the market is built again over the
// saved one, the missions and the wingmen for hire renewed, starting fleets for
// the systems of the new bases that held none of the old ones, and the base
// peopled anew around the player alone. Clears UniverseUpgradePending.
void RebuildUniverseAfterLoad();
// The starting fleets of that rebuild: each system of the bases added since the
// save once, and only where the save held none of its bases, so no system gets
// its fleets twice.
void CreateFleetsOfAddedBases();
