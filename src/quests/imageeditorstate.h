// The state of the quest picture editor while it runs, shared by its frame loop
// (imageeditor.cpp) and its menus (imagemenus.cpp).
#pragma once
#include <cstdint>
#include <string>

enum ImageDrawModeCode : uint8_t {
    ModeBrush = 1, ModeCircle, ModeSquare, ModeLine, ModeText, ModeSelect, ModeFill,
};
constexpr uint8_t ImageDrawModeCount = 7;

enum ImageMenuCode : uint8_t {
    MenuNone = 0, MenuFile, MenuEdit, MenuDrawMode, MenuChooser, MenuSize, MenuStyle,
};

struct ImageEditorRecord {
    uint8_t DrawMode;
    uint8_t Menu;  // the open menu
    uint8_t DrawColour;
    uint8_t DrawGlyph;
    uint8_t TextColour;
    uint8_t BrushSize;   // 1..9
    uint8_t BrushStyle;  // BrushCircle or BrushSquare
    std::string FileName;
    bool Modified;  // changed since the last save or open
    bool Pressing;  // a press that began on the picture is still held
    int AnchorX, AnchorY;  // where that press began; a shape's own, apart from the block
    bool SelectionShown;
    bool Floating;  // a pasted block shown at (U, V)..(Right, Bottom), not yet stamped
    int U, V, Right, Bottom;
    int DragX, DragY;  // where the drag of the block last was; DragX 0: no drag
    bool ClipboardFilled;
    bool Typing;
    std::string Text;
    int TextX, TextY;
    uint8_t FrameCounter;  // 0..20
    uint8_t DashPhase;     // 0..2
    bool Blink;
    bool ExitRequested;
};

extern ImageEditorRecord ImageEditor;

// The editor as it opens: brush mode, white glyph 177, size 1, round brush.
void ResetImageEditor();
// The width of the mode name ("Brush " is 6) that places the tool labels.
int ImageModeNameWidth();
bool MouseOnPicture();
bool PressHeld();

// Stamps the floating block into the picture (with a snapshot first) and ends it.
void StampFloatingBlock();

// A frame's drawing: frame, picture, the selection or floating block, menus, status.
void DrawImageEditorScreen();
// The shape, or the selection's frame, of the press in progress, on the screen.
void PreviewImageShape();

// The menu bar on row 0, the open menu and the status row.
void DrawImageMenus();
// A click on the labels and menu items, in the order they are tested.
void HandleImageClick();
