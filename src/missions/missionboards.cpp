/*
 * Keeps the guild boards stocked and rebuilds every mission table. Offers past their deadline
 * leave the board, and each missing offer is then made with chance 1 in 2, up to a size that
 * reputation sets. BoardRefreshPending counts refreshes still owed, and RefreshGuildBoards works
 * them off one at a time. New game and reset empty all tables, make fresh guild offers under a
 * progress bar, then the fixer offers for the current system.
 */
#include "missions/missionboards.h"

#include <cmath>

#include "missions/fixeroffers.h"
#include "missions/mercenaryoffers.h"
#include "missions/merchantoffers.h"
#include "missions/offerdraws.h"
#include "platform/progress.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"

// Each unit is one pending expire-and-refill pass; the loop in RefreshGuildBoards counts it down
// to zero.
uint8_t BoardRefreshPending = 0;
bool BoardRefreshLatch = false;

namespace {

constexpr int ProgressTrackColumn = 20;
constexpr int ProgressTrackRow = 35;

template <typename Board>
int CountOffers(const Board& board) {
    int count = 0;
    // Each occupied place adds one, because the bool converts to 0 or 1.
    for (const auto& offer : board) count += offer.Kind != NoMissionKind;
    return count;
}

// Offers past their deadline leave the board.
template <typename Board>
void DropExpiredOffers(Board& board, uint8_t table) {
    for (int p = board.FirstIndex; p <= board.LastIndex; p++)
        if (board[p].Kind != NoMissionKind && IsDatePassed(board[p].Deadline)) ClearMissionSlot(table, static_cast<uint8_t>(p));
}

// A board below its size gets each missing offer with chance 1 in 2.
template <typename Board>
void RefillBoard(const Board& board, uint8_t reputation, void (*create)()) {
    // A full or oversized board gives missing ≤ 0, so no offer is made. Example: size 8 with 5
    // offers gives three 1-in-2 draws.
    int missing = GuildBoardSize(reputation) - CountOffers(board);
    for (int k = 0; k < missing; k++)
        if (MissionRandom(2) == 0) create();
}

// The player's missions go, and with them the list of those running in space
// and its counters, which would otherwise name missions that are gone.
void EmptyPlayerMissions() {
    for (int s = PlayerMissions.FirstIndex; s <= PlayerMissions.LastIndex; s++)
        ClearMissionSlot(PlayerMissionTable, static_cast<uint8_t>(s));
    // The active list and its counters are zeroed too, so neither can point at a cleared slot.
    ActiveMissions.Fill(0);
    ActiveMissionCounters.Fill(0);
}

template <typename Board>
void EmptyBoard(const Board& board, uint8_t table) {
    for (int p = board.FirstIndex; p <= board.LastIndex; p++) ClearMissionSlot(table, static_cast<uint8_t>(p));
}

// Every mission table emptied, the player's missions first.
void EmptyForNewOffers() {
    EmptyPlayerMissions();
    EmptyBoard(MerchantOffers, MerchantOfferTable);
    EmptyBoard(MercenaryOffers, MercenaryOfferTable);
    EmptyBoard(FixerOffers, FixerOfferTable);
}

void DrawMissionProgress() {
    DrawProgressTrack(ProgressTrackColumn, ProgressTrackRow);
    WriteTextOpaque(30, 33, 15, "Preparing missions...");
}

// Makes the offers, `merchants` and then `mercenaries`, filling the bar by
// `cellsPerOffer` after each, presenting it and pausing.
void MakeOffersUnderBar(int merchants, int mercenaries, double cellsPerOffer) {
    for (int made = 1; made <= merchants + mercenaries; made++) {
        if (made <= merchants)
            CreateMerchantOffer();
        else
            CreateMercenaryOffer();
        // The bar shows the truncated running total of cells. Example: at 5 cells per offer, the
        // eighth offer fills 40.
        FillProgressTrack(ProgressTrackColumn, ProgressTrackRow, static_cast<int>(std::trunc(made * cellsPerOffer)));
        // Waits one frame's time after each offer.
        MissionOfferPause(FrameMs);
    }
}

// The passengers of the player's missions leave the ship with their missions.
void PutMissionPassengersAshore() {
    for (PassengerRecord& passenger : Passengers) {
        // Only active passengers tagged 1..MissionSlots belong to player missions; every other
        // passenger stays aboard.
        if (!passenger.Active || passenger.Tag < 1 || passenger.Tag > MissionSlots) continue;
        passenger.Active = false;
        std::string name = NameKeyFullName(passenger.Name);
        // Stops at both CharacterCount and the vector's size, and removes only the first character
        // aboard the player's ship whose name matches.
        for (int i = 1; i < CharacterCount && i < static_cast<int>(Characters.size()); i++) {
            const CharacterRecord& c = Characters[i];
            if (c.Present && c.ShipIndex == PlayerShipPlace && CharacterDisplayName(static_cast<uint16_t>(i)) == name) {
                RemoveCharacter(static_cast<uint8_t>(i));
                break;
            }
        }
    }
}

}  // namespace

// Example: a reputation of 20 gives 6 places, and anything above 140 gives the full 16.
int GuildBoardSize(uint8_t reputation) {
    static constexpr struct {
        uint8_t UpTo;
        int Size;
    } sizes[] = {{5, 4}, {15, 5}, {30, 6}, {50, 8}, {75, 10}, {105, 12}, {140, 14}};
    for (const auto& band : sizes)
        if (reputation <= band.UpTo) return band.Size;
    return 16;
}

void ExpireAndRefillGuildBoards() {
    DropExpiredOffers(MercenaryOffers, MercenaryOfferTable);
    RefillBoard(MercenaryOffers, MercenaryReputation, CreateMercenaryOffer);
    DropExpiredOffers(MerchantOffers, MerchantOfferTable);
    RefillBoard(MerchantOffers, MerchantReputation, CreateMerchantOffer);
}

void RefreshGuildBoards() {
    while (BoardRefreshPending > 0) {
        BoardRefreshPending--;
        // Each pass withdraws random offers with chance 1 in 6 before the expiry and refill.
        if (MissionRandom(6) == 0) WithdrawRandomGuildOffers();
        ExpireAndRefillGuildBoards();
    }
}

void MaybeWithdrawGuildOffers() {
    // Chance 1 in 180 per call.
    if (MissionRandom(180) == 0) WithdrawRandomGuildOffers();
}

void ClearAllMissionTables() {
    EmptyBoard(MerchantOffers, MerchantOfferTable);
    EmptyBoard(MercenaryOffers, MercenaryOfferTable);
    EmptyBoard(FixerOffers, FixerOfferTable);
    EmptyPlayerMissions();
}

void PrepareMissionsForNewGame() {
    EmptyForNewOffers();
    DrawMissionProgress();
    // Eight offers at 5 cells each.
    MakeOffersUnderBar(4, 4, 5);
    GenerateFixerOffers(CurrentSystem);
}

void ResetAllMissions() {
    // The sizes depend only on reputation, which emptying the tables leaves unchanged.
    int mercenaries = GuildBoardSize(MercenaryReputation);
    int merchants = GuildBoardSize(MerchantReputation);
    // Runs before EmptyForNewOffers, so these passengers leave along with the missions being
    // cleared.
    PutMissionPassengersAshore();
    EmptyForNewOffers();
    DrawMissionProgress();
    // Dividing the track's cells by the offer count makes the last offer fill the bar exactly.
    MakeOffersUnderBar(merchants, mercenaries, double{ProgressTrackCells} / (merchants + mercenaries));
    GenerateFixerOffers(CurrentSystem);
}
