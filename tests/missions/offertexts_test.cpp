/*
 * Tests how DrawMissionOffer turns a record from the merchant, mercenary or fixer board, or from
 * the player's accepted missions, into a paragraph in OfferTextLines and a framed page on the
 * screen. Each test fills a record with Fill, changes a field or two, draws it, then compares
 * JoinedOfferText or single screen cells with the expected wording and layout. WrapOfferText,
 * which lays lines on every second row, is also tested alone with hand-set lines. The tables,
 * OfferTextLines, the screen and the company name list are shared state. SetUp clears the screen,
 * marks every line stale and forgets company names, and tests that switch the layout flag set it
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missionfixture.h"
#include "missions/offertexts.h"
#include "platform/screen.h"
#include "testenv.h"
#include "world/clock.h"
#include "world/playerstate.h"
#include "world/missionrecords.h"
#include "world/texthelpers.h"

namespace {

std::string JoinedOfferText() {
    std::string text;
    for (int i = 1; i <= OfferTextLineCount; i++) text += OfferTextLines[i];
    return text;
}

// The offer texts read their places from the star map: system 1 New Beijing
// (Andingmen at nav 5), 2 Loye (Basin at nav 7), 3 Vortex Prime, 4 Vichy;
// company 1 is Brannock Haulage.
struct OfferTextTest : MissionTest {
    // "stale" in every line lets a test tell the lines a draw wrote from the lines it left alone.
    // Forgetting company names makes each test read the list again.
    void SetUp() override {
        MissionTest::SetUp();
        ForgetCompanyNames();
        ClearScreen();
        OfferTextLines.Fill("stale");
    }
    // Fill resets the record, so nothing survives from an earlier case, then sets the fields a
    // wording may read. Amounts[1] is the 1500 in the texts, Amounts[2] the 20 units, and
    // CompanyIndex 1 the company. Params are laid in from index 1, and index 0 keeps its reset
    // value.
    template <typename Offer>
    static void Fill(Offer& o, uint8_t kind, uint8_t wording, const std::vector<uint16_t>& params) {
        o = Offer{};
        o.Kind = kind;
        o.TextVariant = wording;
        int i = 1;
        for (uint16_t p : params) o.Params[i++] = p;
        o.Deadline = "2671.012.10";
        o.Name1 = "Starling";
        o.Name2 = "Kestrel";
        o.Amounts[1] = 1500;
        o.Amounts[2] = 20;
        o.CompanyIndex = 1;
    }
};

// One expected paragraph for a kind and its wording number.
struct WordingCase {
    uint8_t Kind, Wording;
    const char* Text;
};

// Every cargo wording with one record: Loye and Basin the destination, New
// Beijing and Andingmen the pick-up, Grain (3) or Liquor (5) the goods, escort
// slots 7 and 11 in use (two convoy ships).
const WordingCase CargoCases[] = {
    {1, 1, "Talented pilot needed to ship 20 units of Grain to Basin in the Loye system. 1500 guaranteed for safe delivery."},
    {1, 2, "20 units of Grain requires delivery to Basin in the Loye system. Delivery of goods prompts autocredit of 1500 credits."},
    {1, 4, "Fast cash. Brannock Haulage seeks pilot to ship 20 units of Grain to client on Basin in the Loye system. Track record of reliabilty with the Merchants' Guild a plus. Paying 1500 credits for successful delivery."},
    {2, 1, "Temporary opening for pilot familiar with the New Beijing and Loye systems. Brannock Haulage wants 20 units of Liquor transported from Andingmen, New Beijing system to Basin in the Loye system. 1500 credits available for the right pilot."},
    {2, 2, "Capitalize on this opportunity! Pick up 20 units of Liquor at Andingmen in the New Beijing system and transport to Basin in Loye system. Brannock Haulage pays 1500 credits for shipment."},
    {2, 3, "Brannock Haulage in need of pilot to transport 20 units of Liquor from Andingmen in the New Beijing system to client on Basin, Loye system. Completed cargo run guarantees automatic payment of 1500 credits."},
    {2, 4, "Travelling through the New Beijing system? Then why not pick up 20 units of Liquor at Andingmen and transport to the Loye system! Client on Basin pays 1500 credits upon delivery. Payment guaranteed with the Merchants' Guild."},
    {3, 1, "Short fuse! Pilot needed to ship 20 units of Grain to the Starling at Nav 7 in the Loye system. Brannock Haulage is paying 1500 credits for intact delivery."},
    {3, 2, "Shipment of 20 units of Grain awaits proficient pilot for delivery to the Starling at Nav 7, Loye system. Nets the pilot 1500 credits."},
    {3, 3, "Fly for cash. Pick up 20 units of Grain and ship to the Starling at Nav 7 in the Loye system. Paying 1500 credits on delivery."},
    {3, 4, "Brannock Haulage seeks Grain delivery. Time is of the essence. Payment of 1500 credits is contingent upon unscathed delivery of 20 units to the Starling at Nav 7 in the Loye system."},
    {4, 1, "Temporary opening for pilot familiar with the New Beijing and Loye systems. Brannock Haulage wants 20 units of Liquor transported from Andingmen, New Beijing system to Basin in the Loye system, Pirate encounters are likely. 1500 credits available for the right pilot."},
    {4, 2, "Dangerous run! Almost certain Pirate attack of any pilot entering Loye system, but 20 units of Liquor must be transferred to Basin. Cargo awaits in the New Beijing system on Andingmen. Any pilot able to complete delivery will earn autocredit of 1500 credits."},
    {4, 3, "Capitalize on this opportunity! Pick up 20 units of Liquor at Andingmen in the New Beijing system and transport to Basin in Loye system. A Pirate encounter is likely. Brannock Haulage pays 1500 credits for shipment."},
    {4, 4, "Trouble with Pirate ambushes along shipping lanes in the Loye system requires employment of pilot with combat experience to transfer 20 units of Liquor to Basin. Begin mission by picking up the Liquor at Andingmen, New Beijing system. 1500 credits paid following completion of mission."},
    {5, 1, "Easy money! Pick up 20 units of Liquor at Andingmen in the New Beijing system and transport to ship at Nav 7, Loye system. The Starling pays 1500 for delivery of goods."},
    {5, 2, "Quick buck! The Starling is in dire need of Liquor from Andingmen in the New Beijing system and needs pilot to transport 20 units to Nav 7, Loye system. 1500 credits paid to your account following transfer of goods."},
    {5, 3, "Liquor wanted by a Brannock Haulage ship at Nav 7 in the Loye system. Pick up 20 units at Andingmen, New Beijing system and transport to the Starling. Employer pays 1500 credits upon receipt of cargo."},
    {5, 4, "Pilot wanted to transport 20 units of Liquor from Andingmen in the New Beijing system to the Starling at Nav 7 in the Loye system. Completed delivery pays 1500 credits."},
    {6, 1, "The Starling at Nav 7 in the Loye system is looking for ace pilot interested in a dangerous cargo run. Pirates are expected to intercept delivery of 20 units of Liquor, but cargo must be transported from Andingmen in the New Beijing system to the Starling. 1500 credits in exchange for succesful run."},
    {6, 2, "Brannock Haulage wants 20 units of Liquor transported from Andingmen, New Beijing system to their ship, the Starling, at Nav 7 in the Loye system. Payment of 1500 credits await pilot who can deliver the cargo while fending off possible Pirate attacks."},
    {6, 3, "Increased Pirate attacks along traffic lanes between systems New Beijing and Loye leaves Brannock Haulage in need of experienced pilot for cargo run. Pick up 20 units of Liquor at Andingmen in system New Beijing and transport to the Starling at Nav 7 in the Loye system for an automatic payment of 1500 credits."},
    {6, 4, "Do you have experience with Pirates? Then fetch 20 units of Liquor at Andingmen in the New Beijing system and transport to the Starling at Nav 7, Loye system. Expect Pirate attacks. Brannock Haulage pays 1500 credits upon confirmation of delivery."},
    {7, 1, "A convoy of 2 ships is transporting Grain from Nav 5 to Basin in the Loye system. One more pilot is needed to deliver 20 extra units. When all ships have safely landed at Basin and delivered their cargo, Brannock Haulage will award each pilot with 1500 credits."},
    {7, 2, "Got 20 units of Grain? Then come join a cargo convoy of 2 ships travelling from Nav 5 to Basin in the Loye system. 1500 credits paid upon safe delivery of all cargo."},
    {7, 3, "Pilot with fighting experience wanted for convoy. 2 Merchant ships are moving from Nav 5 to Basin in the Loye system. Join them and make sure they deliver their cargo safely, while delivering 20 units of Grain yourself. 1500 credits await each ship at Basin."},
    {7, 4, "Brannock Haulage has put together a cargo convoy of 2 ships, but seeks one more pilot to deliver 20 units of Grain whilst offering protection. Meet the convoy at Nav 5 in the Loye system and escort it to Basin. 1500 credits paid at mission's end."},
};

// One parameter list serves every cargo case, and each kind reads only the slots its wording
// names. In every shown convoy case, the ship count agrees with Amounts[3] plus the set slots
// among Params 7, 9, 11 and 13. That is 0+2 here, while the list test below gives 1+0 and 1+4.
const uint16_t CargoParams[] = {2, 7, 1, 5, 5, 0, 1, 0, 0, 0, 1, 0, 0};

}  // namespace

TEST_F(OfferTextTest, EveryCargoWordingReadsAsWritten) {
    // Every wording is drawn from merchant slot 3, which Fill wipes before each case.
    for (const WordingCase& c : CargoCases) {
        Fill(MerchantOffers[3], c.Kind, c.Wording, {});
        // Params 1 to 13 are copied in after Fill, which was given none.
        for (int i = 1; i <= 13; i++) MerchantOffers[3].Params[i] = CargoParams[i - 1];
        DrawMissionOffer(MerchantOfferTable, 3);
        // On failure, the kind and wording numbers identify the case.
        EXPECT_EQ(c.Text, JoinedOfferText()) << int(c.Kind) << "." << int(c.Wording);
    }
}

// The rush order's first sentence is our own; it names the goods, the place and
// the units, and the paragraph ends with the guild's own promise of payment.
TEST_F(OfferTextTest, TheRushOrderNamesGoodsPlaceAndUnits) {
    Fill(MerchantOffers[1], 1, 3, {2, 7, 1});
    DrawMissionOffer(MerchantOfferTable, 1);
    std::string text = JoinedOfferText();
    for (const char* part : {"Grain", "Basin", "Loye", "20 units"}) EXPECT_NE(std::string::npos, text.find(part)) << text;
    EXPECT_EQ(" 1500 credits at mission's end hinges on successful delivery.", OfferTextLines[2]);
}

TEST_F(OfferTextTest, TitlesOfTheCargoKinds) {
    const struct {
        uint8_t Kind;
        const char* Title;
    } cases[] = {{1, "DELIVER GRAIN TO BASE"}, {2, "TRANSPORT LIQUOR"}, {3, "DELIVER GRAIN TO SHIP"},
                 {4, "TRANSPORT LIQUOR"},      {5, "TRANSPORT LIQUOR"}, {6, "TRANSPORT LIQUOR"},
                 {7, "JOIN CARGO CONVOY"}};
    for (const auto& c : cases) {
        ClearScreen();
        // On the merchant board the title stands on row 15 from column 20. Kinds 2, 4, 5 and 6 all
        // use the same title, which names only the goods.
        Fill(MerchantOffers[1], c.Kind, 1, {2, 7, 1, 5, 5});
        DrawMissionOffer(MerchantOfferTable, 1);
        // The last column given to ScreenRowText is inclusive, hence size - 1.
        EXPECT_EQ(c.Title, ScreenRowText(15, 20, 20 + std::string(c.Title).size() - 1)) << int(c.Kind);
    }
}

// A wording number without text leaves the paragraph empty; the frame stands
// as for a paragraph of no lines. Tables and kinds without a writer draw nothing.
TEST_F(OfferTextTest, AWordingWithoutTextAndTablesWithoutAWriter) {
    // Kind 1 has no wording 5, so no line is written, yet the frame is still drawn.
    Fill(MerchantOffers[1], 1, 5, {2, 7, 1});
    DrawMissionOffer(MerchantOfferTable, 1);
    EXPECT_EQ("", JoinedOfferText());
    // In the merchant layout the first rule is on row 17 and the text starts on row 19. With no
    // lines the text row stays at 19, so the closing rule lands there and the deadline two rows
    // lower, on row 21.
    EXPECT_EQ(std::string(40, '-'), ScreenRowText(17, 20, 59));
    EXPECT_EQ(std::string(40, '-'), ScreenRowText(19, 20, 59));  // r = y
    EXPECT_EQ("Mission expires on 2671.012.10", ScreenRowText(21, 20, 49));

    // CombatCases covers kind 57's wordings 1 to 5; wording 6 leaves the paragraph empty in the
    // same way.
    Fill(MercenaryOffers[1], 57, 6, {2, 1});
    DrawMissionOffer(MercenaryOfferTable, 1);
    EXPECT_EQ("", JoinedOfferText());

    // A fresh screen and stale lines mean any write by the next five draws would show.
    ClearScreen();
    OfferTextLines.Fill("stale");
    Fill(FixerOffers[1], 1, 1, {2, 7, 1});
    // The fixer board writes nothing here, even for a cargo kind.
    DrawMissionOffer(FixerOfferTable, 1);
    DrawMissionOffer(PlayerMissionTable, 1);  // an empty slot
    // These slot numbers must draw nothing, just like the empty player slot.
    DrawMissionOffer(MerchantOfferTable, 0);
    DrawMissionOffer(MerchantOfferTable, 17);
    DrawMissionOffer(PlayerMissionTable, 16);
    EXPECT_EQ("stale", OfferTextLines[1]);
    // Every row must be 80 spaces: no title, rule or deadline either.
    for (int row = 0; row < ScreenRows; row++) EXPECT_EQ(std::string(80, ' '), ScreenRowText(row)) << row;
}

TEST_F(OfferTextTest, AMissingCompanyListGivesAnEmptyNameOnce) {
    // The data folder exists but holds no company list.
    std::filesystem::remove("data");
    std::filesystem::create_directories("data");
    ForgetCompanyNames();
    Fill(MerchantOffers[1], 1, 4, {2, 7, 1});
    testing::internal::CaptureStderr();
    // Three frames are drawn; the lookup is asked for each time, but its error must not repeat.
    for (int frame = 0; frame < 3; frame++) DrawMissionOffer(MerchantOfferTable, 1);
    std::string errors = testing::internal::GetCapturedStderr();
    // The company name comes out empty, leaving a double space where it would stand.
    EXPECT_EQ(0u, JoinedOfferText().find("Fast cash.  seeks pilot"));
    // Equal first and last positions allow one mention of the file, or none, but never two.
    EXPECT_EQ(errors.find("comps.txt"), errors.rfind("comps.txt")) << errors;
    // Names are forgotten again so that later tests read the list anew.
    ForgetCompanyNames();
}

// Width 10: "aaaa bbbbb" is exactly 10 and stays on one line; one more
// character moves the word two rows down; a word longer than the width stands
// alone; the pieces join without anything inserted.
TEST_F(OfferTextTest, WrapKeepsTheWidthAndPrintsOnEverySecondRow) {
    const struct {
        const char* Line1;
        const char* Line2;
        std::vector<std::string> Rows;  // rows 10, 12, ...
    } cases[] = {
        {"aaaa bbbbb", "", {"aaaa bbbbb"}},
        {"aaaa bbbbbb", "", {"aaaa", "bbbbbb"}},
        {"aaaa", " bbbbb cc", {"aaaa bbbbb", "cc"}},
        {"a verylongwordindeed b", "", {"a", "verylongwordindeed", "b"}},
        {"abc", "def ghi", {"abcdef ghi"}},
    };
    for (const auto& c : cases) {
        ClearScreen();
        OfferTextLines.Fill("");
        OfferTextLines[1] = c.Line1;
        OfferTextLines[2] = c.Line2;
        // By the checks, the arguments are colour 9, column 3, first row 10 and width 10. The
        // return value is the row the next piece would take: 10 plus 2 per row used, so two pieces
        // give 14.
        uint8_t r = WrapOfferText(9, 3, 10, 10);
        EXPECT_EQ(10 + 2 * c.Rows.size(), r) << c.Line1;
        for (size_t i = 0; i < c.Rows.size(); i++) {
            EXPECT_EQ(c.Rows[i], ScreenRowText(10 + 2 * i, 3, 2 + c.Rows[i].size())) << c.Line1;
            // The cell after each piece must be blank, so a piece carries no stray trailing
            // character.
            EXPECT_EQ(' ', ScreenRowText(10 + 2 * i, 3 + c.Rows[i].size(), 3 + c.Rows[i].size())[0]) << c.Line1;
            EXPECT_EQ(9, ScreenBuffer[3][10 + 2 * i].Colour) << c.Line1;
        }
        // Odd rows stay empty, since text goes only on every second row.
        EXPECT_EQ(std::string(80, ' '), ScreenRowText(11)) << c.Line1;
    }
    ClearScreen();
    OfferTextLines.Fill("");
    // With no lines nothing is drawn and the starting row comes back unchanged.
    EXPECT_EQ(10, WrapOfferText(9, 3, 10, 10));
    EXPECT_EQ(std::string(80, ' '), ScreenRowText(10));
}

TEST_F(OfferTextTest, BoardFrameWithTitleRulesDeadlineAndWarnings) {
    // The clock stands at 2671.011.10:25: the start of hour 15 is 275 minutes away.
    const struct {
        std::string Deadline;
        const char* Warning;
    } cases[] = {{"2671.011.15", "<5 hours left"}, {"2671.011.11", "<1 hour left"},  {"2671.011.12", "<2 hours left"},
                 {"2671.011.10", ""},              {"2671.012.10", ""}};
    // The clock stands at 10:25. A deadline at hour 15 of the same day is 275 minutes away and
    // warns "<5 hours left", hour 11 is 35 minutes away and hour 12 is 95. Hour 10 has passed, and
    // the next day is far off; both show no warning.
    for (const auto& c : cases) {
        ClearScreen();
        Fill(MercenaryOffers[2], 52, 3, {2, 7, 1});
        MercenaryOffers[2].Deadline = c.Deadline;
        DrawMissionOffer(MercenaryOfferTable, 2);
        // Kind 52 wording 3 on the mercenary board, at column 35: title on row 12, rule on 14,
        // text on every second row from 16 to 22, rule on 24, deadline on 26 and warning on 28.
        EXPECT_EQ("SCOUT NAV POINT", ScreenRowText(12, 35, 49));
        EXPECT_EQ(std::string(40, '-'), ScreenRowText(14, 35, 74));
        EXPECT_EQ("Brannock Haulage seeks discreet pilot to", ScreenRowText(16, 35, 74));
        EXPECT_EQ("scout Nav 7 in the Loye system. Payment", ScreenRowText(18, 35, 73));
        EXPECT_EQ("of 1500 credits will follow successful", ScreenRowText(20, 35, 72));
        EXPECT_EQ("engagement.", ScreenRowText(22, 35, 45));
        EXPECT_EQ(std::string(40, '-'), ScreenRowText(24, 35, 74));
        EXPECT_EQ("Mission expires on " + c.Deadline, ScreenRowText(26, 35, 64));
        std::string warning = c.Warning;
        // The 20 columns must read as the warning followed by spaces, or as spaces only.
        EXPECT_EQ(warning.empty() ? std::string(20, ' ') : warning + std::string(20 - warning.size(), ' '),
                  ScreenRowText(28, 35, 54))
            << c.Deadline;
        // The warning is drawn in colour 4 and the deadline in colour 2.
        if (!warning.empty()) { EXPECT_EQ(4, ScreenBuffer[35][28].Colour); }
        EXPECT_EQ(2, ScreenBuffer[35][26].Colour);
    }
}

TEST_F(OfferTextTest, TheWarningsChangeAt299And300Minutes) {
    Fill(MerchantOffers[1], 1, 1, {2, 7, 1});
    MerchantOffers[1].Deadline = "2671.011.15";  // 275 minutes from 10:25
    const struct {
        uint8_t Minute;
        const char* Warning;
    } cases[] = {{0, "                "}, {1, "<5 hours left   "}, {56, "<1 hour left    "}, {59, "<5 hours left   "}};
    // At exactly 300 minutes the 16-column warning field stays blank, and at 299 the five-hour
    // warning appears. 10:59 leaves 241 minutes, which is still under five hours.
    for (const auto& c : cases) {
        ClearScreen();
        // 14:56 leaves 4 minutes, which shows "<10 minutes left" instead of the case's table
        // entry.
        GameHour = c.Minute == 56 ? 14 : 10;
        GameMinute = c.Minute;  // 10:00 is 300 minutes away, 10:01 299, 14:56 4
        DrawMissionOffer(MerchantOfferTable, 1);
        int r = 19;
        while (ScreenRowText(r, 20, 59) != std::string(40, '-')) r += 2;
        std::string expected = c.Minute == 56 ? "<10 minutes left" : c.Warning;
        EXPECT_EQ(expected, ScreenRowText(r + 4, 20, 35)) << int(c.Minute);
    }
}

// The player's page has no title or rule. With no ending flag set the deadline line shows; Failed
// outranks Expired, and Expired outranks Completed, all drawn in colour 2.
TEST_F(OfferTextTest, TheMissionPageHasTwoLayoutsAndAStatusLine) {
    const struct {
        bool Completed, Expired, Failed;
        const char* Status;
    } status[] = {{false, false, false, "Mission expires on 2671.012.10"},
                  {true, false, false, "MISSION COMPLETED"},
                  {true, true, false, "MISSION EXPIRED"},
                  {false, true, true, "MISSION FAILED"}};
    for (bool wide : {true, false}) {
        for (const auto& s : status) {
            ClearScreen();
            // The flag chooses the wide layout (column 5, row 13) or the narrow one (column 11,
            // row 12).
            HasPallix5000 = wide;
            Fill(PlayerMissions[4], 3, 3, {2, 7, 1});
            PlayerMissions[4].Completed = s.Completed;
            PlayerMissions[4].Expired = s.Expired;
            PlayerMissions[4].Failed = s.Failed;
            DrawMissionOffer(PlayerMissionTable, 4);
            int x = wide ? 5 : 11, y = wide ? 13 : 12;
            // The wide first row takes "Grain" at 39 characters; the narrow one breaks after "of",
            // at 33.
            std::string first = wide ? "Fly for cash. Pick up 20 units of Grain" : "Fly for cash. Pick up 20 units of";
            EXPECT_EQ(first, ScreenRowText(y, x, x + first.size() - 1)) << wide;
            EXPECT_EQ(' ', ScreenRowText(y, x + first.size(), x + first.size())[0]) << wide;
            int r = y;
            while (ScreenRowText(r, x, x + 3) != "    ") r += 2;
            EXPECT_EQ(s.Status, ScreenRowText(r + 2, x, x + std::string(s.Status).size() - 1)) << wide;
            EXPECT_EQ(2, ScreenBuffer[x][r + 2].Colour);
            EXPECT_EQ(std::string(80, ' '), ScreenRowText(y - 2)) << "no title or rule";
        }
    }
    // The flag is left at the wide layout.
    HasPallix5000 = true;
}

namespace {

// Every combat wording with one record per kind: Loye and Basin the place,
// Pirates the enemy, a Pellamy the escorted class, Ada Varga the wanted pilot
// who may be in New Beijing, Vortex Prime or Vichy, a Tovallis the capital ship.
const WordingCase CombatCases[] = {
    {51, 1, "Capable pilot required to patrol 3 nav points in the Loye system. Brannock Haulage pays 1500 credits to eliminate Pirate presence after mission's end."},
    {51, 2, "Opportunity exists for pilot to patrol 3 nav points in the Loye system, targeting Pirate trespassers, at a payment of 1500 credits. Brannock Haulage guarantees payment following completion of mission."},
    {51, 3, "Trouble in Loye system with Pirate forays requires Brannock Haulage to solicit help. Offering 1500 credits to pilot who will patrol 3 nav points. Payment will be electronically transferred to your account."},
    {51, 4, "Public notice. Patrol duty available in Loye system. Intermittent Pirate encroachment threatens local bases. 1500 credits paid upon successful patrol of 3 designated nav points."},
    {51, 5, "Brannock Haulage needs mercenary to patrol 3 nav points in the Loye system, willing to pay 1500 credits for service. Clandestine Pirate activity reported in the vicinity."},
    {51, 6, "Brannock Haulage seeks patrol of 3 designated nav points in the Loye system. Encounter with Pirate ships possible. Completed tour pays 1500 credits."},
    {51, 7, "Brannock Haulage concerned about Pirate infiltration solicits patrol of 3 nav points in the Loye system. Employer will pay 1500 credits to any pilot who will engage Pirate vessels."},
    {51, 8, "Brannock Haulage seeks patrol in the Loye system along 3 nav points. Insurgent activity from Pirate forces likely. Offering 1500 credits upon conclusion of mission."},
    {51, 9, "Serve! Brannock Haulage seeks adventurous pilot to patrol up to 3 nav points in the Loye system for Pirate build up. Pending successful patrol, 1500 credits will be deposited into your account."},
    {52, 1, "Easy money. Brannock Haulage seeks scout to assess Pirate presence in the Loye system, Nav 7. Automatic reporting, automatic deposit of 1500 credits."},
    {52, 2, "Brannock Haulage highly desirous of scout willing to assess Pirate forces at Nav 7 in Loye system. Payment of 1500 credits electronically deposited following successful mission."},
    {52, 3, "Brannock Haulage seeks discreet pilot to scout Nav 7 in the Loye system. Payment of 1500 credits will follow successful engagement."},
    {52, 4, "Suspected Pirate activity has Brannock Haulage seeking assessment of Nav 7 in the Loye system. 1500 credits to any pilot who can confirm or disprove suspicion."},
    {53, 1, "High risk contract. Brannock Haulage in system Loye seeks proficient pilots for flight restriction enforcement against light Pirate build up at Nav 7. Pay of 1500 credits commensurate with number of enemy hits."},
    {53, 2, "Hard, ruthless freelancer sought to clear traffic lane at Nav 7 in the Loye system of minor Pirate presence. Brannock Haulage guarantees 1500 credits immediately pending conclusion of mission."},
    {53, 3, "Big bucks for dedicated professional. Need minor Pirate presence eliminated at Nav 7 in the Loye system. Paying 1500 credits for thorough work."},
    {53, 4, "A few Pirate ships at Nav 7 in the Loye system are terrorizing travellers. Brannock Haulage offers 1500 credit reward to any mercenary who can restore the peace."},
    {54, 1, "Loye system experiencing trouble with numerous Pirate trespassers. To quell tourist unrest, Basin seeks tough pilot. 1500 credits will be automatically credited with deterrence of offending vessels."},
    {54, 2, "Reinforcements needed in the Loye system immediately. Experienced fighters are urged to report to Basin prepared for combat. Instant compensation of 1500 credits made upon eradication of massive Pirate threat."},
    {54, 3, "Base under siege. Fighter pilots needed to combat extreme Pirate aggression at Basin in the Loye system. When calm returns, 1500 credit reward will be automatically credited to your account."},
    {54, 4, "Commandos sought for surgical defense of Basin in the Loye system from a large-scale Pirate attack. Mission has an anticipated short duration and a price tag of 1500 credits at mission's end."},
    {54, 5, "Due to overwhelming opposition, Basin in Loye system seeks reinforcements. Qualified pilots unafraid of strong Pirate blockade are offered 1500 credits pending successful defense of base."},
    {54, 6, "As a precaution against substantial Pirate incursions into Basin's space, capable combat veteran wanted. Report to base in the Loye system for automatic payment of 1500 credits following lessened tensions in the system."},
    {54, 7, "Basin in the Loye system urgently wishes to supplement defense forces. Major strike seems likely due to increased Pirate activity along surrounding nav points. 1500 credits paid after assault repelled."},
    {55, 1, "Assistance needed. The Pellamy class ship 'Starling' is travelling through the Loye system and seeks escort from Nav 4 to Nav 7. Service in exchange for 1500 credits."},
    {55, 2, "Valuable cargo transport puts the Pellamy class ship 'Starling' at risk of Pirate attacks. Escort required from Nav 4 to Nav 7 in the Loye system. 1500 credits available for the right pilot."},
    {55, 3, "Ship unfamiliar with the Loye system looking for pilot to escort it from Nav 4 to Nav 7. The Pellamy class ship 'Starling' pays 1500 credits for protection."},
    {55, 4, "Job offer in Loye system! Escort the Pellamy class ship 'Starling' from Nav 4 to Nav 7. Automatic transfer of 1500 credits to your account following safe arrival at destination."},
    {56, 1, "The Pellamy class ship 'Starling' will be docking with the Kestrel at Nav 4 in the Loye system. Pilot needed to escort it from Nav 7 to this rendezvous for an automatic payment of 1500 credits."},
    {56, 2, "Protect the Pellamy class ship 'Starling' as it travels from Nav 7 in the Loye system to a meeting with the Kestrel at Nav 4. Payment of 1500 credits is guaranteed after completed rendezvous."},
    {56, 3, "Experienced pilot wanted! The Pellamy class ship 'Starling' is delivering valuable cargo to the Kestrel and seeks mercenary to escort it from Nav 7 to Nav 4 in the Loye system. Following succesful docking and cargo transfer, 1500 credits will be awarded."},
    {56, 4, "Recent Pirate attacks in the Loye system has the Pellamy class ship 'Starling' looking for escort as it leaves Nav 7 for a rendezvous with the Kestrel at Nav 4. Safe journey results in an automatic deposit of 1500 credits to your account."},
    {57, 1, "Reward of 1500 credits is hereby posted for the death of the Pirate Ada Varga, last spotted in the Loye system. May have fled to the New Beijing, Vortex Prime or Vichy system."},
    {57, 2, "Can you stop Pirate attacks? If the answer is 'yes', search systems Loye, New Beijing, Vortex Prime and Vichy and hit the Pirate Ada Varga for a reward of 1500 credits."},
    {57, 3, "Help keep vital shipping lanes open. A bounty of 1500 credits will be electronically transferred to any pilot who can eradicate the Pirate Ada Varga in the Loye, New Beijing, Vortex Prime or Vichy system."},
    {57, 4, "Deadly Pirate operating out of the Loye, New Beijing, Vortex Prime and Vichy systems is disrupting free trade. Brannock Haulage will auto post reward of 1500 credits to your account for destruction of the Pirate Ada Varga."},
    {57, 5, "Brannock Haulage offers reward for killing the Pirate Ada Varga, best sought between Loye, New Beijing, Vortex Prime and Vichy systems. 1500 credits tendered by automatic transfer."},
    {58, 1, "Wanted criminal! A reward is hereby posted for the Pirate Ada Varga. Target was last seen in the Loye system, but could currently be located in the New Beijing, Vortex Prime or Vichy system. 1500 credits await any person who can capture and deliver this menace to Basin prison base in the Loye system."},
    {58, 2, "Attention bounty hunters! A dangerous Pirate is wanted for crimes against the Vessarate. Search systems Loye, New Beijing, Vortex Prime and Vichy and capture Ada Varga. Reward of 1500 credits awarded once the prisoner has been safely delivered to Basin prison base in the Loye system."},
    {58, 3, "The Pirate Ada Varga is wanted for repeated raids on Brannock Haulage ships. Earn 1500 credits by capturing this criminal somewhere in the Loye, New Beijing, Vortex Prime or Vichy system and deliver to Basin, Loye."},
    {58, 4, "The vessarate has offered a reward of 1500 credits for the capture of the Pirate Ada Varga. Reports indicate that target is currently in the Loye, New Beijing, Vortex Prime or Vichy system. Claim reward by delivering target to Basin prison in the Loye system."},
    {59, 1, "Major Pirate activity in the Loye system requires Brannock Haulage to arrange raid party. Join 2 mercenaries for sweep of 2 nav points, targeting all hostiles encountered. Completed sweep pays 1500 credits."},
    {59, 2, "2 Hunters at Nav 7 in the Loye system seek experienced pilot to join them for eradication of Pirate presence along 2 nav points. Brannock Haulage guarantees payment of 1500 credits to each mercenary in the raid party. "},
    {59, 3, "Prove your worth! Brannock Haulage in Loye system is looking for pilot to sweep 2 nav points with 2 other mercenaries. Any encounters with Pirate forces should result in swift termination. 1500 credits automatically transferred to your acount pending completed raid."},
    {59, 4, "Pirate ships amassing at 2 nav points in the Loye system provokes Brannock Haulage to take action. 1500 credits available to pilot who will join 2 mercenaries in an extermination raid."},
    {60, 1, "A Pirate cruiser is wrecking havoc in the Loye system. Join 3 Hunters at Nav 4 and go with them to Nav 7 where the Tovallis class ship is preparing for its next attack. 1500 credits will be awarded on destruction of this terror."},
    {60, 2, "Mercenary wanted! The Vessarate is stretched thin and seeks one more mercenary to help wipe out a Pirate Tovallis class vessel at Nav 7 in the Loye system. Join 3 other mercs at Nav 4 and assist them in the destruction of the Starling for a pay of 1500 credits."},
    {60, 3, "Serve the Vessarate by destroying a Pirate capital ship at Nav 7 in the Loye system. 3 Hunters await at Nav 4, ready to join you on a raid against this Tovallis class ship. Upon completion of mission, the Vessarate guarantees an automatic payment of 1500 credits to each surviving Hunter."},
    {60, 4, "Urgent! The Loye system is under attack from a Pirate cruiser. The Tovallis class ship the Starling has been pushed back to Nav 7, but help is needed to deal it the final blow. Meet 3 other Hunters at Nav 4 and rid the system of this menace. 1500 credits awaits you."},
};

// Kinds without a case here, which among CombatCases is only 52, take the three-value default.
std::vector<uint16_t> CombatParams(uint8_t kind) {
    switch (kind) {
        case 51: return {2, 1, 1, 2, 3};
        case 53: return {2, 7, 1, 30};
        case 54: return {2, 7, 1, 80};
        case 55: return {2, 7, 4, 0, 5};
        case 56: return {2, 7, 4, 0, 0, 5};
        case 57: return {2, 1, 3, 4, 0, 0, 1};
        case 58: return {2, 1, 3, 4, 0, 0, 1, 0, 2, 7};
        case 59: return {2, 7, 1, 1, 2, 0, 1, 0};
        case 60: return {2, 7, 4, 201, 0, 1, 1, 1};
        default: return {2, 7, 1};
    }
}

}  // namespace

TEST_F(OfferTextTest, EveryCombatWordingReadsAsWritten) {
    for (const WordingCase& c : CombatCases) {
        Fill(MercenaryOffers[5], c.Kind, c.Wording, CombatParams(c.Kind));
        // Bounty kinds get a slash-separated Name1, whose first two fields print as the wanted
        // pilot's name.
        if (c.Kind == 57 || c.Kind == 58) MercenaryOffers[5].Name1 = "Ada/Varga/1/3/3";
        DrawMissionOffer(MercenaryOfferTable, 5);
        EXPECT_EQ(c.Text, JoinedOfferText()) << int(c.Kind) << "." << int(c.Wording);
    }
}

// The lists, counts and words that change with the record, each read from the
// part of the paragraph that shows it.
TEST_F(OfferTextTest, CombatListsCountsAndWordsFollowTheRecord) {
    // Each case pins one fragment rather than the whole paragraph. Params 4 of kinds 53 and 54
    // sets the force's size word: 30 gives "minor" or "a few", 55 gives no word before "Strike",
    // 80 gives "A horde", and 0 drops the word but leaves its gap. In kind 59, the nav point count
    // follows the nonzero values among Params 4 to 6: 1,2,3 gives 3, 1,0,0 gives 1, and all zeros
    // give 0.
    const struct {
        uint8_t Kind, Wording;
        std::vector<uint16_t> Params;
        int32_t Amount2, Amount3;
        const char* Part;
    } cases[] = {
        {57, 3, {2, 1, 0, 0, 0, 0, 1}, 20, 0, "eradicate the Pirate Ada Varga in the Loye or New Beijing system."},
        {57, 3, {2, 1, 3, 4, 0, 0, 2}, 20, 0, "eradicate a rogue Grathuun in the Loye, New Beijing, Vortex Prime or Vichy system."},
        {57, 1, {2, 1, 3, 0, 0, 0, 1}, 20, 0, "May have fled to the New Beijing or Vortex Prime system."},
        {57, 1, {2, 1, 0, 0, 0, 0, 2}, 20, 0, "death of a rogue Grathuun, last spotted in the Loye system. May have fled to the New Beijing system."},
        {57, 2, {2, 1, 3, 0, 0, 0, 2}, 20, 0, "search systems Loye, New Beijing and Vortex Prime and hit a rogue Grathuun for"},
        {57, 4, {2, 1, 0, 0, 0, 0, 2}, 20, 0, "for destruction of the Grathuun."},
        {57, 5, {2, 1, 0, 0, 0, 0, 5}, 20, 0, "killing the Kelvite Ada Varga, best sought between Loye and New Beijing systems."},
        {53, 1, {2, 7, 1, 55}, 20, 0, "enforcement against Pirate build up"},
        {53, 4, {2, 7, 1, 80}, 20, 0, "A horde of Pirate ships"},
        {53, 2, {2, 7, 1, 30}, 20, 0, "of minor Pirate presence."},
        {54, 7, {2, 7, 1, 55}, 20, 0, "defense forces. Strike seems likely"},
        {54, 7, {2, 7, 1, 30}, 20, 0, "defense forces. Minor strike seems likely"},
        {54, 7, {2, 7, 1, 0}, 20, 0, "defense forces. seems likely"},
        {54, 1, {2, 7, 1, 30}, 20, 0, "trouble with a few Pirate trespassers."},
        {60, 2, {2, 7, 4, 204, 0, 1}, 20, 0, "help wipe out a Grathuun Ruvokh class vessel"},
        {60, 2, {2, 7, 4, 204, 0, 1}, 20, 0, "destruction of the ship for a pay of 1500 credits."},
        {60, 4, {2, 7, 4, 204, 0, 1}, 20, 0, "cruiser. The Ruvokh class ship has been pushed back"},
        {60, 4, {2, 7, 4, 1, 0, 1, 0, 0, 0, 0, 0, 1}, 20, 0, "from a Pirate cruiser. The Calvarel class ship the Starling has been"},
        {60, 3, {2, 7, 4, 2, 0, 1, 1, 1, 1, 1, 1, 1}, 20, 0, "a Kelvite capital ship at Nav 7 in the Loye system. 7 Hunters await"},
        {59, 1, {2, 7, 1, 1, 2, 3, 1, 0}, 5, 0, "Join 2 mercenaries for sweep of 3 nav points"},
        {59, 1, {2, 7, 1, 1, 0, 0, 1, 1}, 5, 3, "Join 4 mercenaries for sweep of 1 nav points"},
        {59, 1, {2, 7, 1, 0, 0, 0, 0, 0}, 0, 0, "Join 0 mercenaries for sweep of 0 nav points"},
        {51, 1, {2, 1, 1, 0, 0, 0, 0, 0, 0, 9}, 20, 0, "patrol 2 nav points"},
        {7, 1, {2, 7, 1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, 20, 1, "A convoy of 1 ships"},
        {7, 1, {2, 7, 1, 0, 5, 0, 1, 0, 1, 0, 1, 0, 1}, 20, 1, "A convoy of 5 ships"},
    };
    // Every case fills the mercenary slot first. A cargo kind (50 or below) is filled again in the
    // merchant slot and drawn from there, where Amounts[2] stays at Fill's 20 and only Amounts[3]
    // comes from the case.
    for (const auto& c : cases) {
        Fill(MercenaryOffers[1], c.Kind, c.Wording, c.Params);
        MercenaryOffers[1].Name1 = c.Kind == 57 ? "Ada/Varga/1/3/3" : "Starling";
        // The mercenary amounts take uint16_t values here.
        MercenaryOffers[1].Amounts[2] = static_cast<uint16_t>(c.Amount2);
        MercenaryOffers[1].Amounts[3] = static_cast<uint16_t>(c.Amount3);
        if (c.Kind <= 50) {
            Fill(MerchantOffers[1], c.Kind, c.Wording, c.Params);
            MerchantOffers[1].Amounts[3] = c.Amount3;
            DrawMissionOffer(MerchantOfferTable, 1);
        } else {
            DrawMissionOffer(MercenaryOfferTable, 1);
        }
        std::string text = JoinedOfferText();
        // On failure the whole paragraph is printed alongside the case.
        EXPECT_NE(std::string::npos, text.find(c.Part)) << int(c.Kind) << "." << int(c.Wording) << ": " << text;
    }
}

// The Mercenaries' board keeps its amounts in words: the largest pay reads whole.
TEST_F(OfferTextTest, AcceptedCombatMissionsAndWordAmounts) {
    Fill(MercenaryOffers[16], 52, 1, {2, 7, 1});
    // 65535 is the largest 16-bit value, and the text must show it in full.
    MercenaryOffers[16].Amounts[1] = 65535;
    DrawMissionOffer(MercenaryOfferTable, 16);
    EXPECT_NE(std::string::npos, JoinedOfferText().find("deposit of 65535 credits.")) << JoinedOfferText();

    ClearScreen();
    HasPallix5000 = true;
    // An accepted escort mission on the wide layout: text from column 5 on row 13, no title above,
    // and the failed status two rows below the first blank text row.
    Fill(PlayerMissions[15], 55, 4, {2, 7, 4, 0, 5});
    PlayerMissions[15].Failed = true;
    DrawMissionOffer(PlayerMissionTable, 15);
    EXPECT_EQ("Job offer in Loye system! Escort the", ScreenRowText(13, 5, 40));
    // Row 9, above the text, stays empty.
    EXPECT_EQ(std::string(80, ' '), ScreenRowText(9)) << "no title";
    int r = 13;
    while (ScreenRowText(r, 5, 8) != "    ") r += 2;
    EXPECT_EQ("MISSION FAILED", ScreenRowText(r + 2, 5, 18));
}
