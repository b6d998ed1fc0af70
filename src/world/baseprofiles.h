// The fixed profile of each of the 46 bases: what kind of place it is for its
// own screens and rules, where its people come from, how crowded it is and how
// it is policed. LoadBaseProfile writes the answer variables, which the caller
// reads at once.
#pragma once
#include <cstdint>

// BaseSecurity
constexpr uint8_t CivilSecurity = 1;
constexpr uint8_t MilitarySecurity = 2;
constexpr uint8_t LawlessSecurity = 3;

// BaseKind values (and so BaseClass values) the game's rules name.
constexpr uint8_t MiningBase = 1, AgriculturalBase = 2, RefineryBase = 3, PleasureBase = 4;
constexpr uint8_t PirateBase = 5, PrisonBase = 9, ResearchFacility = 11, PirateHideout = 12;
constexpr bool IsPirateBase(uint8_t kind) { return kind == PirateBase || kind == PirateHideout; }

// The BaseKind as the base's own screens see it: 0 for the bases shown without
// a kind (naval bases, capital cities and planets, the two single special bases).
extern uint8_t BaseClass;
extern uint8_t BaseNationality;    // NationalityCode of its people
extern uint8_t BasePopulationMin;  // random patrons at least
extern uint8_t BasePopulationMax;  // random patrons at most; 0 none
extern uint8_t BaseSecurity;

// Sets the five answers from the base's profile; for 0 and numbers above 46
// nothing is set and the answers of the previous call stand.
void LoadBaseProfile(uint8_t baseNumber);
