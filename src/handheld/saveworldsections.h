// The sections of the world around the pilot in a saved game's text: his hold,
// passengers and missions, the boards, the wingmen, backpack and locker, the
// people of the place, boarded ships, the war and the place he stands on.
#pragma once
#include "world/savedgame.h"

class SaveTextWriter;
class SaveTextReader;
struct SavedVersionRecord;

// The sections "[PASSENGERS]" to "[BARTENDER SAID]".
bool WorldSectionCarried(int section);
void WorldSectionLines(SaveTextWriter& v, int section, SavedGameRecord& g, const SavedVersionRecord& version);
void WorldSectionLines(SaveTextReader& v, int section, SavedGameRecord& g, const SavedVersionRecord& version);
