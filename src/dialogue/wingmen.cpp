/*
 * Keeps the roster of pilots for hire at a system's bases and the one pilot the player has hired,
 * and plays the hiring talk. GenerateWingmenForHire fills the roster base by base from each base's
 * crowd and draws each candidate's ship, gun, booster, cooler and armour; rarer gear raises both
 * the standing he requires and his fee. TalkToWingmanForHire speaks the offer and asks accept or
 * reject. Through AnswerAccept it checks the fee and any existing hire before HireWingman takes
 * the credits and copies the candidate into the HiredWingman globals. Met and Hired on a roster
 * entry choose between a first offer, a repeated offer and a waiting line.
 */
#include "dialogue/wingmen.h"

#include <cmath>

#include "dialogue/dialoguebox.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "world/baseprofiles.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

// Entries 1..WingmanSlots; after a roster draw an entry with Base 0 holds no candidate.
IndexedArray<WingmanRecord, 1, WingmanSlots> WingmenForHire;
uint8_t HiredWingmanState = 0;
// Reset to 0 on hire; IsHiredWingman counts the wingman only while this stays below 100, and any
// non-zero value routes his radio answer to the contract talk.
uint8_t WingmanContractState = 0;
bool WingmanOrderAccepted = false;
std::string HiredWingmanName;
WingmanShipFlags HiredWingmanShipClass;
WingmanGunFlags HiredWingmanGun;
WingmanMarkFlags HiredWingmanBooster;
WingmanMarkFlags HiredWingmanCooler;
WingmanArmourFlags HiredWingmanArmour;
uint8_t HiredWingmanHours = 0;
uint16_t HiredWingmanFee = 0;
// Starts at HiredWingmanHours * 60, so 9 hours give 540.
uint16_t HiredWingmanMinutes = 0;
uint16_t HiredWingmanId = 0;

bool IsHiredWingman(bool isCapital, uint16_t slot) {
    // A capital slot is never the wingman, and a contract state of 100 or more ends his standing
    // as hired.
    return WingmanHired && !isCapital && slot == WingmanShip && WingmanContractState < 100;
}

namespace {

// The one choice set among the flags, 0 none.
template <typename Flags>
int Chosen(const Flags& flags) {
    // The lowest set index wins if several are set; the draws here set at most one.
    for (int i = Flags::FirstIndex; i <= Flags::LastIndex; i++)
        if (flags[i]) return i;
    return 0;
}

template <size_t N>
std::string PickVariant(const char* const (&variants)[N]) {
    // Uniform over the array; every caller passes a non-empty one.
    return variants[Random(static_cast<int32_t>(N))];
}

// ---- The roster ----

// The candidates a base offers by its least crowd: the draw r 0..11 gives one
// more candidate at each threshold it reaches.
int CandidatesAtBase(uint8_t populationMin, int r) {
    struct Band {
        int Above;          // the least crowd is above this
        int Thresholds[3];  // r from which 1, 2, 3 candidates wait
    };
    // Checked from the biggest crowd down, and the last band takes every remaining size because an
    // unsigned crowd is always above -1. A crowd of 25 uses the second band: r = 3 gives 1
    // candidate, r = 5 gives 2, r = 9 gives 3. In the two lowest bands a small r gives none.
    static constexpr Band Bands[] = {{29, {0, 2, 6}}, {19, {0, 4, 8}}, {9, {2, 6, 10}}, {-1, {4, 8, 10}}};
    for (const Band& band : Bands) {
        if (populationMin <= band.Above) continue;
        int count = 0;
        for (int t : band.Thresholds) count += r >= t;
        return count;
    }
    return 0;
}

// One band of a draw: the choice it gives and the points that choice is worth.
struct Choice {
    int Below;  // the draw is below this
    int Pick;   // 0 none
    int Points;
};

template <size_t N>
const Choice& ChoiceOfDraw(const Choice (&table)[N], int r) {
    // Returns the first band whose Below exceeds the draw; a draw past them all falls to the last
    // band.
    for (const Choice& c : table)
        if (r < c.Below) return c;
    return table[N - 1];
}

// Picks one flag by a draw below `range` and adds its points.
template <typename Flags, size_t N>
void DrawWingmanChoice(Flags& flags, const Choice (&table)[N], int range, WingmanRecord& w) {
    // The ranges passed in (10, 18, 15, 15, 15) equal each table's last Below, so every band can
    // come up.
    const Choice& c = ChoiceOfDraw(table, Random(range));
    if (c.Pick > 0) flags[c.Pick] = true;
    // Points add up over the five draws to at most 20 + 30 + 15 + 25 + 30 = 120, which fits the
    // byte.
    w.RequiredStanding = static_cast<uint8_t>(w.RequiredStanding + c.Points);
}

// Over draws 0..9: 0..4 give class 1, 5..8 class 2, and 9 class 3 for 20 points.
constexpr Choice ShipClassDraw[] = {{5, 1, 0}, {9, 2, 0}, {10, 3, 20}};
// Over draws 0..17 the first six guns cover three or two draws each, and the last three one draw
// each for 15, 20 and 30 points.
constexpr Choice GunDraw[] = {{3, 1, 0},   {6, 2, 0},   {9, 3, 0},    {11, 4, 0},  {13, 5, 0},
                              {15, 6, 0},  {16, 7, 15}, {17, 8, 20},  {18, 9, 30}};
// Over draws 0..14: 0..8 give no booster, 9..11 Mk I, 12..13 Mk II for 10 and 14 Mk III for 15;
// the cooler bands match but weigh 15 and 25.
constexpr Choice BoosterDraw[] = {{9, 0, 0}, {12, 1, 0}, {14, 2, 10}, {15, 3, 15}};
constexpr Choice CoolerDraw[] = {{9, 0, 0}, {12, 1, 0}, {14, 2, 15}, {15, 3, 25}};
// Draws 0..8 give no armour, 9..12 the first armour for 20, and 13..14 the second for 30.
constexpr Choice ArmourDraw[] = {{9, 0, 0}, {13, 1, 20}, {15, 2, 30}};

void DrawCandidate(WingmanRecord& w, uint8_t base) {
    w.Colour = RandomPersonColour();
    RandomNameKey(w.Name, BaseNationality);
    w.Base = base;
    // Reset before the draws, which then add their points to it.
    w.RequiredStanding = 0;
    w.Met = w.Hired = false;
    // Gives 4 to 13 hours.
    w.Hours = static_cast<uint8_t>(4 + Random(10));
    w.Id = static_cast<uint16_t>(1 + Random(MostMissionIds));
    DrawWingmanChoice(w.ShipClass, ShipClassDraw, 10, w);
    DrawWingmanChoice(w.Gun, GunDraw, 18, w);
    DrawWingmanChoice(w.GunBooster, BoosterDraw, 15, w);
    DrawWingmanChoice(w.GunCooler, CoolerDraw, 15, w);
    DrawWingmanChoice(w.Armour, ArmourDraw, 15, w);
    // With no points, 4 hours and a zero draw the fee is 3000 + 400 = 3400; the top is 3000 + 9000
    // + 1300 + 1499 = 14799, within uint16_t.
    w.Fee = static_cast<uint16_t>(3000 + 75 * w.RequiredStanding + 100 * w.Hours + Random(1500));
}

// ---- The talk ----

const char* const ShipNames[] = {"a Vorkal.", "a Melquor.", "a Corvantis."};
// Indexed by the chosen gun minus 1, so its nine entries match GunDraw's nine picks.
const char* const GunNames[] = {"a Laser",           "a Mass Driver",          "a Meson Blaster",
                                "a Neutron Gun",     "a Particle Cannon",      "an Ionic Pulse Cannon",
                                "a Tachyon Cannon",  "a Plasma Gun",           "a Fusion Cannon"};
const char* const MarkNames[] = {"Mk I", "Mk II", "Mk III"};
// Each name carries its own leading space and closing period, since ArmourPhrase appends it
// straight after the opening.
const char* const ArmourNames[] = {" Tungsten Armor.", " Duralith Armor."};

std::string WaitingPhrase() {
    static constexpr const char* Variants[] = {
        "I'm just waiting to take off...",
        "It's your money, but how long are we going to sit around here?",
        "I'm guessing you didn't hire me to just sit around here?",
        "So, are we gonna get moving, or what?",
    };
    return PickVariant(Variants);
}

std::string ChangedMindPhrase() {
    static constexpr const char* Variants[] = {
        "Changed your mind?", "Interested after all?", "Need a wingman after all?",
        "I'm still offering my services, if you've changed your mind...",
    };
    return PickVariant(Variants);
}

std::string RefreshMemoryPhrase() {
    static constexpr const char* Variants[] = {
        "Refresh my memory...", "What are your ship's stats again?", "What is it you're flying?",
        "What exactly were you offering?",
    };
    return PickVariant(Variants);
}

std::string DealPhrase() {
    static constexpr const char* Variants[] = {"Deal?", "Interested?", "Whaddya say?", "Want me as your wingman?"};
    return PickVariant(Variants);
}

std::string AcceptPhrase() {
    static constexpr const char* Variants[] = {"Sounds good.", "Sure, I need a wingman.", "You're hired."};
    return PickVariant(Variants);
}

std::string DeclinePhrase() {
    static constexpr const char* Variants[] = {"No thanks.", "I don't think so.", "Maybe some other time.",
                                               "Not right now."};
    return PickVariant(Variants);
}

std::string AlreadyHiredPhrase() {
    static constexpr const char* Variants[] = {
        ("Listen, I don't wanna intrude on another man's job and you've already got a wingman, so why don't you "
         "come back when you're actually in need of my services?"),
        "It seems you've already hired a wingman. I work alone.",
        "Wait a minute... You've already got a wingman! Are you trying to assemble your own personal fleet, or what?",
    };
    return PickVariant(Variants);
}

std::string CantAffordPhrase() {
    static constexpr const char* Variants[] = {
        "I don't work for free. Come back when you can afford my services.",
        "You ain't got enough credits there, buddy. My fee is not negotionable.",
        "Hey, I told you my fee... If you can't afford it, you're just wasting my time!",
    };
    return PickVariant(Variants);
}

// The offer, spoken without the final wait: a greeting the first time, then his
// ship, gun, armour, price and the question.
void SpeakOffer(const WingmanRecord& w, bool again) {
    ClearDialogueLines();
    int l = 1;
    if (!again) DialogueLines[l++] = GreetingPhrase(w);
    DialogueLines[l] = (l > 1 ? " " : "") + ShipPhrase(w);
    l++;
    DialogueLines[l++] = " " + GunPhrase(w);
    // The armour line appears only when an armour was drawn.
    if (Chosen(w.Armour) > 0) DialogueLines[l++] = " " + ArmourPhrase(w);
    DialogueLines[l++] = " " + PricePhrase(w);
    DialogueLines[l] = " " + DealPhrase();
    ShowDialogue(CharacterSpeaks, w.Colour, false);
}

void AnswerAccept(uint8_t entry) {
    const WingmanRecord& w = WingmenForHire[entry];
    PlayerSays(AcceptPhrase());
    // Stops if the player aborted while his acceptance line was shown.
    if (DialogueAborted) return;
    std::string answer;
    // The fee is checked before any existing hire, so a player short of credits hears the fee line
    // even with a wingman already hired.
    if (w.Fee > PlayerCredits) {
        answer = CantAffordPhrase();
    } else if (WingmanHired) {
        answer = AlreadyHiredPhrase();
    } else {
        HireWingman(entry);
        answer = HiredPhrase();
    }
    Say(CharacterSpeaks, w.Colour, {answer});
}

}  // namespace

void ClearWingmenForHire() { WingmenForHire.Fill(WingmanRecord{}); }

void GenerateWingmenForHire(uint8_t system) {
    for (WingmanRecord& w : WingmenForHire) {
        // Only Base and the gear flags are reset here; the other fields of an entry left undrawn
        // keep their earlier values.
        w.Base = 0;
        w.ShipClass.Fill(false);
        w.Gun.Fill(false);
        w.GunBooster.Fill(false);
        w.GunCooler.Fill(false);
        w.Armour.Fill(false);
    }
    // Looked up at nav 1 only to read the system's nav count.
    LookUpUniverse(system, 1);
    uint8_t navCount = UniverseNavCount;
    int entry = 1;
    for (uint8_t nav = 1; nav <= navCount; nav++) {
        LookUpUniverse(system, nav);
        // Navs without a base, by an empty name or base number 0, offer nobody.
        if (UniverseBaseName.empty() || UniverseBaseNumber == 0) continue;
        uint8_t base = UniverseBaseNumber;
        LoadBaseProfile(base);
        // Each base makes its own draw 0..11, and its candidates take the next free entries.
        int count = CandidatesAtBase(BasePopulationMin, Random(12));
        // Drawing stops once the roster is full, so later bases may get fewer candidates or none.
        for (int k = 0; k < count && WingmenForHire.Holds(entry); k++) DrawCandidate(WingmenForHire[entry++], base);
    }
    // The profile answers belong to the base the player is on, not to the last one drawn here.
    LoadBaseProfile(CurrentBase);
}

void HireWingman(uint8_t entry) {
    if (!WingmenForHire.Holds(entry)) return;
    WingmanRecord& w = WingmenForHire[entry];
    // The balance before the fee, passed to the credits event raised right after.
    double before = PlayerCredits;
    // No fee check happens here; AnswerAccept makes it before calling.
    SubtractCredits(w.Fee);
    RaiseCreditsEvent(before);
    WingmanHired = true;
    HiredWingmanShipClass = w.ShipClass;
    HiredWingmanGun = w.Gun;
    HiredWingmanBooster = w.GunBooster;
    HiredWingmanCooler = w.GunCooler;
    HiredWingmanArmour = w.Armour;
    HiredWingmanName = w.Name;
    HiredWingmanId = w.Id;
    HiredWingmanHours = w.Hours;
    // A new hire starts with no contract talk pending.
    WingmanContractState = 0;
    HiredWingmanMinutes = static_cast<uint16_t>(w.Hours * 60);
    HiredWingmanFee = w.Fee;
    // Marks the roster entry, so the next talk with this pilot gets a waiting line.
    w.Hired = true;
}

void TalkToWingmanForHire(uint8_t entry) {
    ClearDialogueLines();
    // Cleared on each talk so that an abort from an earlier talk does not stop this one.
    DialogueAborted = false;
    if (!WingmenForHire.Holds(entry)) return;
    WingmanRecord& w = WingmenForHire[entry];
    if (w.Hired) return Say(CharacterSpeaks, w.Colour, {WaitingPhrase()});
    // A pilot met before asks whether the player has changed his mind, and the player asks to hear
    // the offer again; that offer then comes without a greeting.
    if (w.Met) {
        Say(CharacterSpeaks, w.Colour, {ChangedMindPhrase()});
        PlayerSays(RefreshMemoryPhrase());
    }
    SpeakOffer(w, w.Met);
    if (DialogueAborted) return;
    // Set only once the offer has been heard through, so an aborted first offer keeps its greeting
    // next time.
    w.Met = true;
    if (AskAcceptOrReject())
        AnswerAccept(entry);
    else
        PlayerSays(DeclinePhrase());
}

std::string ShipPhrase(const WingmanRecord& w) {
    static constexpr const char* Openings[] = {"I'm flying ", "My ship is ", "I'm the pilot of "};
    std::string opening = PickVariant(Openings);
    int ship = Chosen(w.ShipClass);
    // With no class set the opening stands alone.
    return opening + (ship > 0 ? ShipNames[ship - 1] : "");
}

std::string GunPhrase(const WingmanRecord& w) {
    // For example "It's packing a Laser with a Gun Booster Mk II and a Gun Cooler Mk I."; each
    // joining phrase is its own coin flip.
    std::string text = Random(2) == 0 ? "It's equipped with " : "It's packing ";
    int gun = Chosen(w.Gun), booster = Chosen(w.GunBooster), cooler = Chosen(w.GunCooler);
    if (gun > 0) text += GunNames[gun - 1];
    if (booster > 0 || cooler > 0) text += Random(2) == 0 ? " with a " : " enhanced by a ";
    if (booster > 0) text += std::string("Gun Booster ") + MarkNames[booster - 1];
    if (booster > 0 && cooler > 0) text += Random(2) == 0 ? " and a " : " plus a ";
    if (cooler > 0) text += std::string("Gun Cooler ") + MarkNames[cooler - 1];
    return text + ".";
}

std::string ArmourPhrase(const WingmanRecord& w) {
    static constexpr const char* Openings[] = {"My ship is also protected by", "For extra protection, my ship is covered in",
                                               "Armorwise, my ship is equipped with"};
    std::string opening = PickVariant(Openings);
    int armour = Chosen(w.Armour);
    // With no armour the opening just gets a period; SpeakOffer does not call this then.
    return opening + (armour > 0 ? ArmourNames[armour - 1] : ".");
}

std::string GreetingPhrase(const WingmanRecord& w) {
    std::string full = NameKeyFullName(w.Name), last = NameKeyLastName(w.Name);
    switch (Random(4)) {
        case 0: return "Hi, I'm " + full + ". You need a wingman?";
        case 1: return "Need a wingman? The name's " + full + " and I'm the best there is in this business.";
        // Gives the last name first, then the full name.
        case 2: return "If you're looking for a wingman, you've come to the right place. The name's " + last + ", " + full + ".";
        default: return "Pleased to meet you. I'm " + last + ", the best wingman in the sector.";
    }
}

std::string PricePhrase(const WingmanRecord& w) {
    std::string fee = std::to_string(w.Fee) + " credits", hours = std::to_string(w.Hours) + " hours";
    switch (Random(4)) {
        case 0: return "For just " + fee + " I'll be your wingman for " + hours + ".";
        case 1: return "You give me " + fee + " and my ship and piloting skills are at your disposal for " + hours + ".";
        case 2: return "If you pay me " + fee + " my ship and skills are at your disposal for " + hours + ".";
        default: return "All I'm asking for my services for " + hours + " is " + fee + ".";
    }
}

std::string HiredPhrase() {
    // Three empty prefixes out of ten leave the bare ending three times in ten.
    static constexpr const char* Prefixes[] = {"Great. ", "Good. ", "Fine. ", "Excellent. ", "Smart move. ",
                                               "You made the right decision, buddy. ", "You won't regret it. ",
                                               "", "", ""};
    static constexpr const char* Endings[] = {"I'm at your service.", "Just tell me what to do.", "Let's get flying, then."};
    std::string prefix = PickVariant(Prefixes);
    return prefix + PickVariant(Endings);
}
