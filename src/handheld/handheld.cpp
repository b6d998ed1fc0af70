// The handheld computer: its opening, its device and button panel, the page
// machine behind the buttons and the wheel, and the loop of its frames.
#include "handheld/handheld.h"

#include <algorithm>
#include <initializer_list>

#include "fleets/news.h"
#include "handheld/gamemenu.h"
#include "handheld/handheldpages.h"
#include "handheld/savepages.h"
#include "platform/hooks.h"
#include "world/basemusic.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/clock.h"
#include "world/fleetmarkers.h"
#include "world/records.h"

// The handheld's hooks into the rest of the game, called through CALL_HOOK.
HandheldHookRecord HandheldHooks;

namespace {

bool InRange(uint8_t v, uint8_t low, uint8_t high) { return v >= low && v <= high; }
bool OnMapPage(uint8_t page) { return page == PageSectorMap || page == PageSystemMap; }
// These group tests rely on the page constants lying in numeric order from the group page to its
// last page.
bool InStatsGroup(uint8_t page) { return page == GroupStats || InRange(page, PageKills, PageAchievements); }
bool InSectorGroup(uint8_t page) { return InRange(page, GroupSector, PageSystemMap); }

// One hit rectangle of the panel and the pages on which it answers.
struct HitRectRecord {
    // Code is what HandheldHitTest returns; the bounds are text cells, inclusive on both ends.
    uint8_t Code;
    uint8_t Left, Right, Top, Bottom;
    bool (*AnswersOn)(uint8_t page);
};

bool Always(uint8_t) { return true; }
bool OnHome(uint8_t page) { return page == PageHome; }
bool OnMissionsOrManifest(uint8_t page) { return page == PageMissions || page == PageManifest; }
bool OnMissions(uint8_t page) { return page == PageMissions; }
bool OnTrade(uint8_t page) { return page == PageTrade; }
bool OnKillsOrAchievements(uint8_t page) { return page == PageKills || page == PageAchievements; }

// In no page do two of these overlap, so the first that holds the pointer answers.
constexpr HitRectRecord HitRects[] = {
    {1, 51, 62, 5, 8, Always},
    {2, 63, 74, 5, 8, Always},
    {3, 51, 62, 10, 12, Always},
    {4, 63, 74, 10, 12, Always},
    {5, 51, 62, 14, 17, Always},
    {6, 63, 74, 14, 17, Always},
    {7, 51, 62, 19, 23, InSectorGroup},
    {8, 63, 74, 19, 23, InSectorGroup},
    {9, 51, 62, 25, 29, OnMapPage},
    {10, 63, 74, 25, 29, OnMapPage},
    {11, 51, 62, 19, 22, InStatsGroup},
    {12, 63, 74, 19, 22, InStatsGroup},
    {13, 51, 74, 24, 26, InStatsGroup},
    {14, 51, 74, 28, 30, InStatsGroup},
    {15, 51, 74, 32, 34, InStatsGroup},
    {16, 51, 74, 36, 38, InStatsGroup},
    {PreviousButton, 51, 62, 19, 22, OnMissionsOrManifest},
    {NextButton, 63, 74, 19, 22, OnMissionsOrManifest},
    {PreviousButton, 51, 62, 25, 29, OnTrade},
    {NextButton, 63, 74, 25, 29, OnTrade},
    {PreviousButton, 51, 62, 40, 42, OnKillsOrAchievements},
    {NextButton, 63, 74, 40, 42, OnKillsOrAchievements},
    {DeleteButton, 57, 68, 24, 27, OnMissions},
    {NewsUpButton, 49, 53, 35, 39, OnHome},
    {NewsDownButton, 49, 53, 40, 44, OnHome},
    {WarNewsButton, 65, 76, 33, 35, OnHome},
    {TradeNewsButton, 63, 76, 37, 39, OnHome},
    {AllNewsButton, 65, 76, 41, 43, OnHome},
    {PowerButton, 61, 67, 45, 49, Always},
    {CloseBoxButton, 76, 79, 0, 3, Always},
};

uint16_t AchievementPageCount() {
    // The division rounds up, and an empty list still gives one page.
    size_t pages = (AchievementList.size() + AchievementLinesPerPage - 1) / AchievementLinesPerPage;
    return static_cast<uint16_t>(std::clamp<size_t>(pages, 1, UINT16_MAX));
}

// Sub-pages turn round: past the last comes the first.
void TurnSubPage(HandheldStateRecord& s, bool forward) {
    if (s.PageCount < 1) s.PageCount = 1;
    // Example with PageCount 3: forward from 3 gives 1, back from 1 gives 3.
    if (forward)
        s.PageIndex = s.PageIndex >= s.PageCount ? 1 : static_cast<uint16_t>(s.PageIndex + 1);
    else
        s.PageIndex = s.PageIndex <= 1 ? s.PageCount : static_cast<uint16_t>(s.PageIndex - 1);
}

bool PageTurns(uint8_t page) {
    return page == PageManifest || page == PageTrade || page == PageKills || page == PageAchievements;
}

void OpenMaps(HandheldStateRecord& s) {
    s.Page = PageSectorMap;
    // The maps open on the sector map, and the hook prepares it.
    CALL_HOOK(HandheldHooks.ChooseSectorMap);
}

void OpenPageWithCount(HandheldStateRecord& s, uint8_t page, uint16_t count) {
    s.Page = page;
    s.PageIndex = 1;
    // A count of 0 still gives one sub-page.
    s.PageCount = std::max<uint16_t>(count, 1);
}

// A top button: a second click on the group shown goes home, else its first page.
void PressTopButton(HandheldStateRecord& s, uint8_t code) {
    switch (code) {
        case 1:
            s.PageIndex = 1;
            s.SaveDone = false;
            if (s.Page == PageSave) {
                s.Page = PageHome;
            } else {
                // Opening Save resets SaveDone and rebuilds the slot list; a second press returns
                // home.
                s.Page = PageSave;
                BuildSaveSlotList(s);
            }
            return;
        case 2:
            s.PageIndex = 1;
            if (s.Page == PageLoad) {
                s.Page = PageHome;
            } else {
                s.Page = PageLoad;
                BuildSaveSlotList(s);
            }
            return;
        case 3:
            s.PageIndex = 1;
            if (s.Page == PageMissions) {
                s.Page = PageHome;
            } else {
                s.Page = PageMissions;
                EnterMissionsPage(s);
            }
            return;
        case 4:
            if (s.Page == PageManifest)
                s.Page = PageHome;
            else
                OpenPageWithCount(s, PageManifest, CountManifestPages(s));
            return;
        case 5:
            s.PageIndex = 1;
            if (InStatsGroup(s.Page))
                s.Page = PageHome;
            else
                OpenPageWithCount(s, PageKills, 2);
            return;
        case 6:
            s.PageIndex = 1;
            if (InSectorGroup(s.Page))
                s.Page = PageHome;
            else
                OpenMaps(s);
            return;
        default: return;
    }
}

}  // namespace

uint8_t HandheldHitTest(uint8_t page) {
    // Positions outside 0..255 give no button, so the narrowing to uint8_t below cannot wrap.
    if (MouseX < 0 || MouseY < 0 || MouseX > 255 || MouseY > 255) return NoHandheldButton;
    uint8_t x = static_cast<uint8_t>(MouseX), y = static_cast<uint8_t>(MouseY);
    for (const HitRectRecord& r : HitRects)
        if (InRange(x, r.Left, r.Right) && InRange(y, r.Top, r.Bottom) && r.AnswersOn(page)) return r.Code;
    return NoHandheldButton;
}

void PressHandheldButton(HandheldStateRecord& s, uint8_t code) {
    if (code >= 1 && code <= 6) {
        PressTopButton(s, code);
        return;
    }
    switch (code) {
        // BuildTradeList fills the trade list and gives its sub-page count.
        case 7: OpenPageWithCount(s, PageTrade, BuildTradeList(s)); break;
        case 8:
        case 9: OpenMaps(s); break;
        case 10: s.Page = PageSystemMap; break;
        case 11: OpenPageWithCount(s, PageKills, 2); break;
        case 12:
        case 13:
        case 14:
        // For these four buttons the code is itself the page number.
        case 15: s.Page = code; break;
        case 16: OpenPageWithCount(s, PageAchievements, AchievementPageCount()); break;
        case PreviousButton:
        case NextButton:
            // On Missions, Previous and Next step through missions; on other turning pages they
            // wrap sub-pages; elsewhere they do nothing.
            if (s.Page == PageMissions)
                StepHandheldMission(s, code == NextButton);
            else if (PageTurns(s.Page))
                TurnSubPage(s, code == NextButton);
            break;
        case DeleteButton:
            if (s.Page == PageMissions && s.MissionDeletable) DeleteHandheldMission(s);
            break;
        case NewsUpButton:
            if (s.NewsScrollOffset > 0) s.NewsScrollOffset--;
            break;
        case NewsDownButton:
            // Scrolling down stops once the window of NewsLinesShown lines reaches the last shown
            // line.
            if (s.NewsScrollOffset + NewsLinesShown < ShownNewsLineCount) s.NewsScrollOffset++;
            break;
        case AllNewsButton:
        case TradeNewsButton:
        // AllNewsButton gives mode 1 (all), and the other two give their offset from it plus one.
        case WarNewsButton: ChooseNewsFilter(s, static_cast<uint8_t>(code - AllNewsButton + 1)); break;
        case CloseBoxButton:
        case PowerButton: s.Done = true; break;
        default: break;
    }
}

void TurnHandheldWheel(HandheldStateRecord& s, bool up) {
    if (s.Page == PageHome) {
        // On the home page the wheel scrolls the news; on Missions and turning pages, up goes back
        // and down goes forward.
        PressHandheldButton(s, up ? NewsUpButton : NewsDownButton);
    } else if (s.Page == PageMissions) {
        StepHandheldMission(s, !up);
    } else if (PageTurns(s.Page)) {
        TurnSubPage(s, !up);
    }
}

namespace {

// While landed the player stands at his base's nav point, which becomes the
// destination when none is.
void PlaceLandedPlayer(uint16_t& playerX, uint16_t& playerY, uint8_t& selected) {
    if (!OnBase) return;
    LookUpUniverse(CurrentSystem, 0);
    // The count is capped at MaxNavPoints, and a nav point whose base number is the current base
    // places the player there.
    uint8_t count = std::min<uint8_t>(UniverseNavCount, MaxNavPoints);
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(CurrentSystem, n);
        if (UniverseBaseName.empty() || UniverseBaseNumber != CurrentBase) continue;
        playerX = UniverseNavX;
        playerY = UniverseNavY;
        // Only an empty selection (0) takes the base's nav point.
        if (selected == 0) selected = n;
    }
}

}  // namespace

void OpenHandheldState(HandheldStateRecord& s) {
    // Every field starts at its default, including Done, Page and the news scroll.
    s = {};
    ClearKeys();
    // The filtered news copy is built before the first frame draws it.
    FilterNewsFeed();
    s.ReferencePrices.Fill(0);
    // The prices are zeroed again when the hook fails, so a partial read leaves no stale values.
    if (!CALL_HOOK(HandheldHooks.ReadIndexPrices, s.ReferencePrices)) s.ReferencePrices.Fill(0);
    if (OnBase) CALL_HOOK(HandheldHooks.EnterLandedSystem);
    RefreshFleetMarkers();
    uint16_t playerX = 0, playerY = 0;
    uint8_t selected = 0;
    // The flight place is read, moved to the base when landed, and written back before the maps
    // are set up from it.
    CALL_HOOK(HandheldHooks.ReadFlightPlace, playerX, playerY, selected);
    PlaceLandedPlayer(playerX, playerY, selected);
    CALL_HOOK(HandheldHooks.WriteFlightPlace, playerX, playerY, selected);
    CALL_HOOK(HandheldHooks.SetUpMaps);
    // The pointer is kept within the 80 by 50 text screen.
    SetMouseBounds(0, 0, 79, 49);
}

namespace {

void HandheldKeys(HandheldStateRecord& s) {
    // Esc closes the handheld and P pauses; Shift+O and Shift+Q act as in OptionsAndQuitKeys.
    if (KeyHeld[KeyEsc]) s.Done = true;
    if (KeyHeld[KeyLetterP]) PauseGame();
    if (ShiftHeld() && LetterHeld('o')) {
        RunOptionsScreen();
        ClearKeys();
    }
    if (ShiftHeld() && LetterHeld('q')) {
        if (ConfirmQuitGame()) QuitRequested = true;
        ClearKeys();
    }
}

}  // namespace

void HandheldFrame(HandheldStateRecord& s) {
    PollInput();
    ClearScreen();
    ChooseBaseMusic();
    // The hovered button is found before drawing, so the highlight follows this frame's pointer.
    s.Hovered = HandheldHitTest(s.Page);
    DrawHandheld(s);
    if (KeyFreshPress(KeyF1 + 5)) ToggleMovieRecording();
    if (KeyHeld[KeyWheelUp] || KeyHeld[KeyWheelDown]) TurnHandheldWheel(s, KeyHeld[KeyWheelUp]);
    // The wheel keys are cleared after use, so each notch acts once.
    KeyHeld[KeyWheelUp] = KeyHeld[KeyWheelDown] = false;
    if (ItemKeyPressed(true)) {
        // The click goes to the hovered button first; the map, save and load clicks then act on
        // whatever page that press left shown.
        PressHandheldButton(s, s.Hovered);
        if (OnMapPage(s.Page)) CALL_HOOK(HandheldHooks.ClickMap, s.Page == PageSectorMap);
        if (s.Page == PageSave) ClickSaveSlot(s);
        if (s.Page == PageLoad) ClickLoadSlot(s);
    }
    ReadMouse();
    DrawMouseCursor(1);
    MoveMouseByKeys(true);
    CALL_HOOK(HandheldHooks.DragMap, s.Page == PageSectorMap);
    HandheldKeys(s);
    PresentScreen();
    if (QuitRequested) s.Done = true;
    // After a quit the frame skips its delay, and the loop ends because Done is set.
    if (!QuitRequested) DelayMs(FrameMs);
    RecordMovieFrame(FrameMs);
}

void RunHandheldScreen() {
    HandheldStateRecord state;
    OpenHandheldState(state);
    while (!state.Done) HandheldFrame(state);
    // Keys held at closing are forgotten so that they do not act on the screen beneath.
    ClearKeys();
}

void OpenHandheld() { RunHandheldScreen(); }
