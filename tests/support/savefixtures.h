// Saved games written for the tests the way the game writes them: the plain text
// into the scratch file, then scrambled into saves/<slot>.sav.
#pragma once
#include <string>

// The ten header lines of a save, then a body of other sections and a plain fighter with its fittings.
std::string SaveText(const std::string& name, const std::string& version, const std::string& system = "1",
                     const std::string& base = "7", const std::string& credits = "3500");
void WriteSave(int slot, const std::string& plainText);
// The game a load goes into, as the game driver starts it: the game's state as a
// fresh start of the program holds it (ResetGameState), the player on a base.
void ResetGameToLoadInto();
// What a load test starts from: the game's state as a fresh start of the
// program holds it and the player on a base, as every load in the game finds
// them (a test that loads again starts the game again: ResetGameToLoadInto), the
// user folders made in the test's folder, the draws from seed 2671 and a market
// built with no pause between its steps. The test puts MarketBuildPause back
// (DelayMs) as it ends.
void SetUpGameToLoadInto();
