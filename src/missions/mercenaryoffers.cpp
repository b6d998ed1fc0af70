/*
 * Builds one Mercenaries' Guild offer in the first empty board place. It draws the kind from the
 * combat kinds that reputation allows, then the company, deadline and id. A per-kind filler then
 * draws the text variant and writes places, enemies, ship classes and pay into Params and Amounts.
 * Every random value comes from MissionRandom in a fixed sequence, so changing the order of any
 * draw changes the offers a given seed produces.
 */
#include "missions/mercenaryoffers.h"

#include <string>

#include "missions/offerdraws.h"
#include "world/clock.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/texthelpers.h"
#include "world/missionslots.h"
#include "world/playerstate.h"
#include "world/shipnames.h"
#include "world/vocabulary.h"

namespace {

// Caps a patrol's route at Params[3..10].
constexpr int MostPatrolPoints = 8;
// Caps a raid's targets at Params[4..6].
constexpr int MostRaidPoints = 3;

// Conversion to uint16_t is modular, so a pay of 70000 would be stored as 4464.
uint16_t AsWord(int32_t value) { return static_cast<uint16_t>(value); }

// The first n combat kinds are offered, n growing with the reputation.
int OfferedCombatKinds() {
    // Example: a reputation of 20 offers 6 kinds, so the drawn kind lies in 51..56.
    if (MercenaryReputation > 50) return 10;
    if (MercenaryReputation > 30) return 8;
    if (MercenaryReputation > 15) return 6;
    if (MercenaryReputation > 5) return 4;
    return 3;
}

// 1, 2 or 3, up to a limit that grows with the reputation: how strong the
// hostiles of an attack or a defence are.
int32_t DrawHostileStrength() {
    // MissionRandom(n) yields 0..n-1 here, so a reputation of 20 gives a strength of 1 or 2.
    int32_t strongest = MercenaryReputation <= 15 ? 1 : MercenaryReputation <= 30 ? 2 : 3;
    return 1 + MissionRandom(strongest);
}

uint16_t DistanceBetween(uint8_t system, uint16_t a, uint16_t b) {
    NavPlaceRecord p = LookUpNavPlace(system, static_cast<uint8_t>(a));
    NavPlaceRecord q = LookUpNavPlace(system, static_cast<uint8_t>(b));
    return CellDistance(p.X, q.X, p.Y, q.Y);
}

// Kind 51: a patrol of 3 to 8 free nav points in ascending order.
void FillPatrol(MissionRecord& o) {
    // The system must hold at least three free nav points, because a patrol always keeps three.
    uint8_t system = DrawSystem([](uint8_t s) { return CountNavPlaces(s, IsFreeNavPlace) >= 3; });
    o.Params[1] = system;
    int free = CountNavPlaces(system, IsFreeNavPlace), taken = 0;
    for (uint8_t n = 1; n <= NavCountOf(system) && taken < MostPatrolPoints; n++) {
        if (!IsFreeNavPlace(LookUpNavPlace(system, n))) continue;
        // Each free nav is skipped with chance 1 in 2 while more than three candidates remain, and
        // every skip lowers that count. At least three navs are therefore taken, in ascending nav
        // order. Example: with 5 free navs, at most two can be skipped.
        if (free > 3 && MissionRandom(2) == 0) {
            free--;
            continue;
        }
        o.Params[3 + taken++] = n;
    }
    o.Params[2] = DrawEnemyFaction();
    int32_t payment = 0;
    // Each point pays 0..199 plus a per-enemy rate (pirates 1000, Grathuun 1200, kelvites 800).
    // Example: four points against Grathuun pay 4800..5596.
    for (int k = 0; k < taken; k++) payment += MissionRandom(200) + RateOfEnemy(static_cast<uint8_t>(o.Params[2]), 1000, 1200, 800);
    o.Amounts[1] = AsWord(payment);
}

// Kinds 52, 53: a free nav point of any system, and the enemy there.
void FillFreeNavTarget(MissionRecord& o) {
    o.Params[1] = DrawSystem([](uint8_t) { return true; });
    o.Params[2] = DrawNavPlace(static_cast<uint8_t>(o.Params[1]), IsFreeNavPlace);
    o.Params[3] = DrawEnemyFaction();
}

void FillScouting(MissionRecord& o) {
    FillFreeNavTarget(o);
    // Pay is 0..399 plus the enemy's rate (pirates 2000, Grathuun 2500, kelvites 1500).
    o.Amounts[1] = AsWord(MissionRandom(400) + RateOfEnemy(static_cast<uint8_t>(o.Params[3]), 2000, 2500, 1500));
}

// Kinds 53, 54: the hostile force's strength and the pay for it.
void FillHostileForce(MissionRecord& o, int32_t pirates, int32_t grathuun, int32_t kelvites) {
    // The enemy goes in Params[3], after the caller has set the system and nav in Params[1] and
    // Params[2].
    o.Params[3] = DrawEnemyFaction();
    int32_t r = DrawHostileStrength();
    // Indexed by the strength 1..3; entry 0 is never read.
    static constexpr uint16_t strengths[4] = {0, 30, 55, 80};
    o.Params[4] = strengths[r];
    // Example: strength 2 in an attack on Grathuun pays 2 × 2000 plus 0..399, so 4000..4399.
    o.Amounts[1] = AsWord(MissionRandom(400) + r * RateOfEnemy(static_cast<uint8_t>(o.Params[3]), pirates, grathuun, kelvites));
}

void FillAttack(MissionRecord& o) {
    o.Params[1] = DrawSystem([](uint8_t) { return true; });
    o.Params[2] = DrawNavPlace(static_cast<uint8_t>(o.Params[1]), IsFreeNavPlace);
    FillHostileForce(o, 1750, 2000, 1500);
}

void FillDefence(MissionRecord& o) {
    // A qualifying nav has a base whose kind is neither 5 nor 12; the same test picks both the
    // system and the nav point.
    NavTest lawfulBase = [](const NavPlaceRecord& p) { return p.BaseNumber != 0 && p.BaseKind != 5 && p.BaseKind != 12; };
    o.Params[1] = DrawSystemWith(lawfulBase);
    o.Params[2] = DrawNavPlace(static_cast<uint8_t>(o.Params[1]), lawfulBase);
    FillHostileForce(o, 2000, 2500, 1500);
}

uint16_t DrawConvoyClass() {
    static constexpr uint16_t classes[4] = {81, 82, 83, 202};
    return classes[MissionRandom(4)];
}

// Kind 55: a ship escorted from any nav point to another with a base or a jump point.
void FillEscort(MissionRecord& o) {
    NavTest destination = [](const NavPlaceRecord& p) { return (p.BaseNumber != 0 || p.JumpTarget != 0) && !p.Asteroids; };
    // Two qualifying navs guarantee a destination exists that differs from the start drawn in
    // Params[3], even if the start itself qualifies.
    auto system = DrawSystem([&](uint8_t s) { return CountNavPlaces(s, destination) >= 2; });
    o.Params[1] = system;
    o.Params[3] = DrawNavPlace(system, AnyNavPlace);
    o.Params[2] = DrawNavPlace(system, [&](const NavPlaceRecord& p) { return destination(p) && p.Nav != o.Params[3]; });
    o.Params[5] = DrawConvoyClass();
    RandomShipName(o.Name1);
    // Pay is three per cell of distance plus 0..499. Example: a distance of 400 pays 1200..1699.
    o.Amounts[1] = AsWord(3 * DistanceBetween(system, o.Params[2], o.Params[3]) + MissionRandom(500));
}

// Kind 56: a ship escorted to a rendezvous with another, away from asteroid fields.
void FillRendezvous(MissionRecord& o) {
    NavTest open = [](const NavPlaceRecord& p) { return !p.Asteroids; };
    auto system = DrawSystem([&](uint8_t s) { return CountNavPlaces(s, open) >= 2; });
    o.Params[1] = system;
    o.Params[2] = DrawNavPlace(system, open);
    // The meeting point differs from the start, and the end point differs from the meeting point,
    // but the end point may equal the start.
    o.Params[3] = DrawNavPlace(system, [&](const NavPlaceRecord& p) { return open(p) && p.Nav != o.Params[2]; });
    o.Params[4] = DrawNavPlace(system, [&](const NavPlaceRecord& p) { return open(p) && p.Nav != o.Params[3]; });
    static constexpr uint16_t escorted[5] = {81, 82, 83, 202, 122};
    // Params[6] holds the escorted ship's class and Params[8] the convoy class, each drawn
    // separately.
    o.Params[6] = escorted[MissionRandom(5)];
    o.Params[8] = DrawConvoyClass();
    RandomShipName(o.Name1);
    RandomShipName(o.Name2);
    o.Amounts[1] = AsWord(3 * DistanceBetween(system, o.Params[2], o.Params[3]) + MissionRandom(500));
}

// Kinds 57, 58: where the target was last seen and the systems he may have fled to.
void FillHuntPlaces(MissionRecord& o) {
    o.Params[1] = DrawSystem([](uint8_t) { return true; });
    uint16_t fled[3];
    // Params[1] is the last-seen system and Params[2..4] the three systems drawn as flight
    // destinations.
    DrawJumpDestinations(static_cast<uint8_t>(o.Params[1]), fled);
    for (int k = 0; k < 3; k++) o.Params[2 + k] = fled[k];
}

// Where the target really is, and the navs the hunt may have to search.
int32_t FillHuntTarget(MissionRecord& o) {
    int r;
    // Draws 1..4 again whenever the picked entry is zero, so the hidden system is always a nonzero
    // entry.
    do r = 1 + MissionRandom(4);
    while (o.Params[r] == 0);
    o.Amounts[2] = o.Params[r];
    // Amounts[2] is the system where the target really is, and Amounts[3] a nav number from 1 to
    // that system's nav count.
    o.Amounts[3] = AsWord(1 + MissionRandom(NavCountOf(static_cast<uint8_t>(o.Amounts[2]))));
    int32_t navs = 0;
    // The returned figure sums the nav counts of all four candidate systems, and the pay scales
    // with it.
    for (int k = 1; k <= 4; k++) navs += NavCountOf(static_cast<uint8_t>(o.Params[k]));
    return navs;
}

void FillBountyDead(MissionRecord& o) {
    FillHuntPlaces(o);
    switch (MissionRandom(3)) {
    case 0:
        o.Params[7] = PirateFaction;
        o.Params[6] = 21;
        DrawNameKey(o.Name1);
        break;
    case 1:
        o.Params[7] = GrathuunFaction;
        o.Params[6] = MissionRandom(2) == 0 ? 41 : 42;
        o.Name1 = "Rogue/Grathuun/0/0/0";
        break;
    default:
        o.Params[7] = KelviteFaction;
        o.Params[6] = 101;
        DrawNameKey(o.Name1);
        break;
    }
    // Params[8] is drawn in 1..5.
    o.Params[8] = AsWord(1 + MissionRandom(5));
    int32_t navs = FillHuntTarget(o);
    int32_t rate = RateOfEnemy(static_cast<uint8_t>(o.Params[7]), 350, 400, 300);
    // Example: a Grathuun target (rate 400) over 20 navs pays 5000 + 0..1499 + 8000, so
    // 13000..14499.
    o.Amounts[1] = AsWord(5000 + MissionRandom(1500) + rate * navs);
}

void FillBountyAlive(MissionRecord& o) {
    FillHuntPlaces(o);
    o.Params[9] = 12;  // the prison base at nav point 2 of system 12
    o.Params[10] = 2;
    bool pirate = MissionRandom(2) == 0;
    o.Params[7] = pirate ? PirateFaction : KelviteFaction;
    o.Params[6] = pirate ? 21 : 101;
    DrawNameKey(o.Name1);
    o.Params[8] = AsWord(1 + MissionRandom(5));
    int32_t navs = FillHuntTarget(o);
    // Example: a pirate over 20 navs pays 12000 + 0..2499 + 10000.
    o.Amounts[1] = AsWord(12000 + MissionRandom(2500) + (pirate ? 500 : 400) * navs);
}

// Yields a class from 121..123.
uint16_t DrawRaiderClass() { return AsWord(121 + MissionRandom(3)); }

// Kind 59: a raid party waiting at a jump point, up to three free nav points to raid.
void FillRaid(MissionRecord& o) {
    // The system needs more than two navs and at least two free ones.
    auto system = DrawSystem([](uint8_t s) { return NavCountOf(s) > 2 && CountNavPlaces(s, IsFreeNavPlace) > 1; });
    o.Params[1] = system;
    // Params[2] is the waiting point, which must be a jump point, and the raid loop never picks
    // it.
    o.Params[2] = DrawNavPlace(system, [](const NavPlaceRecord& p) { return p.JumpTarget != 0; });
    int free = CountNavPlaces(system, IsFreeNavPlace), taken = 0;
    for (uint8_t n = 1; n <= NavCountOf(system) && taken < MostRaidPoints; n++) {
        if (n == o.Params[2] || !IsFreeNavPlace(LookUpNavPlace(system, n))) continue;
        // Each free nav other than the waiting point is taken with chance 4 in `free`, which is
        // certain when there are at most four free navs. Example: with 8 free navs each has chance
        // 1 in 2. Fewer than three, or none, may be taken.
        if (MissionRandom(free) < 4) o.Params[4 + taken++] = n;
    }
    o.Params[3] = DrawEnemyFaction();
    o.Params[7] = DrawRaiderClass();
    o.Params[8] = DrawRaiderClass();
    // The third raider has chance 1 in 2 and the fourth chance 1 in 4, and the fourth comes only
    // with the third.
    if (MissionRandom(2) == 0) {
        o.Amounts[2] = DrawRaiderClass();
        if (MissionRandom(2) == 0) o.Amounts[3] = DrawRaiderClass();
    }
    int32_t rate = RateOfEnemy(static_cast<uint8_t>(o.Params[3]), 3000, 3500, 2500);
    // Example: two raided points against Grathuun (rate 3500) pay 7000..7999.
    o.Amounts[1] = AsWord(rate * taken + MissionRandom(1000));
}

// Kind 60: a capital ship (or a class 205 ship) at a clear nav point, and the attack party.
void FillCapitalStrike(MissionRecord& o) {
    NavTest clear = [](const NavPlaceRecord& p) { return p.BaseNumber == 0 && !p.Asteroids; };
    auto system = DrawSystem([&](uint8_t s) { return CountNavPlaces(s, clear) >= 2; });
    o.Params[1] = system;
    o.Params[3] = DrawNavPlace(system, AnyNavPlace);
    // The strike point has no base and no asteroids and differs from the start in Params[3].
    o.Params[2] = DrawNavPlace(system, [&](const NavPlaceRecord& p) { return clear(p) && p.Nav != o.Params[3]; });
    static constexpr uint16_t targets[4] = {204, 201, 1, 2};
    o.Params[4] = targets[MissionRandom(4)];
    bool grathuun = o.Params[4] == 204;
    // The class-204 target brings a party of 3..7, stored up to Params[12]; any other target
    // brings 2..4.
    int party = grathuun ? 3 + MissionRandom(5) : 2 + MissionRandom(3);
    for (int k = 1; k <= party; k++) o.Params[5 + k] = DrawRaiderClass();
    o.Params[13] = AsWord(2 + MissionRandom(3));
    RandomShipName(o.Name1);
    // Each member of the party lowers the pay by 3000. Example: class 204 with a party of 5 pays
    // 45000..47999, and another target with a party of 4 pays 28000..30999.
    o.Amounts[1] = AsWord(MissionRandom(3000) + (grathuun ? 60000 : 40000) - 3000 * party);
}

void FillCombatKind(MissionRecord& o) {
    // The default branch serves kind 60, the tenth combat kind.
    switch (o.Kind) {
    case PatrolKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(9));
        return FillPatrol(o);
    case ScoutKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(4));
        return FillScouting(o);
    case AttackHostilesKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(4));
        return FillAttack(o);
    case DefendBaseKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(7));
        return FillDefence(o);
    case EscortKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(4));
        return FillEscort(o);
    case EscortToRendezvousKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(4));
        return FillRendezvous(o);
    case BountyDeadKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(5));
        return FillBountyDead(o);
    case BountyAliveKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(4));
        return FillBountyAlive(o);
    case RaidKind:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(4));
        return FillRaid(o);
    default:
        o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(4));
        return FillCapitalStrike(o);
    }
}

}  // namespace

void CreateMercenaryOffer() {
    int place = 0;
    // Zero means no empty place was found, and the loop stops at the first empty one.
    for (int p = MercenaryOffers.FirstIndex; p <= MercenaryOffers.LastIndex && place == 0; p++)
        if (MercenaryOffers[p].Kind == NoMissionKind) place = p;
    if (place == 0) return;
    // Clearing the place first means no field left over from a previous offer survives into the
    // new one.
    ClearMissionSlot(MercenaryOfferTable, static_cast<uint8_t>(place));
    MissionRecord& o = MercenaryOffers[place];
    auto kind = static_cast<uint8_t>(51 + MissionRandom(OfferedCombatKinds()));
    o.CompanyIndex = static_cast<uint8_t>(1 + MissionRandom(CompanyCount));
    o.Deadline = RandomDeadlineText();
    // Kind must be set before FillCombatKind, because its switch reads o.Kind.
    o.Kind = kind;
    o.Id = static_cast<uint16_t>(1 + MissionRandom(MostMissionIds));
    FillCombatKind(o);
}
