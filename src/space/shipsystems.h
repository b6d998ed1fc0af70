// Shields, energy and weapon recharge of the ships in space.
#pragma once

void RegenerateShields();
void UpdatePlayerEnergy();
void RechargeGuns();
void ReloadLaunchers();
// Disabled ships whose time is up come back to life.
void RecoverDisabledShips();
