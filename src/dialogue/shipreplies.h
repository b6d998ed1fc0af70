// What ships answer over the radio when their turn comes: the reply by faction
// and attitude, the casino ship's lines, the hired wingman's answers, and the
// answers of the ships of the player's missions with the orders they take on.
#pragma once
#include <cstdint>
#include <string>

// One answer: who speaks and what; an empty text says nothing.
struct RadioLineRecord {
    std::string Speaker;
    std::string Text;
};

// The attitude bands of a ship toward the player.
enum class AttitudeBand : uint8_t { None, Hostile, Neutral, Friendly };
// -125..-20 hostile, -19..19 neutral, 20..125 friendly; beyond them none.
AttitudeBand BandOf(int attitude);

// A ship's reply to a hail by its faction 1..7, attitude and the turn's
// variant 1..3, the male or female form by PlayerGender; capital ships have no
// militia lines. Empty where there is no line.
std::string ShipReplyLine(uint8_t faction, int attitude, uint8_t variant, bool isCapital);
// The casino ship afloat: capital ship 1 of its system under its own name.
bool IsCasinoShipSlot(bool isCapital, uint16_t slot, const std::string& name);
// The casino ship's line: the player's ban, else a greeting or a warning by
// its attitude and the variant.
std::string CasinoShipLine(int attitude, uint8_t variant);
// The hired wingman's answer: hostile words, the contract's, or his
// acknowledgement or refusal of the last order.
std::string WingmanAnswerLine(int attitude);
// The answer of a ship of one of the player's missions (its MissionTag), with
// the orders and mission steps it carries; speaker and text, the text empty
// where there is no line.
RadioLineRecord MissionAnswer(bool isCapital, uint16_t slot);
