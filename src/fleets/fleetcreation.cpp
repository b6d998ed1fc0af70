/*
 * Makes faction fleets. FindFreeFleetSlot reuses or grows Fleets. CreateFleetAtNavPoint sets up an
 * empty fleet beside a nav point, and AddShipToFleet appends ship records. CreateRandomFleet joins
 * these steps: it finds the base's nav point, makes the fleet, and lists wings of ships marked as
 * not existing, with classes, formation orders and names chosen per faction. It then starts the
 * first rebuild, records a construction entry and posts the news, so listed ships come into space
 * only through rebuilding.
 */
#include "fleets/fleetcreation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fleets/fleetarrival.h"
#include "fleets/fleetevents.h"
#include "fleets/fleetorders.h"
#include "fleets/fleetships.h"
#include "fleets/news.h"
#include "platform/random.h"
#include "world/fleetrecords.h"
#include "world/bases.h"
#include "world/shipnames.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// Every index of a fleet and of its ships stays below the 65500 that means none.
constexpr uint32_t FleetTableLimit = NoFleet;

// A point on the northern arc of the circle of radius 80 around (navX, navY).
void PlaceByNavPoint(FleetRecord& fleet, uint16_t navX, uint16_t navY) {
    // The arc offset 40 - Random(80) runs from 40 down to -39.
    NorthernArcPoint(navX, navY, 80, 40 - Random(80), fleet.X, fleet.Y);
}

}  // namespace

uint16_t FindFreeFleetSlot() {
    // Only entries below both FleetCount and the list's size are scanned; growing sets FleetCount
    // to the new size, so a larger stale count is brought back in line.
    uint16_t count = static_cast<uint16_t>(std::min<size_t>(FleetCount, Fleets.size()));
    for (uint16_t i = 0; i < count; i++)
        if (IsFleetSlotFree(Fleets[i])) return i;
    if (count >= FleetTableLimit) return NoFleet;
    Fleets.resize(count + 1u);
    Fleets[count] = FleetRecord{};
    FleetCount = static_cast<uint16_t>(count + 1);
    return count;
}

uint16_t CreateFleetAtNavPoint(uint8_t system, uint8_t navPoint, uint8_t faction) {
    if (system < 1 || system > SystemCount) return NoFleet;
    // Nav point 1 is looked up first only to read the system's nav count; the second lookup fills
    // UniverseNavX and UniverseNavY for the chosen point.
    LookUpUniverse(system, 1);
    if (navPoint < 1 || navPoint > UniverseNavCount) return NoFleet;
    LookUpUniverse(system, navPoint);
    uint16_t index = FindFreeFleetSlot();
    if (index == NoFleet) return NoFleet;
    FleetRecord& fleet = Fleets[index];
    fleet.System = system;
    fleet.Ships.clear();
    fleet.ShipCount = 0;
    fleet.Present = true;
    fleet.Speed = NewFleetSpeed;
    fleet.Order = NewFleetOrder;
    fleet.Faction = faction;
    PlaceByNavPoint(fleet, UniverseNavX, UniverseNavY);
    // NoFleet in the repair slots and in RebuildShip means empty.
    fleet.RepairSlots.Fill(NoFleet);
    fleet.RebuildShip = NoFleet;
    fleet.RebuildCountdown = 0;
    return index;
}

uint16_t AddShipToFleet(uint16_t fleet, uint8_t shipClass, uint8_t variant, uint8_t order, uint8_t orderTarget,
                        const std::string& name) {
    if (fleet >= FleetCount || fleet >= Fleets.size()) return NoFleet;
    FleetRecord& record = Fleets[fleet];
    if (record.ShipCount >= FleetTableLimit) return NoFleet;
    // Ships is cut back to ShipCount, or padded with default records, before appending.
    record.Ships.resize(record.ShipCount);  // the list and its count agree from here on
    ShipRecord ship;
    ship.Exists = true;
    ship.Class = shipClass;
    ship.Variant = variant;
    ship.Order = order;
    ship.OrderTarget = orderTarget;
    ship.Id = static_cast<uint16_t>(Random(65500));
    ship.OriginalClass = shipClass;
    ship.OriginalVariant = variant;
    ship.Name = name.empty() ? ShipTypeName(shipClass) : name.substr(0, MaxFleetShipNameLength);
    ship.OriginalName = ship.Name;
    record.Ships.push_back(ship);
    uint16_t index = record.ShipCount++;
    // Computed only once the ship is stored and counted, since FleetShipCombatValue finds it by
    // fleet and index.
    record.Ships[index].CombatValue = FleetShipCombatValue(fleet, index, 0);
    return index;
}

namespace {

constexpr int MaxNameDraws = 1000;  // redraws of a name already in the fleet before the last is kept

// The Kelvites' ship classes, by random(13).
constexpr uint8_t KelviteClasses[13] = {61, 62, 63, 82, 101, 101, 101, 101, 101, 101, 121, 122, 123};
// Leader orders by wing: the Kelvites' eight wings, everybody else's three.
constexpr uint8_t KelviteLeaderOrders[8] = {1, 25, 26, 27, 28, 29, 22, 23};
// Indexed by wing - 1. Other factions get 2 or 3 wings and Kelvites 2..8, so both tables cover
// every wing drawn.
constexpr uint8_t LeaderOrders[3] = {1, 29, 25};
// The Kelvites' member orders for wings of 4 and of 8.
constexpr uint8_t KelviteMembersOf4[3] = {10, 12, 14};
// Members 1..3 of a wing of 4 and members 1..7 of a wing of 8.
constexpr uint8_t KelviteMembersOf8[7] = {10, 11, 12, 13, 14, 7, 8};
// Vessari wing words, wing 1..6.
constexpr const char* WingWords[6] = {"Alpha ", "Beta ", "Gamma ", "Delta ", "Epsilon ", "Zeta "};

// Listed ships that do not yet exist are checked too.
bool NameInFleet(uint16_t fleet, const std::string& name) {
    for (const ShipRecord& ship : Fleets[fleet].Ships)
        if (ship.Name == name) return true;
    return false;
}

// Draws a name with `draw` until no ship of the fleet has it, or the draws run out.
template <typename Draw>
std::string UniqueName(uint16_t fleet, Draw draw) {
    std::string name;
    for (int i = 0; i < MaxNameDraws; i++) {
        name = draw();
        if (!NameInFleet(fleet, name)) break;
    }
    return name;
}

// Eight random digits with a dash after the fourth, in the form 1234-5678.
std::string RegistryNumber() {
    std::string number;
    for (int i = 0; i < 8; i++) {
        if (i == 4) number += '-';
        number += static_cast<char>('0' + Random(10));
    }
    return number;
}

// One draw in three gives an animal word, the rest give a noun.
std::string LeaderWord() {
    std::string word;
    if (Random(3) == 0)
        RandomAnimalWord(word);
    else
        RandomNounWord(word);
    return word;
}

// Other factions draw 1, 3, 5 or 9 ships, with 3, 5 and 9 each twice as likely as 1.
uint8_t DrawWingSize(uint8_t faction) {
    if (faction == KelviteFaction) return Random(2) == 0 ? 8 : 4;
    static constexpr uint8_t Sizes[7] = {1, 3, 3, 5, 5, 9, 9};
    return Sizes[Random(7)];
}

uint8_t LeaderClass(uint8_t faction, int wing) {
    switch (faction) {
        case PirateFaction: return 205;
        // Wing 1 always gets 204 and draws nothing; later wings get 204 or 42 evenly.
        case GrathuunFaction: return wing == 1 || Random(2) == 0 ? 204 : 42;
        case VessariFaction: return Random(2) == 0 ? 201 : 203;
        // Kelvites and any faction not named above draw from the Kelvite classes.
        default: return KelviteClasses[Random(13)];
    }
}

// Only leader words are checked for uniqueness; Kelvite registry numbers and Grathuun class names
// may repeat.
std::string LeaderName(uint16_t fleet, uint8_t faction, uint8_t shipClass) {
    if (faction == KelviteFaction) return RegistryNumber();
    if (faction == GrathuunFaction) return ShipTypeName(shipClass);
    return UniqueName(fleet, LeaderWord);
}

// The formation slot of member m (1..) of a wing of `size` ships.
uint8_t MemberOrder(uint8_t faction, uint8_t size, int m) {
    if (faction == KelviteFaction) return size == 4 ? KelviteMembersOf4[m - 1] : KelviteMembersOf8[m - 1];
    switch (m) {
        case 1: return 7;
        case 2: return size == 3 ? 11 : size == 5 ? 9 : 8;
        case 3: return size == 5 ? 11 : 9;
        case 4: return size == 5 ? 13 : 10;
        default: return static_cast<uint8_t>(6 + m);  // 5..8 take 11..14
    }
}

uint8_t MemberClass(uint8_t faction) {
    switch (faction) {
        case PirateFaction: return 21;
        case GrathuunFaction: return static_cast<uint8_t>(41 + Random(2));
        case VessariFaction: return static_cast<uint8_t>(61 + Random(3));
        default: return KelviteClasses[Random(13)];
    }
}

std::string MemberName(uint16_t fleet, uint8_t faction, uint8_t shipClass, int wing, int m) {
    switch (faction) {
        case PirateFaction:
            return UniqueName(fleet, [] {
                std::string name;
                RandomFleetShipName(name);
                return name;
            });
        case GrathuunFaction: return ShipTypeName(shipClass);
        // Member m of wing w is named by its wing word and number, such as "Beta 3"; wings above 6
        // would reuse "Zeta ".
        case VessariFaction: return WingWords[std::min(wing, 6) - 1] + std::to_string(m);
        default: return RegistryNumber();
    }
}

// Lists one ship, not yet built.
void ListShip(uint16_t fleet, uint8_t shipClass, uint8_t order, uint8_t target, const std::string& name) {
    uint16_t index = AddShipToFleet(fleet, shipClass, 0, order, target, name);
    // AddShipToFleet always makes the ship existing, so it is marked not existing here; a failed
    // add (NoFleet) is skipped.
    if (index != NoFleet) Fleets[fleet].Ships[index].Exists = false;
}

void AddWing(uint16_t fleet, uint8_t faction, int wing) {
    uint8_t size = DrawWingSize(faction);
    // The ship count before the leader is added, which is the leader's own index.
    uint16_t n = Fleets[fleet].ShipCount;
    bool kelvite = faction == KelviteFaction;
    uint8_t leaderOrder = kelvite ? KelviteLeaderOrders[wing - 1] : LeaderOrders[wing - 1];
    // Kelvite leaders target their own index and others target 1; members target n + 1, one past
    // the leader's index.
    uint8_t leaderTarget = kelvite ? static_cast<uint8_t>(n) : 1;
    uint8_t leaderClass = LeaderClass(faction, wing);
    ListShip(fleet, leaderClass, leaderOrder, leaderTarget, LeaderName(fleet, faction, leaderClass));
    uint8_t memberTarget = static_cast<uint8_t>(n + 1);
    uint8_t wingClass = 0;
    for (int m = 1; m < size; m++) {
        uint8_t order = MemberOrder(faction, size, m);
        // Non-Kelvite members all share the class drawn for member 1; each Kelvite member draws
        // its own.
        if (kelvite || m == 1) wingClass = MemberClass(faction);
        ListShip(fleet, wingClass, order, memberTarget, MemberName(fleet, faction, wingClass, wing, m));
    }
}

uint8_t NavPointOfBaseIn(uint8_t system, uint8_t base) {
    // Entry 0 is looked up only for the nav count; points 1..count are then searched for the base,
    // and 0 is returned when none has it.
    LookUpUniverse(system, 0);
    uint8_t count = UniverseNavCount;
    for (uint8_t k = 1; k <= count; k++) {
        LookUpUniverse(system, k);
        if (UniverseBaseNumber == base) return k;
    }
    return 0;
}

void RecordConstruction(uint16_t fleet, uint8_t navPoint) {
    uint16_t entry = NoFleet;
    // The loop does not stop at a match, so the highest free entry (Fleet NoFleet) is reused; with
    // none free, the table grows by one.
    for (uint16_t e = 0; e < FleetConstructionCount && e < FleetConstructions.size(); e++)
        if (FleetConstructions[e].Fleet == NoFleet) entry = e;
    if (entry == NoFleet) {
        FleetConstructions.resize(FleetConstructionCount + 1u);
        entry = FleetConstructionCount++;
    }
    FleetConstructions[entry] = {fleet, navPoint};
}

}  // namespace

uint16_t CreateRandomFleet(uint8_t faction, uint8_t base) {
    uint8_t system = SystemOfBase(base);
    uint8_t k = system >= 1 && system <= SystemCount ? NavPointOfBaseIn(system, base) : 0;
    if (k == 0) return NoFleet;  // a base at no nav point builds no fleet
    uint16_t fleet = CreateFleetAtNavPoint(system, k, faction);
    if (fleet == NoFleet) return NoFleet;
    // Kelvites get 2..8 wings and other factions 2 or 3.
    int wings = faction == KelviteFaction ? 2 + Random(7) : 2 + Random(2);
    for (int w = 1; w <= wings; w++) AddWing(fleet, faction, w);
    // Every ship is still only listed at this point, and the result is not checked.
    StartShipReplacement(fleet);
    RecordConstruction(fleet, k);
    // The nav point goes as the event's second value, naming the base in the news.
    ReportFleetEvent(fleet, k, FleetConstructionStartedEvent);
    return fleet;
}
