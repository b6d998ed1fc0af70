// A base's stored walking map ("data/<base>.bas", scrambled) as the game reads it
// on landing: any map is unscrambled, read and built into the base (profile,
// strip markings, chairs, doors, the player's strip, parked ships), the player
// is put beside his ship as on a landing or a new game, and the view is drawn.
// An input is the base (first byte), the way in and the ship (second byte) and
// the plain map text, which the target scrambles as the map packer does.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "onfoot/arrival.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "platform/scrambler.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

constexpr int BaseNumbers = 46;

void NoWait(uint16_t) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    uint8_t base = static_cast<uint8_t>(1 + data[0] % BaseNumbers);
    bool newGame = data[1] & 1;
    uint8_t shipType = data[1] & 2 ? 202 : 1;
    std::string map = InputBytes(data + 2, size - 2);
    WriteFuzzFile(FuzzFolder() + "data/" + std::to_string(base) + ".bas", ScrambleFileText(BaseLayoutKind, map));
    SeedRandom(static_cast<uint32_t>(size));
    AnimationWait = NoWait;
    CurrentBase = base;
    PlayerShipType = shipType;
    ResetCharactersToPlayer();
    ResetOnFootState();
    LoadBaseMap();
    PlacePlayerBesideShip(newGame);
    UpdateSightAndDoors();
    DrawWalkingView(false);
    PlayerDot();
    return 0;
}
