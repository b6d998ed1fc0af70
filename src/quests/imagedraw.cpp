/*
 * Holds the picture being edited, a one-step undo snapshot and a clipboard block, all addressed in
 * 1-based picture cells that ImageCell maps to Cells[x - 1][y - 1]. Rectangles, rings, lines,
 * clipboard stamps and text go through PaintImageCell. It drops cells outside the picture and
 * writes either the picture or the screen, so a preview and the final draw pick the same cells.
 * Brush stamps, fills and block clears write the picture directly. Callers call SnapshotImage
 * before a change; UndoImageEdit restores it once and then turns undo off.
 */
#include "quests/imagedraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world/geometry.h"

PictureRecord ImagePicture;
PictureRecord ImageUndoSnapshot;
bool ImageUndoAvailable = false;
ImageClipboardRecord ImageClipboard;

namespace {

// The brush box around the mouse cell by size: cells left, up, right and down of it.
struct BrushReachRecord {
    int Left, Up, Right, Down;
};
// Example: size 2 covers the mouse cell and the cells right of and below it, a 2 by 2 box; size 4
// reaches 1 left and up and 2 right and down, a 4 by 4 box. Entry 0 is never used, since
// BrushStamp rejects size 0.
constexpr BrushReachRecord BrushReach[MaxBrushSize + 1] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 2, 2}, {2, 2, 2, 2},
    {2, 2, 3, 3}, {3, 3, 3, 3}, {3, 3, 4, 4}, {4, 4, 4, 4},
};

// Square style takes the whole reach box; round style keeps the cells within half the size of the
// centre.
bool BrushCovers(int x, int y, int mx, int my, int size, uint8_t style) {
    if (style == BrushSquare) return true;
    if (size == 3) return x == mx || y == my;  // a plus of five cells
    // Even sizes are centred on the corner right of and below the mouse cell.
    double d = size % 2 == 0 ? PointDistance(x, mx + 0.5, y, my + 0.5)
                             : CellDistanceReal(static_cast<uint16_t>(x), static_cast<uint16_t>(mx),
                                                static_cast<uint16_t>(y), static_cast<uint16_t>(my));
    return d <= size / 2.0;
}

int ClampColumn(int x) { return std::clamp(x, 1, QuestPictureColumns); }
int ClampRow(int y) { return std::clamp(y, 1, QuestPictureRows); }

}  // namespace

ScreenBufferRecord& ImageCell(int x, int y) { return ImagePicture.Cells[x - 1][y - 1]; }

void PaintImageCell(ImageTarget target, int x, int y, uint8_t colour, uint8_t glyph) {
    if (!InsidePicture(x, y)) return;
    if (target == ImageTarget::Screen) PutCell(x, y, colour, glyph);
    else ImageCell(x, y) = {glyph, colour};
}

void ClearImageCanvas() { BlankPicture(ImagePicture); }

void SnapshotImage() {
    ImageUndoSnapshot = ImagePicture;
    ImageUndoAvailable = true;
}

// The snapshot stays, but the restore is offered only once.
void UndoImageEdit() {
    ImagePicture = ImageUndoSnapshot;
    ImageUndoAvailable = false;
}

// Only the size is reset; a clipboard of width and height 0 stamps nothing.
void EmptyImageClipboard() {
    ImageClipboard.Width = 0;
    ImageClipboard.Height = 0;
}

// Corners are clamped first; a block still reversed after clamping leaves the clipboard as it was.
// Example: (5, 3)..(7, 4) gives width 3, height 2.
void CopyImageBlock(int x1, int y1, int x2, int y2) {
    x1 = ClampColumn(x1), x2 = ClampColumn(x2), y1 = ClampRow(y1), y2 = ClampRow(y2);
    if (x1 > x2 || y1 > y2) return;
    ImageClipboard.Width = static_cast<uint8_t>(x2 - x1 + 1);
    ImageClipboard.Height = static_cast<uint8_t>(y2 - y1 + 1);
    for (int c = 0; c < ImageClipboard.Width; c++)
        for (int r = 0; r < ImageClipboard.Height; r++) ImageClipboard.Cells[c][r] = ImageCell(x1 + c, y1 + r);
}

// Reversed corners give empty loops, so nothing is cleared.
void ClearImageBlock(int x1, int y1, int x2, int y2) {
    for (int x = ClampColumn(x1); x <= ClampColumn(x2); x++)
        for (int y = ClampRow(y1); y <= ClampRow(y2); y++) ImageCell(x, y) = {BlankGlyph, 0};
}

// Cells that land past the picture's edges are dropped by PaintImageCell.
void StampImageClipboard(ImageTarget target, int u, int v) {
    int w = std::min<int>(ImageClipboard.Width, QuestPictureColumns);
    int h = std::min<int>(ImageClipboard.Height, QuestPictureRows);
    for (int c = 0; c < w; c++)
        for (int r = 0; r < h; r++) {
            const ScreenBufferRecord& cell = ImageClipboard.Cells[c][r];
            PaintImageCell(target, u + c, v + r, cell.Colour, cell.Glyph);
        }
}

// The reach box is clipped to the picture before the shape test, so a brush at an edge paints only
// its inside part.
void BrushStamp(int mx, int my, int size, uint8_t style, uint8_t colour, uint8_t glyph) {
    if (size < 1 || size > MaxBrushSize) return;
    const BrushReachRecord& reach = BrushReach[size];
    for (int x = std::max(1, mx - reach.Left); x <= std::min(QuestPictureColumns, mx + reach.Right); x++)
        for (int y = std::max(1, my - reach.Up); y <= std::min(QuestPictureRows, my + reach.Down); y++)
            if (BrushCovers(x, y, mx, my, size, style)) ImageCell(x, y) = {glyph, colour};
}

// Corners may come in either order; the box is built from their minimum and maximum.
void DrawImageRectangle(ImageTarget target, int ax, int ay, int bx, int by, uint8_t colour, uint8_t glyph) {
    int left = ClampColumn(std::min(ax, bx)), right = ClampColumn(std::max(ax, bx));
    int top = ClampRow(std::min(ay, by)), bottom = ClampRow(std::max(ay, by));
    for (int x = left; x <= right; x++) {
        PaintImageCell(target, x, top, colour, glyph);
        PaintImageCell(target, x, bottom, colour, glyph);
    }
    for (int y = top; y <= bottom; y++) {
        PaintImageCell(target, left, y, colour, glyph);
        PaintImageCell(target, right, y, colour, glyph);
    }
}

// The radius is the distance to (px, py) rounded down; a cell is on the ring when its own distance
// rounded down equals it. Example: centre (10, 10) through (13, 14) gives radius 5, and both (15,
// 10) at 5 and (14, 14) at about 5.66 are drawn.
void DrawImageRing(ImageTarget target, int cx, int cy, int px, int py, uint8_t colour, uint8_t glyph) {
    int dx = std::abs(ClampColumn(px) - cx), dy = std::abs(ClampRow(py) - cy);
    int radius = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    // Only the part of the ring's box inside the picture is looked at.
    for (int x = std::max(1, cx - radius); x <= std::min(QuestPictureColumns, cx + radius); x++)
        for (int y = std::max(1, cy - radius); y <= std::min(QuestPictureRows, cy + radius); y++) {
            int ex = x - cx, ey = y - cy;
            if (static_cast<int>(std::sqrt(static_cast<double>(ex * ex + ey * ey))) == radius)
                PaintImageCell(target, x, y, colour, glyph);
        }
}

// Steps along the longer axis, adding the shorter length to err and stepping diagonally when err
// reaches the longer. Example (1, 1) to (5, 3): longer 4, shorter 2, err starts at 2, and the
// cells are (1, 1), (2, 2), (3, 2), (4, 3), (5, 3). Equal ends paint one cell.
void DrawImageLine(ImageTarget target, int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph) {
    int dx = x2 - x1, dy = y2 - y1;
    int sx = SignOf(dx), sy = SignOf(dy);
    bool alongRow = std::abs(dx) > std::abs(dy);
    int longer = alongRow ? std::abs(dx) : std::abs(dy), shorter = alongRow ? std::abs(dy) : std::abs(dx);
    int err = longer / 2, x = x1, y = y1;
    for (int step = 0; step <= longer; step++) {
        PaintImageCell(target, x, y, colour, glyph);
        err += shorter;
        if (err >= longer) {
            err -= longer;
            x += sx;
            y += sy;
        } else if (alongRow) {
            x += sx;
        } else {
            y += sy;
        }
    }
}

void FloodFillImage(int mx, int my, uint8_t glyph, uint8_t colour) {
    if (!InsidePicture(mx, my)) return;
    ScreenBufferRecord target = ImageCell(mx, my);
    // Without this return, painted cells would still match target and be listed again without end.
    if (target.Glyph == glyph && target.Colour == colour) return;
    // Every cell is painted when it is put on the list, so it is listed once at most.
    static int pending[PictureCells][2];
    int count = 0;
    auto visit = [&](int x, int y) {
        if (!InsidePicture(x, y)) return;
        ScreenBufferRecord& cell = ImageCell(x, y);
        if (cell.Glyph != target.Glyph || cell.Colour != target.Colour) return;
        cell = {glyph, colour};
        pending[count][0] = x;
        pending[count][1] = y;
        count++;
    };
    visit(mx, my);
    while (count > 0) {
        count--;
        int x = pending[count][0], y = pending[count][1];
        visit(x, y - 1);
        visit(x, y + 1);
        visit(x - 1, y);
        visit(x + 1, y);
    }
}

void PlaceImageText(int u, int v, const std::string& text, uint8_t colour) {
    for (std::size_t k = 0; k < text.size(); k++)
        PaintImageCell(ImageTarget::Picture, u + static_cast<int>(k), v, colour, static_cast<uint8_t>(text[k]));
}
