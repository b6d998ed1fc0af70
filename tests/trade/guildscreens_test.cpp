// The guild terminals read as text: their hotspots, the five pages of each
// guild, the rows of the boards, the standing lines, the lit keys, and what a
// press, the wheel and the scanner's frames do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "testenv.h"
#include "trade/guildhover.h"
#include "trade/guildscreens.h"
#include "trade/guildterminal.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/texthelpers.h"

namespace {

void MouseAt(int x, int y) {
    MouseX = x;
    MouseY = y;
}
// ScreenBuffer is indexed column first, then row.
uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }
// Strips spaces at both ends. An all-space string becomes empty, because find_last_not_of returns
// npos and npos + 1 wraps to 0, so the first erase removes everything.
std::string Trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// The boards of a test: offers in the places asked, the player a member of
// both guilds at 2671.011.10:25 on Basin.
struct GuildScreen : ::testing::Test {
    TestFolder Folder;
    // SetUp saves the three hooks that tests replace with lambdas and TearDown puts them back, so
    // a replacement from one test never reaches the next.
    bool (*SavedAccept)(uint8_t, int) = nullptr;
    void (*SavedDraw)(uint8_t, uint8_t) = nullptr;
    void (*SavedWait)(int16_t) = nullptr;
    // Every board and mission slot is emptied and both reputations start at 0, so the standing
    // lines read Harmless unless a test raises them. The page, selection, row count and mouse
    // start at zero on a blank screen.
    void SetUp() override {
        MercenaryOffers.Fill({});
        MerchantOffers.Fill({});
        PlayerMissions.Fill({});
        MercenaryReputation = MerchantReputation = 0;
        MerchantsGuildMember = MercenariesGuildMember = true;
        GuildMembershipNumber = "12345 67890 13579";
        PlayerFirstName = "Tam";
        PlayerLastName = "Orrin";
        PlayerCredits = 3500;
        GameYear = 2671;
        GameDay = 11;
        GameHour = 10;
        GameMinute = 25;
        GameTicks = 0;
        TerminalPage = 0;
        TerminalSelection = 0;
        TerminalRowCount = 0;
        SavedAccept = GuildAcceptMissionOffer;
        SavedDraw = GuildDrawMissionOffer;
        SavedWait = GuildRefusalWait;
        MouseAt(0, 0);
        ClearScreen();
    }
    // Membership, the number and the boards are cleared as well as the hooks restored, because
    // these globals outlive the fixture.
    void TearDown() override {
        GuildAcceptMissionOffer = SavedAccept;
        GuildDrawMissionOffer = SavedDraw;
        GuildRefusalWait = SavedWait;
        MerchantsGuildMember = MercenariesGuildMember = false;
        GuildMembershipNumber.clear();
        MercenaryOffers.Fill({});
        MerchantOffers.Fill({});
        PlayerMissions.Fill({});
    }
    // The {} reset zeroes every other field. The target system goes in Params[1], and the deadline
    // is day 12, one day after the fixture's day 11.
    static void Mercenary(int entry, uint8_t kind, uint16_t system) {
        MercenaryOffers[entry] = {};
        MercenaryOffers[entry].Kind = kind;
        MercenaryOffers[entry].Params[1] = system;
        MercenaryOffers[entry].Deadline = "2671.012.10";
        MercenaryOffers[entry].TextVariant = 1;
    }
    // Params[2] and Params[4] are fixed at 7 and 5; a caller chooses the kind and Params[1], [3]
    // and [5].
    static void Merchant(int entry, uint8_t kind, uint16_t p1, uint16_t p3, uint16_t p5) {
        MerchantOffers[entry] = {};
        MerchantOffers[entry].Kind = kind;
        MerchantOffers[entry].Params[1] = p1;
        MerchantOffers[entry].Params[2] = 7;
        MerchantOffers[entry].Params[3] = p3;
        MerchantOffers[entry].Params[4] = 5;
        MerchantOffers[entry].Params[5] = p5;
        MerchantOffers[entry].Deadline = "2671.012.10";
        MerchantOffers[entry].TextVariant = 1;
    }
};

}  // namespace

TEST(GuildHotspots, EveryElementOfKinds3And4AnswersWithItsNumber) {
    const struct {
        TerminalKind Kind;
        uint8_t Page;
        int X, Y;
        uint8_t Rows, Hotspot;
    } cases[] = {
        // the keypad: digit d is d + 2, CLR 12, QUIT 1
        {3, 0, 38, 36, 0, 2}, {3, 0, 42, 40, 0, 2}, {3, 0, 32, 18, 0, 3}, {3, 0, 42, 22, 0, 4}, {3, 0, 48, 18, 0, 5},
        {3, 0, 36, 28, 0, 6}, {3, 0, 40, 26, 0, 7}, {3, 0, 44, 24, 0, 8}, {3, 0, 32, 34, 0, 9}, {3, 0, 38, 30, 0, 10},
        {3, 0, 48, 34, 0, 11}, {3, 0, 44, 36, 0, 12}, {3, 0, 37, 20, 0, 0}, {3, 0, 32, 36, 0, 0}, {3, 0, 70, 46, 0, 1},
        // the thumb pad
        {4, 0, 38, 24, 0, 2}, {4, 0, 41, 29, 0, 2}, {4, 0, 42, 26, 0, 0}, {4, 0, 39, 30, 0, 0}, {4, 0, 68, 44, 0, 1},
        // refused and connecting: QUIT only
        {3, 1, 40, 24, 0, 0}, {3, 2, 70, 46, 0, 1}, {4, 1, 38, 25, 0, 0}, {4, 2, 78, 48, 0, 1},
        // the lists: rows only while listed
        {3, 3, 19, 10, 1, 201}, {3, 3, 60, 11, 1, 201}, {3, 3, 40, 12, 1, 0}, {3, 3, 40, 41, 16, 216},
        {3, 3, 18, 10, 16, 0}, {4, 3, 19, 13, 2, 201}, {4, 3, 60, 16, 2, 202}, {4, 3, 40, 17, 2, 0},
        {4, 3, 40, 10, 2, 0}, {3, 3, 70, 46, 0, 1},
        // the offer views
        {3, 4, 31, 44, 3, 2}, {3, 4, 48, 48, 3, 2}, {3, 4, 1, 44, 3, 3}, {3, 4, 11, 48, 3, 3}, {3, 4, 6, 14, 3, 203},
        {3, 4, 29, 15, 3, 203}, {3, 4, 30, 14, 3, 0}, {3, 4, 6, 16, 3, 0}, {3, 4, 4, 24, 3, 0},
        {4, 4, 3, 20, 1, 4}, {4, 4, 14, 28, 1, 4}, {4, 4, 65, 20, 1, 5}, {4, 4, 76, 28, 1, 5}, {4, 4, 15, 24, 1, 0},
        {4, 4, 19, 13, 3, 0}, {4, 4, 32, 46, 1, 2}, {4, 4, 5, 46, 1, 3}, {4, 4, 70, 46, 1, 1},
        {3, 5, 70, 46, 0, 0}, {4, 200, 70, 46, 0, 0},
    };
    // Each case sets the row count and the mouse, then asks for the hotspot of that kind and page,
    // where 0 means no element. Mercenary rows take two screen lines from y 10, so row 16 at y 41
    // answers 216 only while 16 rows are listed. Merchant rows begin at y 13, and row 2 answers at
    // y 16. Pages 5 and 200 answer nothing, not even at QUIT's cell.
    for (const auto& c : cases) {
        TerminalRowCount = c.Rows;
        MouseAt(c.X, c.Y);
        EXPECT_EQ(c.Hotspot, TerminalHotspot(c.Kind, c.Page))
            << "kind " << int(c.Kind) << " page " << int(c.Page) << " at " << c.X << "," << c.Y;
    }
    // No fixture runs in this test, so the row count is set back to 0 by hand for the tests after
    // it.
    TerminalRowCount = 0;
}

TEST_F(GuildScreen, TheKeypadShowsItsKeysAndTheTypedNumberInTheField) {
    DrawTerminalScreen(MercenaryGuildTerminal, 0, "12345 678", false);
    EXPECT_EQ("ENTER YOUR", ScreenRowText(5, 35, 44));
    EXPECT_EQ("MERCENARIES' GUILD MEMBERSHIP NUMBER", ScreenRowText(7, 22, 57));
    EXPECT_EQ("TO ACTIVATE COMPUTER", ScreenRowText(9, 30, 49));
    // The typed spaces show as the field's dashes and the untyped places stay blank. The
    // 17-character number plus its brackets fills columns 31 to 49.
    EXPECT_EQ("[12345-678  -     ]", ScreenRowText(13, 31, 49));
    // Key 5: solid on its 5 by 5 block, edged by light shade, its figure black on green.
    EXPECT_EQ(219, ScreenBuffer[38][24].Glyph);
    EXPECT_EQ(176, ScreenBuffer[37][24].Glyph);
    EXPECT_EQ(176, ScreenBuffer[38][23].Glyph);
    EXPECT_EQ("\xDA\xC4\xBF", ScreenRowText(25, 39, 41));
    EXPECT_EQ(32, ColourAt(39, 25));
    EXPECT_EQ(2, ColourAt(38, 24));
    EXPECT_EQ("CLR", ScreenRowText(38, 45, 47));
    EXPECT_EQ(32, ColourAt(45, 38));
    for (int y : {17, 23, 29, 35, 41}) EXPECT_EQ(176, ScreenBuffer[40][y].Glyph) << y;
    EXPECT_EQ("\xB3Q U I T\xB3", ScreenRowText(46, 69, 77));
}

TEST_F(GuildScreen, HoverLightsTheKeyFiguresThePadAndQuitOnTheFirstPagesOnly) {
    const struct {
        TerminalKind Kind;
        uint8_t Page;
        int X, Y;      // the mouse
        int CX, CY;    // a cell that lights
        uint8_t Plain, Lit;
    } cases[] = {
        {3, 0, 40, 26, 39, 25, 32, 42},  // key 5's figure
        {3, 0, 32, 20, 33, 19, 32, 42},  // key 1
        {3, 0, 44, 37, 45, 38, 32, 42},  // CLR
        {3, 0, 70, 46, 69, 45, 2, 10},   // QUIT
        {3, 1, 70, 46, 69, 45, 2, 10},
        {4, 0, 39, 26, 38, 26, 9, 11},   // the thumb pad
        {4, 2, 70, 46, 69, 46, 9, 11},
    };
    // Each case draws the page and the hover twice, first with the mouse at (0,0) and then on the
    // element, and compares one cell: plain, then lit. The screen is cleared before each pass so a
    // lit colour from the first pass cannot remain.
    for (const auto& c : cases) {
        ClearScreen();
        MouseAt(0, 0);
        DrawTerminalScreen(c.Kind, c.Page, "", false);
        DrawGuildHover(c.Kind, c.Page);
        EXPECT_EQ(c.Plain, ColourAt(c.CX, c.CY)) << int(c.Kind) << "/" << c.X << "," << c.Y;
        MouseAt(c.X, c.Y);
        DrawTerminalScreen(c.Kind, c.Page, "", false);
        DrawGuildHover(c.Kind, c.Page);
        EXPECT_EQ(c.Lit, ColourAt(c.CX, c.CY)) << int(c.Kind) << "/" << c.X << "," << c.Y;
    }
    // The gap in key 4's top lets the plain key show through.
    MouseAt(33, 25);
    DrawTerminalScreen(3, 0, "", false);
    DrawGuildHover(3, 0);
    EXPECT_EQ(42, ColourAt(33, 25));
    EXPECT_EQ(219, ScreenBuffer[34][25].Glyph);
    EXPECT_EQ(2, ColourAt(34, 25));
    // Lists and offers light their own rows: the hover draws nothing there.
    Mercenary(1, 52, 2);
    ClearScreen();
    TerminalRowCount = 1;
    MouseAt(70, 46);
    DrawGuildHover(3, 3);
    DrawGuildHover(4, 4);
    // With the screen cleared and only the hover drawn, all 80 columns of every row must stay
    // spaces.
    for (int row = 0; row < ScreenRows; row++) EXPECT_EQ(std::string(80, ' '), ScreenRowText(row)) << row;
}

TEST_F(GuildScreen, TheThumbScannerRefusalAndConnectingPages) {
    DrawTerminalScreen(MerchantGuildTerminal, 0, "", false);
    EXPECT_EQ("PRESS THUMB AGAINST", ScreenRowText(16, 30, 48));
    EXPECT_EQ("PRINT IDENTIFICATION SCANNER", ScreenRowText(18, 26, 53));
    EXPECT_EQ("\xB0\xB0", ScreenRowText(24, 39, 40));
    EXPECT_EQ("\xB1\xB2\xB2\xB1", ScreenRowText(26, 38, 41));
    EXPECT_EQ("\xB0\xB0", ScreenRowText(29, 39, 40));
    EXPECT_EQ(9, ColourAt(39, 24));
    const struct {
        TerminalKind Kind;
        uint8_t Page;
        int X;
        const char* Text;
    } pages[] = {{3, 1, 27, "INVALID MEMBERSHIP NUMBER"},
                 {3, 2, 17, "CONNECTING TO THE MERCENARIES' GUILD NETWORK"},
                 {4, 1, 27, "THUMB PRINT NOT ON RECORD"},
                 {4, 2, 18, "CONNECTING TO THE MERCHANTS' GUILD NETWORK"}};
    // Each refusal or connecting page puts its message on row 24 from the listed column and keeps
    // QUIT on row 46.
    for (const auto& p : pages) {
        ClearScreen();
        DrawTerminalScreen(p.Kind, p.Page, "", false);
        EXPECT_EQ(p.Text, ScreenRowText(24, p.X, p.X + std::string(p.Text).size() - 1));
        EXPECT_EQ("\xB3Q U I T\xB3", ScreenRowText(46, 69, 77));
    }
}

TEST_F(GuildScreen, StandingAndProgressLinesByReputation) {
    const struct {
        uint8_t Reputation;
        const char* Rating;
        const char* Level;
        const char* Progress;
    } cases[] = {
        {0, "Harmless    Next: 6 missions", "an IRON", "You need to complete 6 MISSIONS to advance to the next level..."},
        {5, "Harmless    Next: 1 mission", "an IRON", "You need to complete 1 MISSION to advance to the next level..."},
        {6, "Mostly Harmless    Next: 10 missions", "a STEEL", "You need to complete 10 MISSIONS to advance to the next level..."},
        {30, "Poor    Next: 1 mission", "a COPPER", "You need to complete 1 MISSION to advance to the next level..."},
        {50, "Average    Next: 1 mission", "a BRONZE", ""},
        {51, "Competent    Next: 25 missions", "a SILVER", ""},
        {105, "Dangerous    Next: 1 mission", "a GOLD", ""},
        {140, "Deadly    Next: 1 mission", "a PLATINUM", ""},
        {141, "Elite", "a DIAMOND", "There are 0 MISSIONS currently available to merchants of this level..."},
        {144, "Elite", "a DIAMOND", ""},
        {200, "", "", ""},
    };
    // Both reputations take the case's value. The merchant progress line is checked only where the
    // case gives one, and the Merchants' list names the member level on row 6. From the cases, 0
    // needs 6 missions, 5 needs 1, and 6 opens a band needing 10. 141 and 144 read Elite with no
    // next step, and 200 leaves rating and level empty.
    for (const auto& c : cases) {
        MercenaryReputation = MerchantReputation = c.Reputation;
        EXPECT_EQ(std::string("Member: 12345-67890-13579    Rating: ") + c.Rating, MercenaryStandingLine()) << int(c.Reputation);
        if (*c.Progress) { EXPECT_EQ(c.Progress, MerchantProgressLine()) << int(c.Reputation); }
        ClearScreen();
        TerminalPage = 3;
        DrawTerminalScreen(MerchantGuildTerminal, 3, "", false);
        EXPECT_EQ(std::string("You're ") + c.Level + " member of the Merchants' Guild.", Trimmed(ScreenRowText(6)));
    }
    MerchantReputation = 141;
    // At Elite the progress line counts the offers on the merchant board. One offer gives the
    // singular "There is 1 MISSION", and three offers give the plural.
    Merchant(3, 1, 2, 1, 0);
    EXPECT_EQ("There is 1 MISSION currently available to merchants of this level...", MerchantProgressLine());
    Merchant(5, 1, 2, 1, 0);
    Merchant(9, 1, 2, 1, 0);
    EXPECT_EQ("There are 3 MISSIONS currently available to merchants of this level...", MerchantProgressLine());
}

// An old or damaged save can hold a shorter number: only its own characters change.
TEST_F(GuildScreen, AShortMembershipNumberShowsWhatItHas) {
    const struct {
        const char* Number;
        const char* Shown;
    } cases[] = {{"", ""}, {"12345", "12345"}, {"123456", "12345-"}, {"12345 678", "12345-678"}, {"12345 67890 1", "12345-67890-1"}};
    // Spaces in the stored number show as dashes and nothing is padded. "123456" shows as
    // "12345-", and an empty number leaves "Member: " just before the gap.
    for (const auto& c : cases) {
        GuildMembershipNumber = c.Number;
        EXPECT_EQ(std::string("Member: ") + c.Shown + "    Rating: Harmless    Next: 6 missions", MercenaryStandingLine());
    }
}

TEST_F(GuildScreen, TheMercenariesListShowsStandingDateRowsAndDashes) {
    // Board entries 2 and 5 become list rows 1 and 2, on screen rows 10 and 12. The list skips
    // empty entries and packs the rest from the top.
    Mercenary(2, 52, 2);
    Mercenary(5, 60, 1);
    TerminalPage = 3;
    DrawTerminalScreen(MercenaryGuildTerminal, 3, "", false);
    EXPECT_EQ("Member: 12345-67890-13579    Rating: Harmless    Next: 6 missions", Trimmed(ScreenRowText(2)));
    EXPECT_EQ(8, ColourAt(CentredColumn(80, 64, 0), 2));
    EXPECT_EQ("2671.011.10:25:00", Trimmed(ScreenRowText(5)));
    // Named, not a temporary: g++ 12 takes a long temporary string's move for a
    // copy past its end (-Warray-bounds).
    const std::string dots(12, '\xFA');
    EXPECT_EQ(dots + " AVAILABLE MISSIONS " + dots, ScreenRowText(8, 18, 61));
    EXPECT_EQ(std::string(44, '\xFA'), ScreenRowText(42, 18, 61));
    EXPECT_EQ("LOYE: Scout Mission (2671.012.10)", Trimmed(ScreenRowText(10, 20, 59)));
    EXPECT_EQ("NEW BEIJING: Destroy Capital (2671.01...", ScreenRowText(12, 20, 59));  // 42 cut to 40
    // The row count follows the board's two offers, not the sixteen slots drawn.
    EXPECT_EQ(2, TerminalRowCount);
    // Empty slots 3 to 16 draw forty dashes at screen row 2k + 8, the same spacing the rows use:
    // row 1 at 10, row 16 at 40.
    for (int k = 3; k <= 16; k++) EXPECT_EQ(std::string(40, '-'), ScreenRowText(2 * k + 8, 20, 59)) << k;
    EXPECT_EQ(8, ColourAt(20, 14));
    // An empty board: sixteen dashes and no rows.
    MercenaryOffers.Fill({});
    ClearScreen();
    DrawTerminalScreen(MercenaryGuildTerminal, 3, "", false);
    EXPECT_EQ(0, TerminalRowCount);
    for (int k = 1; k <= 16; k++) EXPECT_EQ(std::string(40, '-'), ScreenRowText(2 * k + 8, 20, 59)) << k;
}

TEST_F(GuildScreen, RowsAreCutLitAndPlacedByForm) {
    const struct {
        bool Merchant, Wide;
        const char* Text;  // the row's text before cutting
        const char* Shown;
    } cases[] = {
        {false, true, "LOYE: Scout Mission (2671.012.10)", "LOYE: Scout Mission (2671.012.10)"},
        {false, false, "LOYE: Scout Mission (2671.012.10)", "LOYE: Scout Mission..."},
    };
    // The 33-character text fits the wide form at column 20 whole. On the narrow form at column 7
    // it becomes 19 characters and "...". The cell right after the shown text stays blank.
    for (const auto& c : cases) {
        ClearScreen();
        Mercenary(1, 52, 2);
        EXPECT_EQ(c.Text, MercenaryOfferRowText(1));
        DrawMercenaryOfferRow(c.Wide, 1, 3);
        int x = c.Wide ? 20 : 7;
        EXPECT_EQ(c.Shown, ScreenRowText(14, x, x + std::string(c.Shown).size() - 1));
        EXPECT_EQ(' ', ScreenBuffer[x + std::string(c.Shown).size()][14].Glyph);
    }
    // 40 characters stay whole, 41 become 37 and "..."; 22 and 23 on the narrow form.
    MercenaryOffers[1].Deadline = "2671.012.10 and se";  // 40 in all
    EXPECT_EQ(40u, MercenaryOfferRowText(1).size());
    ClearScreen();
    DrawMercenaryOfferRow(true, 1, 1);
    EXPECT_EQ(MercenaryOfferRowText(1), ScreenRowText(10, 20, 59));
    MercenaryOffers[1].Deadline = "2671.012.10 and sev";
    ClearScreen();
    DrawMercenaryOfferRow(true, 1, 1);
    EXPECT_EQ(MercenaryOfferRowText(1).substr(0, 37).append("..."), ScreenRowText(10, 20, 59));
    MercenaryOffers[1].Kind = 0;  // no title
    // These deadlines make row texts of 22 and 23 characters ("LOYE:  (" is 8, plus 13 or 14, plus
    // ")"). On the narrow form 22 fits whole and 23 becomes 19 and "...".
    for (const char* deadline : {"2671.012.1022", "2671.012.10223"}) {
        MercenaryOffers[1].Deadline = deadline;
        std::string text = MercenaryOfferRowText(1);
        EXPECT_EQ(std::string("LOYE:  (") + deadline + ")", text);
        ClearScreen();
        DrawMercenaryOfferRow(false, 1, 1);
        EXPECT_EQ(text.size() <= 22 ? text : text.substr(0, 19).append("..."), ScreenRowText(10, 7, 28)) << text;
    }
    // Merchants: a transport names the pick-up's system; colours hovered, selected, plain.
    Merchant(1, 2, 2, 1, 5);
    EXPECT_EQ("NEW BEIJING: Transport Liquor (2671.012.10)", MerchantOfferRowText(1));
    Merchant(2, 1, 2, 1, 0);
    EXPECT_EQ("LOYE: Deliver Grain (2671.012.10)", MerchantOfferRowText(2));
    Merchant(3, 7, 2, 1, 0);
    EXPECT_EQ("LOYE: Join Convoy (2671.012.10)", MerchantOfferRowText(3));
    const struct {
        bool Merchant, Wide;
        int MouseY;
        uint8_t Selection, Colour;
        int X, Y;
    } colours[] = {
        {false, true, 14, 0, 14, 20, 14}, {false, true, 0, 3, 2, 20, 14},  {false, false, 14, 3, 14, 7, 14},
        {false, false, 0, 3, 10, 7, 14},  {false, false, 0, 1, 2, 7, 14},  {true, true, 17, 0, 11, 20, 17},
        {true, true, 0, 3, 9, 20, 17},    {true, false, 0, 3, 11, 7, 17},  {true, false, 0, 2, 9, 7, 17},
    };
    // Row 3 is drawn with the mouse either on its line or on row 0, and the selection varies. On
    // the wide form only hover lights the row, at 14 for mercenaries and 11 for merchants. On the
    // narrow form the selected row takes 10 or 11, and any other row stays plain at 2 or 9.
    for (const auto& c : colours) {
        ClearScreen();
        TerminalRowCount = 3;
        TerminalSelection = c.Selection;
        MouseAt(c.Wide ? 30 : 10, c.MouseY);
        if (c.Merchant) DrawMerchantOfferRow(c.Wide, 1, 3);
        else DrawMercenaryOfferRow(c.Wide, 1, 3);
        EXPECT_EQ(c.Colour, ColourAt(c.X, c.Y)) << c.Merchant << c.Wide << " mouse row " << c.MouseY;
    }
}

TEST_F(GuildScreen, TheMercenariesOfferViewListsBesideTheOffer) {
    static std::vector<std::pair<int, int>> drawn;
    drawn.clear();
    // Only a capture-free lambda converts to the hook's function pointer, so the calls go into a
    // static vector. The view must call the hook once, with table 3 and entry 5, the entry behind
    // selected row 2.
    GuildDrawMissionOffer = [](uint8_t table, uint8_t index) { drawn.push_back({table, index}); };
    Mercenary(2, 52, 2);
    Mercenary(5, 57, 3);
    TerminalPage = 4;
    TerminalSelection = 2;
    DrawTerminalScreen(MercenaryGuildTerminal, 4, "", false);
    EXPECT_EQ(2, TerminalRowCount);
    EXPECT_EQ(2, TerminalRows[1].Code);
    EXPECT_EQ(5, TerminalRows[2].Code);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 5}}), drawn);
    EXPECT_EQ("\xFA\xFA\xFA AVAILABLE MISSIONS \xFA\xFA\xFA", ScreenRowText(8, 5, 30));
    EXPECT_EQ("LOYE: Scout Mission...", ScreenRowText(10, 7, 28));
    EXPECT_EQ("VORTEX PRIME: Bount...", ScreenRowText(12, 7, 28));  // 19 and "..."
    EXPECT_EQ(10, ColourAt(7, 12));  // the selected row
    EXPECT_EQ(std::string(22, '-'), ScreenRowText(14, 7, 28));
    EXPECT_EQ("\xB3" "ACCEPT MISSION" "\xB3", ScreenRowText(46, 32, 47));
    EXPECT_EQ("\xB3M A I N\xB3", ScreenRowText(46, 2, 10));
    // With the mouse on ACCEPT MISSION that button lights at 10 while M A I N stays plain at 2.
    MouseAt(35, 46);
    ClearScreen();
    DrawTerminalScreen(MercenaryGuildTerminal, 4, "", false);
    EXPECT_EQ(10, ColourAt(32, 46));
    EXPECT_EQ(2, ColourAt(2, 46));
}

TEST_F(GuildScreen, TheMerchantsOfferViewPagesWithArrows) {
    GuildDrawMissionOffer = [](uint8_t, uint8_t) {};
    Merchant(4, 1, 2, 1, 0);
    TerminalPage = 4;
    TerminalSelection = 1;
    DrawTerminalScreen(MerchantGuildTerminal, 4, "", false);
    EXPECT_EQ("CREDITS: 3,500.00", ScreenRowText(2, 2, 18));
    EXPECT_EQ("2671.011.10:25:00", ScreenRowText(2, 61, 77));
    EXPECT_EQ("Welcome, TAM ORRIN!", Trimmed(ScreenRowText(4)));
    EXPECT_EQ("MISSION 1/1:", ScreenRowText(13, 20, 31));
    // One offer: both arrows grey. The left arrow's rows as drawn.
    const char* left[] = {"   \xDB      ", "  \xDB\xDB      ", " \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB",
                          "\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB", " \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB",
                          "  \xDB\xDB      ", "   \xDB      "};
    // The right arrow is the left arrow's rows reversed, at columns 66 to 75.
    for (int r = 0; r < 7; r++) {
        EXPECT_EQ(left[r], ScreenRowText(21 + r, 4, 13)) << r;
        std::string mirrored(left[r]);
        std::reverse(mirrored.begin(), mirrored.end());
        EXPECT_EQ(mirrored, ScreenRowText(21 + r, 66, 75)) << r;
    }
    EXPECT_EQ(8, ColourAt(4, 24));
    EXPECT_EQ(8, ColourAt(75, 24));
    // A second offer at entry 9 brings both arrows to life: the left arrow at 9, and the right one
    // lit at 11 under the mouse. The counter then reads 1/2, and the rows map to entries 4 and 9
    // in board order.
    Merchant(9, 2, 2, 1, 5);
    MouseAt(70, 24);
    ClearScreen();
    DrawTerminalScreen(MerchantGuildTerminal, 4, "", false);
    EXPECT_EQ(9, ColourAt(4, 24));
    EXPECT_EQ(11, ColourAt(75, 24));
    EXPECT_EQ("MISSION 1/2:", ScreenRowText(13, 20, 31));
    EXPECT_EQ(4, TerminalRows[1].Code);
    EXPECT_EQ(9, TerminalRows[2].Code);
}

TEST_F(GuildScreen, TheMerchantsListAndTheBannedPage) {
    Merchant(1, 1, 2, 1, 0);
    // The mouse on screen row 13 lights the first merchant row at 11.
    MouseAt(30, 13);
    TerminalPage = 3;
    DrawTerminalScreen(MerchantGuildTerminal, 3, "", false);
    EXPECT_EQ("LOYE: Deliver Grain (2671.012.10)", Trimmed(ScreenRowText(13, 20, 59)));
    EXPECT_EQ(11, ColourAt(20, 13));
    EXPECT_EQ(std::string(44, '\xFA'), ScreenRowText(11, 18, 61));
    EXPECT_EQ(std::string(40, '-'), ScreenRowText(15, 20, 59));
    EXPECT_EQ(std::string(40, '-'), ScreenRowText(43, 20, 59));
    ClearScreen();
    // Passing banned true replaces the list with the ban message on row 22.
    DrawTerminalScreen(MerchantGuildTerminal, 3, "", true);
    EXPECT_EQ("You are banned from this base.", ScreenRowText(22, 25, 54));
    EXPECT_EQ(9, ColourAt(25, 22));
}

namespace {

// One press as the terminal hands it over: the mouse on the cell, the page drawn
// (which lists the rows), then the hotspot under it.
bool PressAt(GuildVisitRecord& v, TerminalKind kind, int x, int y, bool banned = false) {
    MouseAt(x, y);
    ClearScreen();
    // The page is drawn before the hotspot is asked for, so the hotspot and GuildPress see this
    // page's rows. GuildPress may then change TerminalPage itself.
    DrawTerminalScreen(kind, TerminalPage, v.TypedNumber, banned);
    return GuildPress(v, kind, TerminalHotspot(kind, TerminalPage), banned);
}
// The key of digit d on the keypad.
void PressDigit(GuildVisitRecord& v, int d) {
    // Digit 0 sits alone at (40,38). Digits 1 to 9 fill columns 34, 40 and 46 on rows 20, 26 and
    // 32, top row first.
    static const int x[] = {40, 34, 40, 46, 34, 40, 46, 34, 40, 46}, y[] = {38, 20, 20, 20, 26, 26, 26, 32, 32, 32};
    PressAt(v, MercenaryGuildTerminal, x[d], y[d]);
}

}  // namespace

TEST_F(GuildScreen, ANonMemberTypesFifteenDigitsAndIsRefused) {
    MercenariesGuildMember = false;
    GuildVisitRecord v;
    // A space goes in after each fifth digit, so six digits read "12345 6".
    for (int d : {1, 2, 3, 4, 5, 6}) PressDigit(v, d);
    EXPECT_EQ("12345 6", v.TypedNumber);
    PressAt(v, MercenaryGuildTerminal, 46, 38);  // CLR
    EXPECT_EQ("", v.TypedNumber);
    // Fourteen digits give 16 characters and leave page 0. The fifteenth completes the
    // 17-character number and sends a non-member to page 1, the refusal, with no scanner phase.
    for (int i = 0; i < 14; i++) PressDigit(v, i % 10);
    EXPECT_EQ("01234 56789 0123", v.TypedNumber);
    EXPECT_EQ(0, TerminalPage);
    PressDigit(v, 9);
    EXPECT_EQ("01234 56789 01239", v.TypedNumber);
    EXPECT_EQ(1, TerminalPage);
    EXPECT_EQ(0, v.ScannerPhase);
    EXPECT_FALSE(PressAt(v, MercenaryGuildTerminal, 40, 24));  // page 1 answers only QUIT
    EXPECT_EQ(1, TerminalPage);
    EXPECT_TRUE(PressAt(v, MercenaryGuildTerminal, 70, 46));
}

TEST_F(GuildScreen, AMembersFirstKeyShowsHisNumberThenTheNetworkThenTheList) {
    GuildVisitRecord v;
    // A member's first key starts ShowNumberPhase and does not store the digit.
    PressDigit(v, 7);
    EXPECT_EQ("", v.TypedNumber);
    EXPECT_EQ(ShowNumberPhase, v.ScannerPhase);
    // Through frame 39 the page stays 0 while the stored number shows in the field. A digit typed
    // at frame 3 is kept. At frame 40 the page moves to 2, MercenaryConnectPhase begins and the
    // frame counter is reset.
    for (int frame = 1; frame <= 40; frame++) {
        ClearScreen();
        DrawTerminalScreen(MercenaryGuildTerminal, TerminalPage, v.TypedNumber, false);
        GuildScannerStep(v);
        if (frame == 3) PressDigit(v, 4);  // typed meanwhile
        if (frame < 40) { EXPECT_EQ(0, TerminalPage) << frame; }
    }
    EXPECT_EQ("12345-67890-13579", ScreenRowText(13, 32, 48));  // the field's separators show through
    EXPECT_EQ(2, ColourAt(32, 13));
    EXPECT_EQ("4", v.TypedNumber);
    EXPECT_EQ(2, TerminalPage);
    EXPECT_EQ(MercenaryConnectPhase, v.ScannerPhase);
    EXPECT_EQ(0, v.FrameCounter);
}

// The connecting dots and the end of the animation, with the draw scripted:
// a 0 at frame 31 ends it, one at frame 30 does not; no 0 ends it after frame 150.
TEST_F(GuildScreen, TheConnectingAnimationEndsByChanceAfter30FramesOrAfter150) {
    const struct {
        uint8_t Phase;
        int ZeroAt;  // the frame whose draw is 0; 0 for none
        int EndsAt;
    } cases[] = {{MercenaryConnectPhase, 31, 31}, {MerchantConnectPhase, 30, 151}, {MerchantConnectPhase, 0, 151},
                 {MercenaryConnectPhase, 151, 151}};
    for (const auto& c : cases) {
        GuildVisitRecord v;
        v.ScannerPhase = c.Phase;
        TerminalPage = 2;
        int frame = 0;
        std::string dotsAt25;
        while (TerminalPage == 2 && frame < 200) {
            frame++;
            // Each frame draws once: a seed that gives 0 (or not) for random(50).
            uint32_t seed = 1;
            // Seeds are tried from 1 upward until Random(50) gives 0 exactly on the scripted frame
            // and nonzero on any other. Reseeding with the found seed replays that draw inside the
            // step.
            for (;; seed++) {
                SeedRandom(seed);
                if ((Random(50) == 0) == (frame == c.ZeroAt)) break;
            }
            SeedRandom(seed);
            ClearScreen();
            GuildScannerStep(v);
            // The connecting dots sit at columns 61 to 63 in the Mercenaries' phase and 60 to 62
            // in the Merchants'.
            if (frame == 25) dotsAt25 = ScreenRowText(24, c.Phase == MercenaryConnectPhase ? 61 : 60, c.Phase == MercenaryConnectPhase ? 63 : 62);
        }
        EXPECT_EQ(c.EndsAt, frame) << c.ZeroAt;
        // However it ends, the animation leaves for the list page with the scanner phase cleared.
        EXPECT_EQ(3, TerminalPage);
        EXPECT_EQ(0, v.ScannerPhase);
        EXPECT_EQ("..", dotsAt25.substr(0, 2));  // frames 10 and 20 advanced it to 2
        EXPECT_EQ(' ', dotsAt25[2]);
    }
}

TEST_F(GuildScreen, TheThumbPlateOpensTheNetworkForAMemberOnly) {
    GuildVisitRecord v;
    // On the thumb pad, (39,26) counts as the plate, as the hotspot table's thumb-pad cases show.
    PressAt(v, MerchantGuildTerminal, 39, 26);
    EXPECT_EQ(2, TerminalPage);
    EXPECT_EQ(MerchantConnectPhase, v.ScannerPhase);
    MerchantsGuildMember = false;
    GuildVisitRecord stranger;
    TerminalPage = 0;
    PressAt(stranger, MerchantGuildTerminal, 39, 26);
    EXPECT_EQ(1, TerminalPage);
    EXPECT_EQ(0, stranger.ScannerPhase);
}

TEST_F(GuildScreen, RowsOpenOffersAndAcceptingMovesTheSelection) {
    static std::vector<int> accepted;
    static bool full;
    accepted.clear();
    full = false;
    GuildDrawMissionOffer = [](uint8_t, uint8_t) {};
    // The accept hook records table * 100 + entry, so 304 is entry 4 of table 3. It empties the
    // entry's kind so the board drops it, and while full is set it refuses and stores nothing.
    GuildAcceptMissionOffer = [](uint8_t table, int offer) {
        if (full) return false;
        accepted.push_back(table * 100 + offer);
        (table == MercenaryOfferTable ? MercenaryOffers[offer].Kind : MerchantOffers[offer].Kind) = 0;
        return true;
    };
    static int waited;
    waited = 0;
    // The refusal's wait is summed here instead of slept, so the test checks the 5000 ms without
    // waiting.
    GuildRefusalWait = [](int16_t ms) { waited += ms; };
    for (int e : {2, 4, 7}) Mercenary(e, 52, 2);
    GuildVisitRecord v;
    TerminalPage = 3;
    // Row 2 on screen row 12 is entry 4, the second of entries 2, 4 and 7.
    PressAt(v, MercenaryGuildTerminal, 30, 12);  // row 2
    EXPECT_EQ(4, TerminalPage);
    EXPECT_EQ(2, TerminalSelection);
    PressAt(v, MercenaryGuildTerminal, 35, 46);  // a middle row: the next one is shown
    EXPECT_EQ((std::vector<int>{304}), accepted);
    EXPECT_EQ(2, TerminalSelection);
    PressAt(v, MercenaryGuildTerminal, 35, 46);  // the last row: the one before
    EXPECT_EQ((std::vector<int>{304, 307}), accepted);
    EXPECT_EQ(1, TerminalSelection);
    EXPECT_EQ(4, TerminalPage);
    full = true;
    PressAt(v, MercenaryGuildTerminal, 35, 46);  // refused: the message stands five seconds
    EXPECT_EQ(5000, waited);
    EXPECT_EQ("Your Pallix can't store any more missions.", ScreenRowText(23, 19, 60));
    EXPECT_EQ("Complete active missions or remove old missions", ScreenRowText(25, 16, 62));
    EXPECT_EQ("before accepting new missions.", ScreenRowText(26, 24, 53));
    EXPECT_EQ(std::string(78, ' '), ScreenRowText(2, 1, 78));
    EXPECT_EQ(1, TerminalSelection);
    full = false;
    // Accepting the only row leaves an empty board, so the selection drops to 0 and the page
    // returns to the list.
    PressAt(v, MercenaryGuildTerminal, 35, 46);  // the only row: back to the empty list
    EXPECT_EQ((std::vector<int>{304, 307, 302}), accepted);
    EXPECT_EQ(0, TerminalSelection);
    EXPECT_EQ(3, TerminalPage);
    // The Merchants' refusal names the Pallix4000.
    Merchant(1, 1, 2, 1, 0);
    full = true;
    TerminalPage = 4;
    TerminalSelection = 1;
    PressAt(v, MerchantGuildTerminal, 35, 46);
    // The longer message starts two columns further left, at 17.
    EXPECT_EQ("Your Pallix4000 can't store any more missions.", ScreenRowText(23, 17, 62));
}

TEST_F(GuildScreen, ArrowsAndTheWheelWrapAndMainGoesBack) {
    GuildDrawMissionOffer = [](uint8_t, uint8_t) {};
    // Entries 1, 3 and 8 become rows 1 to 3, so the arrows wrap between selections 1 and 3.
    for (int e : {1, 3, 8}) Merchant(e, 1, 2, 1, 0);
    GuildVisitRecord v;
    TerminalPage = 4;
    TerminalSelection = 1;
    PressAt(v, MerchantGuildTerminal, 5, 24);  // previous from the first: the last
    EXPECT_EQ(3, TerminalSelection);
    PressAt(v, MerchantGuildTerminal, 70, 24);  // next from the last: the first
    EXPECT_EQ(1, TerminalSelection);
    GuildWheel(MerchantGuildTerminal, true, false);
    EXPECT_EQ(2, TerminalSelection);
    // By the test, the second and third arguments step forward and back. Two steps back from 2
    // pass 1 and wrap to 3.
    GuildWheel(MerchantGuildTerminal, false, true);
    GuildWheel(MerchantGuildTerminal, false, true);
    EXPECT_EQ(3, TerminalSelection);
    GuildWheel(MercenaryGuildTerminal, true, false);  // the Mercenaries have no wheel
    EXPECT_EQ(3, TerminalSelection);
    PressAt(v, MerchantGuildTerminal, 5, 46);  // M A I N
    EXPECT_EQ(0, TerminalSelection);
    EXPECT_EQ(3, TerminalPage);
    GuildWheel(MerchantGuildTerminal, true, false);  // not on the list
    EXPECT_EQ(0, TerminalSelection);
    // Banned, the list answers only QUIT.
    EXPECT_FALSE(PressAt(v, MerchantGuildTerminal, 30, 13, true));
    EXPECT_EQ(3, TerminalPage);
    EXPECT_TRUE(PressAt(v, MerchantGuildTerminal, 70, 46, true));
    // The Mercenaries' offer view takes a row of its list.
    for (int e : {1, 3}) Mercenary(e, 52, 2);
    TerminalPage = 4;
    TerminalSelection = 1;
    // In the Mercenaries' offer view, a press on the list beside the offer selects that row and
    // stays on page 4.
    PressAt(v, MercenaryGuildTerminal, 10, 12);
    EXPECT_EQ(2, TerminalSelection);
    EXPECT_EQ(4, TerminalPage);
}
