// The bases of the current system with their pictures and blinking lights,
// and which system holds each of the 46 bases.
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/filehelpers.h"
#include "world/records.h"

constexpr int MaxSystemBases = 4;     // no system has more
constexpr int MaxBlinkingLights = 20;
constexpr int BasePictureLines = 21;
constexpr int BasePictureWidth = 29;
// "data/bases.txt" holds a picture for every base number the reader can be
// asked for, and a base number is a byte: no line past the picture of base 255
// is ever read. A file of more lines or bytes is damaged.
constexpr std::size_t MostBasePictureFileLines = std::numeric_limits<uint8_t>::max() * std::size_t{BasePictureLines};
constexpr uint64_t LargestBasePictureFileBytes = LargestLineFileBytes(MostBasePictureFileLines, LongestDataLineBytes);

// One base of the current system.
struct BaseRecord {
    bool Exists = false;
    std::string Name;        // at most 30 characters
    uint8_t BaseNumber = 0;  // 1..46, the index of every per-base table
    uint8_t Kind = 0;        // BaseKind
    uint16_t X = 0;          // world cell of the base's centre
    uint16_t Y = 0;
};

extern BaseRecord Bases[MaxSystemBases + 1];  // 1..4 in nav-point order
extern uint8_t BaseCount;
// Per Bases slot, the 21 picture lines (1..21) of 29 code-page-437 characters.
extern std::string BasePictures[MaxSystemBases + 1][BasePictureLines + 1];
extern BlinkingLightRecord BlinkingLights[MaxBlinkingLights + 1];  // 1..20
extern uint8_t BlinkingLightCount;

// Adds a base of the star map to the current system: its Bases slot, its
// picture from "data/bases.txt", its lights and its nav point. Nothing is
// added when the base table or the nav point table is full.
void AddBaseToSystem(const std::string& name, uint8_t baseNumber, uint8_t kind, uint16_t x, uint16_t y);
// The system that holds base `baseNumber`; 0 for 0 and numbers above 46.
uint8_t SystemOfBase(uint8_t baseNumber);
// The system's controlling faction when it has a base of its own kind there
// (a naval base for the government, a pirate base for the pirates, ...); else 250.
uint8_t BaseFactionOfSystem(uint8_t system);
// Whether a faction's own kind of base is this kind: the government's naval
// base, the pirates' bases, the zealots' and the aliens' bases.
bool IsOwnBaseKind(uint8_t faction, uint8_t kind);
