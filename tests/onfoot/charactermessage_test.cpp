// The message box over a character and the on-foot view redraw, read from the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dialogue/messageline.h"
#include "mapfixture.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/walkingmap.h"

namespace {

// Character 0 is reset to a present blank player. Someone gets colour 11, so the stalk and log
// colour can be checked. View origin 0 makes screen cells equal map cells.
struct CharacterMessageTest : ::testing::Test {
    uint8_t Someone = 0;
    void SetUp() override {
        ClearScreen();
        ClearMessageLog();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Someone = AllocCharacter();
        Characters[Someone].Colour = 11;
        ViewOriginX = ViewOriginY = 0;
        GameOver = false;  // the redraw draws the dead player when it is set
    }
    void TearDown() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        ClearMessageLog();
        GameOver = false;
    }
    void At(int column, int row) {
        Characters[Someone].X = static_cast<uint8_t>(column);
        Characters[Someone].Y = static_cast<uint8_t>(row);
    }
    // ScreenBuffer is indexed column first, then row.
    static uint8_t G(int x, int y) { return ScreenBuffer[x][y].Glyph; }
    // Reads n glyphs from (x, y) going right as a string, to compare text laid on the screen.
    static std::string Row(int x, int y, size_t n) {
        std::string s;
        for (size_t k = 0; k < n; k++) s += static_cast<char>(G(x + static_cast<int>(k), y));
        return s;
    }
};

// In "above", the character at (40, 30) gets a frame from column 35 to 45, centred on column 40.
// Lines fill rows 24 to 26 and the stalk sits on the bottom edge at row 27. Near the top or bottom
// edge the side placements shift the frame down or up; the stalk glyph changes with them.
TEST_F(CharacterMessageTest, EightPlacementsAroundTheCharacter) {
    // Three lines, the longest 9 characters: H = 4, K = 2.
    struct Case {
        const char* name;
        int cx, cy;
        int frameX, frameY;  // the frame's top-left corner
        int lineX, lineY;    // where line 1 starts
        int stalkX, stalkY;
        uint8_t stalk;
    } cases[] = {
        {"above", 40, 30, 35, 23, 36, 24, 40, 27, 194},
        {"below", 40, 10, 35, 13, 36, 14, 40, 13, 193},
        {"right", 5, 20, 8, 18, 9, 19, 7, 20, 196},
        {"right, dropping", 5, 2, 7, 4, 8, 5, 5, 5, 192},
        {"right, rising", 5, 47, 7, 41, 8, 42, 5, 44, 218},
        {"left", 75, 20, 62, 18, 63, 19, 72, 20, 195},
        {"left, dropping", 75, 2, 63, 4, 64, 5, 73, 5, 195},
        {"left, rising", 75, 47, 63, 41, 64, 42, 73, 44, 195},
    };
    for (const Case& k : cases) {
        ClearScreen();
        At(k.cx, k.cy);
        // All three lines are 9 characters, so every placement has the same frame size and only
        // its position varies.
        SetMessageBoxLines("ABCDEFGHI", "JKLMNOPQR", "STUVWXYZ0");
        ShowCharacterMessage(Someone);
        EXPECT_EQ(G(k.frameX, k.frameY), 218) << k.name;
        EXPECT_EQ(Row(k.lineX, k.lineY, 9), "ABCDEFGHI") << k.name;
        EXPECT_EQ(Row(k.lineX, k.lineY + 2, 9), "STUVWXYZ0") << k.name;
        EXPECT_EQ(G(k.stalkX, k.stalkY), k.stalk) << k.name;
        EXPECT_EQ(ScreenBuffer[k.stalkX][k.stalkY].Colour, 11) << k.name << ": in the character's colour";
    }
}

TEST_F(CharacterMessageTest, ShortLinesAreCentredAndTheLogJoinsThem) {
    At(2, 20);
    SetMessageBoxLines("a", "abcd", "");
    ShowCharacterMessage(Someone);
    // A short line is centred within the longest: "a" within width 4 gets (4 - 1) / 2 = 1 leading
    // space. The log joins the lines with single spaces, without the padding, in the character's
    // colour.
    EXPECT_EQ(MessageBoxLines[1].Text, " a");
    EXPECT_EQ(MessageBoxLines[2].Text, "abcd");
    EXPECT_EQ(MessageLog[1], "a abcd");
    EXPECT_EQ(MessageLogColours[1], 11);
    // Two lines to the right: the frame from (5, 19) to (10, 22).
    EXPECT_EQ(Row(6, 20, 2), " a");
    EXPECT_EQ(Row(6, 21, 4), "abcd");
    EXPECT_EQ(G(5, 22), 192) << "the frame closes under line 2";

    // Line 3 counts even when line 2 is empty.
    SetMessageBoxLines("one", "", "three");
    ShowCharacterMessage(Someone);
    EXPECT_EQ(MessageLog[2], "one three");
}

TEST_F(CharacterMessageTest, AFullLogDropsItsOldestLine) {
    At(5, 20);
    for (int n = 1; n <= 16; n++) {
        SetMessageBoxLines("line " + std::to_string(n), "", "");
        ShowCharacterMessage(Someone);
    }
    EXPECT_EQ(MessageLog[1], "line 2");
    EXPECT_EQ(MessageLog[15], "line 16");
    // Two 69-character lines join to 139 characters, too wide for the log line. It is cut to
    // MessageLogWidth and ends in "...", which starts at 71, so the width is 74.
    std::string longLine(69, 'x');
    SetMessageBoxLines(longLine, longLine, "");
    ShowCharacterMessage(Someone);
    EXPECT_EQ(MessageLog[15].size(), MessageLogWidth);
    EXPECT_EQ(MessageLog[15].substr(71), "...");
}

TEST_F(CharacterMessageTest, TheRedrawShowsTheDeadPlayerAndTheBorder) {
    MapFixture map;
    map.Room(2, 2, 30, 30, 'A');
    map.Load();
    OnBase = true;
    PlayerOnFoot = false;
    PlayerX = Characters[0].X = 10;
    PlayerY = Characters[0].Y = 10;
    // With the player not on foot, the redraw still draws character 0 at its cell, as glyph 7 in
    // colour 2.
    RedrawOnFootView();
    EXPECT_EQ(G(10, 10), 7);
    EXPECT_EQ(ScreenBuffer[10][10].Colour, 2);
    ScreenGrid first;
    // Snapshots the whole grid, counted in records, so a second redraw can be compared byte for
    // byte.
    std::copy(&ScreenBuffer[0][0], &ScreenBuffer[0][0] + sizeof(ScreenGrid) / sizeof(ScreenBufferRecord), &first[0][0]);
    RedrawOnFootView();
    EXPECT_EQ(0, std::memcmp(first, ScreenBuffer, sizeof(ScreenGrid))) << "two redraws give the same picture";
    GameOver = true;
    RedrawOnFootView();
    EXPECT_EQ(G(10, 10), '%');
    EXPECT_EQ(G(40, 0), 196) << "the plain border";
    // TearDown does not reset OnBase, so the test clears it itself.
    OnBase = false;
}

}  // namespace
