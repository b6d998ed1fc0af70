// The close-combat screen: the zones of the figure, the hand labels, the time label's
// placement, the dotted line's colours, and the screen driven as a player would in
// SDL's offscreen window: an action chosen, its chances shown, a zone struck.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

#include "inputscript.h"
#include "onfoot/bodyhit.h"
#include "onfoot/closeblow.h"
#include "onfoot/closecombatscreen.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/resultboxes.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/questrecords.h"

namespace {

// ScreenBuffer is indexed by column, then row. Reading stops at the screen's last column, so the
// text can be shorter than length.
std::string RowText(int row, int from, int length) {
    std::string text;
    for (int x = from; x < from + length && x < ScreenColumns; x++) text += static_cast<char>(ScreenBuffer[x][row].Glyph);
    return text;
}

TEST(CloseCombatZones, EveryZoneEndsWhereTheFigureDoes) {
    struct {
        int x, y;
        uint8_t zone;
    } cases[] = {
        {38, 9, HeadZone},      {37, 9, 0},             {40, 9, HeadZone},     {41, 9, 0},
        {37, 10, HeadZone},     {36, 12, 0},            {41, 14, HeadZone},    {42, 14, 0},
        {38, 15, HeadZone},     {37, 15, 0},            {34, 16, TorsoZone},   {44, 29, TorsoZone},
        {45, 29, 0},            {33, 16, LeftArmZone},  {32, 16, 0},           {29, 20, LeftArmZone},
        {28, 20, 0},            {32, 28, LeftArmZone},  {33, 28, 0},           {30, 29, LeftArmZone},
        {29, 29, 0},            {45, 16, RightArmZone}, {46, 16, 0},           {49, 20, RightArmZone},
        {50, 20, 0},            {46, 28, RightArmZone}, {45, 28, 0},           {48, 29, RightArmZone},
        {49, 29, 0},            {34, 30, LeftLegZone},  {38, 46, LeftLegZone}, {35, 47, LeftLegZone},
        {34, 47, 0},            {39, 30, LeftLegZone},  {39, 31, RightLegZone}, {39, 34, LeftLegZone},
        {39, 35, 0},            {40, 30, RightLegZone}, {44, 46, RightLegZone}, {43, 47, RightLegZone},
        {44, 47, 0},            {39, 48, 0},            {39, 8, 0},
    };
    // Each zone's edge is paired with the cell just past it, which must be 0. Column 39 changes
    // between the legs from row to row (30 left, 31 right, 34 left), and rows 8 and 48 lie above
    // and below the figure.
    for (const auto& c : cases) EXPECT_EQ(ZoneAtCell(c.x, c.y), c.zone) << c.x << "," << c.y;
}

TEST(CloseCombatLabels, ByWhatEachHandHolds) {
    ResetCharactersToPlayer();
    Characters[0] = CharacterRecord{};
    // Item 251 takes its name from QuestItems[1], a name long enough to be cut short.
    QuestItems[1].Name = "Shard of the Ninth Moon Gate";  // 28 characters
    struct {
        uint8_t slot, item, load;
        const char* label;
    } cases[] = {
        {LeftHandSlot, NoItem, 0, "HIT"},
        {RightHandSlot, Knife, 0, "USE KNIFE"},
        {LeftHandSlot, Pistol, 8, "HIT WITH C-244 PISTOL"},
        {RightHandSlot, PepperSpray, 0, "HIT WITH PEPPER SPRAY"},
        {LeftHandSlot, 251, 0, "HIT WITH SHARD OF THE N..."},
        {RightHandSlot, 251, 0, "HIT WITH SHARD OF THE NI..."},
    };
    // Labels are upper case. An empty hand gives HIT, a knife gives USE, and a gun or an empty
    // spray gives HIT WITH and the item's name. The long name is cut with ... to 26 characters in
    // the left hand and 27 in the right.
    for (const auto& c : cases) {
        Characters[0].Equipment[c.slot] = EquipRecord{c.item, c.load};
        EXPECT_EQ(CloseCombatHandLabel(c.slot), c.label) << int(c.item);
    }
    Characters[0].Equipment[LeftHandSlot] = EquipRecord{PepperSpray, 3};
    // A dose left turns the same spray's label into USE.
    EXPECT_EQ(CloseCombatHandLabel(LeftHandSlot).rfind("USE ", 0), 0u) << "a spray with doses is used";
    QuestItems[1] = QuestItemRecord{};
    ResetCharactersToPlayer();
}

TEST(TimeLabel, PlacementsAroundTheMouse) {
    // "TIME 250": 8 cells wide.
    struct {
        int column, row;
        uint8_t placement;
        int x, y;
    } cases[] = {
        {40, 30, 1, 35, 26}, {40, 24, 3, 35, 26}, {6, 10, 3, 1, 12},  {5, 20, 2, 7, 19},   {5, 1, 6, 7, 2},
        {5, 48, 5, 7, 45},   {73, 20, 4, 62, 19}, {73, 1, 7, 62, 2}, {73, 48, 8, 62, 45}, {72, 30, 1, 67, 26},
    };
    // The placement picks a side of the mouse cell, and the corner follows from it for a label 8
    // wide. Placement 1 at 40,30 puts the corner at 35,26, five columns left and four rows up; at
    // column 73 the label sits to the left with its corner at 62, and at column 5 to the right at
    // 7.
    for (const auto& c : cases) {
        uint8_t placement = TimeLabelPlacement(c.column, c.row, 8);
        int x = 0, y = 0;
        TimeLabelCorner(placement, c.column, c.row, 8, x, y);
        EXPECT_EQ(placement, c.placement) << c.column << "," << c.row;
        EXPECT_EQ(x, c.x) << c.column << "," << c.row;
        EXPECT_EQ(y, c.y) << c.column << "," << c.row;
    }
}

TEST(CloseCombatAimLine, DotsGreyedOnWhatLiesBeneath) {
    ClearScreen();
    PutCell(11, 10, 4, 219);    // the figure, dark: grey on its colour
    PutCell(12, 10, 28, 177);   // the figure on a background: plain grey
    PutCell(13, 10, 53, 'a');   // text on a background: grey on it
    PutCell(14, 10, 200, 'b');  // a blinking attribute: plain grey
    PutCell(15, 10, 9, 'e');    // the end stays
    // Every cell but the last gets a dot in grey 7, the start cell included. The dark figure cell
    // (colour 4) turns grey on background 4, and text on background 3 (colour 53) keeps that
    // background. A figure on a background, or a blinking attribute of 200, gets plain 7.
    DrawCloseCombatAimLine(10, 10, 15, 10);
    uint8_t expected[] = {7, 7 + 16 * 4, 7, 7 + 16 * 3, 7};
    for (int x = 10; x <= 14; x++) {
        EXPECT_EQ(ScreenBuffer[x][10].Glyph, Dot) << x;
        EXPECT_EQ(ScreenBuffer[x][10].Colour, expected[x - 10]) << x;
    }
    EXPECT_EQ(ScreenBuffer[15][10].Glyph, 'e');
    // A steep line steps along the rows, one column over halfway.
    ClearScreen();
    DrawCloseCombatAimLine(20, 20, 21, 24);
    for (auto [x, y] : {std::pair{20, 20}, {20, 21}, {21, 22}, {21, 23}}) EXPECT_EQ(ScreenBuffer[x][y].Glyph, Dot) << x << "," << y;
}

// Result boxes return at once, since nothing waits here.
void CountResultWait(uint16_t, uint16_t) {}

class CloseCombatScreen : public ::testing::Test {
protected:
    TestFolder Folder;
    uint8_t Victim = 0;
    // The victim stands at 31,30 as Ann Lee, the name the screen shows on row 3, and the combat
    // cursor starts at 60,32.
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        PlayerProficiencies.Fill(0);
        PlayerProficiencies[UnarmedFighting] = 300;
        Victim = AllocCharacter();
        CharacterRecord& v = Characters[Victim];
        v.FirstName = "Ann";
        v.LastName = "Lee";
        v.Speed = v.Strength = 50;
        v.X = 31;
        v.Y = 30;
        ResultBoxWait = CountResultWait;
        PlayerOnFoot = true;  // aboard: no base to learn of it
        TimeUsed = 0;
        CombatCursorX = 60;
        CombatCursorY = 32;
        GameRunning = true;
        ClearKeys();
    }
    void TearDown() override {
        // The script is stopped first, so no queued events reach a later test.
        StopInputScript();
        ResultBoxWait = WaitFrames;
        PlayerOnFoot = false;
        GameRunning = false;
        TimeUsed = 0;
        ResetCharactersToPlayer();
        CloseOffscreenTestWindow();
    }
};

TEST_F(CloseCombatScreen, ClosedAtOnceStrikesNothing) {
    // The step waits for KICK on row 43, so Escape comes only once the buttons are drawn. Closing
    // then returns false, spends no time and leaves the victim's health as it was.
    StartInputScript({{"the buttons drawn", ScreenShows(43, "KICK"), {KeyDownEvent(SDLK_ESCAPE)}}});
    EXPECT_FALSE(RunCloseCombatScreen(Victim, 0));
    EXPECT_EQ(TimeUsed, 0);
    EXPECT_EQ(Characters[Victim].Health, CharacterRecord{}.Health);
    // A player without limbs sees no button.
    for (uint8_t* limb : {&Characters[0].LeftArm, &Characters[0].RightArm, &Characters[0].LeftLeg})
        *limb = 0;
    // Both arms and the left leg go to 0. With the right leg still whole, the test expects no KICK
    // on row 43.
    bool bare = false;
    // bare is set inside the step's condition, so it holds only if that buttonless screen was seen
    // before Escape was sent.
    StartInputScript({{"nothing to choose",
                       [&] { return bare = ScreenShows(3, "Ann Lee")() && !ScreenShows(43, "KICK")() && !ScreenShows(37, "HIT")(); },
                       {KeyDownEvent(SDLK_ESCAPE)}}});
    EXPECT_FALSE(RunCloseCombatScreen(Victim, 0));
    EXPECT_TRUE(bare);
}

TEST_F(CloseCombatScreen, AnActionShowsItsChancesAndAZoneStrikes) {
    Characters[Victim].Stunned = 95;  // helpless: every chance is 100
    std::string head, torso, leftArm;
    // Wait for the mouse at 73,43 with TIME 300 on row 43, the right kick's cost. Then click the
    // left hand's HIT at 5,37, read the chances once 100% shows on row 12, and strike the head at
    // 39,12.
    StartInputScript({
        {"the right kick's time shown", Both(MouseOn(73, 43), ScreenShows(43, "TIME 300")), {}},
        {"the left hand's button", ScreenShows(37, "HIT"), {}},
        ClickAt(5, 37),
        {"chances shown",
         [&] {
             head = RowText(12, 36, 7);
             torso = RowText(24, 36, 7);
             leftArm = RowText(24, 27, 7);
             return ScreenShows(12, "100%")();
         },
         {}},
        ClickAt(39, 12),
    });
    // The mouse starts where the last action was chosen.
    CombatCursorX = 73;
    CombatCursorY = 43;
    EXPECT_TRUE(RunCloseCombatScreen(Victim, 0));
    // The head's chance sits between two border glyphs, with a space after 100%.
    EXPECT_EQ(head, "\xB3" "100% \xB3");
    // The cursor is left where the action was chosen, ready for the next screen.
    EXPECT_EQ(CombatCursorX, 5);
    EXPECT_EQ(CombatCursorY, 37);
    EXPECT_GT(TimeUsed, 0);
    // The blow can only have raised the stun.
    EXPECT_GE(Characters[Victim].Stunned, 95);
    // Two digits are written a column further right.
    Characters[Victim].Stunned = 0;
    Characters[Victim].Speed = Characters[Victim].Strength = 50;
    std::string twoDigits;
    // Escape while the chances show drops the choice and leaves the screen open. Once the key is
    // released, a second Escape tap closes it, and the run returns false.
    StartInputScript({
        {"the buttons drawn", ScreenShows(37, "HIT"), {}},
        ClickAt(5, 37),
        {"chances shown", [&] { twoDigits = RowText(12, 36, 7); return ScreenShows(12, "%")(); }, {KeyDownEvent(SDLK_ESCAPE)}},
        {"the choice dropped", [] { return !ScreenShows(12, "%")(); }, {KeyUpEvent(SDLK_ESCAPE)}},
        TapKey(SDLK_ESCAPE),
    });
    EXPECT_FALSE(RunCloseCombatScreen(Victim, 0));
    ASSERT_EQ(twoDigits.size(), 7u);
    // With two digits the row begins with the border and a space, so the number starts one column
    // later than 100 does.
    EXPECT_EQ(twoDigits.substr(0, 2), "\xB3 ");
    EXPECT_TRUE(isdigit(twoDigits[2]) && isdigit(twoDigits[3]) && twoDigits[4] == '%') << twoDigits;
}

}  // namespace
