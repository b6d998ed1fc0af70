// Writes the seeds of the saved-game fuzzing into a folder: a new game's save,
// a known game with every carried section filled, one with its quest running,
// its older layouts and the damaged files the reader refuses.
#include <cstdio>
#include <string>
#include <vector>

#include "handheld/savefile.h"
#include "savedquestfixtures.h"
#include "savetextfixtures.h"

namespace {

bool WriteSeed(const std::string& folder, const std::string& name, const std::string& text) {
    std::string file = name;
    for (char& c : file)
        if (c == ' ') c = '-';
    std::FILE* f = std::fopen((folder + "/" + file).c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_seed FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    bool written = WriteSeed(folder, "new-game", SavedGameText(NewGameSavedGame())) &&
                   WriteSeed(folder, "known-game", SavedGameText(KnownSavedGame()));
    SavedGameRecord running = KnownSavedGame();
    FillRunningQuest(running.Quest);
    written = written && WriteSeed(folder, "running-quest", SavedGameText(running));
    for (const OldLayoutRecord& layout : OldLayouts())
        written = written && WriteSeed(folder, "old-" + layout.Name + "-" + layout.Version, OldLayoutText(layout));
    std::vector<DamagedCaseRecord> damagedTexts = DamagedSaveTexts();
    for (const DamagedCaseRecord& damaged : QuestDamagedSaveTexts()) damagedTexts.push_back(damaged);
    for (const DamagedCaseRecord& damaged : damagedTexts)
        written = written && WriteSeed(folder, "damaged-" + damaged.Name, damaged.Text);
    return written ? 0 : 1;
}
