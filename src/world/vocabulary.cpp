/*
 * Turns game codes into words and colours through constant tables in an anonymous namespace.
 * Commodity codes go through WordsOf, which maps 1..40 to the table, 100 and 250 to their own
 * records and anything else to an all-empty record, so the four name functions each pick one
 * column from the same row. Faction functions index a ten-row table directly, and ship class names
 * come from a linear search. ShipDisplayName, EjectedPilotLabel and RadarColour read the live
 * ship, pilot and mission tables after checking the slot with Holds. Damage and health colours
 * share one banding of percents.
 */
#include "world/vocabulary.h"

#include <algorithm>
#include <array>

#include "platform/random.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"

namespace {

// The four spellings of one commodity, one per column, read by CommodityName, CommodityNameUpper,
// CommodityNameLower and CommodityShortName in that order.
struct CommodityWords {
    const char* Name;
    const char* Upper;
    const char* Lower;
    const char* Short;
};

// Indexed directly by commodity code, so row 0 is an empty filler that keeps code 1 at index 1;
// WordsOf never returns it and answers code 0 with NoWords instead.
constexpr CommodityWords Commodities[41] = {
    {"", "", "", ""},
    {"Grain", "GRAIN", "grain", "Grain"},
    {"Generic Foods", "GENERIC FOODS", "generic foods", "GenFoods"},
    {"Luxury Foods", "LUXURY FOODS", "luxury foods", "LuxFoods"},
    {"Furs", "FURS", "furs", "Furs"},
    {"Liquor", "LIQUOR", "liquor", "Liquor"},
    {"Pets", "PETS", "pets", "Pets"},
    {"Wood", "WOOD", "wood", "Wood"},
    {"Gems", "GEMS", "gems", "Gems"},
    {"Iron", "IRON", "iron", "Iron"},
    {"Tungsten", "TUNGSTEN", "tungsten", "Tungsten"},
    {"Plutonium", "PLUTONIUM", "plutonium", "Plutonium"},
    {"Uranium", "URANIUM", "uranium", "Uranium"},
    {"Artwork", "ARTWORK", "artwork", "Artwork"},
    {"Games", "GAMES", "games", "Games"},
    {"Movies", "MOVIES", "movies", "Movies"},
    {"Advanced Fuels", "ADVANCED FUELS", "advanced fuels", "AdvFuels"},
    {"Communications", "COMMUNICATIONS", "communications", "Comms"},
    {"Computers", "COMPUTERS", "computers", "Computers"},
    {"Construction", "CONSTRUCTION", "construction", "Construct"},
    {"Factory Equipment", "FACTORY EQUIPMENT", "factory equipment", "FactoryEq"},
    {"Food Dispensers", "FOOD DISPENSERS", "food dispensers", "FoodDisps"},
    {"Holographics", "HOLOGRAPHICS", "holographics", "Holos"},
    {"Home Appliances", "HOME APPLIANCES", "home appliances", "HomeApps"},
    {"Home Entertainment", "HOME ENTERTAINMENT", "home entertainment", "HomeEnt"},
    {"Medical Equipment", "MEDICAL EQUIPMENT", "medical equipment", "MedicalEq"},
    {"Mining Equipment", "MINING EQUIPMENT", "mining equipment", "MiningEq"},
    {"Plastics", "PLASTICS", "plastics", "Plastics"},
    {"Pre Fabs", "PRE FABS", "pre fabs", "PreFabs"},
    {"Robot Servants", "ROBOT SERVANTS", "robot servants", "RobotServ"},
    {"Robot Workers", "ROBOT WORKERS", "robot workers", "RobotWork"},
    {"Software", "SOFTWARE", "software", "Software"},
    {"Space Salvage", "SPACE SALVAGE", "space salvage", "SpaceSalv"},
    {"Textiles", "TEXTILES", "textiles", "Textiles"},
    {"Weaponry", "WEAPONRY", "weaponry", "Weaponry"},
    {"Books", "BOOKS", "books", "Books"},
    // The trade mark stays in small letters even in capitals, and the
    // lower-case form keeps the brand's capital.
    {"Gleamtoy(tm)", "GLEAMTOY(tm)", "Gleamtoy", "Gleamtoy"},
    {"Lumeric", "LUMERIC", "lumeric", "Lumeri"},
    {"Slaves", "SLAVES", "slaves", "Slaves"},
    {"Tobacco", "TOBACCO", "tobacco", "Tobacco"},
    {"Zephrane", "ZEPHRANE", "zephrane", "Zephrane"},
};
constexpr CommodityWords Nanobots = {"Repair NanoBots", "REPAIR NANOBOTS", "repair nanobots", "NanoBots"};
constexpr CommodityWords MissionCargo = {"Mission Cargo", "MISSION CARGO", "mission cargo", "MisCargo"};
// Returned for every unknown code, so the name functions give an empty string rather than read
// past the table.
constexpr CommodityWords NoWords = {"", "", "", ""};

// Example: code 36 gives row 36, code 100 the Nanobots record, and 0 or 41 give NoWords; the
// references point at constexpr objects, so they stay valid for the whole run.
const CommodityWords& WordsOf(uint8_t commodity) {
    if (commodity >= 1 && commodity <= 40) return Commodities[commodity];
    if (commodity == 100) return Nanobots;
    if (commodity == 250) return MissionCargo;
    return NoWords;
}

// Colour is read only by FactionColour, and only for factions 0..7.
struct FactionWords {
    const char* Plural;
    const char* Name;
    const char* Person;
    uint8_t Colour;
};

// A row's index is its FactionCode from vocabulary.h, so reordering either one mismatches every
// faction name.
constexpr FactionWords Factions[10] = {
    {"Guerillas", "Guerilla", "guerilla fighter", 2}, {"Pirates", "Pirate", "pirate", 4},
    {"Grathuun", "Grathuun", "grathuun", 14},         {"Vessaris", "Vessari", "vessari pilot", 9},
    {"Merchants", "Merchant", "merchant", 7},         {"Kelvites", "Kelvite", "kelvite", 5},
    {"Hunters", "Hunter", "bounty hunter", 3},        {"Militia", "Militia", "militia pilot", 15},
    {"Police", "Police", "police officer", 7},        {"Civilians", "Civilian", "civilian", 7},
};

struct ShipClassName {
    uint8_t Type;
    const char* Name;
};

// Several type codes share a class name (1 and 81 both give Tessarn); codes not listed here give
// an empty name.
constexpr ShipClassName ShipTypes[] = {
    {1, "Tessarn"},    {81, "Tessarn"},   {2, "Vorkal"},     {121, "Vorkal"},    {3, "Melquor"},
    {122, "Melquor"},  {4, "Stradent"},   {82, "Stradent"},  {5, "Pellamy"},     {83, "Pellamy"},
    {6, "Corvantis"},  {123, "Corvantis"}, {21, "Skerrit"},  {101, "Skerrit"},   {141, "Skerrit"},
    {41, "Zhevrak"},   {42, "Mardulk"},   {61, "Halvbrand"}, {62, "Fennick"},    {63, "Arrowen"},
    {142, "Arrowen"},  {201, "Tovallis"}, {202, "Hauldren"}, {203, "Sennabar"},  {204, "Ruvokh"},
    {205, "Calvarel"},
};

// The types whose class names a ship bears when it has no name of its own.
constexpr uint8_t FighterClassTypes[] = {1, 2, 3, 4, 5, 6, 21, 41, 42, 61, 62, 63};
// Listing one type per class name is enough, because the comparison is by name: ShipTypeName(81)
// equals ShipTypeName(1).
constexpr uint8_t CapitalClassTypes[] = {201, 202, 203, 204, 205};

template <size_t N>
bool IsClassName(const std::string& name, const uint8_t (&types)[N]) {
    // Each check runs ShipTypeName's linear search and builds a string, so the cost grows with
    // both lists.
    return std::any_of(std::begin(types), std::end(types), [&](uint8_t t) { return name == ShipTypeName(t); });
}

}  // namespace

// Each returns a new string built from the table's pointer; it is empty for codes WordsOf does not
// know.
std::string CommodityName(uint8_t commodity) { return WordsOf(commodity).Name; }
std::string CommodityNameUpper(uint8_t commodity) { return WordsOf(commodity).Upper; }
std::string CommodityNameLower(uint8_t commodity) { return WordsOf(commodity).Lower; }
std::string CommodityShortName(uint8_t commodity) { return WordsOf(commodity).Short; }

// Reverse of CommodityNameUpper for codes 1..40; the match is exact and case-sensitive.
uint8_t CommodityFromName(const std::string& name) {
    // Its capitals keep the trade mark small, which no text in capitals has.
    if (name == "GLEAMTOY(TM)" || name == "GLEAMTOY") return 36;
    // Row 36 is skipped because its Upper form keeps the small "tm", so it could never equal
    // uppercased text; the check above handles that row instead.
    for (uint8_t c = 1; c <= 40; c++)
        if (c != 36 && name == Commodities[c].Upper) return c;
    return 0;
}

// Takes an int, so any value other than the seven listed codes, including negatives and values
// over 255, is not contraband.
bool IsContraband(int commodity) {
    switch (commodity) {
    case 11: case 12: case 34: case 37: case 38: case 39: case 40: return true;
    default: return false;
    }
}

// Adding 1 keeps the draw off code 0, whose words are empty.
std::string RandomCommodityNameLower() { return CommodityNameLower(static_cast<uint8_t>(Random(40) + 1)); }

// Faction is unsigned, so one upper bound rejects every out-of-range code and gives an empty
// string.
std::string FactionNamePlural(uint8_t faction) { return faction <= 9 ? Factions[faction].Plural : ""; }
std::string FactionName(uint8_t faction) { return faction <= 9 ? Factions[faction].Name : ""; }
std::string FactionPersonName(uint8_t faction) { return faction <= 9 ? Factions[faction].Person : ""; }
// Factions 8 and 9 and any code above 9 give 7 without reading the table.
uint8_t FactionColour(uint8_t faction) { return faction <= 7 ? Factions[faction].Colour : 7; }

// Searches the 26 entries in order and returns the first one whose type matches.
std::string ShipTypeName(uint8_t shipType) {
    for (const ShipClassName& entry : ShipTypes)
        if (entry.Type == shipType) return entry.Name;
    return "";
}

// ship is a slot in Fighters or Capitals, chosen by isFighter. A fighter named "Vorkal" is shown
// by its faction's name, such as "Pirate". A capital ship named "Vorkal" keeps that name, because
// Vorkal is not one of the capital classes.
std::string ShipDisplayName(bool isFighter, uint16_t ship) {
    if (isFighter) {
        if (!Fighters.Holds(ship)) return "";
        const FighterRecord& fighter = Fighters[ship];
        return IsClassName(fighter.Name, FighterClassTypes) ? FactionName(fighter.Faction) : fighter.Name;
    }
    if (!Capitals.Holds(ship)) return "";
    const CapitalRecord& capital = Capitals[ship];
    return IsClassName(capital.Name, CapitalClassTypes) ? FactionName(capital.Faction) : capital.Name;
}

std::string EjectedPilotLabel(uint8_t pilot) {
    if (!EjectedPilots.Holds(pilot)) return "";
    const EjectedPilotRecord& person = EjectedPilots[pilot];
    // The pilot's MissionSlot tag is tried in priority order: a bounty-alive mission first, then a
    // ship-crew tag, then the wingman tag, and otherwise the pilot's own faction.
    uint8_t tag = person.MissionSlot;
    if (PlayerMissions.Holds(tag) && PlayerMissions[tag].Kind == BountyAliveKind)
        return FactionName(static_cast<uint8_t>(PlayerMissions[tag].Params[7] & 0xFF));
    if (IsShipCrewTag(tag)) return FactionName(CrewTagFaction(tag));
    if (tag == WingmanTag) return "Wingman";
    return FactionName(person.Faction);
}

// Returns 0 only for a slot its table does not hold. Worked cases: RadarModel 3 gives 7; model 5
// gives 9 at attitude -19 and 4 at -20; model 7 gives the ship's stored Colour.
uint8_t RadarColour(bool isCapital, uint16_t ship) {
    if (isCapital ? !Capitals.Holds(ship) : !Fighters.Holds(ship)) return 0;
    int8_t attitude = isCapital ? Capitals[ship].Attitude : Fighters[ship].Attitude;
    uint8_t colour = isCapital ? Capitals[ship].Colour : Fighters[ship].Colour;
    if (RadarModel <= 3) return 7;
    if (RadarModel <= 6) return attitude >= -19 ? 9 : 4;
    return colour;
}

namespace {

// Bands 0, 1..25, 26..50, 51..75, 76..99, 100 and above.
int PercentBand(uint8_t percent) {
    if (percent == 0) return 0;
    if (percent >= 100) return 5;
    // Maps 1..25 to band 1, 26..50 to 2, 51..75 to 3 and 76..99 to 4; for example 60 gives 59 / 25
    // + 1 = 3.
    return (percent - 1) / 25 + 1;
}

}  // namespace

// The band indexes the colour array; DamageColour and HealthColour hold the same six colours in
// reverse order, so damage 0 and health 100 both give 10.
uint8_t DamageColour(uint8_t percent) {
    constexpr std::array<uint8_t, 6> colours = {10, 2, 14, 12, 4, 8};
    return colours[static_cast<size_t>(PercentBand(percent))];
}

uint8_t HealthColour(uint8_t percent) {
    constexpr std::array<uint8_t, 6> colours = {8, 4, 12, 14, 2, 10};
    return colours[static_cast<size_t>(PercentBand(percent))];
}

// Retries until the draw is not 1, 2, 8, 9 or 10, leaving the ten colours the header lists; each
// retry costs one more Random call.
uint8_t RandomPersonColour() {
    uint8_t colour;
    do colour = static_cast<uint8_t>(Random(15) + 1);
    while (colour == 1 || colour == 2 || colour == 8 || colour == 9 || colour == 10);
    return colour;
}
