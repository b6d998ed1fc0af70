// The steps of the war simulation that run as game time passes and while the
// player flies: fleets jumping in, battles, resupply, movement and control.
#pragma once

void AdvanceJumpInArrivals();
void AdvanceJumpingFleets();
void UpdateFleetSpeeds();
void ResolveFleetBattles();
void ResupplyFleets();
void MoveDistantFleets();
void UpdateSystemControl();
