// The autodoc's and the store's pages read as text, their hotspots, the
// item descriptions and the advertisement panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dealerfixture.h"
#include "onfoot/statusline.h"
#include "platform/screen.h"
#include "storefixture.h"
#include "testenv.h"
#include "trade/storeadverts.h"
#include "trade/storelists.h"
#include "trade/terminaldescriptions.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/texthelpers.h"

namespace {

using StoreScreen = StoreTest;

// Clears the screen first, so any glyph a test finds was put there by this draw.
void Draw(TerminalKind kind, uint8_t page, bool banned = false) {
    ClearScreen();
    DrawTerminalScreen(kind, page, "", banned);
}

// Both column bounds are inclusive; the defaults take the whole 80-column row.
std::string Row(int y, int from = 0, int to = 79) { return ScreenRowText(y, from, to); }
uint8_t Glyph(int x, int y) { return ScreenBuffer[x][y].Glyph; }
uint8_t Colour(int x, int y) { return ScreenBuffer[x][y].Colour; }

TEST_F(StoreScreen, HotspotsOfTheAutodocAndTheStore) {
    PlayerWounds[3] = WoundRecord{false, '*', 5, 39, 12, 1};
    PlayerWounds[8] = WoundRecord{false, '*', 5, 39, 12, 1};   // the same cell: the higher slot
    PlayerWounds[9] = WoundRecord{false, '*', 0, 38, 24, 2};   // no wound: never answers
    for (int i = 0; i < 10; i++) PutStack(Backpack, 151, static_cast<uint8_t>(i), 1);
    struct Case {
        TerminalKind Kind;
        uint8_t Page;
        bool Buy;
        uint8_t Selection, FirstRow;
        int X, Y;
        uint8_t Hotspot;
    };
    // Scrolling decides the arrows' hotspots. At 70,16 the up arrow answers only from first row 2.
    // At 70,22 the down arrow answers from row 1 but not from row 17, where all 23 goods fit
    // inside the window.
    const Case cases[] = {
        {5, 0, true, 7, 1, 70, 46, 1},   {5, 0, true, 7, 1, 24, 20, 2},   {5, 0, true, 7, 1, 56, 32, 2},
        {5, 0, true, 7, 1, 57, 32, 0},   {5, 1, true, 7, 1, 39, 12, 108}, {5, 1, true, 7, 1, 38, 24, 0},
        {5, 1, true, 7, 1, 24, 20, 0},   {5, 2, true, 7, 1, 70, 46, 0},   {6, 0, true, 7, 1, 70, 46, 1},
        {6, 7, true, 7, 1, 70, 46, 1},   {6, 0, true, 7, 1, 24, 13, 21},  {6, 0, true, 7, 1, 64, 26, 27},
        {6, 0, true, 7, 1, 24, 27, 0},   {6, 0, true, 7, 17, 24, 26, 27}, {6, 0, true, 7, 18, 24, 26, 0},
        {6, 0, true, 7, 1, 4, 11, 2},    {6, 0, true, 7, 1, 19, 45, 8},   {6, 0, true, 7, 1, 40, 5, 9},
        {6, 0, true, 7, 1, 68, 8, 10},   {6, 0, true, 7, 1, 70, 16, 0},   {6, 0, true, 7, 2, 70, 16, 11},
        {6, 0, true, 7, 1, 70, 22, 12},  {6, 0, true, 7, 17, 70, 22, 0},  {6, 1, false, 3, 1, 66, 13, 21},
        {6, 1, false, 3, 1, 24, 32, 30}, {6, 1, false, 3, 1, 24, 33, 0},  {6, 1, false, 4, 1, 24, 13, 0},
        {6, 1, false, 6, 1, 24, 13, 0},  {6, 1, false, 3, 1, 70, 22, 0},  {6, 1, false, 3, 2, 70, 22, 11},
        {6, 1, false, 3, 1, 70, 28, 0},  {6, 0, true, 1, 1, 70, 22, 0},   {7, 0, true, 7, 1, 70, 46, 0},
    };
    for (const Case& c : cases) {
        BuyTabActive = c.Buy;
        TerminalSelection = c.Selection;
        // Only BUY cases rebuild the store list; SELL cases keep the rows the last build left.
        // ListFirstRow is set after the build so that the case's first row is the one in force.
        if (c.Buy) BuildStoreList();
        ListFirstRow = c.FirstRow;
        MouseAt(c.X, c.Y);
        EXPECT_EQ(c.Hotspot, TerminalHotspot(c.Kind, c.Page))
            << "kind " << int(c.Kind) << " page " << int(c.Page) << " at " << c.X << "," << c.Y;
    }
}

// On the idle page the shaded glyphs 176 to 178 stay inside the box from 24,20 to 56,32, and SCAN
// at 40,26 changes from colour 4 to 12 when the pointer is over it.
TEST_F(StoreScreen, TheAutodocWelcomesAndShowsTheCostUnderThePointer) {
    Draw(AutodocTerminal, 0);
    EXPECT_EQ("WELCOME TO AN AUTODOC(tm) BOOTH", Row(13, 25, 55));
    EXPECT_EQ("PRESS 'SCAN' TO INITIATE FULL BODY SCAN", Row(16, 21, 59));
    EXPECT_EQ(4, Colour(40, 26));
    for (int x = 0; x < 80; x++)
        for (int y = 0; y < 50; y++) {
            bool shade = Glyph(x, y) >= 176 && Glyph(x, y) <= 178;
            EXPECT_TRUE(!shade || (x >= 24 && x <= 56 && y >= 20 && y <= 32)) << x << "," << y;
        }
    MouseAt(40, 26);
    Draw(AutodocTerminal, 0);
    EXPECT_EQ(12, Colour(40, 26)) << "SCAN lit";

    // On the scan page, pointing at the wound's cell shows its treatment cost on row 6, and one
    // column off shows none. Drawing this page also resets BlinkPhase from 115 to 0.
    PlayerWounds[4] = WoundRecord{true, '*', 10, 39, 22, 2};
    PlayerCredits = 1234.5;
    MouseAt(39, 22);
    BlinkPhase = 115;
    Draw(AutodocTerminal, 1);
    EXPECT_EQ(0, BlinkPhase);
    std::string credits = "CREDITS : " + FormatCredits(1234.5);
    // The credits line is centred with CentredColumn in a 76-wide span from column 2, so only its
    // first credits.size() characters are compared.
    EXPECT_EQ(credits, Row(3, CentredColumn(76, static_cast<int>(credits.size()), 2)).substr(0, credits.size()));
    EXPECT_EQ("TREATMENT COST : 720", Row(6, CentredColumn(76, 20, 2), CentredColumn(76, 20, 2) + 19));
    EXPECT_EQ('*', Glyph(39, 22));
    MouseAt(40, 22);
    Draw(AutodocTerminal, 1);
    EXPECT_EQ(std::string::npos, Row(6).find("TREATMENT"));
    // The banned flag adds its message on row 22 of the same page.
    Draw(AutodocTerminal, 1, true);
    EXPECT_NE(std::string::npos, Row(22).find("You are banned from this base."));
}

TEST_F(StoreScreen, TheBuyPageShowsFrameTabsRowsAndCredits) {
    PlayerCredits = 3500;
    Draw(StoreTerminal, 0);
    // The frame's top row is unbroken except under the open tab: row 9 has a gap between columns
    // 36 and 48, below BUY, with corner glyphs on both sides.
    EXPECT_EQ("\xDA" + std::string(15, '\xC4'), Row(9, 20, 35)) << "frame top, left of the open BUY tab";
    EXPECT_EQ(std::string(26, '\xC4').append("\xBF"), Row(9, 49, 75));
    EXPECT_EQ(10, Colour(20, 30));
    EXPECT_NE(179, Glyph(75, 44)) << "the QUIT corner stays open";
    // The seven section labels sit every 5 rows from 13 to 43 in columns 6 to 19. They are joined
    // into one string so each can be found whatever its row.
    for (const char* label : {"ARMOR", "MELEE WEAPONS", "GUNS", "RIFLES", "AMMUNITION", "MISCELLANEOUS", "A L L"})
        EXPECT_NE(std::string::npos, [&] {
            std::string all;
            for (int y = 13; y <= 43; y += 5) all += Row(y, 6, 19) + "|";
            return all;
        }().find(label)) << label;
    // A L L is selected: lit and joined to the frame.
    EXPECT_EQ(10, Colour(6, 43));
    // The other sections stay colour 2, and the frame opens at 20,43 beside A L L, with corners
    // two rows above and below.
    EXPECT_EQ(2, Colour(6, 13));
    EXPECT_EQ(217, Glyph(20, 41));
    EXPECT_EQ(' ', Glyph(20, 43));
    EXPECT_EQ(191, Glyph(20, 45));
    EXPECT_EQ("BUY", Row(7, 41, 43));
    EXPECT_EQ("SELL", Row(7, 60, 63));
    EXPECT_EQ("\xD9           \xC0", Row(9, 36, 48));
    // Goods take every second row from 13, with names from column 25 and prices in columns 60 to
    // 63.
    EXPECT_EQ("Aramid Vest", Row(13, 25, 35));
    EXPECT_EQ("1000", Row(13, 60, 63));
    EXPECT_EQ(7, Colour(25, 13));
    EXPECT_EQ(15, Colour(25, 15));
    EXPECT_EQ("Plasteel Helmet", Row(19, 25, 39));
    EXPECT_EQ("Vibroblade", Row(25, 25, 34));
    EXPECT_EQ(Dot, Glyph(40, 27)) << "the window's bottom row";
    EXPECT_NE(std::string::npos, Row(44).find("CREDITS : " + FormatCredits(3500)));
    // With 23 goods shown from row 1, only the down arrow appears.
    EXPECT_EQ(25, Glyph(70, 22)) << "more rows below";
    EXPECT_NE(24, Glyph(70, 16));
    EXPECT_EQ("\xC3" + std::string(28, '\xC4') + "\xD9", Row(7, 0, 29));
}

TEST_F(StoreScreen, ArrowsShowOnlyWhileTheListGoesOn) {
    struct Case {
        int Goods;
        uint8_t First;
        bool Up, Down;
    };
    ShowBuySection(AllSection);
    // The window holds seven goods. The down arrow shows while first + 6 is below the count, and
    // the up arrow shows once first passes 1. So 8 goods from row 1 end at row 7 and show only the
    // down arrow, while 23 from row 17 end at row 23 and show only the up arrow.
    const Case cases[] = {{7, 1, false, false}, {8, 1, false, true}, {8, 2, true, false}, {23, 17, true, false}};
    for (const Case& c : cases) {
        // The count is overwritten after the build, so only the count and the first row decide the
        // arrows here.
        TerminalRowCount = static_cast<uint8_t>(c.Goods);
        ListFirstRow = c.First;
        Draw(StoreTerminal, 0);
        EXPECT_EQ(c.Up, Glyph(70, 16) == 24) << c.Goods << " from " << int(c.First);
        EXPECT_EQ(c.Down, Glyph(70, 22) == 25) << c.Goods << " from " << int(c.First);
    }
}

TEST_F(StoreScreen, HoveringAGoodDescribesIt) {
    ShowBuySection(MeleeSection);
    MouseAt(30, 15);  // Stunrod
    Draw(StoreTerminal, 0);
    // The hovered good turns 14, and its description fills rows 32, 34 and 36 from column 25. A
    // row the text does not need stays blank.
    EXPECT_EQ(14, Colour(25, 15));
    EXPECT_EQ("Zaps target with an electric current, causing", Row(32, 25, 69));
    EXPECT_EQ("temporary loss of consciousness.", Row(34, 25, 56));
    EXPECT_EQ(std::string(44, ' '), Row(36, 25, 68));
    ClearScreen();
    DrawItemDescription(56);  // the crossbow has none
    for (int y = 30; y <= 40; y++) EXPECT_EQ(std::string(80, ' '), Row(y)) << y;
    // Counts the item codes from 1 to 255 whose description puts anything on row 32; 24 of them
    // do.
    int described = 0;
    for (int item = 1; item <= 255; item++) {
        ClearScreen();
        DrawItemDescription(static_cast<uint8_t>(item));
        if (Row(32, 25, 79) != std::string(55, ' ')) described++;
    }
    EXPECT_EQ(24, described);
}

TEST_F(StoreScreen, TheSellPageListsStacksWithTheirValue) {
    PutStack(Locker, 151, 6, 3);
    PutStack(Locker, AssaultRifle, 3, 1);
    ShowSellSource(SellLockerSource);
    Draw(StoreTerminal, 0);
    std::string clip = ItemLabel(false, 151, 6) + " x3";
    // A stack shows its count after the label, and its price is the value of one item, 12, not
    // three times that. On this page prices end at column 65.
    EXPECT_EQ(clip, Row(13, 25, 25 + static_cast<int>(clip.size()) - 1));
    EXPECT_EQ("12", Row(13, 64, 65));
    EXPECT_EQ("256", Row(15, 63, 65));
    // The source tabs sit on rows 23, 28 and 33. The selected LOCKER is lit 10, and the section
    // labels are gone.
    EXPECT_EQ("BACKPACK", Row(23, 6, 13));
    EXPECT_EQ("LOCKER", Row(28, 6, 11));
    EXPECT_EQ("EQUIPPED", Row(33, 6, 13));
    EXPECT_EQ(std::string::npos, Row(13).find("ARMOR"));
    EXPECT_EQ(10, Colour(6, 28));
    EXPECT_EQ(Dot, Glyph(67, 20));
    EXPECT_EQ("\xD9            \xC0", Row(9, 55, 68));
    // An empty backpack draws no rows and no arrows, whatever the worn list holds.
    TerminalRowCount = 20;
    ShowSellSource(SellBackpackSource);
    // The count is set back to 20 after the empty backpack's list is built, so the draw sees a
    // count of 20; even so, no rows and no down arrow appear.
    TerminalRowCount = 20;
    Draw(StoreTerminal, 0);
    EXPECT_EQ(std::string(41, ' '), Row(13, 25, 65));
    EXPECT_NE(25, Glyph(71, 28));
}

TEST_F(StoreScreen, TheStatusMessageShowsItsFramesThenGoes) {
    SetTerminalStatus("ITEM BOUGHT");
    Draw(StoreTerminal, 0);
    // The message is centred in a 48-wide span from column 24 on row 35, and each draw uses up one
    // of its StatusMessageFrames.
    EXPECT_EQ("ITEM BOUGHT", Row(35, CentredColumn(48, 11, 24), CentredColumn(48, 11, 24) + 10));
    EXPECT_EQ(StatusMessageFrames - 1, TerminalStatusFrames);
    TerminalStatusFrames = 0;
    // With no frames left, the message is no longer drawn.
    Draw(StoreTerminal, 0);
    EXPECT_EQ(std::string::npos, Row(35).find("ITEM BOUGHT"));
    Draw(StoreTerminal, 0, true);
    EXPECT_NE(std::string::npos, Row(22).find("You are banned from this base."));
}

TEST_F(StoreScreen, EachPanelStaysInItsBoxOnItsRowsWithItsWords) {
    struct Case {
        int Panel;
        const char* Rows;  // the rows used, as digits
        std::vector<const char*> Words;
    };
    // Rows names, as digits, which of rows 1 to 6 hold any glyph; panel 7's "1356" means rows 2
    // and 4 stay blank.
    const Case cases[] = {
        {1, "123456", {"the", "bigger", "bang", "MPR-481"}},
        {2, "12346", {"C-244", "\"a gun for a lifetime\""}},
        {3, "123456", {"MilTech Ammunition", "quality bullets since 2540"}},
        {4, "12356", {"V I B R O", "B L A D E", "Carve a piece of success", "6000 times per second!"}},
        {5, "12346", {"SILVERRAIN", "pepperspray", "Now in four new colors!"}},
        {6, "12356", {"Choose", "K-ARMS INC.", "patented laser weaponry", "\xFE Faster than any bullet", "\xFE No measureable recoil"}},
        {7, "1356", {"Visit scenic", "K E S T R A D O", "The finest hunting resort", "* in the entire sector! *"}},
        {8, "13456", {"-= MilTech MPR-481 Clip =-", "\"I never use my", "rifle without one.\""}},
        {9, "123456", {"KNOW YOUR LIMITS!", "-oOo-", "The Kelvite threat is real!", "Always know the location", "of your regional peace", "officer in case of need!"}},
        {10, "123456", {"KNOW YOUR LIMITS!", "-oOo-", "The cowardly Grathuun", "fly in packs! Do what you", "can to minimize risk:", "hire a wingman!"}},
        {11, "123456", {"KNOW YOUR LIMITS!", "-oOo-", "Pressing on to your", "destination? Check your", "fuel gauge! Refuelling is", "cheap. Your life isn't."}},
        {12, "123456", {"KNOW YOUR LIMITS!", "-oOo-", "Who's going to notice a", "crate of Zephrane, you", "ask? Smuggling is a crime", "punishable by death."}},
        {13, "123456", {"The all-new", "Maxi-Blast", "hand grenade!", "10% more", "powerful", "than other", "leading", "brands!"}},
        {14, "2345", {"The PALLIX 5000", "meet pure", "understatement"}},
        {15, "1235", {"DURED IRUDi", "aramid vests", "for pilots who come home"}},
        {16, "1245", {"When words", "won't cut it..."}},
    };
    for (const Case& c : cases) {
        AdvertNumber = static_cast<uint8_t>(c.Panel);
        AdvertColour = 5;
        ClearScreen();
        DrawStoreAdvert();
        std::string all;
        // Every glyph of a panel must lie in columns 1 to 28 and rows 1 to 6 and be drawn in
        // AdvertColour. The rows are joined with line breaks so that each word is searched for
        // across the whole panel.
        for (int y = 0; y < 50; y++)
            for (int x = 0; x < 80; x++) {
                if (Glyph(x, y) == ' ') continue;
                EXPECT_TRUE(x >= 1 && x <= 28 && y >= 1 && y <= 6) << "panel " << c.Panel << " at " << x << "," << y;
                EXPECT_EQ(5, Colour(x, y));
            }
        std::string used;
        for (int y = 1; y <= 6; y++) {
            std::string row = Row(y, 1, 28);
            all += row + "\n";
            if (row != std::string(28, ' ')) used += static_cast<char>('0' + y);
        }
        EXPECT_EQ(c.Rows, used) << "panel " << c.Panel;
        for (const char* word : c.Words) EXPECT_NE(std::string::npos, all.find(word)) << "panel " << c.Panel << ": " << word;
    }
    // Panel numbers outside 1..16 draw nothing on row 1.
    for (int n : {0, 17, 255}) {
        AdvertNumber = static_cast<uint8_t>(n);
        ClearScreen();
        DrawStoreAdvert();
        EXPECT_EQ(std::string(80, ' '), Row(1)) << n;
    }
}

// On the store page the panel keeps its place and colour, and the frame glyphs at column 29, drawn
// in colour 15, close its box.
TEST_F(StoreScreen, ThePanelSitsInItsBoxOnTheStorePage) {
    AdvertNumber = 9;
    AdvertColour = 6;
    Draw(StoreTerminal, 0);
    EXPECT_EQ("KNOW YOUR LIMITS!", Row(1, 1, 17));
    EXPECT_EQ(6, Colour(1, 1));
    EXPECT_EQ(194, Glyph(29, 0));
    EXPECT_EQ(179, Glyph(29, 3));
    EXPECT_EQ(15, Colour(29, 3));
}

}  // namespace
