#include "handheld/saveworldsections.h"

bool IsWorldSection(int section) { return section > ReputationSection && section < CommoditiesSection; }

// interim: the world's sections are not carried yet; a load keeps the reset's
// values for them, so these saves load the same once they come.
bool WorldSectionCarried(int) { return false; }

template <typename V>
void WorldSectionLines(V& v, int, SavedGameRecord&, const SavedVersionRecord&) {
    // interim: a reader passes over the lines of a section it does not carry yet.
    if constexpr (Reading<V>)
        while (!v.Ended() && !v.AtHeader()) v.Take();
}

template void WorldSectionLines(SaveTextReader&, int, SavedGameRecord&, const SavedVersionRecord&);
template void WorldSectionLines(SaveTextWriter&, int, SavedGameRecord&, const SavedVersionRecord&);
