/*
 * Runs the picture editor as one frame loop. Each EditorFrame reads input, steps the blink and
 * dash counters, redraws the picture, overlays and menus from ImageEditor, and handles typed text
 * or clicks and presses. It then draws the cursor, handles Esc, presents and waits. A press on the
 * picture goes to the current draw mode. Circle, square and line take an undo snapshot as the
 * press starts, are previewed on screen while held and are drawn into the picture on release.
 * Select mode turns a drag into a selection, and a pasted block floats until stamped.
 */
#include "quests/imageeditor.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/imagedialogs.h"
#include "quests/imagedraw.h"
#include "quests/imageeditorstate.h"

ImageEditorRecord ImageEditor;

namespace {

constexpr int EditorWaitMs = 12;
constexpr uint8_t CursorGlyph = FullBlock;

// Clamped because the mouse may leave the picture while a press that began on it is held.
int ClampedX() { return std::clamp(static_cast<int>(MouseX), 1, QuestPictureColumns); }
int ClampedY() { return std::clamp(static_cast<int>(MouseY), 1, QuestPictureRows); }

// The dash phase moves on when the counter is 5, 10, 15 or 20; after 20 the counter wraps to 0 and
// Blink flips, so Blink changes every 21 frames.
void StepFrameCounter() {
    ImageEditorRecord& e = ImageEditor;
    if (e.FrameCounter > 0 && e.FrameCounter % 5 == 0) e.DashPhase = static_cast<uint8_t>((e.DashPhase + 1) % 3);
    if (++e.FrameCounter > 20) {
        e.FrameCounter = 0;
        e.Blink = !e.Blink;
    }
}

// Screen cell (x, y) shows picture cell (x, y), which is why mouse positions serve as picture
// cells elsewhere.
void DrawPicture() {
    DrawQuestPictureFrame();
    for (int x = 1; x <= QuestPictureColumns; x++)
        for (int y = 1; y <= QuestPictureRows; y++) ScreenBuffer[x][y] = ImageCell(x, y);
}

// One cell of the marching frame: drawn when the dash counter meets 0 there.
void MarchCell(int& counter, int x, int y, uint8_t glyph) {
    if (counter == 0) PutCell(x, y, CursorColourAt(static_cast<uint8_t>(x), static_cast<uint8_t>(y)), glyph);
    counter = (counter + 1) % 3;
}

// The dashed frame round (a, b)..(c, d), walked clockwise from the top left, its
// dashes moving on with the dash phase.
void DrawMarchingFrame(int a, int b, int c, int d) {
    // Example along the top edge: phase 0 draws a + 1, a + 4, and so on; phase 1 draws a + 3, a +
    // 6; phase 2 draws a + 2, a + 5.
    int counter = ImageEditor.DashPhase;
    for (int x = a + 1; x <= c - 1; x++) MarchCell(counter, x, b, 196);
    MarchCell(counter, c, b, 191);
    for (int y = b + 1; y <= d - 1; y++) MarchCell(counter, c, y, 179);
    MarchCell(counter, c, d, 217);
    for (int x = c - 1; x >= a + 1; x--) MarchCell(counter, x, d, 196);
    MarchCell(counter, a, d, 192);
    for (int y = d - 1; y >= b + 1; y--) MarchCell(counter, a, y, 179);
    MarchCell(counter, a, b, 218);
}

// The block follows the mouse while dragged, never past the picture's edges.
void MoveFloatingBlock() {
    ImageEditorRecord& e = ImageEditor;
    // Example: a block 5 wide at U = 3 dragged 4 columns left stops at U = 1 and keeps its width;
    // storing the mouse afterwards makes the next frame move only by the new change.
    int w = e.Right - e.U + 1, h = e.Bottom - e.V + 1;
    if (MouseX < e.DragX) e.U = std::max(1, e.U - (e.DragX - MouseX));
    if (MouseX > e.DragX) e.U = std::min(QuestPictureColumns + 1 - w, e.U + (MouseX - e.DragX));
    if (MouseY < e.DragY) e.V = std::max(1, e.V - (e.DragY - MouseY));
    if (MouseY > e.DragY) e.V = std::min(QuestPictureRows + 1 - h, e.V + (MouseY - e.DragY));
    e.Right = e.U + w - 1;
    e.Bottom = e.V + h - 1;
    e.DragX = MouseX;
    e.DragY = MouseY;
}

void DrawOverlays() {
    ImageEditorRecord& e = ImageEditor;
    // A shown selection wins over a floating block. A floating block is drawn on the screen only,
    // and it is moved first when DragX shows a drag.
    if (e.DrawMode == ModeSelect && e.SelectionShown) {
        DrawMarchingFrame(e.U, e.V, e.Right, e.Bottom);
    } else if (e.Floating) {
        if (e.DragX != 0) MoveFloatingBlock();
        StampImageClipboard(ImageTarget::Screen, e.U, e.V);
        DrawMarchingFrame(e.U, e.V, e.Right, e.Bottom);
    }
}

void TypingStep() {
    ImageEditorRecord& e = ImageEditor;
    // Limited to the columns from TextX to the picture's right edge, so placed text never passes
    // it.
    EditTextLine(e.Text, static_cast<uint8_t>(QuestPictureColumns + 1 - e.TextX));
    WriteTextOpaque(e.TextX, e.TextY, e.TextColour, e.Text);
    int end = e.TextX + static_cast<int>(e.Text.size());
    if (end <= QuestPictureColumns) PutCell(end, e.TextY, e.Blink ? 15 : 0, e.Blink ? CursorGlyph : ' ');
    if (!KeyHeld[KeyEnter]) return;
    // Enter with no text ends typing without a snapshot.
    if (!e.Text.empty()) {
        SnapshotImage();
        PlaceImageText(e.TextX, e.TextY, e.Text, e.TextColour);
        e.Modified = true;
    }
    e.Typing = false;
    ClearKeys();
}

// The first frame of a shape's press: the picture is kept for Undo and the anchor set.
void StartShape() {
    ImageEditorRecord& e = ImageEditor;
    // Later frames of the same press return here, so the snapshot holds the picture from before
    // the shape.
    if (e.Pressing) return;
    SnapshotImage();
    e.Modified = true;
    e.AnchorX = MouseX;
    e.AnchorY = MouseY;
    e.Pressing = true;
}

void DrawEditorShape(ImageTarget target) {
    const ImageEditorRecord& e = ImageEditor;
    if (e.DrawMode == ModeCircle)
        DrawImageRing(target, e.AnchorX, e.AnchorY, ClampedX(), ClampedY(), e.DrawColour, e.DrawGlyph);
    else if (e.DrawMode == ModeSquare)
        DrawImageRectangle(target, e.AnchorX, e.AnchorY, ClampedX(), ClampedY(), e.DrawColour, e.DrawGlyph);
    else if (e.DrawMode == ModeLine)
        DrawImageLine(target, e.AnchorX, e.AnchorY, ClampedX(), ClampedY(), e.DrawColour, e.DrawGlyph);
}

void PressBrush() {
    ImageEditorRecord& e = ImageEditor;
    // Snapshot only on the stroke's first frame, so one Undo removes the whole stroke; every held
    // frame stamps again.
    if (!e.Pressing) SnapshotImage();
    e.Pressing = true;
    e.Modified = true;
    BrushStamp(MouseX, MouseY, e.BrushSize, e.BrushStyle, e.DrawColour, e.DrawGlyph);
}

void PressSelect() {
    ImageEditorRecord& e = ImageEditor;
    // A press inside a floating block starts dragging it, a press outside stamps it, a press with
    // a shown selection hides it, and otherwise a press starts a new selection.
    if (e.Floating) {
        if (e.Pressing) return;
        if (MouseIn(e.U, e.V, e.Right, e.Bottom)) {
            e.DragX = MouseX;
            e.DragY = MouseY;
            e.Pressing = true;
        } else {
            StampFloatingBlock();  // the held press starts a new selection from the next frame
        }
    } else if (e.SelectionShown) {
        e.SelectionShown = false;
        ClearKeys();
    } else if (!e.Pressing) {
        e.AnchorX = MouseX;
        e.AnchorY = MouseY;
        e.Pressing = true;
    }
}

void PressText() {
    ImageEditorRecord& e = ImageEditor;
    if (e.Typing) return;
    e.Typing = true;
    e.Text.clear();
    e.TextX = MouseX;
    e.TextY = MouseY;
    e.Blink = true;
}

void PressFill() {
    ImageEditorRecord& e = ImageEditor;
    const ScreenBufferRecord& cell = ImageCell(MouseX, MouseY);
    // A fill onto cells that already look like the pen would change nothing, so neither a snapshot
    // nor Modified is taken.
    if (cell.Glyph == e.DrawGlyph && cell.Colour == e.DrawColour) return;
    SnapshotImage();
    e.Modified = true;
    FloodFillImage(MouseX, MouseY, e.DrawGlyph, e.DrawColour);
    ClearKeys();
}

void PressOnPicture() {
    switch (ImageEditor.DrawMode) {
        case ModeBrush: PressBrush(); break;
        case ModeSelect: PressSelect(); break;
        case ModeText: PressText(); break;
        case ModeFill: PressFill(); break;
        // Circle, square and line.
        default: StartShape(); break;
    }
}

void ReleaseSelect() {
    ImageEditorRecord& e = ImageEditor;
    // Releasing ends the drag; the block keeps floating.
    if (e.Floating) {
        e.DragX = e.DragY = 0;
        return;
    }
    int left = std::min(e.AnchorX, ClampedX()), right = std::max(e.AnchorX, ClampedX());
    int top = std::min(e.AnchorY, ClampedY()), bottom = std::max(e.AnchorY, ClampedY());
    // Corners come from the anchor and the clamped release point, in either order.
    if (left == right || top == bottom) return;  // a line of cells is no block
    e.U = left, e.V = top, e.Right = right, e.Bottom = bottom;
    e.SelectionShown = true;
}

void Release() {
    // Shapes use the same DrawEditorShape as their preview, so the picture gets what was last
    // shown; brush, text and fill did their work on press.
    uint8_t mode = ImageEditor.DrawMode;
    if (mode == ModeSelect) ReleaseSelect();
    else if (mode == ModeCircle || mode == ModeSquare || mode == ModeLine) DrawEditorShape(ImageTarget::Picture);
}

}  // namespace

void PreviewImageShape() {
    const ImageEditorRecord& e = ImageEditor;
    // Brush, text and fill draw nothing here, since DrawEditorShape handles only circle, square
    // and line.
    if (e.DrawMode != ModeSelect) {
        DrawEditorShape(ImageTarget::Screen);
        return;
    }
    // No frame for a single row or column, the same rule ReleaseSelect applies, nor while a block
    // floats.
    if (e.Floating || e.AnchorX == ClampedX() || e.AnchorY == ClampedY()) return;
    DrawMarchingFrame(std::min(e.AnchorX, ClampedX()), std::min(e.AnchorY, ClampedY()),
                      std::max(e.AnchorX, ClampedX()), std::max(e.AnchorY, ClampedY()));
}

namespace {

void StepPress() {
    ImageEditorRecord& e = ImageEditor;
    bool held = PressHeld();
    // A press counts only on the picture with no menu open; Release runs once, when the hold ends
    // after such a press.
    if (held && e.Menu == MenuNone && MouseOnPicture()) PressOnPicture();
    if (!PressHeld()) {
        if (e.Pressing) Release();
        e.Pressing = false;
    }
}

// Esc closes the open menu; held on, or with no menu, it drops what is going on.
void StepEscape() {
    ImageEditorRecord& e = ImageEditor;
    if (!KeyHeld[KeyEsc]) return;
    if (e.Menu != MenuNone) {
        e.Menu = MenuNone;
        return;
    }
    if (e.Floating) StampFloatingBlock();
    e.Pressing = false;
    e.Typing = false;
    e.SelectionShown = false;
    ClearKeys();
}

void EditorFrame() {
    ImageEditorRecord& e = ImageEditor;
    PollInput();
    StepFrameCounter();
    DrawImageEditorScreen();
    ReadMouse();
    // While typing, clicks, presses, previews and the cursor are skipped.
    if (e.Typing) {
        TypingStep();
    } else {
        if (ItemKeyPressed(false)) HandleImageClick();
        StepPress();
        if (e.Pressing) PreviewImageShape();
        DrawMouseCursor(1);
    }
    MoveMouseByKeys(true);
    StepEscape();
    PresentScreen();
    DelayMs(EditorWaitMs);
}

}  // namespace

void DrawImageEditorScreen() {
    DrawPicture();
    DrawOverlays();
    DrawImageMenus();
}

void ResetImageEditor() {
    // Value-initialised, so every field not set below starts at zero, false or empty.
    ImageEditor = ImageEditorRecord{};
    ImageEditor.DrawMode = ModeBrush;
    ImageEditor.DrawColour = 15;
    ImageEditor.DrawGlyph = 177;
    ImageEditor.TextColour = 15;
    ImageEditor.BrushSize = 1;
    ImageEditor.BrushStyle = BrushCircle;
}

bool MouseOnPicture() { return InsidePicture(MouseX, MouseY); }

bool PressHeld() { return KeyHeld[KeyEnter] || KeyHeld[KeySpace] || KeyHeld[KeyAnyMouseButton]; }

void StampFloatingBlock() {
    ImageEditorRecord& e = ImageEditor;
    // The snapshot comes before the stamp, so Undo removes the pasted block.
    SnapshotImage();
    StampImageClipboard(ImageTarget::Picture, e.U, e.V);
    e.Floating = false;
    e.DragX = e.DragY = 0;
    e.Modified = true;
}

void RunImageEditor() {
    AskBeforeQuit = true;
    EmptyImageClipboard();
    ResetImageEditor();
    ClearImageCanvas();
    // The snapshot holds the blank canvas, but Undo is offered only after the first change.
    SnapshotImage();
    ImageUndoAvailable = false;
    SetMouseBounds(0, 0, ScreenColumns - 1, ScreenRows - 1);
    ClearKeys();
    while (!ImageEditor.ExitRequested) EditorFrame();
    ClearKeys();
    ImageFileNames.clear();
    EmptyImageClipboard();
    AskBeforeQuit = false;
}
