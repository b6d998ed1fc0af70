/*
 * Fills the forty fixer-offer places for the system just entered. GenerateFixerOffers walks the
 * system's nav points in order and gives each base some places. For each place, MakeFixerOffer
 * sets the fields every offer shares, draws a kind and passes a FixerJobRecord to the Fill
 * function of that kind. The Fill functions write the target places into Params, the person or
 * ship into Name2 and the payment into Amounts[1], taking all their randomness from MissionRandom.
 * Several helpers reload the global base profile, so a base's population and nationality are
 * copied out before its offers are made.
 */
#include "missions/fixeroffers.h"

#include <algorithm>

#include "missions/lifecycle.h"
#include "missions/offerdraws.h"
#include "platform/timing.h"
#include "trade/economy.h"
#include "trade/market.h"
#include "trade/missioncargo.h"
#include "world/baseprofiles.h"
#include "world/clock.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/shipnames.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// Caps the offers of one base however large its population; the forty places cap the whole system.
constexpr int MostOffersPerBase = 10;

// Entries 6 to 8 and 22 to 23, counted from 1, end in a space because PickSecretMessage appends a
// base name or a commodity name to them.
constexpr const char* SecretMessages[73] = {
    "everything is ready as ordered",
    "happy birthday",
    "the shipment will be late",
    "prepare for the next stage",
    "the plans have been altered",
    "stay away from ",
    "meet me at ",
    "the target is moving to ",
    "everything is going according to plan",
    "your payment will be delayed",
    "congratulations",
    "you've done a good job",
    "you have disappointed us",
    "we're pleased with your progress",
    "we have new terms for you",
    "you're on your own",
    "lie low for a while",
    "abort the mission",
    "call me ASAP",
    "we need you at home",
    "maintain your position",
    "we require more ",
    "stop sending us ",
    "it's a girl",
    "it's a boy",
    "maintain target surveillance",
    "surrender your evidence",
    "we demand immediate payment",
    "our patience has run out",
    "you've got one more week",
    "we are tired of your excuses",
    "your time is running out",
    "we need you to donate",
    "your man didn't make it",
    "don't drop the eggs",
    "I need another delivery",
    "you need to fold",
    "go all in",
    "watch for the lady in red",
    "watch for the man in blue",
    "you're fired",
    "you're hired",
    "your presence is requested",
    "the moon is casting a shadow",
    "look upwards",
    "storm clouds on the horizon",
    "go 'round the world",
    "I need you on your game",
    "our mutual friend is fine",
    "I don't like wise guys",
    "your nothing without me",
    "we're scraping by",
    "no more shipments",
    "we'll meet again",
    "I know what you need",
    "we're stretched thin",
    "we're at the breaking point",
    "great business this year",
    "I'm sorry",
    "you're not forgiven",
    "I've paid my dues",
    "I draw the line here",
    "stay out of my house",
    "party's ready, bring some chips",
    "grab a gun, bring in the cat",
    "you'll always be welcome here",
    "we can't afford it",
    "your contact has been compromised",
    "delay the shipment for now",
    "your contact is dead",
    "stall them until I get back",
    "watch the red star",
    "consider yourself served",
};

// The job's system and the giver's, over which its jumps are counted.
struct FixerJobRecord {
    uint8_t Home = 0;  // the giver's system
    // Points into the FixerOffers place being filled; the record does not own it.
    MissionRecord2* Offer = nullptr;
    // Params[3] must already hold the job's system when this is called, since the distance runs
    // from Home to it.
    uint8_t Jumps() const { return JumpDistance(Home, static_cast<uint8_t>(Offer->Params[3])); }
};

// Loads the profile of the base at that nav point and reads its nationality, replacing whatever
// profile was loaded before.
uint8_t NationalityOfBase(uint8_t system, uint16_t nav) {
    LoadBaseProfile(LookUpNavPlace(system, static_cast<uint8_t>(nav)).BaseNumber);
    return BaseNationality;
}

// Params[3], [4]: another system than the giver's with a base that passes the
// test, and such a base (or, given a test of its own, a nav point passing that).
void DrawBaseElsewhere(FixerJobRecord& job, const NavTest& base, const NavTest& nav = {}) {
    uint8_t home = job.Home;
    // The system must hold at least one place passing the base test, so the nav draw below has
    // something to find.
    auto system = DrawSystem([&](uint8_t s) { return s != home && CountNavPlaces(s, base) > 0; });
    job.Offer->Params[3] = system;
    // Without a nav test of its own, the base test also chooses the nav point.
    job.Offer->Params[4] = DrawNavPlace(system, nav ? nav : base);
}

// Params[3]: another system than the giver's.
uint8_t DrawOtherSystem(uint8_t home) {
    return DrawSystem([home](uint8_t s) { return s != home; });
}

void DrawPersonAtJob(MissionRecord2& o) {
    // The name key takes the nationality of the base at Params[3] and Params[4], so those must be
    // drawn first.
    RandomNameKey(o.Name2, NationalityOfBase(static_cast<uint8_t>(o.Params[3]), o.Params[4]));
}

bool HasBase(const NavPlaceRecord& p) { return p.BaseNumber != 0; }

// Kinds 101 and 103: a person on a base in another system with a fixer base,
// for a message (on a base of any kind) or an item (on a fixer base).
void FillPersonJob(FixerJobRecord& job, bool message) {
    MissionRecord2& o = *job.Offer;
    // A message may go to a base of any kind, an item only to a fixer base; either way the system
    // must hold a fixer base.
    DrawBaseElsewhere(job, IsFixerBase, message ? HasBase : IsFixerBase);
    DrawPersonAtJob(o);
    if (message) o.Text = PickSecretMessage();
    o.Amounts[1] = PerJump(job.Jumps(), 300, 700);
}

// Kinds 102 and 104: a ship at a nav point elsewhere, for a message or an item.
void FillShipJob(FixerJobRecord& job, bool message) {
    MissionRecord2& o = *job.Offer;
    o.Params[3] = DrawOtherSystem(job.Home);
    o.Params[4] = DrawNavPlace(static_cast<uint8_t>(o.Params[3]), AnyNavPlace);
    RandomShipName(o.Name2);
    // Params[6] holds the ship's class.
    o.Params[6] = DrawNineShipClasses();
    if (message) o.Text = PickSecretMessage();
    o.Amounts[1] = PerJump(job.Jumps(), 300, 700);
}

// Kind 105: a pilot to be killed, last seen anywhere, perhaps gone on.
void FillAssassination(FixerJobRecord& job) {
    MissionRecord2& o = *job.Offer;
    // Unlike the other kinds, the last-seen system may be the giver's own.
    o.Params[3] = DrawSystem([](uint8_t) { return true; });
    uint16_t fled[3];
    // The three jump destinations out of that system go in Params[4..6].
    DrawJumpDestinations(static_cast<uint8_t>(o.Params[3]), fled);
    for (int k = 0; k < 3; k++) o.Params[4 + k] = fled[k];
    DrawNameKey(o.Name2);
    static constexpr uint16_t factions[4] = {3, 4, 6, 7};
    static constexpr uint16_t firstClass[4] = {61, 81, 121, 141};
    static constexpr int32_t classSpread[4] = {3, 3, 3, 2};
    static constexpr int32_t rates[4] = {700, 550, 600, 650};
    // One draw picks the same column of the four parallel tables: faction in Params[9], class in
    // Params[8] and the pay rate per nav point. For example, who = 0 gives faction 3, class 61 to
    // 63 and 700 per nav point.
    int who = MissionRandom(4);
    o.Params[9] = factions[who];
    o.Params[8] = static_cast<uint16_t>(firstClass[who] + MissionRandom(classSpread[who]));
    o.Params[10] = static_cast<uint16_t>(1 + MissionRandom(5));
    // Redraws among Params[3..6] until it hits a nonzero entry. That system, in Amounts[2], is
    // where the pilot really is, and Amounts[3] is a nav point from 1 to its count.
    int r;
    do r = 3 + MissionRandom(4);
    while (o.Params[r] == 0);
    o.Amounts[2] = o.Params[r];
    o.Amounts[3] = 1 + MissionRandom(NavCountOf(static_cast<uint8_t>(o.Amounts[2])));
    int32_t navs = 0;
    for (int k = 3; k <= 6; k++) navs += NavCountOf(static_cast<uint8_t>(o.Params[k]));
    // Payment grows with the nav points of all four systems to search: at rate 550 with 4+3+5+2 =
    // 14 nav points, 7700 is added to 5000..6499.
    o.Amounts[1] = 5000 + MissionRandom(1500) + rates[who] * navs;
}

// Kind 106: a passenger to a fixer base elsewhere: a third person, or the giver himself.
void FillPassage(FixerJobRecord& job, uint8_t giverNationality) {
    MissionRecord2& o = *job.Offer;
    DrawBaseElsewhere(job, IsFixerBase);
    // This overrides any GiverIsClient set in MakeFixerOffer; when the giver travels himself, his
    // own name key becomes Name2.
    if (MissionRandom(2) == 0) {
        RandomNameKey(o.Name2, giverNationality);
        o.GiverIsClient = false;
    } else {
        o.Name2 = o.Name1;
        o.GiverIsClient = true;
    }
    o.Amounts[1] = PerJump(job.Jumps(), 500, 1000);
}

// Kinds 107 and 108: contraband to a person on a base that has no market for
// it, or to a ship at a free nav point.
void FillSmuggling(FixerJobRecord& job, bool toPerson) {
    MissionRecord2& o = *job.Offer;
    // One contraband commodity serves both branches: it goes in Params[5] for a person and in
    // Params[7] for a ship.
    auto c = DrawCommodity([](uint8_t commodity) { return IsContraband(commodity); });
    if (toPerson) {
        // The one test picks both system and base: a fixer base with no target stock, no stock
        // rate and no cargo mission for the commodity.
        DrawBaseElsewhere(job, [c](const NavPlaceRecord& p) {
            return IsFixerBase(p) && BaseTargetStock(p.BaseNumber, c) == 0 && BaseStockRate(p.BaseNumber, c) == 0 &&
                   FindCargoMission(p.BaseNumber, c) == 0;
        });
        o.Params[5] = c;
        DrawPersonAtJob(o);
        o.Amounts[2] = DrawCargoUnits(100, 50, true);
    } else {
        o.Params[3] = DrawOtherSystem(job.Home);
        o.Params[4] = DrawNavPlace(static_cast<uint8_t>(o.Params[3]), IsFreeNavPlace);
        o.Params[7] = c;
        RandomShipName(o.Name2);
        o.Amounts[2] = DrawCargoUnits(150, 20, true);
        // The ship type is picked to carry the drawn units, so the units must be drawn first.
        o.Params[6] = PickCargoShipType(static_cast<uint16_t>(o.Amounts[2]));
    }
    auto units = static_cast<uint16_t>(o.Amounts[2]);
    // Pays CargoValue of the units at 2.5 times the index price, plus a per-jump part.
    o.Amounts[1] = CargoValue(ReadIndexPrice(c), 2.5f, units) + PerJump(job.Jumps(), 1000, 0);
}

// Kinds 109 and 110: a pilot drifting in another system, to be brought to a fixer base in a third.
void FillRescue(FixerJobRecord& job, bool navTold) {
    MissionRecord2& o = *job.Offer;
    o.Params[3] = DrawOtherSystem(job.Home);
    uint8_t home = job.Home, drift = static_cast<uint8_t>(o.Params[3]);
    // The destination differs from both the giver's system and the drift system, and has a fixer
    // base; it is stored in Params[5] and [6].
    auto destination = DrawSystem(
        [&](uint8_t s) { return s != home && s != drift && CountNavPlaces(s, IsFixerBase) > 0; });
    o.Params[5] = destination;
    o.Params[6] = DrawNavPlace(destination, IsFixerBase);
    DrawNameKey(o.Name2);
    uint8_t navs = NavCountOf(drift);
    // Amounts[2] is the pilot's nav point, from 1 to the drift system's count.
    o.Amounts[2] = 1 + MissionRandom(navs);
    // Jumps count giver to drift plus drift to destination.
    int jumps = job.Jumps() + JumpDistance(destination, drift);
    // When the nav point is not told, 1000 per nav point of the drift system pays for the search:
    // six nav points add 6000.
    o.Amounts[1] = navTold ? PerJump(jumps, 500, 2000) : 1000 * navs + PerJump(jumps, 300, 1000);
}

// Kinds 111 and 112: a cargo container somewhere in another system.
void FillRecovery(FixerJobRecord& job, bool navTold) {
    MissionRecord2& o = *job.Offer;
    o.Params[3] = DrawOtherSystem(job.Home);
    uint8_t navs = NavCountOf(static_cast<uint8_t>(o.Params[3]));
    o.Amounts[2] = 1 + MissionRandom(navs);
    o.Amounts[1] = PerJump(job.Jumps(), 500, 2000);
    // When the nav point is not told, the search adds a per-nav-point part over the system's nav
    // points.
    if (!navTold) o.Amounts[1] += PerJump(navs, 300, 1000);
}

// Kind 113: a ship on its way between two nav points, to be destroyed for its cargo.
void FillInterception(FixerJobRecord& job) {
    MissionRecord2& o = *job.Offer;
    o.Params[3] = DrawOtherSystem(job.Home);
    auto system = static_cast<uint8_t>(o.Params[3]);
    o.Params[4] = DrawNavPlace(system, AnyNavPlace);
    uint16_t start = o.Params[4];
    // The end nav point differs from the start and has either a base or a jump target.
    o.Params[5] = DrawNavPlace(system, [start](const NavPlaceRecord& p) {
        return p.Nav != start && (p.BaseNumber != 0 || p.JumpTarget != 0);
    });
    RandomShipName(o.Name2);
    o.Params[8] = DrawNineShipClasses();
    o.Amounts[1] = 8000 + MissionRandom(1000) + PerJump(job.Jumps(), 300, 1000);
}

// A hand's weapon from a table of random(100) bands.
struct WeaponBand {
    // Exclusive upper bound of the roll; bands are listed in rising order.
    int32_t Below;
    uint8_t Item;
};

template <size_t N>
uint8_t DrawFromBands(const WeaponBand (&bands)[N]) {
    // The first band whose bound exceeds the roll wins. In targetWeapons a roll of 8 passes {6}
    // and gives item 52. Zero is returned only when the roll reaches every bound, which each
    // table's closing 100 band prevents.
    int32_t roll = MissionRandom(100);
    for (const WeaponBand& band : bands)
        if (roll < band.Below) return band.Item;
    return 0;
}

std::string Numbers(std::initializer_list<int> values) {
    std::string text;
    // Joins the values with '-' and closes with '/': {0, 52, 0, 45, 50} gives "0-52-0-45-50/".
    for (int v : values) text += (text.empty() ? "" : "-") + std::to_string(v);
    return text + "/";
}

// The party of kind 114 as the base population reads it: the target's part
// (hands, clips, precision, strength), then one part per bodyguard (colour,
// hands, clips, armour, precision, speed, strength).
std::string DescribeParty(int bodyguards) {
    static constexpr WeaponBand targetWeapons[] = {{6, 101}, {11, 52}, {16, 99}, {100, 0}};
    static constexpr WeaponBand guardWeapons[] = {{20, 52}, {40, 99}, {55, 51}, {70, 53},
                                                  {80, 54}, {90, 55}, {100, 100}};
    static constexpr WeaponBand armours[] = {{30, 0}, {71, 1}, {91, 2}, {100, 3}};
    // The weapon goes in the left or the right hand field and the other stays 0. The target gets
    // no clips, precision 20..69 and strength 30..69.
    bool leftHand = MissionRandom(2) == 0;
    int weapon = DrawFromBands(targetWeapons);
    int precision = 20 + MissionRandom(50);
    int strength = 30 + MissionRandom(40);
    std::string text = Numbers({leftHand ? weapon : 0, leftHand ? 0 : weapon, 0, precision, strength});
    for (int g = 0; g < bodyguards; g++) {
        int colour = RandomPersonColour();
        uint8_t w = DrawFromBands(guardWeapons);
        // A guard gets 2..4 clips only for a weapon whose default load is above 0.
        int clips = DefaultItemLoad(w) > 0 ? 2 + MissionRandom(3) : 0;
        bool left = MissionRandom(2) == 0;
        int armour = DrawFromBands(armours);
        // Guards get precision 50..69, speed 40..59 and strength 40..69.
        int guardPrecision = 50 + MissionRandom(20);
        int speed = 40 + MissionRandom(20);
        int guardStrength = 40 + MissionRandom(30);
        text += Numbers({colour, left ? w : 0, left ? 0 : w, clips, armour, guardPrecision, speed, guardStrength});
    }
    return text;
}

// Kind 114: a person on a fixer base elsewhere, perhaps under a title, with bodyguards.
void FillKilling(FixerJobRecord& job) {
    MissionRecord2& o = *job.Offer;
    DrawBaseElsewhere(job, IsFixerBase);
    DrawPersonAtJob(o);
    // In one offer of three, a title replaces the name key up to its first '/' and keeps the rest;
    // a key with no '/' becomes the bare title.
    if (MissionRandom(3) == 0) {
        static constexpr const char* titles[6] = {"Senator", "Mayor", "Major", "General", "Admiral", "Governor"};
        std::string title = titles[MissionRandom(6)];
        size_t slash = o.Name2.find('/');
        o.Name2 = title + (slash == std::string::npos ? "" : o.Name2.substr(slash));
    }
    // Bodyguards number 1..3 and are stored in Params[5]; each one adds a part to the party text
    // and to the payment.
    int bodyguards = 1 + MissionRandom(3);
    o.Params[5] = static_cast<uint16_t>(bodyguards);
    o.Text = DescribeParty(bodyguards);
    o.Amounts[1] = 6000 + MissionRandom(2000) + PerJump(job.Jumps(), 300, 700) + PerJump(bodyguards, 500, 2000);
}

void FillFixerKind(FixerJobRecord& job, uint8_t kind, uint8_t giverNationality) {
    switch (kind) {
    case MessageToPersonKind: return FillPersonJob(job, true);
    case MessageToShipKind: return FillShipJob(job, true);
    case ItemToPersonKind: return FillPersonJob(job, false);
    case ItemToShipKind: return FillShipJob(job, false);
    case AssassinationKind: return FillAssassination(job);
    case PassengerJobKind: return FillPassage(job, giverNationality);
    case SmuggleToPersonKind: return FillSmuggling(job, true);
    case SmuggleToShipKind: return FillSmuggling(job, false);
    case RescuePilotKind: return FillRescue(job, false);
    case RescueToldPilotKind: return FillRescue(job, true);
    case RecoverContainerKind: return FillRecovery(job, false);
    case RecoverToldContainerKind: return FillRecovery(job, true);
    case ShipRunBetweenNavPointsKind: return FillInterception(job);
    // Any kind not matched above, kind 114 included, becomes a killing.
    default: return FillKilling(job);
    }
}

// The person-delivery of contraband empties the receiving base's stock of it
// when that is the player's base.
void ClearStockForSmuggling(const MissionRecord2& o) {
    if (o.Kind == SmuggleToPersonKind && MissionPlaceBase(o.Params[3], o.Params[4]) == CurrentBase)
        SetBaseStock(CurrentBase, o.Params[5], 0);
}

void MakeFixerOffer(MissionRecord2& o, uint8_t system, uint8_t nav, uint8_t nationality, bool first) {
    o.Deadline = RandomDeadlineText();
    // Params[1] and [2] record where the offer is made; the same system is passed to the Fill
    // functions as Home.
    o.Params[1] = system;
    o.Params[2] = nav;
    o.TextVariant = 1;
    o.CompanyIndex = 1;
    o.Amounts[1] = 0;
    o.Params[11] = RandomPersonColour();
    o.Params[12] = RandomPersonColour();
    o.Params[13] = 0;
    RandomNameKey(o.Name1, nationality);
    o.Id = static_cast<uint16_t>(1 + MissionRandom(MostMissionIds));
    // A base's first offer is a delivery of kind 101..104; later offers may be any kind from 101
    // to 114.
    auto kind = static_cast<uint8_t>(first ? 101 + MissionRandom(4) : 101 + MissionRandom(14));
    // Set before filling so that FillPassage can override it.
    if (GiverMayBeClient(kind)) o.GiverIsClient = MissionRandom(4) == 0;
    FixerJobRecord job{system, &o};
    FillFixerKind(job, kind, nationality);
    // Kind is stored only after filling, just before ClearStockForSmuggling, which tests it.
    o.Kind = kind;
    ClearStockForSmuggling(o);
}

}  // namespace

void GenerateFixerOffers(uint8_t system) {
    for (int p = FixerOffers.FirstIndex; p <= FixerOffers.LastIndex; p++)
        ClearMissionSlot(FixerOfferTable, static_cast<uint8_t>(p));
    // place counts the filled places; ++place makes the first one 1, and the loop test stops once
    // place reaches LastIndex.
    int place = 0;
    uint8_t navs = NavCountOf(system);
    for (uint8_t nav = 1; nav <= navs; nav++) {
        NavPlaceRecord base = LookUpNavPlace(system, nav);
        if (base.BaseNumber == 0) continue;
        LoadBaseProfile(base.BaseNumber);
        // Both values are copied now because the Fill functions reload other bases' profiles.
        int population = BasePopulationMin;
        uint8_t nationality = BaseNationality;
        // The base's population less a random part of half of it, capped at 10: population 8 gives
        // 5..8 offers, population 30 gives 10.
        int offers = std::min(population - MissionRandom(population / 2), MostOffersPerBase);
        for (int k = 1; k <= offers && place < FixerOffers.LastIndex; k++) {
            MissionOfferPause(FrameMs);
            // Only a base's first offer is flagged, through k == 1.
            MakeFixerOffer(FixerOffers[++place], system, nav, nationality, k == 1);
        }
    }
}

std::string PickSecretMessage() {
    int r = MissionRandom(73);
    std::string phrase = SecretMessages[r];
    // r + 1 counts entries from 1, so r = 6 gives "meet me at " followed by a random base name.
    if (r + 1 >= 6 && r + 1 <= 8) phrase += PickRandomBaseName();
    if (r + 1 == 22 || r + 1 == 23) phrase += RandomCommodityNameLower();
    return phrase;
}
