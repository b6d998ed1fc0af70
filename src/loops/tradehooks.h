// Hands the exchange what it reaches of the missions: the guild boards' refresh
// (TerminalRefreshGuildBoards, trade/baseterminal.h), an offer drawn on the
// guild's screen (GuildDrawMissionOffer, trade/guildscreens.h) and an offer taken
// (GuildAcceptMissionOffer, trade/guildterminal.h).
#pragma once

void InstallTradeHooks();
