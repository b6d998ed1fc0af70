/*
 * Runs a frame loop in which the player moves a blinking cursor over the on-foot view and reads
 * who stands there. Each frame draws the walking view and scrolls it when the cursor nears an
 * edge. It then draws the cursor's corners and labels the occupant the player can actually see,
 * and shows map coordinates while c (or shift+x) is held. Confirm or a mouse button over a
 * character opens a second loop showing that character's body. Esc, l, quit or the game's end
 * leaves, and keys and walk commands are cleared on the way out.
 */
#include "onfoot/lookmode.h"

#include <string>

#include "world/basemusic.h"
#include "onfoot/characterlinks.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sceneplace.h"
#include "onfoot/shipscene.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "onfoot/walkedship.h"
#include "onfoot/walkstep.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "onfoot/walkkeys.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/shiptypes.h"
#include "world/walkingmap.h"

namespace {

constexpr int KeyLetterL = LetterKey('l');

// The map cells of the interiors' layout cell (0, 0), for the read-out aboard.
struct InteriorOriginsRecord {
    int OwnX = 0, OwnY = 0;
    int OtherX = 0, OtherY = 0;
};

// The boarding record decides whether the walked ship's interior has its cargo expansion; a ship
// with no record is laid out without it. Both the index and the fighter-table flag must match,
// since one index can name a fighter or a capital.
bool CargoExpansionOfWalkedShip() {
    for (const BoardedShipRecord& b : BoardedShips)
        if (b.ShipIndex == WalkedShip && b.ShipInFighterTable == WalkedShipIsFighter) return b.CargoExpansion;
    return false;
}

// With no one on foot both origins stay 0. With a docked ship, the interior geometry is set for
// the walked ship's layout before DockedCraftOrigin is asked.
InteriorOriginsRecord FindInteriorOrigins() {
    InteriorOriginsRecord o;
    if (!PlayerOnFoot) return o;
    if (DockedShip != NoWalkedShip) {
        SetShipInteriorGeometry(WalkedShipLayoutType(), CargoExpansionOfWalkedShip());
        DockedCraftOrigin(o.OtherX, o.OtherY);
    }
    OwnShipOrigin(o.OwnX, o.OwnY);
    return o;
}

// With the player off screen the mouse goes to screen cell (40, 25), near the middle of the 78 by
// 48 view.
void WarpToPlayer() {
    bool shown = IsCellOnScreen(PlayerX, PlayerY);
    WarpMouseToCell(static_cast<uint8_t>(shown ? PlayerX - ViewOriginX : 40), static_cast<uint8_t>(shown ? PlayerY - ViewOriginY : 25));
}

void DrawLookView(bool combatColouring) {
    DrawWalkingView(combatColouring);
    PlayerDot();
}

// Only the four corner glyphs are drawn, so the cell under the cursor stays visible. A corner is
// skipped where it would land on the frame: x = 1 drops both left corners, y = 48 both lower ones.
void DrawCursor(int x, int y, uint8_t colour) {
    if (x > 1 && y > 1) PutCell(x - 1, y - 1, colour, 218);
    if (x > 1 && y < 48) PutCell(x - 1, y + 1, colour, 192);
    if (x < 78 && y > 1) PutCell(x + 1, y - 1, colour, 191);
    if (x < 78 && y < 48) PutCell(x + 1, y + 1, colour, 217);
}

// Who the player sees under the cursor: nobody in the dark, in smoke or out of sight.
uint8_t OccupantSeen(int mx, int my) {
    if (!IsOnWalkingMap(mx, my) || !IsCellVisible(mx, my)) return NoOccupant;
    const BaseFieldRecord& cell = WalkingMap[mx][my];
    if (cell.Dark || SmokeAt(mx, my)) return NoOccupant;
    return cell.Occupant;
}

// The player is index 0 and never counts here; DrawLookLabel names the player by matching the
// cursor cell against PlayerX and PlayerY instead.
bool IsSomeone(uint8_t o) { return o >= 1 && o <= 249 && IsCharacterIndex(o); }

// Only one tag is added, tried in order captive, fixer, wingman. The box takes the cursor colour,
// so it blinks with the cursor.
void DrawLookLabel(int x, int y, uint8_t o, int mx, int my, uint8_t cursorColour) {
    std::string label;
    uint8_t colour = 2;
    if (IsSomeone(o)) {
        const CharacterRecord& c = Characters[o];
        label = CharacterDisplayName(o);
        if (c.Stance == CaptiveStance) label += " (Captive)";
        else if (FixerContactMission(o) > 0) label += " (Fixer)";
        else if (WingmanForHireIndex(o) > 0) label += " (Wingman)";
        colour = c.Colour;
    } else if (mx == PlayerX && my == PlayerY) {
        label = PlayerFirstName + " " + PlayerLastName;
    } else {
        return;
    }
    LookLabelRecord p = PlaceLookLabel(x, y, static_cast<int>(label.size()));
    DrawBox(p.BoxLeft, p.BoxTop, p.BoxRight, p.BoxBottom, cursorColour);
    WriteTextOpaque(p.TextX, p.TextY, colour, label);
}

// Aboard, columns from SeamColumn on are measured from the player's ship's origin and those left
// of it from the docked craft's. For example, map (50, 20) with own origin (43, 5) shows (7,15).
void ShowCoordinates(int mx, int my, uint8_t o, const InteriorOriginsRecord& origins) {
    int column = mx, row = my;
    if (PlayerOnFoot) {
        bool own = DockedShip == NoWalkedShip || mx >= SeamColumn;
        column -= own ? origins.OwnX : origins.OtherX;
        row -= own ? origins.OwnY : origins.OtherY;
    }
    if (IsSomeone(o)) column = Characters[o].X;
    WriteText(1, 48, 15, "(" + std::to_string(column) + "," + std::to_string(row) + ")");
}

bool CoordinateKeysHeld() {
    bool shift = KeyHeld[KeyLeftShift] || KeyHeld[KeyRightShift];
    return LetterHeld('c') || (LetterHeld('x') && shift);
}

// The character's body and condition until the player goes back.
void InspectCharacter(uint8_t o) {
    ClearKeys();
    for (;;) {
        PollInput();
        ClearPlayArea();
        DrawScreenBorder();
        DrawCharacterHeader(o);
        DrawHealthBar(o);
        DrawBodyFigure(o, 0, false, true, true, 0, 0);
        if (KeyHeld[KeyLetterP]) PauseGame();
        PresentScreen();
        WaitAndRecordFrame(FrameMs);
        if (KeyHeld[KeyEsc] || ConfirmKeyHeld() || KeyHeld[KeyAnyMouseButton] || QuitRequested) break;
    }
    ClearKeys();
}

}  // namespace

// The Y origin stays within -3..39 and X within -3..13; each axis moves one way at most per call.
// Rows 1..2 scroll on even frames and rows 3..4 on frames 5, 10, 15 and 20. Columns 75..78 scroll
// right the same way.
void ScrollAtEdges(int x, int y, int frame) {
    auto due = [frame](bool fast) { return fast ? frame % 2 == 0 : frame % 5 == 0; };
    if (ViewOriginY > -3 && y < 5) {
        if (due(y < 3)) ViewOriginY--;
    } else if (ViewOriginY < 39 && y > 44) {
        if (due(y > 46)) ViewOriginY++;
    }
    if (ViewOriginX > -3 && x < 5) {
        if (due(x < 3)) ViewOriginX--;
    } else if (ViewOriginX < 13 && x > 74) {
        if (due(x > 76)) ViewOriginX++;
    }
}

// h is half the length, rounded down. With x = 40, y = 30 and length 10, the box is
// (34,26)-(45,28) above the cursor and the text starts at (35,27); a cursor at y 24 or less gets
// its label below instead.
LookLabelRecord PlaceLookLabel(int x, int y, int length) {
    int h = length / 2;
    if (x >= h + 2 && x <= 76 - h) {
        if (y > 24) return {x - h - 1, y - 4, x - h + length, y - 2, x - h, y - 3};
        return {x - h - 1, y + 2, x - h + length, y + 4, x - h, y + 3};
    }
    // Too near a side for the label to sit centred: beside the cursor, lifted off
    // the bottom row and lowered off the top one.
    int shift = y == 48 ? -2 : y == 1 ? 2 : 0;
    // Left half: the label goes right of the cursor. With x = 2, y = 48 and length 6, the box is
    // (4,45)-(11,47) and the text starts at (5,46).
    if (x <= 39) return {x + 2, y - 1 + shift, x + length + 3, y + 1 + shift, x + 3, y + shift};
    return {x - length - 3, y - 1 + shift, x - 2, y + 1 + shift, x - length - 2, y + shift};
}

// The origins are found once before the loop; neither the walked ship nor the docked ship changes
// in here.
void RunLookMode(bool combatColouring) {
    SetMouseBounds(1, 1, 78, 48);
    WarpToPlayer();
    uint8_t cursorColour = 7;
    int frame = 1;
    ClearKeys();
    InteriorOriginsRecord origins = FindInteriorOrigins();
    for (bool done = false; !done;) {
        ChooseBaseMusic();
        // frame runs 1..20. The cursor colour is 8 from frame 1, 7 from frames 5 and 15, and 15
        // from frame 10, which makes the blink.
        frame = frame % 20 + 1;
        if (frame == 1) cursorColour = 8;
        if (frame == 5 || frame == 15) cursorColour = 7;
        if (frame == 10) cursorColour = 15;
        LatchWalkKeys();
        ReadMouse();
        ScrollViewByKeys();
        DrawLookView(combatColouring);
        int x = MouseX, y = MouseY;
        ScrollAtEdges(x, y, frame);
        DrawCursor(x, y, cursorColour);
        DrawStatusLine();
        int mx = x + ViewOriginX, my = y + ViewOriginY;
        uint8_t o = OccupantSeen(mx, my);
        DrawLookLabel(x, y, o, mx, my, cursorColour);
        if (CoordinateKeysHeld()) ShowCoordinates(mx, my, o, origins);
        // Keys move the cursor only on even frames, at half the frame rate.
        if (frame % 2 == 0) MoveMouseByKeys(MouseKeyMode::Diagonals);
        if ((ConfirmKeyHeld() || KeyHeld[KeyAnyMouseButton]) && IsSomeone(o)) InspectCharacter(o);
        done = KeyHeld[KeyEsc] || KeyHeld[KeyLetterL] || !GameRunning || QuitRequested;
        if (KeyHeld[KeyLetterP]) PauseGame();
        PresentScreen();
        WaitAndRecordFrame(FrameMs);
    }
    ClearKeys();
    // Walk commands latched while looking are dropped, so the player does not start walking on
    // return.
    for (bool& command : WalkCommands) command = false;
}
