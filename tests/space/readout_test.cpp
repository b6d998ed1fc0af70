// The target readout, the radar and the radar static, drawn into the screen
// from set-up records.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/options.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "space/flightstate.h"
#include "space/readout.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

// The player's position; the readout measures distances from it and the radar places blips around
// it.
constexpr uint16_t PX = 20000, PY = 20000;

// The screen is indexed column first, then row.
uint8_t GlyphAt(int x, int y) { return ScreenBuffer[x][y].Glyph; }
uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }

// Columns 69..78 are the ten columns of the readout and of the radar.
std::string Row(int y, int x1 = 69, int x2 = 78) {
    std::string text;
    for (int x = x1; x <= x2; x++) text += static_cast<char>(GlyphAt(x, y));
    return text;
}

// A text as the readout centres it, or the first window of a long one.
std::string Centred(const std::string& text) {
    // The upper-case text is padded with floor((10 - n) / 2) spaces on the left and the rest on
    // the right, e.g. "NAV 2" (5 letters) becomes two spaces, the text and three spaces.
    std::string upper = UpperCaseText(text);
    if (upper.size() > 10) return upper.substr(0, 10);
    size_t left = (10 - upper.size()) / 2;
    return std::string(left, ' ') + upper + std::string(10 - left - upper.size(), ' ');
}

// Filled through SoundTraceHook so a test can see which effect played and how loud.
std::vector<std::pair<int, int>> Sounds;
void HearSound(uint8_t effect, uint8_t loudness) { Sounds.emplace_back(effect, loudness); }

class ReadoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(PX, PY);
        // Every cell starts as '#' in colour 5, so any cell the drawing touched can be told apart
        // from one it left alone.
        for (auto& column : ScreenBuffer)
            for (auto& cell : column) cell = {'#', 5};
        RadarModel = 7;
        RadarRange = 1000;
        RadarStaticShown = false;
        RadarStaticFrames = 0;
        TargetPanelShowsTarget = true;
        TargetLocked = false;
        // The scroll is restarted so name windows from an earlier test do not carry over.
        RestartReadoutScroll();
        Sounds.clear();
        SoundTraceHook = HearSound;
    }
    // The hook is removed so later tests do not record into this vector.
    void TearDown() override { SoundTraceHook = nullptr; }

    // A scanned fighter at (dx, dy) from the player, targeted.
    uint16_t TargetShip(int dx, int dy, const std::string& name = "Vex") {
        uint16_t slot = AddFighter(static_cast<uint16_t>(PX + dx), static_cast<uint16_t>(PY + dy));
        FighterRecord& f = Fighters[slot];
        f.Name = name;
        f.Scanned = true;
        f.Colour = 13;
        f.MaxShield = 100;
        f.Shield.Fill(100);
        for (int side = 1; side <= 4; side++) f.MaxArmour[side] = f.Armour[side] = 50;
        // Equal duration and timer make that gauge full.
        f.DisabledDuration = f.DisabledTimer = 100;
        // Fighters[0] is the player, whose target decides what the readout shows.
        Fighters[0].Target = slot;
        Fighters[0].TargetIsFighter = true;
        return slot;
    }
};

TEST_F(ReadoutTest, DestinationShowsNameArrowsAndDistance) {
    TargetPanelShowsTarget = false;
    // The distance is 100 metres per unit on a straight line: 30 units to the left read 3000m, as
    // 10 units read 1000m, 5 read 500m and 2 read 200m later.
    AddJumpPoint(2, PX - 30, PY);  // far to the left, level with the player
    AddNavPoint(PX + 3, PY + 40);  // below, within 5 columns
    // Nav 3 copies nav 2 and adds a base, so only the label changes: the base's name replaces "NAV
    // 2".
    NavPoints[3] = NavPoints[2];
    NavPoints[3].HasBase = true;
    NavPoints[3].Target = 1;
    NavPointCount = 3;
    Bases[1].Name = "Ostrava";
    struct Case {
        uint8_t nav;
        std::string row1, row2;
        uint8_t up, left, down, right;
        std::string distance;
    };
    LookUpUniverse(2, 0);
    std::string system = Centred(UniverseSystemName);
    // The arrow that points toward the destination is coloured 14 and the others 6: left for the
    // jump point level with the player, down for the navs almost straight below.
    const Case cases[] = {
        {1, " JUMP TO  ", system, 6, 14, 6, 6, "  3000m   "},
        {2, "          ", "  NAV 2   ", 6, 6, 14, 6, "  4124m   "},
        {3, "          ", " OSTRAVA  ", 6, 6, 14, 6, "  4124m   "},
    };
    for (const Case& c : cases) {
        SelectedNavPoint = c.nav;
        DrawTargetReadout();
        EXPECT_EQ(c.row1, Row(1)) << int(c.nav);
        EXPECT_EQ(c.row2, Row(2)) << int(c.nav);
        EXPECT_EQ("    /\\    ", Row(4));
        EXPECT_EQ("  /    \\  ", Row(5));
        EXPECT_EQ("  \\    /  ", Row(6));
        EXPECT_EQ("    \\/    ", Row(7));
        EXPECT_EQ(c.up, ColourAt(73, 4)) << int(c.nav);
        EXPECT_EQ(c.left, ColourAt(71, 5)) << int(c.nav);
        EXPECT_EQ(c.down, ColourAt(74, 7)) << int(c.nav);
        EXPECT_EQ(c.right, ColourAt(76, 6)) << int(c.nav);
        EXPECT_EQ(c.distance, Row(9)) << int(c.nav);
        EXPECT_EQ(6, ColourAt(72, 9));
    }
    // The frame around the readout: a vertical bar in column 68, a horizontal line in row 11, and
    // a blank at column 68, row 11.
    EXPECT_EQ(179, GlyphAt(68, 5));
    EXPECT_EQ(196, GlyphAt(70, 11));
    EXPECT_EQ(32, GlyphAt(68, 11));
    SelectedNavPoint = 0;
    DrawTargetReadout();
    // With no nav point selected all ten rows are blanked.
    for (int y = 1; y <= 10; y++) EXPECT_EQ(std::string(10, ' '), Row(y)) << y;
}

TEST_F(ReadoutTest, StaticNeedsADamagedTargetingOrNoRadar) {
    // A whole targeting system with a radar never shows static and draws nothing.
    SeedRandom(5);
    // A system in working order must draw no random numbers, which the unchanged generator state
    // proves.
    uint32_t before = RandomGeneratorState();
    for (int f = 0; f < 50; f++) UpdateRadarStatic();
    EXPECT_FALSE(RadarStaticShown);
    EXPECT_EQ(before, RandomGeneratorState());
    // Without a radar, or with targeting destroyed, every frame shows static
    // and the pattern is made anew every fourth frame.
    for (int which = 0; which < 2; which++) {
        RadarModel = which == 0 ? 0 : 7;
        // Component 7 is the one whose damage causes static; the first pass has no radar and the
        // second has the component at 100.
        Fighters[0].ComponentDamage[7] = which == 0 ? 0 : 100;
        RadarStaticFrames = 0;
        std::vector<int> renewals;
        for (int f = 1; f <= 12; f++) {
            UpdateRadarStatic();
            EXPECT_TRUE(RadarStaticShown) << which << " frame " << f;
            if (RadarStaticFrames == 1) renewals.push_back(f);
        }
        // RadarStaticFrames returns to 1 at frames 1, 5 and 9, so a new pattern is made every four
        // frames.
        EXPECT_EQ((std::vector<int>{1, 5, 9}), renewals) << which;
    }
    std::set<uint8_t> glyphs;
    for (auto& column : RadarStaticPattern)
        for (uint8_t g : column) glyphs.insert(g);
    EXPECT_EQ((std::set<uint8_t>{' ', '.', ':', 249, 250}), glyphs);
}

TEST_F(ReadoutTest, ABurstLastsFiveFramesAndComesAtTheDamagesChance) {
    // Damage 50 gives a burst chance of 50/100 x 1/10 = 0.05 for each frame with no pattern held.
    Fighters[0].ComponentDamage[7] = 50;
    SeedRandom(11);
    int shown = 0, starts = 0, run = 0;
    std::vector<int> runs;
    for (int f = 0; f < 20000; f++) {
        UpdateRadarStatic();
        if (RadarStaticFrames == 1) starts++;
        if (RadarStaticShown) {
            shown++;
            run++;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    // Chance 50/100 x 1/10 a frame while no pattern is held, each burst holding
    // its pattern four frames more.
    EXPECT_NEAR(20000 / (1 / 0.05 + 4), starts, 120);
    // Adjacent bursts can join into one run, so only a lower bound holds for run lengths.
    for (int r : runs) EXPECT_GE(r, 5);
    // Five frames a burst, one fewer when it starts on the last frame of the one before.
    EXPECT_LE(shown, 5 * starts);
    EXPECT_GE(shown, 4 * starts);
}

TEST_F(ReadoutTest, StaticReplacesTheTargetAndPlaysItsSound) {
    TargetShip(0, -10);
    RadarStaticShown = true;
    for (int i = 1; i <= 10; i++)
        for (int j = 1; j <= 10; j++) RadarStaticPattern[i][j] = static_cast<uint8_t>(i == j ? 249 : ':');
    DrawTargetReadout();
    EXPECT_EQ(249, GlyphAt(69, 1));
    EXPECT_EQ(':', GlyphAt(70, 1));
    EXPECT_EQ(15, ColourAt(70, 1));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{StaticSound, 100}}), Sounds);
    RadarStaticShown = false;
    DrawTargetReadout();
    // The sound list still has one entry, so drawing without static adds no sound.
    EXPECT_EQ(1u, Sounds.size());
    // The name returns centred: "VEX" gets three spaces on the left and four on the right.
    EXPECT_EQ("   VEX    ", Row(1));
}

TEST_F(ReadoutTest, NoTargetSaysSo) {
    DrawTargetReadout();
    EXPECT_EQ("    NO    ", Row(4));
    EXPECT_EQ("  TARGET  ", Row(7));
    EXPECT_EQ(8, ColourAt(73, 4));
}

TEST_F(ReadoutTest, ScannedShipShowsNamePictureAndDistance) {
    uint16_t slot = TargetShip(0, -10, "Kestrel");
    // The four shield values are 100, 100, 8 and 0; the gauges show them from full down to none.
    Fighters[slot].Shield = {100, 100, 8, 0};
    Fighters[slot].Armour = {50, 30, 20, 0};
    DrawTargetReadout();
    uint8_t colour = RadarColour(false, slot);
    EXPECT_EQ(" KESTREL  ", Row(1));
    EXPECT_EQ(colour, ColourAt(70, 1));
    EXPECT_EQ("  1000m   ", Row(10));
    EXPECT_EQ(11, ColourAt(73, 6));
    EXPECT_EQ(254, GlyphAt(73, 6));
    EXPECT_EQ(219, GlyphAt(73, 5));  // front armour full
    // Armour fractions pick the shade: 50/50 gives 219, 30/50 gives 178, 20/50 gives 177 and 0 a
    // blank.
    EXPECT_EQ(178, GlyphAt(74, 6));  // right 0.6
    EXPECT_EQ(177, GlyphAt(73, 7));  // rear 0.4
    EXPECT_EQ(32, GlyphAt(72, 6));   // left none
    EXPECT_EQ("\xDB\xDB\xDB", Row(3, 72, 74));
    EXPECT_EQ(12, ColourAt(72, 3));
    EXPECT_EQ(10, ColourAt(74, 3));
    // Column 76 is a full bar because the disabled timer equals its duration.
    for (int y = 5; y <= 7; y++) EXPECT_EQ(219, GlyphAt(76, y));
    EXPECT_EQ("\xB0  ", Row(9, 72, 74));  // 0.08 passes one threshold
    for (int y = 5; y <= 7; y++) EXPECT_EQ(32, GlyphAt(70, y));
    // An unscanned ship keeps its distance but loses its name and picture.
    Fighters[slot].Scanned = false;
    DrawTargetReadout();
    EXPECT_EQ(" UNKNOWN  ", Row(1));
    EXPECT_EQ(32, GlyphAt(73, 6));
    EXPECT_EQ("  1000m   ", Row(10));
}

TEST_F(ReadoutTest, LockColumnShowsLockOrTheGaugeOfTheMissile) {
    uint16_t slot = TargetShip(0, -10);
    (void)slot;
    // Every missile type is in stock, so only the selection, the lock and the heading change the
    // column.
    PlayerMissiles.Fill(1);
    auto column = [] {
        std::string text;
        for (int y = 3; y <= 9; y++) text += static_cast<char>(GlyphAt(78, y));
        return text;
    };
    struct Case {
        bool locked, missileLocked;
        uint8_t missile;
        uint16_t progress;
        std::string column;  // rows 3..9
    };
    const std::string g = "\xFE";
    // Each case sets all four inputs, so no state from the case before leaks in; gauges fill
    // upward from row 9, e.g. missile 4 at progress 50 fills three rows and missile 3 at 35 fills
    // one.
    const Case cases[] = {
        {false, true, 4, 50, "       "},
        {true, true, 4, 50, "L O C K"},
        {true, false, 4, 50, "    " + g + g + g},
        {true, false, 2, 100, "       "},  // dumb-fire missiles lock on nothing
        {true, false, 0, 100, "       "},
        {true, false, 1, 250, g + g + g + g + g + g + g},
        {true, false, 3, 35, "      " + g},  // 20 percent
        {true, false, 6, 0, "       "},
    };
    for (const Case& c : cases) {
        TargetLocked = c.locked;
        Fighters[0].MissileLocked = c.missileLocked;
        SelectedMissile = c.missile;
        Fighters[0].LockProgress = c.progress;
        DrawTargetReadout();
        EXPECT_EQ(c.column, column()) << c.locked << c.missileLocked << " missile " << int(c.missile);
    }
    // With none of the selected missile left the column stays empty even though the lock state
    // would show a gauge.
    PlayerMissiles[1] = 0;
    SelectedMissile = 1;
    DrawTargetReadout();
    EXPECT_EQ("       ", column());
    // Out of the forward arc nothing shows.
    PlayerMissiles[1] = 1;
    // Heading 17 turns the player away from the target straight above, which takes it out of the
    // forward arc.
    Fighters[0].Heading = 17;
    DrawTargetReadout();
    EXPECT_EQ("       ", column());
}

TEST_F(ReadoutTest, LongNamesScrollThroughATenCharacterWindow) {
    uint16_t slot = TargetShip(0, -10, "Ten Letter");
    DrawTargetReadout();
    EXPECT_EQ("TEN LETTER", Row(1));
    for (int f = 0; f < 200; f++) DrawTargetReadout();
    // A name of exactly ten letters fits the window, so its offset never moves.
    EXPECT_EQ(0, ReadoutScrollOffset);
    Fighters[slot].Name = "Eleven Long";
    RestartReadoutScroll();
    std::vector<std::string> windows;
    for (int f = 1; f <= 101; f++) {
        DrawTargetReadout();
        windows.push_back(Row(1));
    }
    // Frame 50 still shows the start and frame 51 has moved one letter; the 11-letter name has
    // only offsets 0 and 1, so it holds there and goes back after another 50 frames.
    EXPECT_EQ("ELEVEN LON", windows[49]);
    EXPECT_EQ("LEVEN LONG", windows[50]);  // one step after the 50-frame pause
    EXPECT_EQ("LEVEN LONG", windows[99]);
    EXPECT_EQ("ELEVEN LON", windows[100]);  // and back after another
    // A shorter text following a longer one keeps the window within it.
    Fighters[slot].Name = "The Very Long Name Of A Ship";
    RestartReadoutScroll();
    // Offset 16 of "THE VERY LONG NAME OF A SHIP" starts at "ME OF A SH".
    ReadoutScrollOffset = 16;
    DrawTargetReadout();
    EXPECT_EQ("ME OF A SH", Row(1));
    // "SHORT NAME X" has 12 letters, so the largest offset is 12 - 10 = 2, and the offset is
    // pulled back to that.
    Fighters[slot].Name = "Short Name X";
    DrawTargetReadout();
    EXPECT_EQ("ORT NAME X", Row(1));
    EXPECT_LE(ReadoutScrollOffset, 2);
}

TEST_F(ReadoutTest, ContainersAndPilotsShowWhatAScanFound) {
    // A container five units to the right with commodity 7 and count 12.
    uint8_t box = AddContainer(PX + 5, PY, 7, 12);
    CargoContainers[box].Colour = 11;
    TargetIsContainer = true;
    Fighters[0].Target = box;
    DrawTargetReadout();
    EXPECT_EQ(" UNKNOWN  ", Row(1));
    EXPECT_EQ(11, ColourAt(70, 1));
    EXPECT_EQ("   500m   ", Row(10));
    CargoContainers[box].Scanned = true;
    DrawTargetReadout();
    EXPECT_EQ("   12x    ", Row(3));
    EXPECT_EQ(Centred(CommodityNameUpper(7)), Row(5));
    // Commodity 250 shows a mission-cargo label, too long for the window, and no count row.
    CargoContainers[box].Commodity = 250;
    DrawTargetReadout();
    EXPECT_EQ("MISSION CA", Row(5));
    EXPECT_EQ(std::string(10, ' '), Row(3));

    TargetIsContainer = false;
    TargetIsPilot = true;
    // Two units below gives 200m; pilot labels come from EjectedPilotLabel.
    uint8_t pilot = AddPilot(PX, PY + 2, 1);
    EjectedPilots[pilot].Colour = 3;
    EjectedPilots[pilot].Scanned = true;
    Fighters[0].Target = pilot;
    DrawTargetReadout();
    EXPECT_EQ(" JON DOE  ", Row(4));
    EXPECT_EQ(3, ColourAt(70, 4));
    EXPECT_EQ(Centred(EjectedPilotLabel(pilot)), Row(6));
    EXPECT_EQ("   200m   ", Row(10));
}

class RadarTest : public ReadoutTest {
protected:
    // The screen is refilled before each blip so that only the one blip (colour 9, glyph 'x') is
    // returned.
    std::vector<std::tuple<int, int, uint8_t, uint8_t>> BlipAt(int dx, int dy) {
        for (auto& column : ScreenBuffer)
            for (auto& cell : column) cell = {'#', 5};
        RadarBlip(static_cast<uint16_t>(PX + dx), static_cast<uint16_t>(PY + dy), 9, 'x');
        std::vector<std::tuple<int, int, uint8_t, uint8_t>> cells;
        for (int x = 0; x < ScreenColumns; x++)
            for (int y = 0; y < ScreenRows; y++)
                if (GlyphAt(x, y) != '#') cells.emplace_back(x, y, GlyphAt(x, y), ColourAt(x, y));
        return cells;
    }
    std::pair<int, int> Where(int dx, int dy) {
        auto cells = BlipAt(dx, dy);
        // {0, 0} stands for no cell or more than one cell, which never matches a valid scope
        // position.
        if (cells.size() != 1) return {0, 0};
        return {std::get<0>(cells[0]), std::get<1>(cells[0])};
    }
};

TEST_F(RadarTest, NearContactsByPositionFarOnesOnTheRim) {
    struct Case {
        int dx, dy;
        int column, row;
    };
    // The scope centre is (73, 42) and spans columns 69..78 and rows 38..47; contacts within 50
    // units are placed by offset, farther ones go to the rim cell in their direction, up to 999
    // units.
    const Case cases[] = {
        {0, 0, 73, 42},     {1, 1, 74, 43},      {49, 0, 78, 42},    {-49, 0, 69, 42},  {0, -49, 73, 38},
        {12, -12, 75, 41},  {50, 0, 78, 42},     {0, 100, 74, 47},   {-100, 0, 69, 43}, {0, -100, 74, 38},
        {100, -300, 75, 38}, {300, -100, 78, 41}, {300, 100, 78, 44}, {100, 300, 75, 47}, {-100, 300, 72, 47},
        {-300, 100, 69, 44}, {-300, -100, 69, 41}, {-100, -300, 72, 38}, {999, 0, 78, 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::make_pair(c.column, c.row), Where(c.dx, c.dy)) << c.dx << "," << c.dy;
    // A contact at RadarRange itself (1000) is not drawn.
    EXPECT_TRUE(BlipAt(1000, 0).empty());  // at RadarRange
    EXPECT_TRUE(BlipAt(0, 1000).empty());
}

TEST_F(RadarTest, NothingShowsWithoutAWorkingRadar) {
    EXPECT_EQ(1u, BlipAt(10, 10).size());
    // Damage 99 still shows contacts; only 100 stops them, as does RadarModel 0.
    Fighters[0].ComponentDamage[7] = 99;
    EXPECT_EQ(1u, BlipAt(10, 10).size());
    Fighters[0].ComponentDamage[7] = 100;
    EXPECT_TRUE(BlipAt(10, 10).empty());
    Fighters[0].ComponentDamage[7] = 0;
    RadarModel = 0;
    EXPECT_TRUE(BlipAt(10, 10).empty());
}

TEST_F(RadarTest, ContactsAreDrawnInTheirOrderOverTheScope) {
    // Everything on one cell: the later kind wins.
    uint8_t pilot = AddPilot(PX + 20, PY, 1);
    EjectedPilots[pilot].Colour = 3;
    DrawRadar();
    EXPECT_EQ(249, GlyphAt(75, 42));
    EXPECT_EQ(3, ColourAt(75, 42));
    uint8_t box = AddContainer(PX + 20, PY, 1, 1);
    CargoContainers[box].Colour = 6;
    DrawRadar();
    EXPECT_EQ(6, ColourAt(75, 42));
    uint16_t ship = AddFighter(PX + 20, PY);
    Fighters[ship].Colour = 13;
    DrawRadar();
    EXPECT_EQ('+', GlyphAt(75, 42));
    EXPECT_EQ(13, ColourAt(75, 42));
    uint16_t capital = AddCapital(PX + 20, PY);
    Capitals[capital].Colour = 12;
    DrawRadar();
    EXPECT_EQ(12, ColourAt(75, 42));
    AddJumpPoint(3, PX + 20, PY);
    // NavPointCount is set so the radar draws the jump point just added.
    NavPointCount = 1;
    DrawRadar();
    EXPECT_EQ(7, GlyphAt(75, 42));
    EXPECT_EQ(9, ColourAt(75, 42));
    Fighters[0].Target = ship;
    Fighters[0].TargetIsFighter = true;
    DrawRadar();
    // A targeted ship gets glyph 206 but keeps its own colour, drawn after the jump point.
    EXPECT_EQ(206, GlyphAt(75, 42));
    EXPECT_EQ(13, ColourAt(75, 42));
    // The scope where nothing covers it, and the box.
    EXPECT_EQ('-', GlyphAt(70, 38));
    EXPECT_EQ(2, ColourAt(70, 38));
    EXPECT_EQ('\\', GlyphAt(71, 40));
    EXPECT_EQ(10, ColourAt(71, 40));
    EXPECT_EQ(32, GlyphAt(73, 43));
    EXPECT_EQ(196, GlyphAt(70, 37));
    EXPECT_EQ(179, GlyphAt(68, 40));
}

// The static's loop on its own channel, heard through the dummy audio driver.
TEST(ReadoutStaticSound, StartsWithTheStaticAndStopsWithoutIt) {
    TestFolder folder;
    // The audio subsystem must start and the mixer open before sounds load; both are checked so a
    // failure stops the test with the error text.
    ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO)) << SDL_GetError();
    ASSERT_TRUE(OpenAudio()) << Mix_GetError();
    LoadSounds();
    // A non-zero volume is set so the loop actually plays on channel 1.
    SoundVolume = 6;
    ResetSpaceScene(PX, PY);
    TargetPanelShowsTarget = true;
    RadarStaticShown = true;
    DrawTargetReadout();
    EXPECT_TRUE(Mix_Playing(1));
    RadarStaticShown = false;
    DrawTargetReadout();
    EXPECT_FALSE(Mix_Playing(1));
    RadarStaticShown = true;
    DrawTargetReadout();
    EXPECT_TRUE(Mix_Playing(1));
    // Switching the panel to the destination stops the loop even while static is still shown.
    TargetPanelShowsTarget = false;  // the destination stops it too
    DrawTargetReadout();
    EXPECT_FALSE(Mix_Playing(1));
    // Sounds are freed before the mixer closes, and SDL quits last.
    FreeSounds();
    CloseAudio();
    SDL_Quit();
}

}  // namespace
