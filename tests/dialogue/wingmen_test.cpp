// Wingmen for hire: the roster of a system's bases, their equipment and fees,
// the sentences of their offers, and the talk in the bar driven by keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/dialoguebox.h"
#include "dialogue/wingmen.h"
#include "inputscript.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/baseprofiles.h"
#include "world/bases.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

// Counts the set entries of any range of bools, so that 1 means exactly one choice was made and 0
// means none.
int Flags(const auto& flags) {
    int n = 0;
    for (bool f : flags) n += f;
    return n;
}

// Scans from FirstIndex to LastIndex and returns the first set index, or 0 when none is set. The 0
// lands on the leading zero entry of each price table in PointsOf, so an empty category adds no
// points.
template <typename FlagArray>
int Chosen(const FlagArray& flags) {
    for (int i = FlagArray::FirstIndex; i <= FlagArray::LastIndex; i++)
        if (flags[i]) return i;
    return 0;
}

// The points of a candidate's equipment as the price list gives them.
int PointsOf(const WingmanRecord& w) {
    // Only the top entries cost anything: ship 3 is 20; guns 7, 8 and 9 are 15, 20 and 30;
    // boosters and coolers 2 and 3 are 10/15 and 15/25; armour 1 and 2 are 20 and 30. For example,
    // ship 3, gun 9, booster 3, no cooler and armour 2 gives 20+30+15+0+30 = 95.
    static const int ship[] = {0, 0, 0, 20}, gun[] = {0, 0, 0, 0, 0, 0, 0, 15, 20, 30};
    static const int booster[] = {0, 0, 10, 15}, cooler[] = {0, 0, 15, 25}, armour[] = {0, 20, 30};
    return ship[Chosen(w.ShipClass)] + gun[Chosen(w.Gun)] + booster[Chosen(w.GunBooster)] +
           cooler[Chosen(w.GunCooler)] + armour[Chosen(w.Armour)];
}

// Empties the roster before and after each test. TearDown reseeds from the clock so that later
// tests do not inherit the fixed seeds set here.
struct Roster : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        ClearWingmenForHire();
        CurrentBase = 4;
    }
    void TearDown() override {
        ClearWingmenForHire();
        SeedRandomFromClock();
    }
};

// Walks all 32 systems and 300 seeds each. For every base, found as a nav point with a non-empty
// base name, it counts how many drawn entries name that base, grouped by the band of the base's
// least crowd.
TEST_F(Roster, EachBaseOffersUpToThreeCandidatesByItsCrowd) {
    // Per band of the least crowd: how often 0, 1, 2, 3 candidates waited.
    std::map<int, std::array<int, 4>> seen;
    // The band rounds down to a multiple of ten, capped at 30: a least crowd of 9 gives 0, 25
    // gives 20, and 35 gives 30.
    auto band = [](int min) { return min > 29 ? 30 : min >= 20 ? 20 : min >= 10 ? 10 : 0; };
    for (uint8_t system = 1; system <= 32; system++) {
        LookUpUniverse(system, 1);
        uint8_t navCount = UniverseNavCount;
        std::vector<uint8_t> bases;
        for (uint8_t nav = 1; nav <= navCount; nav++) {
            LookUpUniverse(system, nav);
            if (!UniverseBaseName.empty()) bases.push_back(UniverseBaseNumber);
        }
        for (uint32_t seed = 1; seed <= 300; seed++) {
            // Mixing the system into the seed gives each system its own series of 300 draws rather
            // than the same one.
            SeedRandom(seed * 131 + system);
            GenerateWingmenForHire(system);
            size_t used = 0;
            while (used < WingmanSlots && WingmenForHire[static_cast<int>(used) + 1].Base != 0) used++;
            for (size_t e = used + 1; e <= WingmanSlots; e++) EXPECT_EQ(0, WingmenForHire[static_cast<int>(e)].Base);
            for (uint8_t b : bases) {
                int n = 0;
                for (const WingmanRecord& w : WingmenForHire) n += w.Base == b;
                LoadBaseProfile(b);
                seen[band(BasePopulationMin)][static_cast<size_t>(n)]++;
            }
        }
    }
    // Above 19 never none; the bands' shares follow the draw of 12.
    EXPECT_EQ(0, seen[30][0]);
    EXPECT_EQ(0, seen[20][0]);
    // The share of the samples in band b where exactly n candidates waited at the base.
    auto share = [&](int b, int n) {
        const auto& counts = seen[b];
        return double(counts[static_cast<size_t>(n)]) / (counts[0] + counts[1] + counts[2] + counts[3]);
    };
    // The shares are in twelfths. For example, band 30 expects 0, 2/12, 4/12 and 6/12 for 0 to 3
    // candidates, each matched within 0.06.
    struct Expected {
        int band;
        double shares[4];
    } expected[] = {{30, {0, 2 / 12.0, 4 / 12.0, 6 / 12.0}},
                    {20, {0, 4 / 12.0, 4 / 12.0, 4 / 12.0}},
                    {10, {2 / 12.0, 4 / 12.0, 4 / 12.0, 2 / 12.0}},
                    {0, {4 / 12.0, 4 / 12.0, 2 / 12.0, 2 / 12.0}}};
    for (const Expected& e : expected)
        for (int n = 0; n < 4; n++) EXPECT_NEAR(e.shares[n], share(e.band, n), 0.06) << "band " << e.band << ", " << n;
}

// Draws 400 rosters in the system of base 5 and checks every filled entry against the price and
// fee rules. It also checks that the whole range of ships and guns turns up.
TEST_F(Roster, EveryCandidateHasOneShipAndGunAndAFeeByHisPoints) {
    bool cheapestSeen = false, dearestKindSeen = false;
    std::set<int> ships, guns;
    for (uint32_t seed = 1; seed <= 400; seed++) {
        SeedRandom(seed);
        GenerateWingmenForHire(SystemOfBase(5));  // New Beijing draws three at most times
        for (const WingmanRecord& w : WingmenForHire) {
            if (w.Base == 0) continue;
            // Exactly one ship and one gun. Booster, cooler and armour may each be absent.
            EXPECT_EQ(1, Flags(w.ShipClass));
            EXPECT_EQ(1, Flags(w.Gun));
            EXPECT_LE(Flags(w.GunBooster), 1);
            EXPECT_LE(Flags(w.GunCooler), 1);
            EXPECT_LE(Flags(w.Armour), 1);
            ships.insert(Chosen(w.ShipClass));
            guns.insert(Chosen(w.Gun));
            // The standing a candidate asks for equals the points of his equipment, as priced by
            // PointsOf.
            EXPECT_EQ(PointsOf(w), w.RequiredStanding);
            EXPECT_GE(w.Hours, 4);
            EXPECT_LE(w.Hours, 13);
            // The fee is 3000, plus 75 per point of standing, plus 100 per hour, plus a remainder
            // under 1500. For 0 points and 4 hours that is 3400 + 0..1499, which gives the
            // 3400..4899 range checked below.
            int rest = w.Fee - 3000 - 75 * w.RequiredStanding - 100 * w.Hours;
            EXPECT_GE(rest, 0);
            EXPECT_LT(rest, 1500);
            EXPECT_GE(w.Id, 1);
            EXPECT_LE(w.Id, 65400);
            EXPECT_FALSE(w.Met || w.Hired);
            EXPECT_TRUE((w.Colour >= 3 && w.Colour <= 7) || (w.Colour >= 11 && w.Colour <= 15));
            // Four slashes means five fields, as in "Rick/Dalton/0/1/1".
            EXPECT_EQ(4u, static_cast<size_t>(std::count(w.Name.begin(), w.Name.end(), '/')));
            if (w.RequiredStanding == 0 && w.Hours == 4) {
                cheapestSeen = true;
                EXPECT_GE(w.Fee, 3400);
                EXPECT_LE(w.Fee, 4899);
            }
            // Ship 3 together with gun 9 is the dearest combination; at least one draw must
            // produce it.
            dearestKindSeen |= Chosen(w.ShipClass) == 3 && Chosen(w.Gun) == 9;
        }
    }
    EXPECT_TRUE(cheapestSeen);
    EXPECT_TRUE(dearestKindSeen);
    EXPECT_EQ((std::set<int>{1, 2, 3}), ships);
    // Nine distinct guns must appear across the draws, though the gun table has more slots.
    EXPECT_EQ(9u, guns.size());
    // The dearest equipment there is comes to 120 points.
    WingmanRecord top;
    // The top entry of each category: 20 + 30 + 15 + 25 + 30 = 120.
    top.ShipClass[3] = top.Gun[9] = top.GunBooster[3] = top.GunCooler[3] = top.Armour[2] = true;
    EXPECT_EQ(120, PointsOf(top));
}

// A second draw must overwrite leftovers from the first. Entry 1 is marked met and hired, and
// entry 12 is planted with a base in another system and armour. After the draw for system 2, each
// filled entry must be fresh and lie in system 2, and each empty entry must carry no equipment.
TEST_F(Roster, ADrawFillsEveryEntryAnewAndClearingEmptiesThem) {
    SeedRandom(3);
    GenerateWingmenForHire(5);
    WingmenForHire[1].Met = WingmenForHire[1].Hired = true;
    WingmenForHire[12] = WingmanRecord{};
    WingmenForHire[12].Base = 9;
    WingmenForHire[12].Armour[1] = true;
    SeedRandom(4);
    GenerateWingmenForHire(2);  // Basin's system
    for (const WingmanRecord& w : WingmenForHire) {
        if (w.Base == 0) {
            EXPECT_EQ(0, Flags(w.Armour) + Flags(w.Gun) + Flags(w.ShipClass));
            continue;
        }
        EXPECT_FALSE(w.Met || w.Hired);
        EXPECT_EQ(2, SystemOfBase(w.Base));
    }
    ClearWingmenForHire();
    // After clearing, every name equals a default-constructed record's name.
    for (const WingmanRecord& w : WingmenForHire) EXPECT_EQ(WingmanRecord{}.Name, w.Name);
}

// A candidate drawn to order.
WingmanRecord Candidate(int ship, int gun, int booster, int cooler, int armour) {
    // Gives the candidate a fixed name, colour, base, hours, fee and id, so that phrases and hire
    // results can be matched exactly. The standing is set from PointsOf, and a 0 argument leaves
    // that category unchosen.
    WingmanRecord w;
    w.Colour = 11;
    w.Name = "Rick/Dalton/0/1/1";
    w.Base = 4;
    if (ship) w.ShipClass[ship] = true;
    if (gun) w.Gun[gun] = true;
    if (booster) w.GunBooster[booster] = true;
    if (cooler) w.GunCooler[cooler] = true;
    if (armour) w.Armour[armour] = true;
    w.RequiredStanding = static_cast<uint8_t>(PointsOf(w));
    w.Hours = 6;
    w.Fee = 4350;
    w.Id = 77;
    return w;
}

// Every text a phrase gave over many draws.
template <typename Phrase>
std::set<std::string> Variants(Phrase phrase) {
    // Runs the phrase under 200 seeds and keeps each distinct result, so comparing whole sets
    // proves both that every listed variant appears and that no other does.
    std::set<std::string> texts;
    for (uint32_t seed = 1; seed <= 200; seed++) {
        SeedRandom(seed);
        texts.insert(phrase());
    }
    return texts;
}

// The hired wingman's fighter is his while his contract runs; a capital ship in
// the same slot, or his fighter once the contract ended, is anybody's.
TEST(HiredWingman, IsHisFighterWhileHisContractRuns) {
    // Each case is: hired, capital, slot, contract state and expected answer. The contract state
    // 99 still counts as his and 100 does not; a capital ship, another slot, or no hire never
    // does.
    struct { bool hired, capital; uint16_t slot; uint8_t contract; bool his; } cases[] = {
        {true, false, 4, 0, true},   {true, false, 4, 99, true},  {true, false, 4, 100, false},
        {true, true, 4, 0, false},   {true, false, 5, 0, false},  {false, false, 4, 0, false},
    };
    WingmanShip = 4;
    for (auto c : cases) {
        WingmanHired = c.hired;
        WingmanContractState = c.contract;
        EXPECT_EQ(c.his, IsHiredWingman(c.capital, c.slot))
            << c.hired << c.capital << " slot " << c.slot << " contract " << int(c.contract);
    }
    // Puts the globals back so that no other test sees a hired wingman.
    WingmanHired = false;
    WingmanContractState = 0;
    WingmanShip = 0;
}

TEST(WingmanPhrases, TheOfferDescribesHisShipGunExtrasArmourAndPrice) {
    // Ship 2 with gun 6 and no extras: the plain one-line ship and gun sentences.
    WingmanRecord melquor = Candidate(2, 6, 0, 0, 0);
    EXPECT_EQ((std::set<std::string>{"I'm flying a Melquor.", "My ship is a Melquor.", "I'm the pilot of a Melquor."}),
              Variants([&] { return ShipPhrase(melquor); }));
    EXPECT_EQ((std::set<std::string>{"It's equipped with an Ionic Pulse Cannon.", "It's packing an Ionic Pulse Cannon."}),
              Variants([&] { return GunPhrase(melquor); }));
    // Cooler 2 is named Mk II; with one extra there are two openings times two links.
    WingmanRecord cooled = Candidate(1, 1, 0, 2, 0);
    EXPECT_EQ((std::set<std::string>{"It's equipped with a Laser with a Gun Cooler Mk II.",
                                     "It's equipped with a Laser enhanced by a Gun Cooler Mk II.",
                                     "It's packing a Laser with a Gun Cooler Mk II.",
                                     "It's packing a Laser enhanced by a Gun Cooler Mk II."}),
              Variants([&] { return GunPhrase(cooled); }));
    // Booster 3, cooler 1 and armour 2 give eight gun sentences; two of them are checked word for
    // word.
    WingmanRecord both = Candidate(3, 9, 3, 1, 2);
    std::set<std::string> gunned = Variants([&] { return GunPhrase(both); });
    EXPECT_EQ(8u, gunned.size());
    EXPECT_TRUE(gunned.count("It's packing a Fusion Cannon enhanced by a Gun Booster Mk III plus a Gun Cooler Mk I."));
    EXPECT_TRUE(gunned.count("It's equipped with a Fusion Cannon with a Gun Booster Mk III and a Gun Cooler Mk I."));
    EXPECT_EQ((std::set<std::string>{"My ship is also protected by Duralith Armor.",
                                     "For extra protection, my ship is covered in Duralith Armor.",
                                     "Armorwise, my ship is equipped with Duralith Armor."}),
              Variants([&] { return ArmourPhrase(both); }));
    // The greeting takes the first two name fields, used both in first-last and in last-only
    // order.
    EXPECT_EQ((std::set<std::string>{
                  "Hi, I'm Rick Dalton. You need a wingman?",
                  "Need a wingman? The name's Rick Dalton and I'm the best there is in this business.",
                  "If you're looking for a wingman, you've come to the right place. The name's Dalton, Rick Dalton.",
                  "Pleased to meet you. I'm Dalton, the best wingman in the sector."}),
              Variants([&] { return GreetingPhrase(melquor); }));
    // The price sentence quotes Fee and Hours as set by Candidate: 4350 credits and 6 hours.
    EXPECT_EQ((std::set<std::string>{
                  "For just 4350 credits I'll be your wingman for 6 hours.",
                  "You give me 4350 credits and my ship and piloting skills are at your disposal for 6 hours.",
                  "If you pay me 4350 credits my ship and skills are at your disposal for 6 hours.",
                  "All I'm asking for my services for 6 hours is 4350 credits."}),
              Variants([&] { return PricePhrase(melquor); }));
    std::set<std::string> hired = Variants([] { return HiredPhrase(); });
    EXPECT_TRUE(hired.count("Let's get flying, then."));
    EXPECT_TRUE(hired.count("You made the right decision, buddy. I'm at your service."));
    EXPECT_EQ(24u, hired.size());  // seven prefixes and none, three endings
}

// The talk in the offscreen window, each wait of the typing taking no time.
struct WingmanTalk : ::testing::Test {
    TestFolder Folder;
    uint8_t SavedSpeed = 0;
    void (*SavedWait)(uint16_t) = nullptr;
    static void NoWait(uint16_t) {}
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        SavedSpeed = DialogueSpeed;
        SavedWait = DialogueTypingWait;
        DialogueSpeed = 9;
        DialogueTypingWait = NoWait;
        ClearScreen();
        ClearWingmenForHire();
        WingmenForHire[2] = Candidate(1, 1, 0, 0, 0);
        WingmanHired = false;
        HiredWingmanName.clear();
        QuestRunning = false;
        SeedRandom(21);
    }
    void TearDown() override {
        StopInputScript();
        DialogueSpeed = SavedSpeed;
        DialogueTypingWait = SavedWait;
        DialogueAborted = false;
        ClearWingmenForHire();
        WingmanHired = false;
        HiredWingmanName.clear();
        // Clears every hired-wingman global, so that a hire made in one test is not seen by the
        // next.
        HiredWingmanId = HiredWingmanMinutes = HiredWingmanFee = 0;
        HiredWingmanHours = 0;
        PlayerCredits = 0;
        QuestRunning = false;
        CloseOffscreenTestWindow();
        SeedRandomFromClock();
    }
};

// The box whose first row is `row` shows one of the texts whole: its rows (every
// other screen row) joined as they were wrapped.
std::function<bool()> BoxSays(int row, std::initializer_list<const char*> texts) {
    // Reads five box rows, at row, row+2 up to row+8, in columns 3 to 76, trims trailing blanks,
    // and joins the non-empty rows with single spaces. A wrapped sentence is then matched as a
    // substring. A row of only spaces is emptied: find_last_not_of gives npos, npos+1 wraps to 0,
    // and erase(0) clears it.
    std::vector<std::string> options(texts.begin(), texts.end());
    return [row, options] {
        std::string shown;
        for (int r = row; r <= row + 8; r += 2) {
            std::string line = ScreenRowText(r, 3, 76);
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) shown += (shown.empty() ? "" : " ") + line;
        }
        return std::any_of(options.begin(), options.end(), [&](const std::string& t) { return shown.find(t) != std::string::npos; });
    };
}
// The box begins with one of the texts.
std::function<bool()> RowSays(int row, std::initializer_list<const char*> texts) {
    // Reads only the first row, in columns 3 to 78, and requires a text to start it: rfind with
    // position 0 matches only a prefix.
    std::vector<std::string> options(texts.begin(), texts.end());
    return [row, options] {
        std::string shown = ScreenRowText(row, 3, 78);
        return std::any_of(options.begin(), options.end(), [&](const std::string& t) { return shown.rfind(t, 0) == 0; });
    };
}

// The prompt counts as shown only when "Accept" is at row 41 and "Reject" at row 43, both in
// columns 37 to 42.
const auto PromptShown = [] { return ScreenRowText(43, 37, 42) == "Reject" && ScreenRowText(41, 37, 42) == "Accept"; };
// ScreenBuffer is indexed column first, so this is the first cell of "Accept"; colour 15 is what
// the script waits for after pressing Up.
const auto AcceptChosen = [] { return ScreenBuffer[37][41].Colour == 15; };
// The wingman's box starts at row 3 and the player's at row 38.
constexpr int HeRow = 3, PlayerRow = 38;

// Up and Enter at the prompt, then a key after the player's words and after the answer.
std::vector<ScriptStepRecord> AcceptAndHear(std::initializer_list<const char*> answers) {
    // Each step waits for its condition before tapping its key. Up moves to Accept, Enter
    // confirms, the next Enter follows the player's words, and the last follows the wingman's
    // answer.
    return {TapKey(SDLK_UP, PromptShown), TapKey(SDLK_RETURN, AcceptChosen),
            TapKey(SDLK_RETURN, BoxSays(PlayerRow, {"Sounds good.", "Sure, I need a wingman.", "You're hired."})),
            TapKey(SDLK_RETURN, BoxSays(HeRow, answers))};
}

TEST_F(WingmanTalk, CreditsExactlyTheFeeHireHimAndHeThenOnlyWaits) {
    // Credits exactly equal to the fee of 4350, so the hire must succeed and leave 0.
    PlayerCredits = 4350;
    QuestRunning = true;
    StartInputScript(AcceptAndHear({"I'm at your service.", "Just tell me what to do.", "Let's get flying, then."}));
    TalkToWingmanForHire(2);
    EXPECT_TRUE(InputScriptFinished());
    const WingmanRecord& w = WingmenForHire[2];
    EXPECT_TRUE(w.Met);
    EXPECT_TRUE(w.Hired);
    EXPECT_TRUE(WingmanHired);
    EXPECT_EQ(0.0, PlayerCredits);
    // The payment is reported as a credits quest event for the full fee.
    EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
    EXPECT_EQ(4350, LastQuestEvent.Value);
    EXPECT_EQ("Rick/Dalton/0/1/1", HiredWingmanName);
    EXPECT_EQ(77, HiredWingmanId);
    EXPECT_EQ(6, HiredWingmanHours);
    // 6 hours become 360 minutes.
    EXPECT_EQ(360, HiredWingmanMinutes);
    EXPECT_EQ(4350, HiredWingmanFee);
    EXPECT_EQ(0, WingmanContractState);
    EXPECT_TRUE(HiredWingmanShipClass[1] && HiredWingmanGun[1]);
    // The hired-wingman equipment is copied from the record, whether set or empty.
    EXPECT_EQ(w.GunBooster, HiredWingmanBooster);
    // Hired, he only says that he is waiting.
    StartInputScript({TapKey(SDLK_RETURN, BoxSays(HeRow, {"I'm just waiting to take off...",
                                                          "It's your money, but how long are we going to sit around here?",
                                                          "I'm guessing you didn't hire me to just sit around here?",
                                                          "So, are we gonna get moving, or what?"}))});
    // A second talk with the hired wingman goes straight to a waiting line, closed by one key.
    TalkToWingmanForHire(2);
    EXPECT_TRUE(InputScriptFinished());
}

TEST_F(WingmanTalk, TooPoorOrAlreadyServedThePlayerIsTurnedDown) {
    struct Case {
        const char* name;
        double credits;
        bool hiredAlready;
        std::initializer_list<const char*> answers;
    } cases[] = {
        {"a credit short", 4349, false,
         {"I don't work for free. Come back when you can afford my services.",
          "You ain't got enough credits there, buddy. My fee is not negotionable.",
          "Hey, I told you my fee... If you can't afford it, you're just wasting my time!"}},
        {"a wingman already", 90000, true,
         {"so why don't you come back when you're actually in need of my services?",
          "It seems you've already hired a wingman. I work alone.",
          "Are you trying to assemble your own personal fleet, or what?"}},
    };
    for (const Case& c : cases) {
        // The record and screen are reset for each case because the previous case left Met set and
        // text on screen.
        WingmenForHire[2] = Candidate(1, 1, 0, 0, 0);
        PlayerCredits = c.credits;
        WingmanHired = c.hiredAlready;
        ClearScreen();
        StartInputScript(AcceptAndHear(c.answers));
        TalkToWingmanForHire(2);
        EXPECT_TRUE(InputScriptFinished()) << c.name;
        // In both refusals he counts as met, is not hired, and the credits and the hired flag stay
        // as they were.
        EXPECT_TRUE(WingmenForHire[2].Met) << c.name;
        EXPECT_FALSE(WingmenForHire[2].Hired) << c.name;
        EXPECT_EQ(c.credits, PlayerCredits) << c.name;
        EXPECT_EQ(c.hiredAlready, WingmanHired) << c.name;
    }
}

TEST_F(WingmanTalk, TheSecondMeetingAsksWhetherHeChangedHisMindAndRepeatsTheOffer) {
    // Already met, so the talk opens by asking whether the player changed his mind, and the
    // greeting is left out.
    WingmenForHire[2].Met = true;
    PlayerCredits = 100000;
    StartInputScript({
        TapKey(SDLK_RETURN, BoxSays(HeRow, {"Changed your mind?", "Interested after all?", "Need a wingman after all?",
                                            "I'm still offering my services, if you've changed your mind..."})),
        TapKey(SDLK_RETURN, BoxSays(PlayerRow, {"Refresh my memory...", "What are your ship's stats again?",
                                                "What is it you're flying?", "What exactly were you offering?"})),
        // No greeting: the offer opens with his ship.
        TapKey(SDLK_RETURN, Both(PromptShown, RowSays(HeRow, {"I'm flying a Vorkal.", "My ship is a Vorkal.",
                                                              "I'm the pilot of a Vorkal."}))),
        TapKey(SDLK_RETURN, BoxSays(PlayerRow, {"No thanks.", "I don't think so.", "Maybe some other time.",
                                                "Not right now."})),
    });
    TalkToWingmanForHire(2);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_FALSE(WingmenForHire[2].Hired);
    EXPECT_FALSE(WingmanHired);
}

TEST_F(WingmanTalk, EscapeWhileTheOfferIsTypedEndsTheTalkAndHeIsNotMet) {
    // At speed 1 the offer is typed slowly enough for Escape to land mid-sentence: the key is
    // pressed as soon as column 8 of row 3 shows a glyph.
    DialogueSpeed = 1;
    StartInputScript({TapKey(SDLK_ESCAPE, [] { return ScreenBuffer[8][HeRow].Glyph != ' '; })});
    TalkToWingmanForHire(2);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(DialogueAborted);
    // Aborted while typing: not met, and no prompt was ever drawn.
    EXPECT_FALSE(WingmenForHire[2].Met);
    EXPECT_NE("Accept", ScreenRowText(41, 37, 42)) << "no prompt";
    // A first meeting greets him with his name.
    DialogueAborted = false;
    DialogueSpeed = 9;
    ClearScreen();
    // At full speed, Escape waits for the prompt, so the whole offer has been made and he counts
    // as met.
    StartInputScript({TapKey(SDLK_ESCAPE, PromptShown)});
    TalkToWingmanForHire(2);
    std::string offer = ScreenRowText(HeRow, 3, 78);
    EXPECT_TRUE(offer.find("Dalton") != std::string::npos) << offer;
    EXPECT_TRUE(WingmenForHire[2].Met) << "he has made his offer";
    EXPECT_FALSE(WingmenForHire[2].Hired);
}

}  // namespace
