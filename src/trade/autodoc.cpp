/*
 * Runs the autodoc terminal. Page 0 waits for the scan, which sweeps a bar down and back up the
 * body figure and reveals wounds. Page 1 takes presses on wound marks: each press charges credits,
 * stops bleeding, heals, and then animates the wound closing one severity point per picture. Tab
 * moves the pointer from mark to mark. Drawing goes into the screen buffer and appears only
 * through AutodocPresent, with AutodocDelay and RecordMovieFrame pacing and recording each
 * picture.
 */
#include "trade/autodoc.h"

#include "onfoot/statusline.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questengine.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/texthelpers.h"

void (*AutodocPresent)() = PresentScreen;
void (*AutodocDelay)(int16_t ms) = DelayMs;

namespace {

constexpr int16_t ScanFrameMs = 60, TreatFrameMs = 100;
constexpr uint8_t StartBlinkPhase = 81;
constexpr int BarBottom = 49;
constexpr uint8_t MaxCondition = 100;
constexpr uint8_t BracketColour = LightCyan;

void ClearInside() {
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 48; y++) PutCell(x, y, 0, 32);
}

// A slot counts as a wound only while its severity is above 0; CloseWound brings it to 0, which
// drops it from the marks, treatment and Tab.
bool HasWound(int w) { return PlayerWounds[w].Severity > 0; }

void Recolour(int row, uint8_t colour) {
    for (int x = 1; x <= 78; x++) ScreenBuffer[x][row].Colour = colour;
}

void Shimmer(int row) {
    for (int x = 1; x <= 78; x++) PutCell(x, row, 12, static_cast<uint8_t>(176 + Random(3)));
}

// The bar around row y: a fading glow above and below, a shimmer, the beam.
void DrawScanBar(int y) {
    // The guards keep every touched row inside 1..48, the area ClearInside wipes, for any y from 0
    // to 49.
    if (y > 3) Recolour(y - 3, 10);
    if (y > 2) Recolour(y - 2, 12);
    if (y < 47) Recolour(y + 2, 12);
    if (y < 46) Recolour(y + 3, 10);
    if (y >= 2 && y <= 49) Shimmer(y - 1);
    if (y <= 47) Shimmer(y + 1);
    if (y >= 1 && y <= 48)
        for (int x = 1; x <= 78; x++) PutCell(x, y, 12, 219);
}

uint8_t* RegionCondition(CharacterRecord& c, uint8_t region) {
    switch (region) {
    case 1: return &c.Head;
    case 2: return &c.Torso;
    case 3: return &c.LeftArm;
    case 4: return &c.RightArm;
    case 5: return &c.LeftLeg;
    case 6: return &c.RightLeg;
    default: return nullptr;
    }
}

// Health and the wounded region's condition come back by the severity; a
// region at 0 stays lost, and no condition passes 100.
void Heal(CharacterRecord& c, const WoundRecord& wound) {
    c.Health = static_cast<uint8_t>(c.Health + wound.Severity >= UnhurtHealth ? UnhurtHealth : c.Health + wound.Severity);
    uint8_t* condition = RegionCondition(c, wound.Region);
    if (!condition || *condition == 0) return;
    // Summed in int before the cap: a condition of 95 and a severity of 10 gives 105, kept at 100.
    int raised = *condition + wound.Severity;
    *condition = static_cast<uint8_t>(raised > MaxCondition ? MaxCondition : raised);
}

void CloseWound(WoundRecord& wound) {
    // d runs 3, 2, 1, 3, ..., so the brackets close in and spring back; a severity of 5 takes 5
    // pictures, 500 ms.
    uint8_t d = 4;
    while (wound.Severity > 0) {
        d = d > 1 ? d - 1 : 3;
        ClearInside();
        DrawAutodocCredits();
        DrawAutodocBody();
        PutCell(wound.X - d, wound.Y, BracketColour, '(');
        PutCell(wound.X + d, wound.Y, BracketColour, ')');
        wound.Severity--;
        AutodocPresent();
        AutodocDelay(TreatFrameMs);
        RecordMovieFrame(TreatFrameMs);
    }
}

// The last slot whose mark lies under the pointer, 0 for none.
int WoundUnderPointer() {
    int under = 0;
    for (int w = 1; w <= MaxPlayerWounds; w++) {
        const WoundRecord& wound = PlayerWounds[w];
        // Any slot with a visible glyph matches, whatever its severity; with two marks on one cell
        // the higher slot wins.
        if (wound.X == MouseX && wound.Y == MouseY && wound.Glyph != 32 && wound.Glyph != 0) under = w;
    }
    return under;
}

// Searches the slots after `after`, then wraps to 1, so a lone wound is found again; 0 when none
// has a wound.
int NextWound(int after) {
    for (int w = after + 1; w <= MaxPlayerWounds; w++)
        if (HasWound(w)) return w;
    for (int w = 1; w <= MaxPlayerWounds; w++)
        if (HasWound(w)) return w;
    return 0;
}

}  // namespace

void DrawAutodocCredits() { WriteCentred(76, 2, 3, 15, "CREDITS : " + FormatCredits(PlayerCredits)); }

void DrawAutodocBody() {
    DrawBodyFigure(0, 0, true, false, false, 0, 0);
    for (int w = 1; w <= MaxPlayerWounds; w++)
        if (HasWound(w)) DrawWoundMark(static_cast<uint8_t>(w));
}

void RunAutodocScan() {
    bool revealed[MaxPlayerWounds + 1] = {};
    bool down = true, done = false;
    int y = 0;
    while (!done) {
        ClearInside();
        DrawBodyFigure(0, 0, true, false, false, 0, 0);
        for (int w = 1; w <= MaxPlayerWounds; w++)
            if (revealed[w]) DrawWoundMark(static_cast<uint8_t>(w));
        // The bar steps from 0 down to 49, holds one picture while it turns, and climbs back to 0:
        // 100 pictures, with no wait after the last two.
        if (down) {
            if (y < BarBottom) y++;
            else down = false;
        } else if (y > 0) {
            y--;
        } else {
            done = true;
        }
        for (int w = 1; w <= MaxPlayerWounds; w++) {
            // On the way down a wound shows by chance; on the way up, surely.
            if (PlayerWounds[w].Y != y || !HasWound(w)) continue;
            // Marks revealed here are drawn from the next picture on, and the climb from 49 to 0
            // reveals every wound whose row lies in that range.
            if (!down || Random(2) == 0) revealed[w] = true;
        }
        DrawScanBar(y);
        AutodocPresent();
        if (down || y > 0) {
            PumpEvents();
            AutodocDelay(ScanFrameMs);
            RecordMovieFrame(ScanFrameMs);
        }
    }
}

void TreatWound(uint8_t w) {
    // The player is Characters[0]; a price above the credits leaves everything unchanged.
    if (!PlayerWounds.Holds(w) || !HasWound(w) || Characters.empty()) return;
    uint16_t cost = WoundTreatmentPrice(w);
    if (cost > PlayerCredits) return;
    double before = PlayerCredits;
    SubtractCredits(cost);
    RaiseCreditsEvent(before);
    CharacterRecord& player = Characters[0];
    WoundRecord& wound = PlayerWounds[w];
    if (wound.Bleeding) {
        // A save that counts fewer bleeding wounds than it holds never wraps
        // the count round to a player who bleeds for ever.
        if (player.Bleeding > 0) player.Bleeding--;
        wound.Bleeding = false;
    }
    BlinkPhase = StartBlinkPhase;
    // Heal must come before CloseWound, which counts down the severity Heal reads.
    Heal(player, wound);
    CloseWound(wound);
}

bool AutodocPress(uint8_t h, bool banned) {
    if (h == QuitHotspot) return true;
    // A banned player still reaches page 1, without the scan animation, and page 1 then ignores
    // his wound presses.
    if (TerminalPage == 0 && h == AutodocScanHotspot) {
        BlinkPhase = StartBlinkPhase;
        if (!banned) RunAutodocScan();
        TerminalPage = 1;
    } else if (TerminalPage == 1 && !banned && h > WoundMarkHotspot && h <= WoundMarkHotspot + MaxPlayerWounds) {
        TreatWound(static_cast<uint8_t>(h - WoundMarkHotspot));
    }
    return false;
}

void AutodocTab(uint8_t& repeat) {
    // Not holding Tab sets repeat to 5, and holding it climbs it back to 5; each press that
    // KeyPressRepeats accepts restarts it at 0.
    if (!KeyHeld[KeyTab]) repeat = 5;
    else if (repeat < 5) repeat++;
    if (!KeyPressRepeats(KeyTab)) return;
    repeat = 0;
    int under = WoundUnderPointer();
    int next = NextWound(under == MaxPlayerWounds ? 0 : under);
    if (next == 0) return;
    WarpMouseToCell(PlayerWounds[next].X, PlayerWounds[next].Y);
}
