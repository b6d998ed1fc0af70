#include "savefixtures.h"

#include "handheld/savefile.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "shell/gamereset.h"
#include "testenv.h"
#include "trade/market.h"

namespace {

// The player's ship and its fittings as the game writes a plain fighter: a
// save without them is refused.
std::string ShipSections() {
    SavedGameRecord game;
    game.Ship.Type = 1;
    std::string text = SavedGameText(game);
    std::size_t from = text.find("[PLAYER SHIP]\n");
    std::size_t fittings = text.find("[OTHER PLAYER SHIP VALUES]\n");
    return text.substr(from, text.find("\n[", fittings) + 1 - from);
}

}  // namespace

std::string SaveText(const std::string& name, const std::string& version, const std::string& system,
                     const std::string& base, const std::string& credits) {
    std::string header = name + "\nJonathan\nQuill\n" + system + "\n" + base + "\n" + credits +
                         "\n2671.015.08:30:12\n1\n[GAME VERSION]\n" + version + "\n";
    // A body longer than one chunk, as every real save has.
    std::string body = "[PLAYER VALUES]\n";
    for (int i = 0; i < 60; i++) body += std::to_string(i) + "\n";
    return header + body + ShipSections() + "[OTHER STUFF]\n0\nF\n0\nF";
}

void WriteSave(int slot, const std::string& plainText) {
    WriteWholeFile(SaveScratchFile, plainText);
    ScrambleSaveFile(slot);
}

void ResetGameToLoadInto() {
    ResetGameState();
    OnBase = true;
}

void SetUpGameToLoadInto() {
    ResetGameToLoadInto();
    CreateUserFolders();
    SeedRandom(2671);
    MarketBuildPause = [](int16_t) {};
    BuildCommodityMarket(true);
}
