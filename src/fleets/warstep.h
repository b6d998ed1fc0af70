// The strategic step of the war, every ten game minutes: occupations that have
// lasted long enough take the system, home factions go to win back what they
// lost, idle fleets find work, and factions short of a fleet found one. Its
// steps are declared here one by one; UpdateSystemControl (war.h) runs them all.
#pragma once
#include <cstdint>
#include <vector>

constexpr int FleetFactions = 7;  // factions 1..7 may be short of a fleet

// A system worth attacking, and the enemy fleet to attack there (NoFleet none).
struct TargetRecord {
    uint8_t System = 0;
    uint16_t Enemy = 0;
};

// Occupations count down while the occupier stands alone in the system; at 0
// it takes control, with the news.
void StepOccupations();
// Home faction h sends a fleet to win back system s, unless one is on its way
// or an enemy there is resupplying; with no fleet to send, h needs a new one.
void Reconquer(uint8_t s, uint8_t h, bool (&needNewFleet)[FleetFactions + 1]);
// Whether neighbour n is worth an attack by fleet p, and against whom.
bool NeighbourTarget(uint16_t p, uint8_t n, TargetRecord& target);
// An idle fleet attacks an enemy in its system, or now and then patrols or
// moves on a neighbour.
void GiveIdleFleetWork(uint16_t p);
// The bases where the faction may found a fleet: its own kind of base, or
// (anyKind) any base with chance 1 in 2, in the systems it holds with no
// occupation running and no fleet being built there; at most nine, each one
// past the ninth taking the ninth place.
std::vector<uint8_t> NewFleetBases(uint8_t faction, bool anyKind);
