/*
 * Turns presses, wheel turns and frames into page changes on the two guild terminals, through
 * TerminalPage, TerminalSelection and the visit's GuildVisitRecord. On page 0 the Mercenaries'
 * keypad or the Merchants' thumb pad either sends the player to the refusal on page 1 or, for a
 * member, starts a scanner phase. GuildScannerStep advances that phase once a frame, through the
 * connecting page 2, until the board on page 3 opens. Picking a row opens page 4, where ACCEPT
 * MISSION hands the offer to the missions hook.
 */
#include "trade/guildterminal.h"

#include "platform/hooks.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/texthelpers.h"

bool (*GuildAcceptMissionOffer)(uint8_t table, int offer) = nullptr;
void (*GuildRefusalWait)(int16_t ms) = DelayMs;

namespace {

constexpr size_t TypedNumberLength = 17;
constexpr uint16_t ShowNumberFrames = 40;
constexpr int16_t RefusalMs = 5000;

void OpenPage(uint8_t page) { TerminalPage = page; }

void KeypadPress(GuildVisitRecord& v, uint8_t h) {
    if (h == ClearHotspot) {
        v.TypedNumber.clear();
        return;
    }
    if (h < FirstDigitHotspot || h > FirstDigitHotspot + 9) return;
    // A member's digit press while no phase runs only starts showing the stored number; it types
    // nothing.
    if (MercenariesGuildMember && v.ScannerPhase == 0) {
        v.ScannerPhase = ShowNumberPhase;
        v.FrameCounter = 0;
        return;
    }
    // A space goes in at positions 5 and 11, so 15 digits fill the 17 characters.
    if (v.TypedNumber.size() == 5 || v.TypedNumber.size() == 11) v.TypedNumber += ' ';
    if (v.TypedNumber.size() < TypedNumberLength) v.TypedNumber += static_cast<char>('0' + h - FirstDigitHotspot);
    // The 17th character opens the refusal page, whatever was typed.
    if (v.TypedNumber.size() == TypedNumberLength) OpenPage(1);
}

// A member's press while no phase runs starts the connecting phase on page 2 with fresh counters;
// any other press opens page 1.
void ThumbPress(GuildVisitRecord& v, uint8_t h) {
    if (h != ThumbPadHotspot) return;
    if (MerchantsGuildMember && v.ScannerPhase == 0) {
        v.ScannerPhase = MerchantConnectPhase;
        v.FrameCounter = 0;
        v.DotCounter = 0;
        OpenPage(2);
    } else {
        OpenPage(1);
    }
}

// All fifteen slots are taken: the refusal stands alone on the terminal for
// five seconds, without reading input; the next frame redraws the page.
void ShowRefusal(TerminalKind kind) {
    // Fills the inside of the terminal, columns 1..78 and rows 1..48, with spaces in colour 0.
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 48; y++) PutCell(x, y, 0, 32);
    const bool merc = kind == MercenaryGuildTerminal;
    const uint8_t colour = TerminalNormalColour(kind);
    if (merc) WriteText(19, 23, colour, "Your Pallix can't store any more missions.");
    else WriteText(17, 23, colour, "Your Pallix4000 can't store any more missions.");
    WriteText(16, 25, colour, "Complete active missions or remove old missions");
    WriteText(24, 26, colour, "before accepting new missions.");
    PresentScreen();
    GuildRefusalWait(RefusalMs);
    RecordMovieFrame(RefusalMs);
}

void Accept(TerminalKind kind) {
    if (TerminalSelection < 1 || TerminalSelection > TerminalRowCount || !TerminalRows.Holds(TerminalSelection)) return;
    const uint8_t table = kind == MercenaryGuildTerminal ? MercenaryOfferTable : MerchantOfferTable;
    // A false answer means the player's slots are full, and the selection is left as it was.
    if (!CALL_HOOK(GuildAcceptMissionOffer, table, TerminalRows[TerminalSelection].Code)) {
        ShowRefusal(kind);
        return;
    }
    // Taking the only offer returns to the board with nothing selected; taking the last of several
    // moves the selection up one, so it stays within a list one shorter.
    if (TerminalRowCount == 1) {
        TerminalSelection = 0;
        OpenPage(3);
    } else if (TerminalSelection == TerminalRowCount) {
        TerminalSelection--;
    }
}

// Wraps at both ends: next from the last row gives 1, and previous from 1, or from 0, gives the
// last.
void StepOffer(bool next) {
    if (TerminalRowCount == 0) return;
    if (next) TerminalSelection = TerminalSelection >= TerminalRowCount ? 1 : TerminalSelection + 1;
    else TerminalSelection = TerminalSelection <= 1 ? TerminalRowCount : TerminalSelection - 1;
}

// On the Mercenaries' page 4, OfferRowHotspot + k selects row k in place, for k from 1 to 16.
void OfferViewPress(TerminalKind kind, uint8_t h) {
    if (h == AcceptHotspot) Accept(kind);
    else if (h == MainHotspot) {
        TerminalSelection = 0;
        OpenPage(3);
    } else if (kind == MerchantGuildTerminal && h == PreviousOfferHotspot) StepOffer(false);
    else if (kind == MerchantGuildTerminal && h == NextOfferHotspot) StepOffer(true);
    else if (kind == MercenaryGuildTerminal && h > OfferRowHotspot && h <= OfferRowHotspot + 16)
        TerminalSelection = h - OfferRowHotspot;
}

void DrawDots(const GuildVisitRecord& v) {
    const bool merc = v.ScannerPhase == MercenaryConnectPhase;
    // DotCounter, 0..3, gives that many dots padded with spaces to three cells, so the opaque
    // write clears the previous frame's dots.
    std::string dots = std::string(v.DotCounter, '.') + std::string(3 - v.DotCounter, ' ');
    WriteTextOpaque(merc ? 61 : 60, 24, merc ? 2 : 9, dots);
}

}  // namespace

bool GuildPress(GuildVisitRecord& v, TerminalKind kind, uint8_t h, bool banned) {
    if (h == QuitHotspot) return true;
    // Past page 0, a banned player can only quit.
    if (banned && TerminalPage > 0) return false;
    if (TerminalPage == 0) {
        if (kind == MercenaryGuildTerminal) KeypadPress(v, h);
        else ThumbPress(v, h);
    } else if (TerminalPage == 3 && h > OfferRowHotspot && h <= OfferRowHotspot + 16) {
        TerminalSelection = h - OfferRowHotspot;
        OpenPage(4);
    } else if (TerminalPage == 4) {
        OfferViewPress(kind, h);
    }
    return false;
}

void GuildWheel(TerminalKind kind, bool wheelUp, bool wheelDown) {
    if (kind != MerchantGuildTerminal || TerminalPage != 4) return;
    if (wheelDown) StepOffer(false);
    if (wheelUp) StepOffer(true);
}

void GuildScannerStep(GuildVisitRecord& v) {
    // Phase 1 shows the stored number in the field for 40 frames, then opens page 2 in the
    // Mercenaries' connecting phase.
    if (v.ScannerPhase == ShowNumberPhase) {
        v.FrameCounter++;
        WriteText(32, 13, 2, GuildMembershipNumber);
        if (v.FrameCounter >= ShowNumberFrames) {
            OpenPage(2);
            v.ScannerPhase = MercenaryConnectPhase;
            v.FrameCounter = 0;
            v.DotCounter = 0;
        }
        return;
    }
    if (v.ScannerPhase != MercenaryConnectPhase && v.ScannerPhase != MerchantConnectPhase) return;
    v.FrameCounter++;
    // A dot is added every 10 frames, and the count wraps from 3 back to 0.
    if (v.FrameCounter % 10 == 0) v.DotCounter = (v.DotCounter + 1) % 4;
    DrawDots(v);
    bool lucky = Random(50) == 0;
    // After frame 30, Random(50) == 0 can end the wait early; at frame 151 it ends regardless, and
    // the phase returns to 0.
    if ((lucky && v.FrameCounter > 30) || v.FrameCounter > 150) {
        OpenPage(3);
        v.ScannerPhase = 0;
    }
}
