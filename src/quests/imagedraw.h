// The quest picture editor's drawing operations: the picture it edits, its one-step
// undo, the clipboard, and the shapes of the draw modes. A shape the editor previews
// while the button is held draws either into the picture or only onto the screen;
// the same rules pick its cells. Every cell drawn is clipped to the picture.
#pragma once
#include <cstdint>
#include <string>

#include "platform/picturefile.h"

enum class ImageTarget : uint8_t { Picture, Screen };
enum ImageBrushStyleCode : uint8_t { BrushCircle = 2, BrushSquare = 3 };
constexpr int MaxBrushSize = 9;

// A block of cells copied out of the picture; cell (c, r), c 0..Width-1, r
// 0..Height-1, is Cells[c][r].
struct ImageClipboardRecord {
    ScreenBufferRecord Cells[QuestPictureColumns][QuestPictureRows];
    uint8_t Width;
    uint8_t Height;
};

extern PictureRecord ImagePicture;       // the picture being edited
extern PictureRecord ImageUndoSnapshot;  // the picture before the last change
extern bool ImageUndoAvailable;          // the snapshot may be restored
extern ImageClipboardRecord ImageClipboard;

// The picture's cell (x, y); the caller keeps (x, y) inside the picture.
ScreenBufferRecord& ImageCell(int x, int y);
// Paints one cell on the target; nothing outside the picture.
void PaintImageCell(ImageTarget target, int x, int y, uint8_t colour, uint8_t glyph);

void ClearImageCanvas();
void SnapshotImage();
void UndoImageEdit();
void EmptyImageClipboard();

// The block (x1, y1)..(x2, y2), corners inside the picture, x1 <= x2, y1 <= y2.
void CopyImageBlock(int x1, int y1, int x2, int y2);
void ClearImageBlock(int x1, int y1, int x2, int y2);
// The clipboard's cell (c, r) onto cell (u + c, v + r) of the target.
void StampImageClipboard(ImageTarget target, int u, int v);

// The brush of size 1..9 and its style at the cell (mx, my), into the picture.
void BrushStamp(int mx, int my, int size, uint8_t style, uint8_t colour, uint8_t glyph);
// The outline of the box between two cells, clamped to the picture.
void DrawImageRectangle(ImageTarget target, int ax, int ay, int bx, int by, uint8_t colour, uint8_t glyph);
// The ring around (cx, cy) through (px, py), px and py clamped to the picture.
void DrawImageRing(ImageTarget target, int cx, int cy, int px, int py, uint8_t colour, uint8_t glyph);
void DrawImageLine(ImageTarget target, int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph);
// Fills the cells joined by their sides to (mx, my) that look as it does.
void FloodFillImage(int mx, int my, uint8_t glyph, uint8_t colour);
// The text at (u, v) in a colour; what would pass column 78 is left out.
void PlaceImageText(int u, int v, const std::string& text, uint8_t colour);
