// On-foot combat: fights on foot in time units.
#pragma once

extern bool CombatMode;  // the time-unit combat mode is on
