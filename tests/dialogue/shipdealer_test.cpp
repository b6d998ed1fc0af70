// The ship dealer: his lines for each class against the player's trade-in and
// credits, the sale played with keys, its refusals, and the shipyard rebuilt
// around the new ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/dialoguebox.h"
#include "dialogue/shipdealer.h"
#include "platform/runstate.h"
#include "onfoot/arrival.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/shipscene.h"
#include "platform/screen.h"
#include "space/shipbuilding.h"
#include "space/shipexchange.h"
#include "talkscript.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/textlines.h"
#include "world/walkingmap.h"

namespace {

// The steps of one utterance as the box pages it: Enter after each full page,
// and after the last one unless the prompt follows.
std::vector<ScriptStepRecord> Speech(const std::vector<std::string>& lines, bool offer, bool player = false) {
    // Clearing first keeps lines from an earlier call out of the wrap, and the lines go into
    // DialogueLines from index 1 upward.
    ClearDialogueLines();
    for (size_t i = 0; i < lines.size(); i++) DialogueLines[static_cast<int>(i) + 1] = lines[i];
    // The box's own wrapper splits the lines, so the expected page breaks follow its width rules
    // and the test needs no copy of them.
    std::vector<DialogueRowRecord> rows = WrapDialogueText();
    // Cleared again so the talk that follows starts from an empty line table.
    ClearDialogueLines();
    std::vector<ScriptStepRecord> steps;
    for (size_t i = 0; i < rows.size(); i++) {
        bool last = i + 1 == rows.size();
        // Only rows that close a page, plus the final row, become steps, since each step's text
        // must be found in the page shown when the key is due. With five rows where only row 3 is
        // PageFull, the steps are for row 3 and row 5.
        if (!rows[i].PageFull && !last) continue;
        // With offer set, the final row never gets an Enter of its own: it waits for the prompt,
        // and the Accept or Reject steps that follow give the answer.
        if (last && offer)
            steps.push_back(HeOffers(rows[i].Text));
        else
            steps.push_back(player ? ISay(rows[i].Text) : HeSays(rows[i].Text));
    }
    return steps;
}

// Each test starts with the player on base 4 in a freshly built and fitted class-1 ship, with no
// cargo, passengers, nanobots, bans or on-foot objects. TearDown takes the player off base and
// back to class 1.
struct Dealer : TalkTest {
    void SetUp() override {
        TalkTest::SetUp();
        ResetCharactersToPlayer();
        // Character 0 is rebuilt from a default record after the reset, so Present is the only
        // field set on it.
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        ClearOnFootLists();
        Passengers.clear();
        BannedFromBase.Fill(0);
        std::fill(std::begin(CargoUnits), std::end(CargoUnits), 0);
        RepairNanobots = 0;
        PlayerShipType = 1;
        BuildFighter(0, 1, 0, 0);
        FitNewShip();
        // CurrentBase and OnBase are set before the on-foot reset and the map load, and the ship
        // is placed last, after the map load.
        CurrentBase = 4;
        OnBase = true;
        ResetOnFootState();
        LoadBaseMap();
        PlaceShipForNewGame();
    }
    void TearDown() override {
        ResetCharactersToPlayer();
        ClearOnFootLists();
        OnBase = false;
        PlayerShipType = 1;
        TalkTest::TearDown();
    }
    // Credits that leave `left` after buying at `price`.
    void AfterBuying(int32_t price, double left) { PlayerCredits = price - PlayerShipValue() + left; }
};

// The offer for each class is checked at exactly zero left, half a credit short, and with a
// fractional remainder. A class with no lines gets no offer.
TEST_F(Dealer, EachClassSaysItsPriceAgainstTheTradeIn) {
    struct Case {
        uint8_t shipClass;
        int32_t price;
        size_t talk;
        bool question;
    } cases[] = {{1, 30000, 6, true},  {2, 60000, 7, true},    {3, 75000, 8, true},
                 {4, 150000, 7, true}, {5, 250000, 8, false},  {6, 200000, 7, true},
                 {201, 2000000, 8, true}, {202, 1200000, 8, true}, {205, 1800000, 8, true}};
    // The player flies class 2 here, so that entry takes the early branch and its talk count and
    // price go unused.
    PlayerShipType = 2;
    BuildFighter(0, 2, 0, 0);
    for (const Case& c : cases) {
        std::string name = "class " + std::to_string(c.shipClass);
        bool offer = false;
        AfterBuying(c.price, 0);
        std::vector<std::string> lines = ShipDealerLines(c.shipClass, offer);
        if (c.shipClass == 2) {
            EXPECT_FALSE(offer) << "he flies it already";
            EXPECT_GE(lines.size(), 2u);
            EXPECT_LE(lines.size(), 4u);
            continue;
        }
        EXPECT_TRUE(offer) << name;
        // The count is the talk lines, one money line at index `talk`, and one more when question
        // is true, since a bool adds as 0 or 1. Class 1 gives 6 + 1 + 1 = 8 lines and class 5
        // gives 8 + 1 + 0 = 9.
        ASSERT_EQ(c.talk + 1 + c.question, lines.size()) << name;
        // Class 205 alone puts "even" into the remainder line.
        std::string left = c.shipClass == 205 ? " With your current ship as trade in, you'll even be left with 0 credits in your account."
                                              : " With your current ship as trade in, you'll be left with 0 credits in your account.";
        EXPECT_EQ(left, lines[c.talk]) << name << ": the exact price";
        // Half a credit short is still refused, yet the shortfall printed is 0, so the refusal
        // rests on the unrounded amount.
        AfterBuying(c.price, -0.5);
        lines = ShipDealerLines(c.shipClass, offer);
        EXPECT_FALSE(offer) << name;
        EXPECT_EQ(" However, I've checked your account and you're 0 credits short. Come back when you can afford it...",
                  lines.back())
            << name << ": half a credit short";
        // 1234.7 left is shown as 1234, not 1235.
        AfterBuying(c.price, 1234.7);
        lines = ShipDealerLines(c.shipClass, offer);
        EXPECT_NE(std::string::npos, lines[c.talk].find(" 1234 credits")) << name;
    }
    // offer starts true to show that a class with no lines clears it.
    bool offer = true;
    EXPECT_TRUE(ShipDealerLines(0, offer).empty());
    EXPECT_FALSE(offer);
    EXPECT_TRUE(ShipDealerLines(203, offer).empty());
}

TEST_F(Dealer, AcceptedTheNewShipStandsOnHisPadWithWhatLayAboard) {
    // Aboard the old ship: a box of ammunition, a dead man, blood and smoke.
    GroundObjects.push_back(ObjectRecord{52, 10, 3, 3, PlayerShipPlace, 0, false});
    // The slot is tied to the player's ship through ShipIndex, so the sale has a body aboard to
    // clear.
    uint8_t dead = AllocCharacter();
    Characters[dead].ShipIndex = PlayerShipPlace;
    Characters[dead].Dead = true;
    Blood.push_back(BloodRecord{4, 4, PlayerShipPlace, 0, false});
    Smoke.push_back(SmokeRecord{5, 5, 7, 100, PlayerShipPlace, 0, false});
    CargoUnits[3] = 150;  // the Stradent's limit exactly
    AfterBuying(150000, 0);
    bool offer = false;
    std::vector<std::string> talk = ShipDealerLines(4, offer);
    // The script is his paged offer, the Accept keys, the player's fixed answer and his two-line
    // closing. Play fails if the talk says more or less than this.
    Play(Script({Speech(talk, true), Accept(), {ISay("Sounds great!")},
                 Speech({"Great. Your payment will be deducted automatically, and you'll find the ship",
                         " waiting on the pad for you. Thanks for your business... and good shipping."},
                        false)}),
         [] { OfferShipForSale(4); });
    EXPECT_EQ(4, PlayerShipType);
    EXPECT_NEAR(0.0, PlayerCredits, 1e-6);
    EXPECT_FALSE(Characters[dead].Present);
    // The blood and smoke records stay in their lists but are zeroed, so they are checked by field
    // rather than by list size.
    EXPECT_EQ(0, Blood[0].X);
    EXPECT_EQ(0, Smoke[0].Density);
    // The object lies on an airlock-room cell of the new interior.
    int ox, oy;
    // The object's cell is read before the interior is stamped from this origin, so it can be
    // checked against the new layout.
    OwnShipAloneOrigin(ox, oy);
    uint8_t x = GroundObjects[0].X, y = GroundObjects[0].Y;
    // The shipyard is the base again, the new ship in green on his strip.
    EXPECT_EQ(4, LandingStrips[PlayerLandingStrip].ParkedClass);
    const LandingStripRecord& pad = LandingStrips[PlayerLandingStrip];
    EXPECT_EQ(2, WalkingMap[pad.X][pad.Y].Colour);
    // The stamp overwrites WalkingMap cells, so it comes after the pad checks. The +1 on each axis
    // is the offset the test applies between the object's cell and the map, and 'D' is the kind
    // the test requires there.
    StampInteriorLayout(0, 0, ox, oy, true);
    EXPECT_EQ('D', WalkingMap[x + ox + 1][y + oy + 1].Kind);
}

// Each refusal is played to its end, then the ship type and credits must be unchanged. A cargo of
// 151 is one unit over the 150 that the previous test fits exactly.
TEST_F(Dealer, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        uint16_t cargo;
        bool passenger;
        std::vector<std::string> refusal;
    } cases[] = {
        {"a unit over the limit", 151, false,
         {"Good choice, but far be it for me to pass up a sale, I can't afford to take",
          " advantage of a customer. The problem is, all of the cargo currently listed on",
          " your ship's manifest won't fit in this baby, and the Merchants' Guild won't",
          " let us trade your surplus cargo. So go ahead, sell off some cargo, come back and",
          " I'll fix you up. Believe me, I'm doing you a favour telling you this...",
          " some dealers will keep your excess cargo, guild or no guild."}},
        {"a captive aboard", 0, true,
         {"Good choice, but I'm afraid you've currently got some passengers on your",
          " ship. Come back when you've gotten rid of them."}},
    };
    for (const Case& c : cases) {
        CargoUnits[3] = c.cargo;
        Passengers.clear();
        // The passenger is added after the clear, so each case sees only its own.
        if (c.passenger) Passengers.push_back(PassengerRecord{true, 3, "Aron/Pell/0/1/1"});
        // With 10 credits left, money is no reason to refuse, which leaves the cargo or the
        // passenger as the only cause.
        AfterBuying(150000, 10);
        double credits = PlayerCredits;
        bool offer = false;
        std::vector<std::string> talk = ShipDealerLines(4, offer);
        Play(Script({Speech(talk, true), Accept(), {ISay("Sounds great!")}, Speech(c.refusal, false)}),
             [] { OfferShipForSale(4); }, c.name);
        EXPECT_EQ(1, PlayerShipType) << c.name;
        // The doubles are compared exactly, since a refusal must not subtract anything.
        EXPECT_EQ(credits, PlayerCredits) << c.name;
    }
    // Rejected: the decline and his answer.
    CargoUnits[3] = 0;
    Passengers.clear();
    AfterBuying(200000, 10);
    bool offer = false;
    std::vector<std::string> talk = ShipDealerLines(6, offer);
    // Reject presses Enter at the prompt without the Up that Accept uses first.
    Play(Script({Speech(talk, true), Reject(), {ISay("Thanks, but no thanks.")},
                 {HeSays("I didn't think you would. You look like a window shopper.")}}),
         [] { OfferShipForSale(6); });
    EXPECT_EQ(1, PlayerShipType);
    // Banned from the base: only the rebuff.
    BannedFromBase[4] = 3;
    ClearScreen();
    // An empty text is found in any box, so typed() only waits for the typing to go idle; the
    // second condition requires the box to hold words, whatever the rebuff says.
    auto typed = BoxShows(CharacterBoxRow, "");
    Play({TapKey(SDLK_RETURN, [typed] { return typed() && !BoxText(CharacterBoxRow).empty(); })}, [] { OfferShipForSale(4); },
         "banned");
    EXPECT_EQ(1, PlayerShipType);
}

}  // namespace
