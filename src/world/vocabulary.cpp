#include "world/vocabulary.h"

#include "platform/random.h"

// interim: only the colours so far; the names of factions, ship types and commodities
// join this unit with the vocabulary tables.
uint8_t FactionColour(uint8_t faction) {
    static constexpr uint8_t colours[8] = {2, 4, 14, 9, 7, 5, 3, 15};
    return faction <= 7 ? colours[faction] : 7;
}

// interim: kept with the faction colours until the vocabulary tables are built.
uint8_t RandomPersonColour() {
    uint8_t c;
    do c = static_cast<uint8_t>(Random(15) + 1);
    while (c == 1 || c == 2 || c == 8 || c == 9 || c == 10);
    return c;
}
