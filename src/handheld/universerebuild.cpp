/*
 * Rebuilds the universe after loading a game saved when there were fewer bases.
 * RebuildUniverseAfterLoad shows a notice on a starfield, then renews the market, the missions and
 * the wingmen for hire. It calls CreateFleetsOfAddedBases to give fleets only to systems that
 * gained bases, and then rebuilds the current base's population with the player alone.
 */
#include "handheld/universerebuild.h"

#include "fleets/control.h"
#include "handheld/handheld.h"
#include "handheld/savegame.h"
#include "missions/missionboards.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/population.h"
#include "platform/hooks.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "platform/video.h"
#include "world/baseprofiles.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"
#include "world/stars.h"

void CreateFleetsOfAddedBases() {
    // The added bases are taken to be the last AddedBaseCount base numbers; with 30 bases and 4
    // added, firstAdded is 27, and the clamp keeps it at 1 when AddedBaseCount exceeds the count.
    int firstAdded = BaseNumberCount - AddedBaseCount + 1;
    if (firstAdded < 1) firstAdded = 1;
    uint8_t previous = 0;
    for (int b = firstAdded; b <= BaseNumberCount; b++) {
        uint8_t s = SystemOfBase(static_cast<uint8_t>(b));
        // Consecutive added bases in one system are looked at once, so the scan over old bases
        // runs once per run of such bases.
        if (s == previous) continue;
        previous = s;
        bool heldOldBase = false;
        for (int old = 1; old < firstAdded; old++) heldOldBase = heldOldBase || SystemOfBase(static_cast<uint8_t>(old)) == s;
        if (!heldOldBase) CreateStartingFleets(s);
    }
}

void RebuildUniverseAfterLoad() {
    bool onFoot = PlayerOnFoot;
    PlayerOnFoot = false;  // the stars of the notice are those of the menus
    ScatterStars();
    PlayerOnFoot = onFoot;
    ClearScreen();
    DrawMenuStars();
    WriteTextOpaque(8, 23, 15, "New bases and systems have been added since this game was saved!");
    WriteTextOpaque(12, 25, 15, "Please wait while the game universe is re-initialized...");
    PresentScreen();
    DrawBox(18, 11, 61, 17, 15);
    CALL_HOOK(HandheldHooks.BuildCommodityMarket, false);
    DrawBox(18, 31, 61, 37, 15);
    // The boards are sized by the standing the pilot brought along, not the
    // four and four of a new game.
    ResetAllMissions();
    CALL_HOOK(HandheldHooks.GenerateWingmenForHire, CurrentSystem);
    CreateFleetsOfAddedBases();
    // Only the player's entry 0 survives, so PopulateBase starts from an empty cast.
    Characters.resize(1);
    CharacterCount = 1;
    Passengers.clear();
    PassengerListCount = 0;
    ListChairs();
    LoadBaseProfile(CurrentBase);
    PopulateBase();
    RebuildWalkFlags();
    PlaceCharactersOnGrid();
    UniverseUpgradePending = false;
}
