// What the offer generators of the guild boards and the fixers share: their
// own draws, their pause, the search for the places of a job on the star map,
// and the small draws every kind makes the same way (an enemy faction, a ship
// class, cargo units, a sum per jump). Places are searched by drawing: a
// system 1 + random(32) until it passes the kind's test, then a nav point
// 1 + random(NavCount) of it until that passes its own, so that every fitting
// system is equally likely whatever the number of its fitting nav points.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The generators' own draws, and those of the attackers missions send: Random in
// the game; tests script them.
extern int32_t (*MissionRandom)(int32_t n);
// The pause after each offer that a progress bar shows, and before each fixer
// offer, of one frame (FrameMs): DelayMs in the game, a stand-in in tests and
// benchmarks.
extern void (*MissionOfferPause)(int16_t ms);

// A nav point of the star map as the generators test it.
struct NavPlaceRecord {
    uint8_t System = 0;
    uint8_t Nav = 0;
    uint8_t BaseNumber = 0;  // 0: no base
    uint8_t BaseKind = 0;    // with a base only
    uint8_t JumpTarget = 0;  // 0: not a jump point
    bool Asteroids = false;
    uint16_t X = 0, Y = 0;
};
using NavTest = std::function<bool(const NavPlaceRecord&)>;
using SystemTest = std::function<bool(uint8_t system)>;

NavPlaceRecord LookUpNavPlace(uint8_t system, uint8_t nav);
uint8_t NavCountOf(uint8_t system);
// The nav points of the system that pass the test.
int CountNavPlaces(uint8_t system, const NavTest& test);
// Systems drawn until one passes; 0, without drawing, when none on the map can.
uint8_t DrawSystem(const SystemTest& test);
// A system with a nav point that passes the test.
uint8_t DrawSystemWith(const NavTest& test);
// Nav points of the system drawn until one passes; 0, without drawing, when none can.
uint8_t DrawNavPlace(uint8_t system, const NavTest& test);

// The kinds of place the jobs name.
bool IsFreeNavPlace(const NavPlaceRecord& p);  // no base
bool IsCargoBase(const NavPlaceRecord& p);     // a base that is not pirate, prison, depot, lab or 14, 15
bool IsFixerBase(const NavPlaceRecord& p);     // a base that is not prison, depot, lab or 14, 15
bool AnyNavPlace(const NavPlaceRecord& p);

// Jumps between two systems, whichever way the pair is stored.
uint8_t JumpDistance(uint8_t a, uint8_t b);
// The sum of `jumps` terms each drawn as random(spread) + base.
int32_t PerJump(int jumps, int32_t spread, int32_t base);
// Up to three distinct systems the jump points of the system lead to, drawn
// into out[0..2] (the rest 0); at most as many as the system has jump points.
void DrawJumpDestinations(uint8_t system, uint16_t* out);
// One of the three enemies, by random(3): 1 pirates, 2 Grathuun, 5 Kelvites.
uint8_t DrawEnemyFaction();
// The rate of that enemy from three: pirates, Grathuun, Kelvites.
int32_t RateOfEnemy(uint8_t faction, int32_t pirates, int32_t grathuun, int32_t kelvites);
// One of the nine ship classes of the jobs, by random(9).
uint16_t DrawNineShipClasses();
// The cargo units of a job: 10 + random(C - 10) for the player's hold C (10
// when it holds 10 or less); above `cap`, with chance 3 in 4 (or always, with
// alwaysCut) cap - random(cut).
uint16_t DrawCargoUnits(uint16_t cap, int32_t cut, bool alwaysCut);
// A commodity 1..40 drawn until it passes the test; 0, without drawing, when none can.
uint8_t DrawCommodity(const std::function<bool(uint8_t)>& test);
// trunc(price x factor x units), worked in single precision.
int32_t CargoValue(uint16_t price, float factor, uint16_t units);
// A person of a random nationality 1..6, drawn here.
void DrawNameKey(std::string& key);
