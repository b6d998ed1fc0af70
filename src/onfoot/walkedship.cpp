/*
 * Picks the interior layout for the craft the player walks aboard, and the seed that furnishes a
 * mission or wingman craft. WalkedShipLayoutType reads WalkedShip and WalkedShipIsFighter: a
 * fighter's glyph is mapped through a switch, while a capital ship gives its class or the casino
 * layout. MissionShipSeed reads the craft's mission tag and asks SeedParamsOfKind which Params
 * entries of that mission kind hold craft indices. It returns the mission Id plus the offset of
 * the first entry that matches the craft.
 */
#include "onfoot/walkedship.h"

#include "casino/casinoship.h"
#include "dialogue/wingmen.h"
#include "onfoot/onfootworld.h"
#include "space/flightstate.h"
#include "world/missionrecords.h"
#include "world/ships.h"
#include "world/shiptypes.h"

namespace {

// Any glyph not listed falls back to layout 1, the same as '#'; only 'V' also depends on the
// faction.
uint8_t FighterLayoutOfGlyph(uint8_t glyph, uint8_t faction) {
    switch (glyph) {
        case 4: return 6;
        case 15: return 5;
        case '#': return 1;
        case '8': return 61;
        case 'C': return 41;
        case 'D': return 42;
        case 'G': return 63;
        case 'I': return 62;
        case 'M': return 2;
        case 'O': return 3;
        case 'V': return faction == 5 ? 101 : 21;  // the Kelvites fit theirs out otherwise
        case 'X': return 4;
        default: return 1;
    }
}

// One candidate craft of a mission: where its index is kept and what its seed adds.
struct SeedParam {
    uint8_t Param;   // Params entry holding a craft index
    uint8_t Offset;  // added to the mission's Id
};

// The mission's ships whose craft index a mission kind keeps, in the order they are compared.
int SeedParamsOfKind(uint8_t kind, SeedParam out[5]) {
    switch (kind) {
        case 3: case 57: case 58: case 60: case 102: case 104: case 108:
            out[0] = {5, 0};
            return 1;
        case 5: case 6:
            out[0] = {8, 0};
            return 1;
        case 7:  // a convoy of five
            out[0] = {6, 0}; out[1] = {8, 1}; out[2] = {10, 2}; out[3] = {12, 3}; out[4] = {4, 4};
            return 5;
        case 55:
            out[0] = {4, 0};
            return 1;
        case 56:
            out[0] = {5, 0}; out[1] = {7, 1};
            return 2;
        case 105: case 113:
            out[0] = {7, 0};
            return 1;
        default:
            return 0;
    }
}

}  // namespace

// Checks the table first, so an index outside it gives 0 rather than reading a record.
uint8_t WalkedShipLayoutType() {
    uint16_t i = WalkedShip;
    if (WalkedShipIsFighter) {
        if (!Fighters.Holds(i)) return 0;
        return FighterLayoutOfGlyph(Fighters[i].Glyph, Fighters[i].Faction);
    }
    if (!Capitals.Holds(i)) return 0;
    const CapitalRecord& ship = Capitals[i];
    if (IsCasinoShip(ship, i)) return CasinoLayoutType;
    return ship.ShipClass;
}

// The first matching entry wins. For example, for a kind 7 mission with Id 40 whose Params[10]
// holds the craft, and whose Params[6] and Params[8] do not, the seed is 40 + 2 = 42. A tag
// outside PlayerMissions, or a kind with no entries, leaves the seed at 0.
uint16_t MissionShipSeed(uint16_t craft, bool inFighterTable) {
    uint16_t seed = 0;
    uint8_t tag = 0;
    if (inFighterTable ? Fighters.Holds(craft) : Capitals.Holds(craft))
        tag = inFighterTable ? Fighters[craft].MissionTag : Capitals[craft].MissionTag;
    // Only the fifteen mission slots name a mission; quest ships (201..) and traffic do not.
    if (PlayerMissions.Holds(tag)) {
        const PlayerMissionRecord& mission = PlayerMissions[tag];
        SeedParam params[5];
        int count = SeedParamsOfKind(mission.Kind, params);
        for (int p = 0; p < count; p++)
            if (mission.Params[params[p].Param] == craft) {
                seed = static_cast<uint16_t>(mission.Id + params[p].Offset);
                break;
            }
    }
    // This check runs last, so the hired wingman's fighter takes HiredWingmanId even when a
    // mission also names it; a WingmanShip of 0 never matches.
    if (inFighterTable && WingmanShip != 0 && craft == WingmanShip) seed = HiredWingmanId;
    return seed;
}
