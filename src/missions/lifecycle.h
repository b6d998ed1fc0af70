// The life of an accepted mission after it is taken: the list of missions
// running in space, and its one ending (completed, failed or expired) with the
// payment, the guild's or the fixers' reputation and a notice queued for the
// player. Every ending operation may be called at any time and repeatedly:
// only the first call on a running mission does anything.
#pragma once
#include <cstdint>
#include <string>

#include "world/missionrecords.h"  // the notice codes

// The kind ranges, each with its own reputation and payment rules.
constexpr uint8_t FirstCombatKind = 51;    // 1..50 cargo jobs of the Merchants' Guild
constexpr uint8_t FirstFixerKind = 101;    // 51..100 combat jobs of the Mercenaries' Guild
constexpr uint8_t LastFixerKind = 150;     // 101..150 jobs of fixers and officials
constexpr uint8_t QuestMissionNumbers = 200;  // 201..205 name quest missions 1..5
constexpr uint16_t MostReputation = 144;

// FixerStage (Params[13] of a fixer job).
constexpr uint16_t FixerStageEnded = 3;     // failed or expired
constexpr uint16_t FixerStageUnpaid = 4;    // done; the giver still has to pay
constexpr uint16_t FixerStagePaid = 5;

// The fixer jobs whose giver may himself be the client (one time in four);
// he then pays only when the player next talks to him.
bool GiverMayBeClient(uint8_t kind);
// A job of the kind whose giver is himself the client, at the stage (Params[13]):
// done, and the giver has still to pay.
bool GiverOwesPayment(uint8_t kind, bool giverIsClient, uint16_t stage);
// The reputation a kind moves (Merchants', Mercenaries' or fixers'); nullptr
// for a kind outside the three ranges.
uint8_t* ReputationOfKind(uint8_t kind);

// Endings of player mission 1..15; nothing for an empty slot, a mission that
// has ended or a number outside 1..15.
void CompleteMission(uint8_t mission);
void FailMission(uint8_t mission);
// Mission 1..15 or quest mission 201..205 has run past its deadline.
void ExpireMission(uint8_t mission);
// Every running quest mission, then every running player mission, whose
// deadline has passed expires. An empty deadline is none.
void ExpireMissions();

// Queues a notice (NoticeCompleted, NoticeFailed or NoticeExpired) for the
// mission at that position of the player's list, in the first free entry of
// MissionResultQueue; a sixth pending notice is dropped.
void QueueMissionNotice(uint8_t code, uint8_t position);
// One step of the queued notices, run every game second by the loops and every
// frame by the cargo screen: each counts down, and at 0, 100 or 200 it is shown
// (through ShowMissionNotice) and its entry freed.
void CountDownMissionNotices();
// Shows a due notice: ShowMissionResult in the game; tests put a recorder here.
extern void (*ShowMissionNotice)(const std::string& title, const std::string& status);
