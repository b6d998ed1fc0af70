/*
 * Fills LoopHooks with the world sub-step, saved-game capture and apply, handheld, game menu and
 * quit functions, plus a local catch-up run on waking.
 */
#include "loops/loophooks.h"

#include "handheld/gamemenu.h"
#include "handheld/handheld.h"
#include "loops/savedgamestate.h"
#include "loops/worldstep.h"
#include "missions/lifecycle.h"
#include "missions/missionboards.h"
#include "trade/market.h"
#include "world/loophooks.h"

namespace {

// The boards, the market and the missions catch up once, after waking.
void CatchUpAfterSleep() {
    // The board refresh and the market catch-up run only when something is pending, while
    // ExpireMissions runs on every waking.
    if (BoardRefreshPending > 0) RefreshGuildBoards();
    if (MarketHoursPending > 0) CatchUpMarket();
    ExpireMissions();
}

}  // namespace

void InstallLoopHooks() {
    LoopHooks.WorldSubStep = WorldSubStep;
    LoopHooks.CaptureSavedGame = CaptureSavedGame;
    LoopHooks.ApplyStagedGame = ApplyStagedGame;
    LoopHooks.OpenHandheld = OpenHandheld;
    LoopHooks.ShowGameMenu = ShowGameMenu;
    LoopHooks.ConfirmQuitGame = ConfirmQuitGame;
    LoopHooks.OptionsAndQuitKeys = OptionsAndQuitKeys;
    LoopHooks.CatchUpOnWaking = CatchUpAfterSleep;
}
