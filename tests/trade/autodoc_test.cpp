// The autodoc booth: what a treatment costs and gives back, the scan frame by
// frame, the Tab key and the ban.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dealerfixture.h"
#include "onfoot/statusline.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "storefixture.h"
#include "testenv.h"
#include "trade/autodoc.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/texthelpers.h"

namespace {

// Every picture the booth shows and every wait it makes, in order.
std::vector<std::vector<std::string>> Pictures;
// Filled by CountWait, which stands in for AutodocDelay, so the tests count the waits without
// sleeping.
std::vector<int16_t> Waits;

// Stands in for AutodocPresent: each call keeps the screen as text, one string per row, so a test
// can look at any frame after the run.
void KeepPicture() {
    std::vector<std::string> rows;
    for (int y = 0; y < ScreenRows; y++) rows.push_back(ScreenRowText(y));
    Pictures.push_back(rows);
}
void CountWait(int16_t ms) { Waits.push_back(ms); }

// The hooks are saved in member initialisers, which run before SetUp replaces them, so TearDown
// puts back the game's own functions even if a case fails.
struct Autodoc : StoreTest {
    void (*SavedPresent)() = AutodocPresent;
    void (*SavedDelay)(int16_t) = AutodocDelay;
    void SetUp() override {
        StoreTest::SetUp();
        AutodocPresent = KeepPicture;
        AutodocDelay = CountWait;
        Pictures.clear();
        Waits.clear();
        TerminalPage = 0;
        ClearScreen();
    }
    void TearDown() override {
        AutodocPresent = SavedPresent;
        AutodocDelay = SavedDelay;
        StoreTest::TearDown();
    }
};

// Each wound carries the mark '*', which is what the tests look for on screen.
void Wound(int slot, uint8_t severity, uint8_t region, bool bleeding, uint8_t x, uint8_t y) {
    PlayerWounds[slot] = WoundRecord{bleeding, '*', severity, x, y, region};
}

// The expected prices fit 66 credits per severity point for region 1, 48 for region 2 and 33 for
// the others, times 1.5 when bleeding, with the fraction dropped. For example, 7 points on region
// 6 while bleeding give 7 × 33 = 231, times 1.5 = 346.5, so 346.
TEST_F(Autodoc, ATreatmentCostsBySeverityRegionAndBleeding) {
    struct Case {
        uint8_t Severity, Region;
        bool Bleeding;
        uint16_t Cost;
    };
    const Case cases[] = {
        {10, 2, true, 720}, {10, 2, false, 480}, {10, 1, false, 660}, {3, 1, true, 297},
        {7, 3, false, 231}, {7, 6, true, 346},  {1, 5, true, 49},
    };
    // Every case writes slot 1 again, so each price is of that case's wound alone.
    for (const Case& c : cases) {
        Wound(1, c.Severity, c.Region, c.Bleeding, 39, 22);
        EXPECT_EQ(c.Cost, WoundTreatmentPrice(1)) << int(c.Severity) << " region " << int(c.Region);
    }
}

// The expectations give back one point of health and one of the region's condition per point of
// severity, with health capped at 124 and condition at 100. A bleeding wound also takes one off
// the player's bleeding count, never below 0. Too few credits by even one change nothing.
TEST_F(Autodoc, ATreatmentGivesBackHealthAndConditionForItsPrice) {
    struct Case {
        const char* Name;
        uint8_t Health, Severity, Region, Condition;
        bool Bleeding;
        uint8_t PlayerBleeding;
        double Credits;
        // results
        uint8_t HealthAfter, ConditionAfter, PlayerBleedingAfter;
        double CreditsAfter;
        bool Treated;
    };
    const Case cases[] = {
        {"health short of full", 100, 10, 2, 60, false, 0, 3500, 110, 70, 0, 3020, true},
        {"health capped at 124", 120, 10, 2, 60, false, 0, 3500, 124, 70, 0, 3020, true},
        {"bleeding stops", 100, 10, 2, 60, true, 2, 3500, 110, 70, 1, 2780, true},
        {"exact credits", 100, 10, 2, 60, true, 1, 720, 110, 70, 0, 0, true},
        {"too few credits", 100, 10, 2, 60, true, 1, 719, 100, 60, 1, 719, false},
        {"a lost region stays lost", 100, 10, 3, 0, false, 0, 3500, 110, 0, 0, 3170, true},
        {"condition capped at 100", 100, 10, 1, 95, false, 0, 3500, 110, 100, 0, 2840, true},
        {"no wrap past 255", 100, 25, 4, 250, false, 0, 3500, 124, 100, 0, 2675, true},
        {"a bleeding count of 0 stays 0", 100, 10, 5, 60, true, 0, 3500, 110, 70, 0, 3005, true},
    };
    for (const Case& c : cases) {
        // Calling SetUp again clears the pictures and waits of the previous case, which the last
        // check counts.
        SetUp();
        CharacterRecord& p = Characters[0];
        p.Health = c.Health;
        p.Bleeding = c.PlayerBleeding;
        // Regions are numbered from 1, so index 0 is never used.
        uint8_t* regions[] = {nullptr, &p.Head, &p.Torso, &p.LeftArm, &p.RightArm, &p.LeftLeg, &p.RightLeg};
        *regions[c.Region] = c.Condition;
        PlayerCredits = c.Credits;
        Wound(3, c.Severity, c.Region, c.Bleeding, 39, 22);
        TreatWound(3);
        EXPECT_EQ(c.HealthAfter, p.Health) << c.Name;
        EXPECT_EQ(c.ConditionAfter, *regions[c.Region]) << c.Name;
        EXPECT_EQ(c.PlayerBleedingAfter, p.Bleeding) << c.Name;
        EXPECT_DOUBLE_EQ(c.CreditsAfter, PlayerCredits) << c.Name;
        EXPECT_EQ(c.Treated ? 0 : c.Severity, PlayerWounds[3].Severity) << c.Name;
        EXPECT_EQ(c.Treated ? false : c.Bleeding, PlayerWounds[3].Bleeding) << c.Name;
        // One wait per point of severity when treated, none when refused.
        EXPECT_EQ(c.Treated ? c.Severity : 0u, Waits.size()) << c.Name;
    }
}

TEST_F(Autodoc, ATreatmentClosesTheWoundOneFrameOf100MsPerPoint) {
    Wound(2, 25, 2, false, 39, 22);
    Wound(7, 5, 1, false, 39, 12);
    TreatWound(2);
    ASSERT_EQ(25u, Pictures.size());
    EXPECT_EQ(std::vector<int16_t>(25, 100), Waits);
    EXPECT_EQ(81, BlinkPhase);
    // The brackets close in on the wound from three cells to one and start again, one step per
    // frame.
    const int distances[] = {3, 2, 1, 3, 2, 1};
    std::string credits = "CREDITS : " + FormatCredits(PlayerCredits);
    for (int f = 0; f < 6; f++) {
        const std::vector<std::string>& picture = Pictures[f];
        int d = distances[f];
        EXPECT_EQ('(', picture[22][39 - d]) << "frame " << f;
        EXPECT_EQ(')', picture[22][39 + d]) << "frame " << f;
        EXPECT_EQ('*', picture[12][39]) << "the other wound shows";
        // The credits line already shows the price taken, so payment comes before the first frame.
        EXPECT_NE(std::string::npos, picture[3].find(credits)) << "credits after the payment";
    }
    EXPECT_EQ(11, ScreenBuffer[39 + 3][22].Colour);
}

// Slot 11 has severity 0 and counts as no wound: its cell must never show a mark. Fixing the seed
// makes the shimmer the same on every run.
TEST_F(Autodoc, TheScanRunsTheBarDownAndUpAndShowsEveryWound) {
    SeedRandom(7);
    Wound(1, 5, 1, false, 39, 12);
    Wound(4, 9, 2, true, 38, 24);
    Wound(9, 9, 5, false, 37, 40);
    Wound(11, 0, 5, false, 41, 40);  // an empty slot
    RunAutodocScan();
    ASSERT_EQ(100u, Pictures.size());
    EXPECT_EQ(std::vector<int16_t>(98, 60), Waits);
    // The bar row of each picture: 1..49, 49, 48..0, 0.
    std::vector<int> bar;
    // The bar goes down over rows 1 to 49 and back up over rows 49 to 0, with a last picture at
    // row 0: 49 + 50 + 1 = 100 pictures, against the 98 waits expected.
    for (int y = 1; y <= 49; y++) bar.push_back(y);
    for (int y = 49; y >= 0; y--) bar.push_back(y);
    bar.push_back(0);
    for (std::size_t f = 0; f < Pictures.size(); f++) {
        int y = bar[f];
        const std::vector<std::string>& p = Pictures[f];
        if (y >= 1 && y <= 48) {
            EXPECT_EQ(std::string(78, '\xDB'), p[y].substr(1, 78)) << "frame " << f;
        }
        // The rows next to the bar show shade glyphs 176 to 178; rows 1 and 48 are left out
        // because a neighbour there is the frame's edge.
        if (y >= 2 && y <= 47) {
            for (int row : {y - 1, y + 1})
                for (int x = 1; x <= 78; x++) {
                    unsigned char g = static_cast<unsigned char>(p[row][x]);
                    EXPECT_TRUE(g >= 176 && g <= 178) << "frame " << f << " row " << row;
                }
        }
    }
    EXPECT_EQ(12, ScreenBuffer[10][1].Colour) << "the shimmer under the last beam";
    for (int w : {1, 4, 9}) {
        const WoundRecord& wound = PlayerWounds[w];
        EXPECT_EQ('*', Pictures.back()[wound.Y][wound.X]) << "wound " << w;
    }
    EXPECT_NE('*', Pictures.back()[40][41]);
    // A mark first shows in a picture after the bar has reached its row.
    for (int w : {1, 4, 9}) {
        const WoundRecord& wound = PlayerWounds[w];
        std::size_t first = 0;
        while (Pictures[first][wound.Y][wound.X] != '*') first++;
        // A mark already in the first picture would make the search below prove nothing.
        ASSERT_GT(first, 0u);
        bool passed = false;
        for (std::size_t f = 0; f < first; f++) passed = passed || bar[f] == wound.Y;
        EXPECT_TRUE(passed) << "wound " << w;
    }
}

// From a mark the pointer goes to the next wound in slot order, from anywhere else to the first,
// and from the last back to the first.
TEST_F(Autodoc, TabJumpsFromMarkToMarkAndWraps) {
    Wound(2, 5, 1, false, 39, 12);
    Wound(5, 5, 2, false, 38, 24);
    Wound(20, 5, 5, false, 37, 40);
    struct Case {
        int FromX, FromY;
        int ToX, ToY;
    };
    const Case cases[] = {
        {1, 1, 39, 12},    // nothing under the pointer: the first wound
        {39, 12, 38, 24},  // on slot 2: slot 5
        {38, 24, 37, 40},  // on slot 5: slot 20
        {37, 40, 39, 12},  // on slot 20: back to the first
    };
    for (const Case& c : cases) {
        MouseAt(c.FromX, c.FromY);
        KeyHeld[KeyTab] = true;
        // A repeat count of 25 with the key held makes the jump happen and resets the counter to
        // 0.
        KeyRepeat[KeyTab] = 25;
        uint8_t repeat = 5;
        AutodocTab(repeat);
        EXPECT_EQ(0, repeat);
        EXPECT_EQ(c.ToX, MouseX) << c.FromX << "," << c.FromY;
        EXPECT_EQ(c.ToY, MouseY) << c.FromX << "," << c.FromY;
    }
    // With the key held but its repeat count short, the pointer stays and the counter goes up by
    // one; letting go sets it to 5.
    KeyRepeat[KeyTab] = 10;  // held between repeats
    uint8_t repeat = 2;
    MouseAt(1, 1);
    AutodocTab(repeat);
    EXPECT_EQ(3, repeat);
    EXPECT_EQ(1, MouseX);
    KeyHeld[KeyTab] = false;
    AutodocTab(repeat);
    EXPECT_EQ(5, repeat);
    for (int w : {2, 5, 20}) PlayerWounds[w] = WoundRecord{};
    KeyHeld[KeyTab] = true;
    KeyRepeat[KeyTab] = 25;
    AutodocTab(repeat);
    EXPECT_EQ(1, MouseX) << "no wound: the pointer stays";
    KeyHeld[KeyTab] = false;
}

// The second argument of AutodocPress marks the player as banned: scan and treatment both return
// false and change nothing, and only Quit returns true.
TEST_F(Autodoc, TheBannedPlayerGetsNeitherScanNorTreatment) {
    Wound(1, 5, 1, false, 39, 12);
    EXPECT_FALSE(AutodocPress(AutodocScanHotspot, true));
    EXPECT_EQ(1, TerminalPage);
    EXPECT_TRUE(Pictures.empty());
    EXPECT_EQ(81, BlinkPhase);
    EXPECT_FALSE(AutodocPress(WoundMarkHotspot + 1, true));
    EXPECT_EQ(5, PlayerWounds[1].Severity);
    EXPECT_DOUBLE_EQ(3500, PlayerCredits);
    EXPECT_TRUE(AutodocPress(QuitHotspot, true));
}

// The quest hears the credits held before the 720 are taken (800.5 reported as 800), not the
// balance after.
TEST_F(Autodoc, ARunningQuestHearsOfTheCreditsBeforeTheTreatment) {
    QuestRunning = true;
    LastQuestEvent = QuestEventRecord{};
    PlayerCredits = 800.5;
    Wound(1, 10, 2, false, 39, 22);
    TreatWound(1);
    EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
    EXPECT_EQ(800, LastQuestEvent.Value);
    QuestRunning = false;
}

// Five points on region 1 cost 5 × 66 = 330; the press on slot 1's mark works once the scan has
// moved the terminal to page 1.
TEST_F(Autodoc, ScanThenTreatByPress) {
    SeedRandom(3);
    Wound(1, 5, 1, false, 39, 12);
    AutodocPress(AutodocScanHotspot, false);
    EXPECT_EQ(100u, Pictures.size());
    EXPECT_EQ(1, TerminalPage);
    AutodocPress(WoundMarkHotspot + 1, false);
    EXPECT_EQ(0, PlayerWounds[1].Severity);
    EXPECT_DOUBLE_EQ(3500 - 330, PlayerCredits);
}

}  // namespace
