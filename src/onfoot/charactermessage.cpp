/*
 * Lays out, draws and logs the three-line box over a person. A caller fills MessageBoxLines, often
 * through SetMessageBoxLines. ShowCharacterMessage then measures the lines, logs them, centres
 * them in place, places the frame by the character's screen cell, and draws the frame, the stalk
 * and the text. AnnounceOverCharacter wraps that in a redraw, a present and a wait. Centring pads
 * the strings in MessageBoxLines itself, so a second call on the same lines finds them already
 * padded.
 */
#include "onfoot/charactermessage.h"

#include <algorithm>

#include "dialogue/messageline.h"
#include "world/basemusic.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/characters.h"
#include "world/walkingmap.h"

IndexedArray<MessageBoxLineRecord, 1, 3> MessageBoxLines;
// Points at the real 60 ms wait until something replaces it.
void (*WaitAnnouncement)(uint16_t cycles) = WaitAnnouncementCycles;

namespace {

constexpr int CycleMs = 60;

// Shown lines: line 3 counts even when line 2 is empty.
int ShownLineCount() {
    if (!MessageBoxLines[3].Text.empty()) return 3;
    return MessageBoxLines[2].Text.empty() ? 1 : 2;
}

// Joins the non-empty lines with single spaces. It is called before centring, so the log never
// gets the padding.
std::string LogTextOfLines() {
    std::string text = MessageBoxLines[1].Text;
    for (int i = 2; i <= 3; i++)
        if (!MessageBoxLines[i].Text.empty()) text += " " + MessageBoxLines[i].Text;
    return text;
}

// A line that is empty or all spaces at MessageLogWidth counts as free.
bool IsEmptyLogLine(const std::string& line) { return line == std::string(MessageLogWidth, ' ') || line.empty(); }

// The first empty line takes the text; a full log drops its oldest line.
void AppendToLog(std::string text, uint8_t colour) {
    // An overlong text keeps its first MessageLogWidth − 3 characters plus "...", which fills the
    // width exactly.
    if (text.size() > MessageLogWidth) text = text.substr(0, MessageLogWidth - 3) + "...";
    for (int i = 1; i <= MessageLogLines; i++)
        if (IsEmptyLogLine(MessageLog[i])) {
            MessageLog[i] = text;
            MessageLogColours[i] = colour;
            return;
        }
    // Each line moves up one, so the oldest at index 1 is lost and the last line takes the new
    // text.
    for (int i = 1; i < MessageLogLines; i++) {
        MessageLog[i] = MessageLog[i + 1];
        MessageLogColours[i] = MessageLogColours[i + 1];
    }
    MessageLog[MessageLogLines] = text;
    MessageLogColours[MessageLogLines] = colour;
}

// The eight places of the box around the character's screen cell.
enum class BoxPlace { Above, Below, Right, RightDropping, RightRising, Left, LeftDropping, LeftRising };

// Where the frame goes and where its lines start, by the character's screen cell.
struct MessageBoxPlacement {
    BoxPlace Place;
    int Left, Top, Right, Bottom;  // the frame's corners
    int TextX, TextY;              // line i is written at (TextX, TextY + i)
};

MessageBoxPlacement PlaceMessageBox(int cx, int cy, int w, int n) {
    // h is half the width and k is half the line count rounded up. With w 20, n 2, cx 40 and cy
    // 30: h is 10, and 40 lies within 12..66. cy is past 24, so the box goes Above: frame
    // (29,24)-(50,27), lines at x 30, rows 25 and 26.
    int h = w / 2, k = (n + 1) / 2;
    if (h + 2 <= cx && cx <= 76 - h) {
        if (cy > 24) return {BoxPlace::Above, cx - h - 1, cy - n - 4, cx + w - h, cy - 3, cx - h, cy - n - 4};
        return {BoxPlace::Below, cx - h - 1, cy + 3, cx + w - h, cy + n + 4, cx - h, cy + 3};
    }
    // Off-centre cells on the left half put the box to his right. Near the top (cy below 4) it
    // drops below, and near the bottom (cy above 45) it rises above.
    if (cx <= 39) {
        if (cy < 4) return {BoxPlace::RightDropping, cx + 2, cy + 2, cx + w + 3, cy + n + 3, cx + 3, cy + 2};
        if (cy > 45) return {BoxPlace::RightRising, cx + 2, cy - n - 3, cx + w + 3, cy - 2, cx + 3, cy - n - 3};
        return {BoxPlace::Right, cx + 3, cy - k, cx + w + 4, cy + n - k + 1, cx + 4, cy - k};
    }
    // The right half mirrors the left, with the box to his left.
    if (cy < 4) return {BoxPlace::LeftDropping, cx - w - 3, cy + 2, cx - 2, cy + n + 3, cx - w - 2, cy + 2};
    if (cy > 45) return {BoxPlace::LeftRising, cx - w - 3, cy - n - 3, cx - 2, cy - 2, cx - w - 2, cy - n - 3};
    return {BoxPlace::Left, cx - w - 4, cy - k, cx - 3, cy + n - k + 1, cx - w - 3, cy - k};
}

void PutGlyphs(int x, int y, uint8_t colour, const char* glyphs) {
    for (int k = 0; glyphs[k] != 0; k++) PutCell(x + k, y, colour, static_cast<uint8_t>(glyphs[k]));
}

// The stalk joining the box to the character, drawn over the frame.
void DrawStalk(BoxPlace place, int cx, int cy, uint8_t colour) {
    // The glyphs sit in the cells between his cell and the frame edge that faces him, in his
    // colour.
    switch (place) {
        case BoxPlace::Above:
            PutCell(cx, cy - 3, colour, 194);
            PutCell(cx, cy - 2, colour, 179);
            break;
        case BoxPlace::Below:
            PutCell(cx, cy + 2, colour, 179);
            PutCell(cx, cy + 3, colour, 193);
            break;
        case BoxPlace::Right: PutGlyphs(cx + 2, cy, colour, "\xC4\xB4"); break;
        case BoxPlace::RightDropping:
            PutCell(cx, cy + 2, colour, 179);
            PutGlyphs(cx, cy + 3, colour, "\xC0\xC4\xB4");
            break;
        case BoxPlace::RightRising:
            PutGlyphs(cx, cy - 3, colour, "\xDA\xC4\xB4");
            PutCell(cx, cy - 2, colour, 179);
            break;
        case BoxPlace::Left: PutGlyphs(cx - 3, cy, colour, "\xC3\xC4"); break;
        case BoxPlace::LeftDropping:
            PutCell(cx, cy + 2, colour, 179);
            PutGlyphs(cx - 2, cy + 3, colour, "\xC3\xC4\xD9");
            break;
        case BoxPlace::LeftRising:
            PutGlyphs(cx - 2, cy - 3, colour, "\xC3\xC4\xBF");
            PutCell(cx, cy - 2, colour, 179);
            break;
    }
}

}  // namespace

// Each line is cut to 69 characters and its colour reset to 15, so an empty argument empties its
// line.
void SetMessageBoxLines(const std::string& first, const std::string& second, const std::string& third) {
    const std::string* texts[3] = {&first, &second, &third};
    for (int i = 1; i <= 3; i++) MessageBoxLines[i] = {texts[i - 1]->substr(0, MessageBoxLineLength), 15};
}

void ShowCharacterMessage(uint8_t character) {
    const CharacterRecord* c = CharacterAt(character);
    if (!c) return;
    int n = ShownLineCount();
    size_t w = 0;
    // w is the widest shown line, and the box and the centring are sized from it.
    for (int i = 1; i <= n; i++) w = std::max(w, MessageBoxLines[i].Text.size());
    std::string logText = LogTextOfLines();
    for (int i = 1; i <= n; i++) {
        std::string& text = MessageBoxLines[i].Text;
        // Pads with half the difference; a 13-character line in a 20-wide box gets 3 leading
        // spaces. Empty lines stay empty.
        if (!text.empty() && text.size() < w) text.insert(0, (w - text.size()) / 2, ' ');
    }
    AppendToLog(logText, c->Colour);
    // His screen cell is relative to the view origin, so rows and columns used in the placement
    // are screen coordinates.
    int cx = c->X - ViewOriginX, cy = c->Y - ViewOriginY;
    MessageBoxPlacement p = PlaceMessageBox(cx, cy, static_cast<int>(w), n);
    DrawBox(p.Left, p.Top, p.Right, p.Bottom, c->Colour);
    DrawStalk(p.Place, cx, cy, c->Colour);
    for (int i = 1; i <= n; i++) {
        const MessageBoxLineRecord& line = MessageBoxLines[i];
        // Only this place writes its lines over a blanked background.
        if (p.Place == BoxPlace::LeftRising)
            WriteTextOpaque(p.TextX, p.TextY + i, line.Colour, line.Text);
        else
            WriteText(p.TextX, p.TextY + i, line.Colour, line.Text);
    }
}

void WaitFrames(uint16_t frames, uint16_t ms) {
    // Each frame pumps events and picks the base music, so the window keeps responding and the
    // music keeps changing during the wait.
    for (uint16_t i = 0; i < frames; i++) {
        WaitAndRecordFrame(ms);
        PumpEvents();
        ChooseBaseMusic();
    }
}

void WaitAnnouncementCycles(uint16_t cycles) { WaitFrames(cycles, CycleMs); }

bool IsCharacterSeen(uint8_t character) {
    const CharacterRecord* c = CharacterAt(character);
    // A cell off the view or not revealed fails first; the dark flag of the walking map decides
    // the rest.
    if (!c || !IsCellVisible(c->X, c->Y)) return false;
    return !WalkingMap[c->X][c->Y].Dark;
}

bool IsCharacterShownOnScreen(uint8_t character) {
    const CharacterRecord* c = CharacterAt(character);
    if (!c || !IsCellVisible(c->X, c->Y)) return false;
    // A blank in colour 0 means nothing of him was drawn there.
    const ScreenBufferRecord& cell = ScreenBuffer[c->X - ViewOriginX][c->Y - ViewOriginY];
    return !(cell.Glyph == ' ' && cell.Colour == 0);
}

void AnnounceOverCharacter(uint8_t character, uint16_t cycles) {
    // The first redraw clears any earlier box; the last keeps this box from staying once the wait
    // ends.
    RedrawOnFootView();
    ShowCharacterMessage(character);
    PresentScreen();
    WaitAnnouncement(cycles);
    RedrawOnFootView();
}
