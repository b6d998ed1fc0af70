/*
 * Sets up and reads back the shared state for the fleet tests. SetUp wipes the fleet tables,
 * system control, news and dialogue, zeroes the faction standings, puts the player flying in
 * system 2, sets the clock and seeds the random generator, so each test starts from the same
 * state. TearDown clears the fleets and news again. The free helpers are called after SetUp:
 * MakeFleet writes into the fleet table, and LiveSlotOf, NavPointWithBase and FeedText read the
 * live ship tables, the star map and the news feed.
 */
#include "fleetfixture.h"

#include "fleets/fleetcreation.h"
#include "fleets/news.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "spacefixture.h"
#include "space/flightstate.h"
#include "world/clock.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/textlines.h"

void FleetFixture::SetUp() {
    ResetSpaceScene(20000, 20000);
    ClearFleetTables();
    // System numbers run from 1 to 32 inclusive, so a uint8_t counter is enough and never wraps.
    for (uint8_t s = 1; s <= 32; s++) ClearSystemControl(s);
    ResetNewsFeed();
    ClearDialogueLines();
    FactionStanding.Fill(0);
    CurrentSystem = 2;
    OnBase = false;
    PlayerOnFoot = false;
    AutopilotEngaged = false;
    FleetIsNavTarget = false;
    DestinationFleetLeft = false;
    SelectedNavPoint = 1;
    GameYear = 3042;
    GameDay = 7;
    GameHour = 5;
    // A fixed seed makes the random rolls behind ship placement and fleet choice repeat from run
    // to run.
    SeedRandom(45);
}

void FleetFixture::TearDown() {
    ClearFleetTables();
    ResetNewsFeed();
}

uint16_t MakeFleet(uint8_t system, uint8_t faction, uint16_t x, uint16_t y, uint8_t order,
                   std::initializer_list<TestShip> ships) {
    // The fleet is created at nav point 1 and then moved to (x, y), so its place no longer depends
    // on that nav point. OrderTarget is 1 whatever the order is.
    uint16_t f = CreateFleetAtNavPoint(system, 1, faction);
    Fleets[f].X = x;
    Fleets[f].Y = y;
    Fleets[f].Order = order;
    Fleets[f].OrderTarget = 1;
    int n = 0;
    // Ships are named by their place in the list, counting from 0, so the third ship is "Ship 2".
    for (const TestShip& s : ships) AddShipToFleet(f, s.Class, 0, s.Order, s.Target, "Ship " + std::to_string(n++));
    return f;
}

// Both tables are scanned from slot 1 up to their current count. The first active slot whose fleet
// and ship index both match is returned.
uint16_t LiveSlotOf(uint16_t fleet, uint16_t ship, bool isFighter) {
    if (isFighter) {
        for (uint16_t s = 1; s < FighterCount; s++)
            if (Fighters[s].Active && Fighters[s].FleetIndex == fleet && Fighters[s].FleetShipIndex == ship) return s;
    } else {
        for (uint16_t s = 1; s < CapitalCount; s++)
            if (Capitals[s].Active && Capitals[s].FleetIndex == fleet && Capitals[s].FleetShipIndex == ship) return s;
    }
    return NoShip;
}

uint8_t NavPointWithBase(uint8_t system, uint8_t kind) {
    // Looking up nav point 1 fills UniverseNavCount for the system. Each later lookup overwrites
    // the shared Universe values, so they are read straight after each call.
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(system, n);
        bool base = !UniverseBaseName.empty();
        // Kind 255 asks for a nav point without a base, kind 0 for any base, and any other kind
        // for a base whose UniverseBaseKind equals it.
        if (kind == 255 ? !base : base && (kind == 0 || UniverseBaseKind == kind)) return n;
    }
    // Nav points are numbered from 1, so 0 can mean that nothing matched.
    return 0;
}

std::string FeedText() {
    std::string text;
    // The separator goes before every line but the first, so the lines a, b, c give "a|b|c" and an
    // empty feed gives "".
    for (uint16_t i = 0; i < NewsLineCount; i++) text += (i ? "|" : "") + NewsLines[i];
    return text;
}
