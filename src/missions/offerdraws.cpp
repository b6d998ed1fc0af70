/*
 * Supplies the star-map searches and small random draws that the offer generators share. Every
 * random number goes through MissionRandom, so a test can replace it. Each place test reads
 * LookUpUniverse's global results, and LookUpNavPlace copies them into a record straight after the
 * lookup. Every drawing loop first checks that at least one candidate passes, so the loop has
 * something to find.
 */
#include "missions/offerdraws.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "platform/timing.h"
#include "world/credits.h"
#include "world/namekeys.h"
#include "world/routing.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

// The defaults are the game's Random and DelayMs; both pointers can be reassigned before any
// generator runs.
int32_t (*MissionRandom)(int32_t n) = Random;
void (*MissionOfferPause)(int16_t ms) = DelayMs;

namespace {

constexpr int MaxJumpDestinations = 3;
constexpr uint16_t UnitsFloor = 10;

// A plain membership test; an empty list gives false.
bool IsAnyKindOf(uint8_t kind, std::initializer_list<uint8_t> kinds) {
    for (uint8_t k : kinds)
        if (kind == k) return true;
    return false;
}

}  // namespace

NavPlaceRecord LookUpNavPlace(uint8_t system, uint8_t nav) {
    LookUpUniverse(system, nav);
    NavPlaceRecord p;
    p.System = system;
    p.Nav = nav;
    // A nav point counts as having a base only when the lookup gives a non-empty base name; the
    // base kind is kept only for a base, so free nav points always read BaseNumber 0 and BaseKind
    // 0.
    p.BaseNumber = UniverseBaseName.empty() ? 0 : UniverseBaseNumber;
    p.BaseKind = p.BaseNumber != 0 ? UniverseBaseKind : 0;
    p.JumpTarget = UniverseJumpTarget;
    p.Asteroids = UniverseAsteroidSize != 0;
    p.X = UniverseNavX;
    p.Y = UniverseNavY;
    return p;
}

uint8_t NavCountOf(uint8_t system) {
    if (system < 1 || system > SystemCount) return 0;
    LookUpUniverse(system, 0);
    return UniverseNavCount;
}

int CountNavPlaces(uint8_t system, const NavTest& test) {
    int count = 0;
    uint8_t navs = NavCountOf(system);
    // Each test result adds 1 or 0. A system outside 1..SystemCount has NavCountOf 0, so the count
    // is 0.
    for (uint8_t n = 1; n <= navs; n++) count += test(LookUpNavPlace(system, n));
    return count;
}

uint8_t DrawSystem(const SystemTest& test) {
    bool any = false;
    // This scan only proves that a fitting system exists and stops at the first one. The draw
    // below then retries whole-map draws until one passes, which gives every fitting system the
    // same chance.
    for (uint8_t s = 1; s <= SystemCount && !any; s++) any = test(s);
    if (!any) return 0;
    for (;;) {
        auto system = static_cast<uint8_t>(1 + MissionRandom(SystemCount));
        if (test(system)) return system;
    }
}

uint8_t DrawSystemWith(const NavTest& test) {
    return DrawSystem([&](uint8_t system) { return CountNavPlaces(system, test) > 0; });
}

uint8_t DrawNavPlace(uint8_t system, const NavTest& test) {
    if (CountNavPlaces(system, test) == 0) return 0;
    uint8_t navs = NavCountOf(system);
    for (;;) {
        // The count check above ensures at least one nav point in 1..navs passes, so for a test
        // that gives the same answer each time this loop ends.
        auto nav = static_cast<uint8_t>(1 + MissionRandom(navs));
        if (test(LookUpNavPlace(system, nav))) return nav;
    }
}

bool IsFreeNavPlace(const NavPlaceRecord& p) { return p.BaseNumber == 0; }

bool IsCargoBase(const NavPlaceRecord& p) {
    return p.BaseNumber != 0 && !IsAnyKindOf(p.BaseKind, {5, 12, 9, 10, 11, 14, 15});
}

bool IsFixerBase(const NavPlaceRecord& p) { return p.BaseNumber != 0 && !IsAnyKindOf(p.BaseKind, {9, 10, 11, 14, 15}); }

bool AnyNavPlace(const NavPlaceRecord&) { return true; }

uint8_t JumpDistance(uint8_t a, uint8_t b) {
    uint8_t jumps = JumpCount(a, b);
    // A JumpCount of 0 for (a, b) is taken as "not stored this way round", and the pair is then
    // asked reversed.
    return jumps != 0 ? jumps : JumpCount(b, a);
}

int32_t PerJump(int jumps, int32_t spread, int32_t base) {
    int32_t sum = 0;
    // Each jump adds its own fresh draw plus base, so 3 jumps with base 50 add three separate
    // draws plus 150. A count of 0 or less gives 0.
    for (int j = 0; j < jumps; j++) sum += MissionRandom(spread) + base;
    return sum;
}

void DrawJumpDestinations(uint8_t system, uint16_t* out) {
    // The number of drawn destinations is the system's jump-point count, capped at three. out is
    // zeroed first so that unused entries read 0.
    int jumpPoints = std::min(CountNavPlaces(system, [](const NavPlaceRecord& p) { return p.JumpTarget != 0; }),
                              MaxJumpDestinations);
    for (int k = 0; k < MaxJumpDestinations; k++) out[k] = 0;
    for (int k = 0; k < jumpPoints; k++)
        out[k] = LookUpNavPlace(system, DrawNavPlace(system, [&](const NavPlaceRecord& p) {
                     if (p.JumpTarget == 0) return false;
                     for (int i = 0; i < k; i++)
                         if (out[i] == p.JumpTarget) return false;
                     return true;
                 })).JumpTarget;
}

uint8_t DrawEnemyFaction() {
    static constexpr uint8_t enemies[3] = {PirateFaction, GrathuunFaction, KelviteFaction};
    return enemies[MissionRandom(3)];
}

int32_t RateOfEnemy(uint8_t faction, int32_t pirates, int32_t grathuun, int32_t kelvites) {
    if (faction == PirateFaction) return pirates;
    return faction == GrathuunFaction ? grathuun : kelvites;
}

uint16_t DrawNineShipClasses() {
    static constexpr uint16_t classes[9] = {81, 82, 83, 121, 122, 123, 201, 202, 205};
    return classes[MissionRandom(9)];
}

uint16_t DrawCargoUnits(uint16_t cap, int32_t cut, bool alwaysCut) {
    uint16_t capacity = PlayerCargoCapacity();
    // With a hold of 60 this gives 10 plus random(50); a hold of 10 or less always gives exactly
    // 10.
    auto units = capacity > UnitsFloor ? static_cast<uint16_t>(UnitsFloor + MissionRandom(capacity - UnitsFloor))
                                       : UnitsFloor;
    // The cut is tried only when units exceed cap. Without alwaysCut, a draw of 0 from random(4)
    // keeps the uncut amount.
    if (units > cap && (alwaysCut || MissionRandom(4) != 0)) units = static_cast<uint16_t>(cap - MissionRandom(cut));
    return units;
}

uint8_t DrawCommodity(const std::function<bool(uint8_t)>& test) {
    bool any = false;
    // As in DrawSystem, one passing commodity must exist before the draw loop starts.
    for (uint8_t c = 1; c <= 40 && !any; c++) any = test(c);
    if (!any) return 0;
    for (;;) {
        auto commodity = static_cast<uint8_t>(1 + MissionRandom(40));
        if (test(commodity)) return commodity;
    }
}

int32_t CargoValue(uint16_t price, float factor, uint16_t units) {
    float perUnit = static_cast<float>(price) * factor;
    // Price times factor is rounded to float first, then multiplied by units and truncated. For
    // example, price 120 and factor 1.5 give 180 per unit; with 33 units that is 5940.
    return static_cast<int32_t>(std::trunc(perUnit * static_cast<float>(units)));
}

// The nationality is drawn through MissionRandom, so scripted tests decide it too.
void DrawNameKey(std::string& key) { RandomNameKey(key, static_cast<uint8_t>(1 + MissionRandom(6))); }
