#include "loops/fleethooks.h"

#include "fleets/spacehooks.h"
#include "space/flightprocedures.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "space/proximitygrid.h"
#include "space/shipbuilding.h"
#include "space/spacescene.h"

namespace {

bool IsAutopilotEngaged() { return AutopilotEngaged; }

}  // namespace

void InstallFleetHooks() {
    FleetSpaceHooks.AllocFighterSlot = AllocFighterSlot;
    FleetSpaceHooks.AllocCapitalSlot = AllocCapitalSlot;
    FleetSpaceHooks.BuildFighter = BuildFighter;
    FleetSpaceHooks.BuildCapitalShip = BuildCapitalShip;
    FleetSpaceHooks.RemoveFromProximityGrid = RemoveFromProximityGrid;
    FleetSpaceHooks.SetShipFaction = SetShipFaction;
    FleetSpaceHooks.UpgradeFleetShip = UpgradeFleetShip;
    FleetSpaceHooks.ApplyFleetShipDamage = ApplyFleetShipDamage;
    FleetSpaceHooks.IsWorldCellFree = IsWorldCellFree;
    FleetSpaceHooks.CollectShipsAroundCell = CollectShipsAroundCell;
    FleetSpaceHooks.IsCollectedCellFree = IsCollectedCellFree;
    FleetSpaceHooks.ApplyHitToFighter = ApplyHitToFighter;
    FleetSpaceHooks.ApplyHitToCapital = ApplyHitToCapital;
    FleetSpaceHooks.AutopilotEngaged = IsAutopilotEngaged;
    FleetSpaceHooks.SelectedFleetLeft = SelectedFleetLeftSystem;
}
