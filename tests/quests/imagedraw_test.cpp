// The picture editor's drawing operations: which cells each shape paints, fills,
// the clipboard, undo, and shapes that reach past the picture's edges.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/screen.h"
#include "quests/imagedraw.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;

// Every draw call here uses this colour and glyph, so Painted picks out only the cells the
// operation under test wrote over the cleared canvas.
constexpr uint8_t Ink = 14, Mark = 'o';

// The cells of the picture that hold the mark.
CellSet Painted() {
    CellSet cells;
    // Picture coordinates start at 1 and run to QuestPictureColumns and QuestPictureRows
    // inclusive.
    for (int x = 1; x <= QuestPictureColumns; x++)
        for (int y = 1; y <= QuestPictureRows; y++)
            if (ImageCell(x, y).Glyph == Mark && ImageCell(x, y).Colour == Ink) cells.insert({x, y});
    return cells;
}

struct ImageDraw : ::testing::Test {
    // The canvas, the undo flag and the clipboard are globals that live on between tests, so each
    // one is reset.
    void SetUp() override {
        ClearImageCanvas();
        ImageUndoAvailable = false;
        EmptyImageClipboard();
    }
};

}  // namespace

TEST_F(ImageDraw, BrushesPaintTheirCellsAndStopAtTheEdges) {
    // Cells is the number of marked cells expected after one stamp. Size 2 paints 4 cells
    // mid-picture but 1 at (78, 48), so that footprint reaches right and down from the centre and
    // is cut at the bottom-right corner. A size 9 square at (1, 1) keeps only the 5 by 5 corner
    // inside the picture.
    struct Case {
        int Size;
        uint8_t Style;
        int X, Y;
        std::size_t Cells;
    } cases[] = {
        {1, BrushCircle, 40, 24, 1},  {2, BrushCircle, 40, 24, 4},  {3, BrushCircle, 40, 24, 5},
        {4, BrushCircle, 40, 24, 12}, {5, BrushCircle, 40, 24, 21}, {6, BrushCircle, 40, 24, 24},
        {7, BrushCircle, 40, 24, 37}, {8, BrushCircle, 40, 24, 44}, {9, BrushCircle, 40, 24, 61},
        {2, BrushCircle, 78, 48, 1},  {9, BrushSquare, 1, 1, 25},   {4, BrushSquare, 40, 24, 16},
        {9, BrushCircle, 78, 1, 20},
    };
    for (const Case& c : cases) {
        // Each case clears first, because Painted counts every marked cell on the canvas.
        ClearImageCanvas();
        BrushStamp(c.X, c.Y, c.Size, c.Style, Ink, Mark);
        EXPECT_EQ(c.Cells, Painted().size()) << "size " << c.Size << " style " << int(c.Style) << " at " << c.X;
    }
    ClearImageCanvas();
    BrushStamp(1, 1, 9, BrushSquare, Ink, Mark);
    EXPECT_TRUE(Painted().count({5, 5}) && !Painted().count({6, 1}));
}

TEST_F(ImageDraw, RectanglesRingsAndLines) {
    // The corners are (10, 20) and (10, 10), given bottom first. A zero-width rectangle is a
    // single column, y 10 to 20 inclusive.
    DrawImageRectangle(ImageTarget::Picture, 10, 20, 10, 10, Ink, Mark);
    CellSet column;
    for (int y = 10; y <= 20; y++) column.insert({10, y});
    EXPECT_EQ(column, Painted());

    ClearImageCanvas();
    DrawImageRectangle(ImageTarget::Picture, 75, 45, 90, 60, Ink, Mark);  // clamped to the picture
    // The rectangle is clipped to (75, 45)–(78, 48). Its outline is a top and bottom of 4 cells
    // each plus 2 side cells each, 12 in all.
    EXPECT_EQ(4u + 4u + 2u + 2u, Painted().size());

    ClearImageCanvas();
    // The ring's radius is the distance from centre (40, 24) to (43, 28): dx 3, dy 4, giving 5. So
    // (45, 24) and (40, 19) lie on it, while the centre and (44, 26) inside it stay blank.
    DrawImageRing(ImageTarget::Picture, 40, 24, 43, 28, Ink, Mark);
    CellSet ring = Painted();
    for (auto cell : CellSet{{45, 24}, {40, 19}, {44, 27}, {44, 28}}) EXPECT_TRUE(ring.count(cell)) << cell.first;
    for (auto cell : CellSet{{45, 28}, {44, 26}, {40, 24}}) EXPECT_FALSE(ring.count(cell)) << cell.first;

    // A ring far larger than the picture draws what of it lies inside, left of its centre.
    ClearImageCanvas();
    DrawImageRing(ImageTarget::Picture, 78, 24, 18, 24, Ink, Mark);
    CellSet big = Painted();
    EXPECT_TRUE(big.count({18, 24}));
    for (auto cell : big) EXPECT_LE(cell.first, 78);

    ClearImageCanvas();
    // A second point equal to the centre gives radius 0, and only the centre is drawn.
    DrawImageRing(ImageTarget::Picture, 5, 5, 5, 5, Ink, Mark);
    EXPECT_EQ(CellSet({{5, 5}}), Painted());

    struct LineCase {
        int X1, Y1, X2, Y2;
        CellSet Cells;
    } lines[] = {
        {1, 1, 5, 3, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}},
        {5, 3, 1, 1, {{5, 3}, {4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {7, 7, 7, 7, {{7, 7}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
    };
    for (const LineCase& l : lines) {
        ClearImageCanvas();
        DrawImageLine(ImageTarget::Picture, l.X1, l.Y1, l.X2, l.Y2, Ink, Mark);
        EXPECT_EQ(l.Cells, Painted()) << l.X1 << "," << l.Y1 << " to " << l.X2 << "," << l.Y2;
    }
}

TEST_F(ImageDraw, PreviewsTouchTheScreenOnly) {
    ClearScreen();
    DrawImageRing(ImageTarget::Screen, 40, 24, 43, 28, Ink, Mark);
    // Screen cells are indexed [column][row] with the same numbers as picture cells, so picture
    // (45, 24) shows at ScreenBuffer[45][24].
    DrawImageLine(ImageTarget::Screen, 1, 1, 90, 60, Ink, Mark);
    EXPECT_TRUE(Painted().empty());
    EXPECT_EQ(Mark, ScreenBuffer[45][24].Glyph);
    EXPECT_EQ(Mark, ScreenBuffer[1][1].Glyph);
    // Nothing is drawn past the picture, on its frame or outside the screen.
    EXPECT_NE(Mark, ScreenBuffer[79][49].Glyph);
}

TEST_F(ImageDraw, FillsReachTheCellsJoinedBySides) {
    // The fill takes glyph then colour, the reverse of the draw calls. On a blank canvas every
    // cell matches the seed, so all PictureCells cells are filled.
    FloodFillImage(30, 30, Mark, Ink);
    EXPECT_EQ(static_cast<std::size_t>(PictureCells), Painted().size());

    // A cell whose neighbours all differ is filled alone; a corner does not join.
    ClearImageCanvas();
    for (auto cell : CellSet{{10, 9}, {10, 11}, {9, 10}, {11, 10}}) ImageCell(cell.first, cell.second) = {'#', 2};
    FloodFillImage(10, 10, Mark, Ink);
    EXPECT_EQ(CellSet({{10, 10}}), Painted());
    EXPECT_EQ(' ', ImageCell(9, 9).Glyph);

    // A ring closes off its inside.
    ClearImageCanvas();
    // The 5 by 5 outline leaves a 3 by 3 inside, and the '#' border stops the fill: 9 cells.
    DrawImageRectangle(ImageTarget::Picture, 5, 5, 9, 9, 2, '#');
    FloodFillImage(7, 7, Mark, Ink);
    EXPECT_EQ(9u, Painted().size());
}

TEST_F(ImageDraw, CopyStampAndClearBlocks) {
    // Each cell gets a letter by column ('A' at 10 to 'J' at 19) and its row as colour, so a
    // stamped cell shows where it came from.
    for (int x = 10; x <= 19; x++)
        for (int y = 5; y <= 8; y++) ImageCell(x, y) = {static_cast<uint8_t>('A' + x - 10), static_cast<uint8_t>(y)};
    // The corners are inclusive: columns 10..19 give width 10, and rows 5..8 give height 4.
    CopyImageBlock(10, 5, 19, 8);
    EXPECT_EQ(10, ImageClipboard.Width);
    EXPECT_EQ(4, ImageClipboard.Height);
    ClearImageBlock(10, 5, 19, 8);
    EXPECT_EQ(' ', ImageCell(10, 5).Glyph);
    // The block's top-left cell lands on (1, 1), so the old (19, 8) lands on (10, 4).
    StampImageClipboard(ImageTarget::Picture, 1, 1);
    EXPECT_EQ('A', ImageCell(1, 1).Glyph);
    EXPECT_EQ(5, ImageCell(1, 1).Colour);
    EXPECT_EQ('J', ImageCell(10, 4).Glyph);
    EXPECT_EQ(8, ImageCell(10, 4).Colour);
    // A stamp that reaches past the picture is cut at its edges.
    StampImageClipboard(ImageTarget::Picture, 75, 47);
    EXPECT_EQ('D', ImageCell(78, 48).Glyph);
}

TEST_F(ImageDraw, UndoGoesBackOneStep) {
    // Each snapshot replaces the one before, so the undo restores the picture holding only the
    // first dot and then reports no further undo.
    SnapshotImage();
    BrushStamp(5, 5, 1, BrushCircle, Ink, Mark);
    SnapshotImage();
    BrushStamp(6, 6, 1, BrushCircle, Ink, Mark);
    UndoImageEdit();
    EXPECT_EQ(CellSet({{5, 5}}), Painted());
    EXPECT_FALSE(ImageUndoAvailable);
    // H, E, L, L, O start at column 75, so (78, 3) holds the second L.
    PlaceImageText(75, 3, "HELLO", Ink);
    EXPECT_EQ('L', ImageCell(78, 3).Glyph);
}
