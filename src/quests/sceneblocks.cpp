/*
 * Reads a scene's SHIP blocks into QuestShips and holds the word tables behind them: factions,
 * orders, gun kinds, experience, morale and missile types. ReadShipBlock takes a free ship slot
 * and hands each key line to StoreShipKey. StoreShipKey sends the key to a byte field, a gun field
 * or a checked special case, and ignores keys it does not know. Words are matched after
 * upper-casing, and an unknown word leaves the field as it was, except for the gun fields. The
 * file also finds a base by its name across the star map and reads a comparison with an optional
 * leading operator.
 */
#include "quests/sceneblocks.h"

#include <string_view>
#include <utility>

#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// -125 is stored as 0 and 125 as 250; a value outside that range leaves the attitude unchanged.
constexpr int AttitudeRange = 125;                              // stored as value + 125

// QuestFactionCode returns the 1-based place of a word in this list, or 0 for an unknown word.
const char* const ShipFactionWords[] = {"PIRATE", "GRATHUUN", "VESSARI", "MERCHANT", "KELVITE",
                                    "HUNTER", "MILITIA", "POLICE", "CIVILIAN"};

// Searched in order with exact matches. QuestShipOrderCode returns -1 for an unknown word, so
// ORDER accepts any code that is in this table.
const std::pair<const char*, int> ShipOrderWords[] = {
    {"ATTACK", AttackOrder},          {"DOCK", DockOrder},
    {"DOCKNOENGAGE", DockNoEngageOrder}, {"DONTMOVE", StopOrder},
    {"ESCORT1", EscortNorthOrder},    {"ESCORT2", EscortNorthEastOrder},
    {"ESCORT3", EscortEastOrder},     {"ESCORT4", EscortSouthEastOrder},
    {"ESCORT5", EscortSouthOrder},    {"ESCORT6", EscortSouthWestOrder},
    {"ESCORT7", EscortWestOrder},     {"ESCORT8", EscortNorthWestOrder},
    {"JUMP", JumpOutOrder},           {"JUMPNOENGAGE", JumpOutNoEngageOrder},
    {"LAND", LandOrder},              {"LANDNOENGAGE", LandNoEngageOrder},
    {"MOVETO", MoveToOrder},          {"MOVETONOENGAGE", MoveToNoEngageOrder},
    {"NONE", FreeFlightOrder},
};

// Gun kinds 0..9 of GUN and the turrets.
const char* const GunWords[] = {"NONE", "LASER", "MASS DRIVER", "MESON BLASTER", "NEUTRON GUN",
                                "PARTICLE CANNON", "IONIC PULSE CANNON", "TACHYON CANNON", "PLASMA GUN",
                                "FUSION CANNON"};

// 1-based position of the word in the list, 0 when it is not there.
template <size_t N>
int WordNumber(const char* const (&words)[N], const std::string& word) {
    for (size_t i = 0; i < N; i++)
        if (word == words[i]) return static_cast<int>(i) + 1;
    return 0;
}

uint8_t GunKind(const std::string& word) {
    int n = WordNumber(GunWords, word);
    // Gun kinds start at 0, so NONE is 0 and LASER is 1, one less than WordNumber's 1-based place.
    // An unknown word becomes QuestValueNotGiven instead of leaving the field as it was.
    return n != 0 ? static_cast<uint8_t>(n - 1) : QuestValueNotGiven;
}

// A word of a list whose codes start at 1 (ROOKIE PRO ACE, ...): the field keeps
// its value for any other word.
template <size_t N>
void SetFromWord(uint8_t& field, const char* const (&words)[N], const std::string& word) {
    // PRO gives 2, its place in the list; a 0 from WordNumber means not found and stores nothing.
    if (int n = WordNumber(words, word)) field = static_cast<uint8_t>(n);
}

const char* const ExperienceWords[] = {"ROOKIE", "PRO", "ACE"};
const char* const MoraleWords[] = {"TIMID", "CONFIDENT", "FANATICAL"};
const char* const MissileWords[] = {"TORP", "DUMB", "HEAT", "FORF"};

// The byte keys stored as the number's low byte.
uint8_t* ShipByteField(QuestShipRecord& ship, const std::string& key) {
    // Member pointers let one exact-match search serve every byte field. TURRETLEFT and the other
    // turret keys are not listed here, because their values are gun words.
    const std::pair<const char*, uint8_t QuestShipRecord::*> fields[] = {
        {"NAV", &QuestShipRecord::NavPoint},
        {"TEMPLATE", &QuestShipRecord::Template},
        {"ARMOR", &QuestShipRecord::Armour},
        {"ECM", &QuestShipRecord::Ecm},
        {"GUNBOOST", &QuestShipRecord::GunBoost},
        {"GUNCOOLER", &QuestShipRecord::GunCooler},
        {"MISSILEAMOUNT", &QuestShipRecord::MissileAmount},
        {"SHIELDS", &QuestShipRecord::Shields},
        {"SPAWNCHARACTERS", &QuestShipRecord::SpawnCharacters},
        {"TURRETLEFTBOOST", &QuestShipRecord::TurretLeftBoost},
        {"TURRETLEFTCOOLER", &QuestShipRecord::TurretLeftCooler},
        {"TURRETREARBOOST", &QuestShipRecord::TurretRearBoost},
        {"TURRETREARCOOLER", &QuestShipRecord::TurretRearCooler},
        {"TURRETRIGHTBOOST", &QuestShipRecord::TurretRightBoost},
        {"TURRETRIGHTCOOLER", &QuestShipRecord::TurretRightCooler},
    };
    for (const auto& [name, field] : fields)
        if (key == name) return &(ship.*field);
    return nullptr;
}

uint8_t* ShipGunField(QuestShipRecord& ship, const std::string& key) {
    if (key == "GUN") return &ship.Gun;
    if (key == "TURRETLEFT") return &ship.TurretLeft;
    if (key == "TURRETREAR") return &ship.TurretRear;
    if (key == "TURRETRIGHT") return &ship.TurretRight;
    return nullptr;
}

void StoreShipKey(QuestShipRecord& ship, const std::string& key, const std::string& value) {
    std::string upper = UpperCaseLetters(value);
    int32_t number = QuestNumber(value);
    // Byte keys keep only the low byte of the number, so 300 stores 44 and -1 stores 255.
    if (uint8_t* field = ShipByteField(ship, key)) *field = static_cast<uint8_t>(number);
    else if (uint8_t* gun = ShipGunField(ship, key)) *gun = GunKind(upper);
    else if (key == "FACTION") {
        uint8_t faction = QuestFactionCode(upper);
        // A known word whose code lies outside the ship factions' range is refused as well.
        if (faction >= FirstShipFaction && faction <= LastShipFaction) ship.Faction = faction;
    } else if (key == "ATTITUDE") {
        if (number >= -AttitudeRange && number <= AttitudeRange) ship.Attitude = static_cast<uint8_t>(number + AttitudeRange);
    } else if (key == "SYSTEM") {
        // FindSystemByName returns 0 for an unknown name, and the ship's system is then left
        // unchanged.
        if (uint8_t system = FindSystemByName(upper)) ship.System = system;
    } else if (key == "TYPE") ship.ClassName = CutQuestText(upper, ShipClassLength);
    else if (key == "NAME") ship.ShipName = CutQuestText(value, ShipNameLength);
    else if (key == "ORDERTARGET") ship.OrderTarget = CutQuestText(upper, ShipNameLength);
    else if (key == "ORDER") {
        if (int order = QuestShipOrderCode(upper); order >= 0) ship.Order = static_cast<uint8_t>(order);
    } else if (key == "X") ship.X = static_cast<uint16_t>(number);
    else if (key == "Y") ship.Y = static_cast<uint16_t>(number);
    else if (key == "EXPERIENCE") SetFromWord(ship.Experience, ExperienceWords, upper);
    else if (key == "MORALE") SetFromWord(ship.Morale, MoraleWords, upper);
    else if (key == "MISSILETYPE") SetFromWord(ship.MissileType, MissileWords, upper);
}

}  // namespace

bool QuestShipWordKnown(const std::string& key, const std::string& word) {
    if (key == "EXPERIENCE") return WordNumber(ExperienceWords, word) != 0;
    if (key == "MORALE") return WordNumber(MoraleWords, word) != 0;
    if (key == "MISSILETYPE") return WordNumber(MissileWords, word) != 0;
    // Any key other than these three is checked against the gun words.
    return WordNumber(GunWords, word) != 0;
}

uint8_t QuestFactionCode(const std::string& word) { return static_cast<uint8_t>(WordNumber(ShipFactionWords, word)); }

int QuestShipOrderCode(const std::string& word) {
    for (const auto& [name, code] : ShipOrderWords)
        if (word == name) return code;
    return -1;
}

uint8_t QuestBaseNumberByName(const std::string& name) {
    for (uint8_t system = 1; system <= SystemCount; system++) {
        // This first lookup only supplies the system's nav count. The count is copied into navs
        // once, so the lookups inside the loop cannot move the loop's end.
        LookUpUniverse(system, 1);
        for (uint8_t nav = 1, navs = UniverseNavCount; nav <= navs; nav++) {
            LookUpUniverse(system, nav);
            // Systems and nav points are searched in ascending order and the first base with that
            // upper-cased name wins; navs without a base name are skipped.
            if (!UniverseBaseName.empty() && UpperCaseLetters(UniverseBaseName) == name) return UniverseBaseNumber;
        }
    }
    return 0;
}

QuestComparisonRecord ReadQuestComparison(const char* operators) {
    std::string word = ReadWord();
    std::string_view ops(operators);
    // When the word has no operator, the third character of operators is used, so that string
    // needs at least three characters.
    QuestComparisonRecord c{operators[2], 0};
    std::string amount = word;
    // A leading operator is taken from the word. With '>' among the operators, ">" alone reads the
    // amount from the rest of the line, ">10" reads it from the word itself, and "10" keeps the
    // default operator with amount 10.
    if (!word.empty() && ops.find(word[0]) != std::string_view::npos) {
        c.Operator = word[0];
        amount = word.size() == 1 ? ReadRestOfLine() : word.substr(1);
    }
    c.Amount = QuestNumber(amount);
    return c;
}

// The ship's number is its block's place among the scene's SHIP blocks; a block
// past the table's end is read and dropped.
void ReadShipBlock() {
    // A 0 from FreeQuestShip means the table is full. The block is then read into a local record
    // so its lines are still consumed.
    int slot = FreeQuestShip();
    QuestShipRecord dropped;
    QuestShipRecord& ship = slot != 0 ? QuestShips[slot] : dropped;
    // The ship is marked active before its lines are read, whatever they hold.
    ship.Active = true;
    ReadBlockLines("/SHIP", [&ship](const std::string& key) {
        // Each line's value starts after the separator and runs to the end of the line.
        SkipToSeparator();
        StoreShipKey(ship, key, ReadRestOfLine());
    });
}
