#include "handheld/savequestsections.h"

bool IsQuestSection(int section) { return section > CommoditiesSection && section < OtherStuffSection; }

// interim: the quest's and the news's sections are not carried yet; a load keeps
// the reset's values for them, so these saves load the same once they come.
bool QuestSectionCarried(int) { return false; }

template <typename V>
void QuestSectionLines(V& v, int, SavedGameRecord&, const SavedVersionRecord&) {
    // interim: a reader passes over the lines of a section it does not carry yet.
    if constexpr (Reading<V>)
        while (!v.Ended() && !v.AtHeader()) v.Take();
}

template void QuestSectionLines(SaveTextReader&, int, SavedGameRecord&, const SavedVersionRecord&);
template void QuestSectionLines(SaveTextWriter&, int, SavedGameRecord&, const SavedVersionRecord&);
