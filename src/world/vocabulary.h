// The game's words for commodities, factions and ship classes, and the colours
// of ships, people and damage figures. Every screen takes its names from here.
// A code outside a table gives an empty text (0 from CommodityFromName).
#pragma once
#include <cstdint>
#include <string>

// The four forms of a CommodityCode 1..40, 100 (repair nanobots) or 250
// (mission cargo): mixed case, the usual one; capitals for list heads and
// terminals; lower case inside sentences; a short form of at most 9
// characters for narrow columns.
std::string CommodityName(uint8_t commodity);
std::string CommodityNameUpper(uint8_t commodity);
std::string CommodityNameLower(uint8_t commodity);
std::string CommodityShortName(uint8_t commodity);
// The commodity 1..40 whose capitals equal the text exactly, for texts that
// went through UpperCaseText ("GLEAMTOY(TM)" and "GLEAMTOY" give 36); 0 for
// none. Nanobots and mission cargo are not read this way.
uint8_t CommodityFromName(const std::string& name);
// The commodities the law forbids (11, 12, 34, 37 to 40): the hidden
// compartment hides them and the screens draw them in red.
bool IsContraband(int commodity);
// The lower-case name of a commodity 1..40 drawn at random.
std::string RandomCommodityNameLower();

// Who a ship or a person belongs to; the Vessari are the government, the
// Kelvites the zealots.
enum FactionCode : uint8_t {
    GuerillaFaction = 0,
    PirateFaction = 1,
    GrathuunFaction = 2,
    VessariFaction = 3,
    MerchantFaction = 4,
    KelviteFaction = 5,
    HunterFaction = 6,
    MilitiaFaction = 7,
    PoliceFaction = 8,
    CivilianFaction = 9,
};

// The factions a ship may fly for: never the police or civilians.
constexpr uint8_t FirstShipFaction = PirateFaction, LastShipFaction = MilitiaFaction;

// The words of a FactionCode 0..9: "Pirates", "Pirate", "pirate".
std::string FactionNamePlural(uint8_t faction);
std::string FactionName(uint8_t faction);
std::string FactionPersonName(uint8_t faction);
// The faction's colour; any faction above 7 is drawn in 7.
uint8_t FactionColour(uint8_t faction);

// The class name of a ship type; several type codes share one name.
std::string ShipTypeName(uint8_t shipType);
// The name a live ship is shown by: its own Name, unless that is only a class
// name (of the fighter classes for a fighter, of the five capital classes for
// a capital ship), then its faction's name. Empty for a slot past its table.
std::string ShipDisplayName(bool isFighter, uint16_t ship);
// The label of ejected pilot 1..25: his faction's name; for the target of a
// bounty hunt taken alive, the faction the mission names; a quest ship's pilot
// that of its quest faction; "Wingman" for the player's wingman.
std::string EjectedPilotLabel(uint8_t pilot);
// A ship's colour on the radar by the player's RadarModel: 1..3 show every ship
// in 7, 4..6 friend (9) or foe (4), 7 and above the ship's own colour. 0 for a
// slot past its table.
uint8_t RadarColour(bool isCapital, uint16_t ship);

// Colours of a damage percent (green when whole, darker as it grows) and of a
// condition percent (the reverse).
uint8_t DamageColour(uint8_t percent);
uint8_t HealthColour(uint8_t percent);
// A colour for a person: 3..7 or 11..15, never dark green, blue or grey.
uint8_t RandomPersonColour();
