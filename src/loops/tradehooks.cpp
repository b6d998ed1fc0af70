/*
 * Connects the exchange to the missions by pointing its three hooks at the mission code's board
 * refresh, offer drawing and offer acceptance.
 */
#include "loops/tradehooks.h"

#include "missions/missionboards.h"
#include "missions/missionoffers.h"
#include "missions/offertexts.h"
#include "trade/baseterminal.h"
#include "trade/guildscreens.h"
#include "trade/guildterminal.h"

void InstallTradeHooks() {
    // Each hook only receives the function here; the exchange calls it later through the hook.
    TerminalRefreshGuildBoards = RefreshGuildBoards;
    GuildDrawMissionOffer = DrawMissionOffer;
    GuildAcceptMissionOffer = AcceptMissionOffer;
}
