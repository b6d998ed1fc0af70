// A saved game put into play: every text the save reader accepts is applied as
// a load applies it and saved again, and that save, loaded and saved once more,
// writes the same text. A load may settle what a save keeps (the ship docked on
// a base has its shields full), so the first save is the game as it plays, and
// from there a load and a save change nothing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzzsupport.h"
#include "handheld/savefile.h"
#include "loops/savedgamestate.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "shell/gamedriver.h"
#include "shell/gamereset.h"
#include "trade/market.h"

namespace {

// The game's state as the program starts, kept for the reset every load goes
// into; the game's shipped data, and the sample quest under its own name and the
// name the tests' running quest goes by, so a running quest finds its scenes.
void PrepareGame() {
    KeepFreshGameState();
    const std::string& folder = FuzzFolder();
    DataFolder = std::string(QV_ASSETS_DIR) + "/";
    std::string sample = ReadFuzzFile(DataFolder + "quests/ghunt.qst");
    Require(!sample.empty());
    for (const char* name : {"ghunt", "KNOWN"}) WriteFuzzFile(folder + "quests/" + name + ".qst", sample);
    MarketBuildPause = [](int16_t) {};
    SeedRandom(2671);
    BuildCommodityMarket(true);
}

// The record applied into a game started anew, as the game starts every load
// (StartChosenGame), with the generator at a fixed point, then saved again.
std::string AppliedAndSaved(const SavedGameRecord& game) {
    ResetGameState();
    StartGameState();
    SeedRandom(2671);
    ApplySavedGame(game);
    SavedGameRecord saved;
    CaptureSavedGame(saved);
    return SavedGameText(saved);
}

// Names the first line where the two saves part, for the finding's log.
void RequireSameSave(const std::string& first, const std::string& second) {
    if (first == second) return;
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) at++;
    std::size_t start = first.rfind('\n', at == 0 ? 0 : at - 1);
    start = start == std::string::npos ? 0 : start + 1;
    std::fprintf(stderr, "saved again, the save parts at: %.80s / %.80s\n", first.c_str() + start,
                 second.c_str() + start);
    Require(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = (PrepareGame(), true);
    Require(prepared);
    SavedGameRecord game;
    if (!ParseSavedGame(std::string_view(reinterpret_cast<const char*>(data), size), game)) return 0;
    std::string first = AppliedAndSaved(game);
    SavedGameRecord again;
    Require(ParseSavedGame(first, again));
    RequireSameSave(first, AppliedAndSaved(again));
    return 0;
}
