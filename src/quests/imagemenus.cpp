// The picture editor's menu bar, its menus and the glyph and colour choosers.
#include <algorithm>
#include <string>

#include "platform/input.h"
#include "platform/screen.h"
#include "quests/imagedialogs.h"
#include "quests/imagedraw.h"
#include "quests/imageeditorstate.h"

namespace {

const char* const ModeNames[ImageDrawModeCount + 1] = {
    "", "Brush ", "Circle ", "Square ", "Line ", "Text ", "Select ", "Fill ",
};

// A menu box below its label: the box's corners (as DrawFilledBox takes them), the
// items' column and first row, the columns where an item is hit, and the close area.
// Columns of the tool menus count from the mode name's width H (ShiftByWidth).
struct ImageMenuRecord {
    int BoxLeft, BoxTop, BoxRight, BoxBottom;
    int ItemColumn, FirstItemRow, ItemCount;
    int AreaLeft, AreaRight;
    int CloseLeft, CloseTop, CloseRight, CloseBottom;
    bool ShiftByWidth;
};
constexpr ImageMenuRecord ImageMenus[MenuStyle + 1] = {
    {},
    {3, 2, 13, 10, 4, 3, 5, 3, 11, 2, 1, 12, 9, false},      // FILE
    {10, 2, 18, 9, 11, 3, 4, 10, 16, 9, 1, 17, 7, false},    // EDIT
    {17, 2, 26, 12, 18, 3, 7, 17, 24, 16, 1, 25, 11, false}, // DRAW MODE
    {},                                                      // the choosers, below
    {45, 2, 49, 14, 46, 3, 9, 45, 47, 44, 1, 48, 13, true},  // SIZE
    {55, 2, 64, 7, 56, 3, 2, 55, 63, 54, 1, 63, 6, true},    // STYLE
};
const char* const FileItems[] = {"New", "Open", "Save", "Save as", "Exit"};
const char* const EditItems[] = {"Copy", "Paste", "Cut", "Undo"};
const char* const ModeItems[] = {"Brush", "Circle", "Square", "Line", "Text", "Select", "Fill"};
const char* const StyleItems[] = {"Circle", "Square"};

// The choosers: colours 16 by 16 from (ColourLeft, 5), glyphs 16 a row from (43, 5),
// two columns and two rows per entry.
constexpr int ChooserColours = 256, ChooserGlyphCount = 251;
bool GlyphChoosable(int glyph) { return glyph >= 1 && glyph <= 254 && glyph != 9 && glyph != 10 && glyph != 13; }

int ShiftOf(const ImageMenuRecord& menu) { return menu.ShiftByWidth ? ImageModeNameWidth() : 0; }

// A label: its text at column x, hot while the mouse is on its range or its menu is open.
struct LabelRecord {
    int Left, Right;
    uint8_t Menu;
};

bool ModeHasIcon() { return ImageEditor.DrawMode != ModeText && ImageEditor.DrawMode != ModeSelect; }

// The labels shown in the current mode.
int ModeLabels(LabelRecord (&labels)[6]) {
    int h = ImageModeNameWidth(), count = 0;
    labels[count++] = {2, 7, MenuFile};
    labels[count++] = {9, 14, MenuEdit};
    labels[count++] = {16, h + 27, MenuDrawMode};
    if (ModeHasIcon()) labels[count++] = {h + 29, h + 42, MenuChooser};
    if (ImageEditor.DrawMode == ModeText) labels[count++] = {h + 29, h + 43, MenuChooser};
    if (ImageEditor.DrawMode == ModeBrush) {
        labels[count++] = {h + 44, h + 52, MenuSize};
        labels[count++] = {h + 54, h + 68, MenuStyle};
    }
    return count;
}

bool MouseOnLabel(const LabelRecord& label) { return MouseIn(label.Left, 0, label.Right, 0); }

uint8_t LabelColourOf(const LabelRecord& label) {
    bool hot = MouseOnLabel(label) || ImageEditor.Menu == label.Menu;
    return hot ? White : LightBlue;
}

void DrawLabel(const LabelRecord& label) {
    const ImageEditorRecord& e = ImageEditor;
    uint8_t colour = LabelColourOf(label);
    int x = label.Left;
    switch (label.Menu) {
        case MenuFile: WriteTextOpaque(x, 0, colour, " FILE "); break;
        case MenuEdit: WriteTextOpaque(x, 0, colour, " EDIT "); break;
        case MenuDrawMode:
            WriteTextOpaque(x, 0, colour, " DRAW MODE: ");
            WriteTextOpaque(28, 0, colour, ModeNames[e.DrawMode]);
            break;
        case MenuChooser:
            if (ModeHasIcon()) {
                WriteTextOpaque(x, 0, colour, " DRAW ICON:   ");
                PutCell(x + 12, 0, e.DrawColour, e.DrawGlyph);
            } else {
                WriteTextOpaque(x, 0, colour, " TEXT COLOR:   ");
                PutCell(x + 13, 0, e.TextColour, 254);
            }
            break;
        case MenuSize: WriteTextOpaque(x, 0, colour, " SIZE: " + std::to_string(e.BrushSize) + " "); break;
        case MenuStyle:
            WriteTextOpaque(x, 0, colour, " STYLE: ");
            WriteTextOpaque(x + 8, 0, colour, e.BrushStyle == BrushSquare ? "Square " : "Circle ");
            break;
    }
}

bool ItemEnabled(uint8_t menu, int item) {
    const ImageEditorRecord& e = ImageEditor;
    if (menu == MenuFile) return item != 3 || e.Modified;
    if (menu != MenuEdit) return true;
    if (item == 1 || item == 3) return e.SelectionShown;
    if (item == 2) return e.ClipboardFilled;
    return ImageUndoAvailable;
}

std::string ItemText(uint8_t menu, int item) {
    switch (menu) {
        case MenuFile: return FileItems[item - 1];
        case MenuEdit: return EditItems[item - 1];
        case MenuDrawMode: return ModeItems[item - 1];
        case MenuSize: return std::to_string(item);
        default: return StyleItems[item - 1];
    }
}

// The item (1-based) of the open list menu under the mouse; 0 for none.
int ItemUnderMouse(const ImageMenuRecord& menu) {
    int shift = ShiftOf(menu), top = menu.FirstItemRow;
    bool inArea = MouseIn(menu.AreaLeft + shift, top, menu.AreaRight + shift, top + menu.ItemCount - 1);
    return inArea ? MouseY - top + 1 : 0;
}

void DrawListMenu(uint8_t code) {
    const ImageMenuRecord& menu = ImageMenus[code];
    int shift = ShiftOf(menu), hot = ItemUnderMouse(menu);
    DrawFilledBox(menu.BoxLeft + shift, menu.BoxTop, menu.BoxRight + shift, menu.BoxBottom, 15, 0);
    for (int item = 1; item <= menu.ItemCount; item++) {
        uint8_t colour = !ItemEnabled(code, item) ? DarkGrey : (item == hot ? White : LightBlue);
        WriteText(menu.ItemColumn + shift, menu.FirstItemRow + item - 1, colour, ItemText(code, item));
    }
}

// The corner marks on the four cells diagonally next to a chosen entry.
void MarkChosen(int x, int y) {
    PutCell(x - 1, y - 1, 7, 218);
    PutCell(x + 1, y - 1, 7, 191);
    PutCell(x + 1, y + 1, 7, 217);
    PutCell(x - 1, y + 1, 7, 192);
}

// The colour entry under the mouse for colours drawn from column left + 2; -1 for none.
int ColourUnderMouse(int left) {
    int col = (MouseX - left) / 2, row = (MouseY - 3) / 2;
    if (MouseX < left + 2 || MouseY < 5 || col > 16 || row > 16) return -1;
    return 16 * (row - 1) + (col - 1);
}

// The k-th choosable glyph (0-based), and the glyph under the mouse (-1 for none).
int ChoosableGlyph(int k) {
    for (int glyph = 1; glyph <= 254; glyph++)
        if (GlyphChoosable(glyph) && k-- == 0) return glyph;
    return -1;
}
int GlyphUnderMouse() {
    int col = (MouseX - 41) / 2, row = (MouseY - 3) / 2;
    if (MouseX < 43 || MouseY < 5 || col > 16 || row > 16) return -1;
    int k = 16 * (row - 1) + (col - 1);
    return k < ChooserGlyphCount ? ChoosableGlyph(k) : -1;
}

void DrawColours(int left, uint8_t chosen) {
    for (int a = 0; a < ChooserColours; a++) {
        int x = 2 * (a % 16 + 1) + left, y = 2 * (a / 16 + 1) + 3;
        PutCell(x, y, static_cast<uint8_t>(a), 254);
        if (a == chosen) MarkChosen(x, y);
    }
}

void DrawImageChooser() {
    const ImageEditorRecord& e = ImageEditor;
    if (!ModeHasIcon()) {
        DrawFilledBox(25, 2, 59, 38, 15, 0);
        WriteText(26, 3, 7, "Color:");
        DrawColours(24, e.TextColour);
        return;
    }
    DrawFilledBox(5, 2, 76, 38, 15, 0);
    WriteText(6, 3, 7, "Color:");
    WriteText(43, 3, 7, "Character:");
    DrawColours(4, e.DrawColour);
    for (int k = 0, glyph = 1; glyph <= 254; glyph++) {
        if (!GlyphChoosable(glyph)) continue;
        int x = 2 * (k % 16 + 1) + 41, y = 2 * (k / 16 + 1) + 3;
        PutCell(x, y, 15, static_cast<uint8_t>(glyph));
        if (glyph == e.DrawGlyph) MarkChosen(x, y);
        k++;
    }
}

void DrawEditorStatus() {
    const ImageEditorRecord& e = ImageEditor;
    if (MouseOnPicture() && e.Menu == MenuNone)
        WriteTextOpaque(2, 49, LightGrey, " (" + std::to_string(MouseX) + ", " + std::to_string(MouseY) + ") ");
    if (!e.FileName.empty())
        WriteTextOpaque(72 - static_cast<int>(e.FileName.size()), 49, LightGrey, " " + e.FileName + ".img ");
}

// The close area of the open menu.
bool MouseInCloseArea() {
    uint8_t menu = ImageEditor.Menu;
    if (menu == MenuChooser) return ModeHasIcon() ? MouseIn(4, 1, 75, 37) : MouseIn(24, 1, 58, 37);
    const ImageMenuRecord& m = ImageMenus[menu];
    int shift = ShiftOf(m);
    return MouseIn(m.CloseLeft + shift, m.CloseTop, m.CloseRight + shift, m.CloseBottom);
}

void CloseMenu() {
    ImageEditor.Menu = MenuNone;
    ClearKeys();
}

// With unsaved changes, asks before they are dropped; true to go on.
bool MayDropPicture() { return !ImageEditor.Modified || AskImageQuestion("Discard unsaved changes?"); }

void TakeSavedName(bool saved, const std::string& name) {
    if (!saved) return;
    ImageEditor.FileName = name;
    ImageEditor.Modified = false;
}

void OpenPicture() {
    ImageEditorRecord& e = ImageEditor;
    if (!MayDropPicture()) return;
    std::string name = OpenImageDialog();
    if (name.empty()) return;  // the FILE menu stays open
    SnapshotImage();
    ImageUndoAvailable = false;
    e.FileName = name;
    e.Modified = false;
    CloseMenu();
}

void ChooseFileItem(int item) {
    ImageEditorRecord& e = ImageEditor;
    std::string saved;
    switch (item) {
        case 1:
            SnapshotImage();
            ClearImageCanvas();
            e.FileName.clear();
            CloseMenu();
            break;
        case 2: OpenPicture(); break;
        case 3:
            if (e.FileName.empty()) TakeSavedName(SaveImageAsDialog("", saved), saved);
            else TakeSavedName(WriteImageFile(e.FileName), e.FileName);
            CloseMenu();
            break;
        case 4:
            TakeSavedName(SaveImageAsDialog(e.FileName, saved), saved);
            CloseMenu();
            break;
        case 5: e.ExitRequested = MayDropPicture(); break;
    }
}

void ChooseEditItem(int item) {
    ImageEditorRecord& e = ImageEditor;
    if (item == 1 || item == 3) {
        if (item == 3) {
            e.Modified = true;
            SnapshotImage();
        }
        CopyImageBlock(e.U, e.V, e.Right, e.Bottom);
        if (item == 3) ClearImageBlock(e.U, e.V, e.Right, e.Bottom);
        e.ClipboardFilled = true;
    } else if (item == 2) {
        // The block floats in the middle of the picture, never above or left of it.
        e.Floating = true;
        e.U = std::max(1, (QuestPictureColumns - ImageClipboard.Width) / 2);
        e.V = std::max(1, (QuestPictureRows - ImageClipboard.Height) / 2);
        e.Right = e.U + ImageClipboard.Width - 1;
        e.Bottom = e.V + ImageClipboard.Height - 1;
        e.DragX = e.DragY = 0;
        e.SelectionShown = false;
        CloseMenu();
    } else {
        UndoImageEdit();
        e.Modified = true;
    }
}

void ChooseItem(uint8_t menu, int item) {
    ImageEditorRecord& e = ImageEditor;
    if (menu == MenuFile) ChooseFileItem(item);
    else if (menu == MenuEdit) ChooseEditItem(item);
    else if (menu == MenuDrawMode) e.DrawMode = static_cast<uint8_t>(item);
    else if (menu == MenuSize) e.BrushSize = static_cast<uint8_t>(item);
    else if (menu == MenuStyle) e.BrushStyle = item == 2 ? BrushSquare : BrushCircle;
}

bool ClickChooser() {
    ImageEditorRecord& e = ImageEditor;
    if (!ModeHasIcon()) {
        int colour = ColourUnderMouse(24);
        if (colour < 0 || MouseX > 57) return false;
        e.TextColour = static_cast<uint8_t>(colour);
        return true;
    }
    int colour = ColourUnderMouse(4), glyph = GlyphUnderMouse();
    if (colour >= 0 && MouseX <= 37) e.DrawColour = static_cast<uint8_t>(colour);
    else if (glyph > 0 && MouseX <= 74) e.DrawGlyph = static_cast<uint8_t>(glyph);
    else return false;
    return true;
}

// A click on the open menu: an enabled item acts; one on the picture outside the
// close area closes the menu. True when the click was taken.
bool ClickOpenMenu() {
    uint8_t menu = ImageEditor.Menu;
    if (menu == MenuNone) return false;
    if (menu == MenuChooser ? ClickChooser() : false) return true;
    if (menu != MenuChooser) {
        int item = ItemUnderMouse(ImageMenus[menu]);
        if (item > 0 && MouseInCloseArea()) {
            if (ItemEnabled(menu, item)) ChooseItem(menu, item);
            return true;
        }
    }
    if (MouseOnPicture() && !MouseInCloseArea()) {
        CloseMenu();
        return true;
    }
    return false;
}

void ToggleMenu(uint8_t menu) {
    ImageEditorRecord& e = ImageEditor;
    // The bar's first three labels end what floats or is selected before a menu takes over.
    if (menu == MenuFile || menu == MenuDrawMode) e.SelectionShown = false;
    if (menu <= MenuDrawMode) {
        if (e.Floating) StampFloatingBlock();
        ClearKeys();
    }
    e.Menu = e.Menu == menu ? static_cast<uint8_t>(MenuNone) : menu;
}

}  // namespace

int ImageModeNameWidth() {
    uint8_t mode = ImageEditor.DrawMode;
    return mode >= 1 && mode <= ImageDrawModeCount ? static_cast<int>(std::string(ModeNames[mode]).size()) : 6;
}

void DrawImageMenus() {
    LabelRecord labels[6];
    int count = ModeLabels(labels);
    for (int i = 0; i < count; i++) DrawLabel(labels[i]);
    uint8_t menu = ImageEditor.Menu;
    if (menu == MenuChooser) DrawImageChooser();
    else if (menu != MenuNone && menu <= MenuStyle) DrawListMenu(menu);
    DrawEditorStatus();
}

void HandleImageClick() {
    if (MouseY == 0) {
        LabelRecord labels[6];
        int count = ModeLabels(labels);
        for (int i = 0; i < count; i++)
            if (MouseOnLabel(labels[i])) {
                ToggleMenu(labels[i].Menu);
                return;
            }
        return;
    }
    ClickOpenMenu();
}
