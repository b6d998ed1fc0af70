/*
 * Holds the fixed description texts and writes the one that fits what the pointer is over.
 * DrawEquipmentDescription turns a row hotspot into a row of TerminalRows through ListFirstRow. It
 * takes the figures for guns, radars and engines from tables indexed by the code's offset,
 * computes the text for shield generators from the code, and looks up every other code in
 * Descriptions. DrawItemDescription looks up an item code in ItemDescriptions. Both only write
 * text, on rows 40..44 and 32..38 respectively, and neither writes anything for a code without a
 * text.
 */
#include "trade/terminaldescriptions.h"

#include <string>

#include "platform/screen.h"
#include "trade/terminalstate.h"
#include "world/equipment.h"
#include "world/onfootobjects.h"

namespace {

constexpr int DescriptionColumn = 4;
constexpr int FirstDescriptionRow = 40;
constexpr uint8_t DescriptionColour = White;

// Five lines, rows 40..44; an empty line writes nothing.
struct DescriptionRecord {
    // Matched against the Code of a row of TerminalRows.
    ShipEquipmentCode Code;
    // Lines left out of an initializer are null, so the writer checks for null as well as for an
    // empty string.
    const char* Lines[5];
};

// Only codes that none of the computed branches take are looked up here, and the first
// shield-generator code is among them.
constexpr DescriptionRecord Descriptions[] = {
    {1, {"ARMOR PENETRATION: 13 cm", "", "The fastest moving missile.", "Cannot lock on to targets."}},
    {2, {"ARMOR PENETRATION: 16 cm", "", "The slowest missile. Also has", "slow lock capability."}},
    {3, {"ARMOR PENETRATION: 17 cm", "", "Fast missile with fast locking", "capability."}},
    {4, {"ARMOR PENETRATION: 20 cm", "", "Very slow, making it almost", "useless against fighters."}},
    {14, {"Increases gun's range by 30%"}},
    {15, {"Increases gun's range by 60%"}},
    {16, {"Increases gun's range by 100%"}},
    {17, {"Decreases gun's refire delay", "by 20%"}},
    {18, {"Decreases gun's refire delay", "by 30%"}},
    {19, {"Decreases gun's refire delay", "by 40%"}},
    {20, {"Launches Dumb Fire, Heat-Seeking", "and Friend or Foe missiles"}},
    {21, {"Launches torpedoes"}},
    {22, {"Allows placement of a gun on the", "rear, or on the right or left", "side, of some ships"}},
    {23, {"Gives a speed boost to your ship", "by using your ship's energy"}},
    {24, {"Required to use jump points"}},
    {35, {"The default damage absorbation", "level of your ship's shield"}},
    {41, {"Increases the size of your ship's", "cargo hold by 50%"}},
    {42, {"Allows you to pick up floating", "cargo and ejected pilots in space"}},
    {43, {"Converts one unit of your cargo", "space into an illegal hidden", "compartment to hide contraband in"}},
    {44, {"Repairs damaged components while", "in flight. Cannot repair guns,", "launchers or armor. Also cleans",
          "up blood stains."}},
    {45, {"The base armor protection of your", "ship."}},
    {46, {"Doubles your ship's", "armor protection."}},
    {47, {"Triples your ship's", "armor protection."}},
    {48, {"25% chance each second of", "breaking a missile lock"}},
    {49, {"50% chance each second of", "breaking a missile lock"}},
    {50, {"75% chance each second of", "breaking a missile lock"}},
    {60, {"A simple AI that can automati-", "cally aim and shoot the gun on", "the turret at enemy targets.",
          "Can be enabled and disabled in", "flight."}},
    {61, {"Separate power source that is", "charged by the ship's main", "engines."}},
    {62, {"Repairs external components. Each", "NanoBot can repair up to 4", "millimeters of armor or 2% of a",
          "damaged gun or launcher, and", "takes up 0.1 cargo space."}},
    {63, {"ARMOR PENETRATION: 2 cm", "", "Heat-Seeking missile that", "discharges an electro-magnetic",
          "pulse upon impact."}},
    {64, {"ARMOR PENETRATION: 3.5 cm", "", "Torpedo with a warhead that is", "similar to the Disabler Missile,",
          "but much more powerful."}},
};

// The guns' figures: energy use, armour penetration, refire delay and range.
constexpr const char* GunValues[] = {
    "2        2        300     2400", "2.5      2.6      350     1850", "4        3.2      400     2200",
    "8        6.2      650     1650", "5.5      4.3      500     1700", "7.5      5.4      600     2050",
    "8        5        400     2100", "14       7.2      720     1600", "16       6.6      500     2300",
};
// The radars' figures: range, colour coding and the chance to identify a ship.
constexpr const char* RadarValues[] = {
    "15000    None      5%",     "25000    None      30%",     "50000    None      55%",
    "15000    Attitude  5%",     "25000    Attitude  30%",     "50000    Attitude  55%",
    "15000    Faction   30%",    "25000    Faction   55%",     "50000    Faction   80%",
};
// One entry per code counting from FirstEngineEquipment, ten in all.
constexpr int EngineCapacityGJ[] = {30, 40, 55, 75, 95, 115, 140, 165, 190, 220};

// The row is an offset from 0 to 4 below FirstDescriptionRow, so row 4 lands on screen row 44.
void DescriptionLine(int row, const std::string& text) {
    WriteText(DescriptionColumn, FirstDescriptionRow + row, DescriptionColour, text);
}

}  // namespace

void DrawEquipmentDescription(uint8_t hotspot) {
    // Row hotspots begin at 201 for the first shown row, so ListFirstRow 3 and hotspot 203 give
    // list row 5.
    int r = ListFirstRow + hotspot - 201;
    // A hotspot past the list, or a row that TerminalRows does not hold, writes nothing.
    if (r < 1 || r > TerminalRowCount || !TerminalRows.Holds(r)) return;
    int code = TerminalRows[r].Code;
    // Guns get three heading lines on rows 40..42 and the figures on row 44, leaving row 43 blank.
    // The figure strings are spaced to sit under the heading columns.
    if (IsGunEquipment(code)) {
        DescriptionLine(0, "ENERGY   ARMOR    REFIRE  MAX.");
        DescriptionLine(1, "USE      PENET.   DELAY   RANGE");
        DescriptionLine(2, "(GJ)     (cm)     (ms)    (m)");
        // code - FirstGunEquipment picks the string, so the first gun code reads the first of the
        // nine.
        DescriptionLine(4, GunValues[code - FirstGunEquipment]);
    } else if (IsRadarEquipment(code)) {
        DescriptionLine(0, "MAX.     COLOR     IDENT. CHANCE");
        DescriptionLine(1, "RANGE    CODING    PER SECOND");
        DescriptionLine(3, RadarValues[code - FirstRadarEquipment]);
    } else if (IsEngineEquipment(code)) {
        // Engines get one line built from the capacity table, for example 30 GJ for
        // FirstEngineEquipment.
        DescriptionLine(0, std::to_string(EngineCapacityGJ[code - FirstEngineEquipment]) + " GJ maximum power capacity");
    } else if (IsShieldGeneratorEquipment(code) && code != FirstShieldGeneratorEquipment) {
        int cm = (code - FirstShieldGeneratorEquipment) * 10;
        DescriptionLine(0, "Increases shield's damage");
        DescriptionLine(1, "absorption level with " + std::to_string(cm) + " cm");
        DescriptionLine(2, "armor equivalent");
    } else {
        // There is no break after a match, so a code listed twice would write both records over
        // each other.
        for (const DescriptionRecord& d : Descriptions) {
            if (d.Code != code) continue;
            for (int i = 0; i < 5; i++)
                if (d.Lines[i] && d.Lines[i][0] != '\0') DescriptionLine(i, d.Lines[i]);
        }
    }
}

namespace {

// Up to four lines, rows 32, 34, 36, 38.
struct ItemDescriptionRecord {
    // The store item's code, as passed to DrawItemDescription.
    uint8_t Item;
    // Lines left out are null; line i goes on row 32 + 2i, so the text is double-spaced.
    const char* Lines[4];
};

constexpr ItemDescriptionRecord ItemDescriptions[] = {
    {1, {"Soft body vest that provides average", "protection against most close- and long-range", "weapons."}},
    {2, {"Body vest with built-in titanium plate for", "extra protection."}},
    {3, {"Lightweight body vest made of a woven", "nanocomposite material."}},
    {11,
     {"One-piece molded protective helmet for extra", "durability. Eyecovers made from patented",
      "transparent plasteel and all straps are of the", "finest simi-leather."}},
    {51, {"Standard issue .45 caliber vessarate", "rifle. High precision and robust quality."}},
    {52, {".22 caliber handgun. The most common handgun", "throughout the sector. Used by police and", "pirates alike."}},
    {53,
     {"Fires three .22 caliber bullets in quick", "succession. Fast and easy to use, but what you",
      "gain in speed, you lose in precision."}},
    {54, {"High-powered pulse weapon that fires a", "devastating 200 MJ blast, causing serious", "damage to most targets."}},
    {55,
     {"Basically the MPR-27 in rifle form, offering", "increased blast power and higher precision.",
      "But like most rifles, it takes longer to fire", "than the handgun."}},
    {99,
     {"Handgun that fires three laser blasts at a", "time. Laser weapons are generally speaking the",
      "weakest of the bunch, but you'll save money in", "the long run, as they don't use ammunition."}},
    {100, {"Slower to use, but more precise, than the", "M-47. Also fires a slightly more powerful", "laser blast."}},
    {101, {"Standard issue all-purpose vessari knife."}},
    {102, {"Zaps target with an electric current, causing", "temporary loss of consciousness."}},
    {103,
     {"Twin vibrating blades that cut deeper and", "cause more tissue damage than a normal knife,",
      "resulting in more critical wounds."}},
    {110,
     {"Sprays a chemical compound that irritates the", "eyes to cause tears, pain, and even temporary",
      "blindness. Most effective when sprayed", "directly at the intended target's head."}},
    {151, {"Ammunition clip for the C-47 Assault Rifle.", "Contains six .45 caliber bullets."}},
    {152, {"Ammunition clip for the C-244 Pistol.", "Contains ten .22 caliber bullets."}},
    {153, {"Ammunition clip for the M-42 Machine Pistol.", "Contains twelve .22 caliber bullets."}},
    {154, {"Battery cartridge for the MPR-27 Pulse Gun.", "Holds enough charge for eight 200 MJ pulse", "blasts."}},
    {155, {"Battery cartridge for the MPR-481 Pulse Rifle.", "Holds enough charge for four 350 MJ pulse", "blasts."}},
    {201,
     {"Small hand-held anti-personnel weapon designed", "to be thrown and then explode after a short",
      "time. Disperses shrapnel upon exploding, which", "can cause damage outside the explosion radius."}},
    {202,
     {"Unleashes thick, white smoke that functions as", "a protective cover for both offensive and",
      "defensive purposes."}},
    {203,
     {"New and improved handheld computer with more", "features than the previous model, the",
      "Pallix4000+. Slim design and elegant touch", "screen interface."}},
    {206,
     {"Immobilizes a stunned target by securing the", "hands and feet with strong electromagnetic",
      "shackles."}},
};

constexpr int ItemDescriptionColumn = 25, FirstItemDescriptionRow = 32;

}  // namespace

// Only null lines are skipped here, not empty strings as in DrawEquipmentDescription, and every
// record matching the item is written.
void DrawItemDescription(uint8_t item) {
    for (const ItemDescriptionRecord& d : ItemDescriptions) {
        if (d.Item != item) continue;
        for (int i = 0; i < 4; i++)
            if (d.Lines[i]) WriteText(ItemDescriptionColumn, FirstItemDescriptionRow + 2 * i, DescriptionColour, d.Lines[i]);
    }
}
