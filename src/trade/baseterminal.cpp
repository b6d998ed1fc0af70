#include "trade/baseterminal.h"


#include "handheld/gamemenu.h"
#include "handheld/handheld.h"
#include "handheld/savegame.h"
#include "platform/hooks.h"
#include "world/basemusic.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "trade/autodoc.h"
#include "trade/dealerterminal.h"
#include "trade/exchangefile.h"
#include "trade/exchangeterminal.h"
#include "trade/guildhover.h"
#include "trade/storeterminal.h"
#include "trade/guildterminal.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/starmap.h"

void (*TerminalOpenHandheld)() = OpenHandheld;
bool (*TerminalSaveGame)(uint8_t slot, bool quick) = SaveGame;
void (*TerminalRefreshGuildBoards)() = nullptr;

namespace {

constexpr uint8_t ExchangeHelpKind = 5, AutodocHelpKind = 6;

// One visit of a terminal.
struct TerminalVisitRecord {
    TerminalKind Kind = 0;
    bool Quit = false;
    bool Banned = false;
    GuildVisitRecord Guild;  // the keypad's number and the scanner of the guilds
    ExchangeKeyState Keys;   // its repeat counter serves the autodoc's Tab too
    uint16_t FrameCounter = 0;  // frames of the visit: the store's advertisement
};

bool Exchange(const TerminalVisitRecord& v) { return v.Kind == ExchangeTerminal; }
bool Dealer(const TerminalVisitRecord& v) { return v.Kind == EquipmentDealerTerminal; }
bool Store(const TerminalVisitRecord& v) { return v.Kind == StoreTerminal; }
bool Autodoc(const TerminalVisitRecord& v) { return v.Kind == AutodocTerminal; }
bool Guild(const TerminalVisitRecord& v) { return v.Kind == MercenaryGuildTerminal || v.Kind == MerchantGuildTerminal; }

void TerminalMouseBounds() { SetMouseBounds(1, 1, 78, 48); }

bool BannedHere() {
    return OnBase && BannedFromBase.Holds(CurrentBase) && BannedFromBase[CurrentBase] > 0;
}

bool StartVisit(TerminalVisitRecord& v, TerminalKind kind) {
    v.Kind = kind;
    OpenTerminalState();
    v.Banned = BannedHere();
    if (Store(v) && !v.Banned) OpenStore();
    TerminalMouseBounds();
    ClearKeys();
    if (Exchange(v)) {
        ClearExchangeTables();
        ExchangeLoaded = false;
        // A market that cannot be read ends the visit after its error box.
        if (!LoadExchange()) return false;
    }
    if (kind == MercenaryGuildTerminal || kind == MerchantGuildTerminal) CALL_HOOK(TerminalRefreshGuildBoards);
    return true;
}

void ReloadExchange(const TerminalVisitRecord& v) {
    if (Exchange(v) && !v.Banned) LoadExchange();
}

void KeyHelp(const TerminalVisitRecord& v) {
    if (!KeyHeld[KeyF1 + 9] && !LetterHeld('h')) return;
    if (Exchange(v)) ShowKeyHelp(ExchangeHelpKind);
    else if (v.Kind == AutodocTerminal) ShowKeyHelp(AutodocHelpKind);
}

// True when a game was loaded there: it rebuilt the base, so this visit is
// over, and the exchange has nothing of its own to write into that market.
bool Handheld(TerminalVisitRecord& v) {
    if (!KeyFreshPress(LetterKey('c'))) return false;
    if (Exchange(v)) WriteBackExchange();
    HandheldGameLoaded = false;
    TerminalOpenHandheld();
    TerminalMouseBounds();
    if (HandheldGameLoaded) {
        v.Quit = true;
        return true;
    }
    ReloadExchange(v);
    return false;
}

// The save's scratch files replace the snapshot, so the exchange loads after it.
void QuickSaveFromTerminal(const TerminalVisitRecord& v) {
    if (!KeyFreshPress(KeyF1 + 7) || CurrentSaveSlot == 0 || CombatMode) return;
    if (Exchange(v)) WriteBackExchange();
    TerminalSaveGame(CurrentSaveSlot, true);
    ReloadExchange(v);
}

void Wheel(const TerminalVisitRecord& v) {
    if (!KeyHeld[KeyWheelUp] && !KeyHeld[KeyWheelDown]) return;
    if (v.Banned) return;
    if (Exchange(v) && TerminalPage == 1) ExchangeWheel();
    if (Dealer(v) && TerminalPage == 1) {
        if (KeyHeld[KeyWheelUp]) DealerWheel(true);
        if (KeyHeld[KeyWheelDown]) DealerWheel(false);
    }
    if (Store(v)) StoreWheel();
    if (Guild(v)) GuildWheel(v.Kind, KeyHeld[KeyWheelUp], KeyHeld[KeyWheelDown]);
    KeyHeld[KeyWheelUp] = false;
    KeyHeld[KeyWheelDown] = false;
}

// The opening page of the dealer and the exchange: the palm scanner opens the
// next page, banned or not.
void ScannerPress(TerminalVisitRecord& v, uint8_t h) {
    if (h == QuitHotspot) v.Quit = true;
    if (h != ScannerHotspot) return;
    if (Exchange(v)) OpenExchangePage();
    else TerminalPage = 1;
}

void Press(TerminalVisitRecord& v) {
    if (!ItemKeyPressed(true)) return;
    TerminalStatusFrames = 0;
    uint8_t h = TerminalHotspot(v.Kind, Store(v) ? StoreHotspotPage() : TerminalPage);
    bool scanner = (Dealer(v) || Exchange(v)) && TerminalPage == 0;
    if (scanner) ScannerPress(v, h);
    else if (Exchange(v) && TerminalPage == 1 && !v.Banned) v.Quit = ExchangePress(h) || v.Quit;
    else if (Dealer(v) && TerminalPage == 1 && !v.Banned) v.Quit = DealerPress(h) || v.Quit;
    else if (Autodoc(v)) v.Quit = AutodocPress(h, v.Banned) || v.Quit;
    else if (Store(v) && !v.Banned) v.Quit = StorePress(h) || v.Quit;
    else if (Guild(v)) v.Quit = GuildPress(v.Guild, v.Kind, h, v.Banned) || v.Quit;
    // Any other page (a banned store's among them) answers only QUIT.
    else if (h == QuitHotspot) v.Quit = true;
}

// Esc leaves, except that on the dealer's page it first drops an item
// waiting for its place.
void EscKey(TerminalVisitRecord& v) {
    if (!KeyFreshPress(KeyEsc)) return;
    if (Dealer(v) && TerminalPage == 1 && CancelPlacement()) return;
    v.Quit = true;
}

void SharedKeys(TerminalVisitRecord& v) {
    EscKey(v);
    if (KeyFreshPress(KeyF1 + 5)) ToggleMovieRecording();
    if (LetterHeld('p')) PauseGame();
    if (OptionsAndQuitKeys()) TerminalMouseBounds();
}

void Blink() {
    if (TerminalBlinkCounter < 7) {
        TerminalBlinkCounter++;
        return;
    }
    TerminalBlinkColour = TerminalBlinkColour == 7 ? 15 : 7;
    TerminalBlinkCounter = 0;
}

void Frame(TerminalVisitRecord& v) {
    PollInput();
    ChooseBaseMusic();
    DrawTerminalBorder(true);
    ReadMouse();
    DrawTerminalScreen(v.Kind, TerminalPage, v.Guild.TypedNumber, v.Banned);
    DrawGuildHover(v.Kind, TerminalPage);
    if (Store(v)) StepStoreAdvert(v.FrameCounter);
    if (Guild(v)) GuildScannerStep(v.Guild);
    KeyHelp(v);
    if (Handheld(v)) return;
    if (Exchange(v) && TerminalPage == 1 && !v.Banned) ExchangeKeys(v.Keys);
    if (Autodoc(v) && TerminalPage == 1 && !v.Banned) AutodocTab(v.Keys.RepeatCounter);
    Wheel(v);
    QuickSaveFromTerminal(v);
    Press(v);
    // On the exchange's page Home, End, Page Up and Page Down move its lists.
    MoveMouseByKeys(!(Exchange(v) && TerminalPage == 1));
    SharedKeys(v);
    DrawMouseCursor(1);
    PresentScreen();
    Blink();
    if (!QuitRequested) DelayMs(FrameMs);
    RecordMovieFrame(FrameMs);
    if (QuitRequested) v.Quit = true;
}

void EndVisit(const TerminalVisitRecord& v) {
    if (Exchange(v)) WriteBackExchange();
    ClearKeys();
    DrawTerminalBorder(false);
    ScreenJustClosed = true;
}

}  // namespace

void RunBaseTerminal(TerminalKind kind) {
    TerminalVisitRecord visit;
    if (!StartVisit(visit, kind)) {
        ClearKeys();
        ScreenJustClosed = true;
        return;
    }
    while (!visit.Quit) Frame(visit);
    EndVisit(visit);
}
