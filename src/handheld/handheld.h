// The player's handheld computer, the PALLIX 5000, opened with c on foot: an
// opened two-leaf device, the page in the left leaf's display, the buttons that
// choose the page on the right leaf.
#pragma once
#include <cstdint>
#include <string>

#include "handheld/saveslots.h"
#include "world/gamestate.h"
#include "world/indexedarray.h"
#include "world/starmap.h"

// Pages (HandheldPage). 5, 6 and 8 only name button groups: statistics (11..16),
// navigation (7, 9, 10) and the maps (9, 10).
enum HandheldPageCode : uint8_t {
    PageHome = 0, PageSave = 1, PageLoad = 2, PageMissions = 3, PageManifest = 4, GroupStats = 5,
    GroupSector = 6, PageTrade = 7, GroupMaps = 8, PageSectorMap = 9, PageSystemMap = 10, PageKills = 11,
    PageSkills = 12, PageStandings = 13, PageCriminalRecord = 14, PageReputation = 15, PageAchievements = 16,
};

// What HandheldHitTest finds under the pointer: 1..16 the page buttons, then these.
enum HandheldButtonCode : uint8_t {
    NoHandheldButton = 0, PreviousButton = 100, NextButton = 101, DeleteButton = 102, CloseBoxButton = 200,
    AllNewsButton = 241, TradeNewsButton = 242, WarNewsButton = 243, NewsUpButton = 250, NewsDownButton = 251,
    PowerButton = 255,
};

constexpr int ReferencePriceCount = 40;
constexpr int AchievementLinesPerPage = 14;
constexpr int NewsLinesShown = 16;

constexpr int ManifestLinesPerPage = 10;
constexpr int TradeLinesPerPage = 15;
constexpr int TradeListSize = 10;  // commodities in the top imports and in the top exports
constexpr int TradeBaseCapacity = 46;  // the bases of the star map

// Everything the screen keeps while it is open; nothing of it survives closing.
struct HandheldStateRecord {
    uint8_t Page = PageHome;
    uint8_t Hovered = NoHandheldButton;  // the button under the pointer this frame
    // The sub-page shown, or the mission chosen on the missions page, and how many
    // there are: words, since achievements alone can fill thousands of sub-pages.
    uint16_t PageIndex = 1;
    uint16_t PageCount = 1;
    uint16_t NewsScrollOffset = 0;
    uint8_t SelectedMissionNumber = 1;
    bool MissionDeletable = false;
    bool SaveDone = false;  // the save page has saved: no slot answers until SAVE is clicked twice
    // The lines of the manifest or of the trade page in ListLines.
    uint16_t ListCount = 0;
    // The trade page: each line's system and quadrant; the line whose imports
    // and exports were last worked out (0 none), the two lists best first, and
    // how often they were worked out.
    IndexedArray<uint8_t, 1, TradeBaseCapacity> TradeRowSystem;
    IndexedArray<uint8_t, 1, TradeBaseCapacity> TradeRowQuadrant;
    uint8_t TradeInfoRow = 0;
    IndexedArray<uint8_t, 1, TradeListSize> TopImports;
    IndexedArray<uint8_t, 1, TradeListSize> TopExports;
    uint32_t TradeListsWorkedOut = 0;
    IndexedArray<SaveSlotRecord, 1, SaveSlotCount> Slots;  // the save and load pages' list
    IndexedArray<double, 1, ReferencePriceCount> ReferencePrices;
    bool Done = false;
};

// What the handheld reaches of the flight and the market, which open it and so
// may not be included here: the loops fill it at start-up (InstallHandheldHooks,
// loops/handheldhooks.cpp); an entry nobody filled follows the hook rule of
// platform/hooks.h.
struct HandheldHookRecord {
    // While landed: the current system's nav points made as in flight.
    void (*EnterLandedSystem)() = nullptr;
    // The player's cell in space and the chosen nav point, read and written.
    void (*ReadFlightPlace)(uint16_t& x, uint16_t& y, uint8_t& selectedNav) = nullptr;
    void (*WriteFlightPlace)(uint16_t x, uint16_t y, uint8_t selectedNav) = nullptr;
    // The index prices of commodities 1..40; false when the market cannot be read.
    bool (*ReadIndexPrices)(IndexedArray<double, 1, ReferencePriceCount>& prices) = nullptr;
    // The rebuild of a save from a smaller universe: the commodity market (over
    // the saved one unless fresh) and the wingmen for hire of a system.
    void (*BuildCommodityMarket)(bool fresh) = nullptr;
    void (*GenerateWingmenForHire)(uint8_t system) = nullptr;
    // The normal stock and the hourly rate of a base's commodity, market events applied.
    uint16_t (*TargetStock)(int base, int commodity) = nullptr;
    int16_t (*StockRate)(int base, int commodity) = nullptr;
    // The flight's maps in the handheld's window: set up at the opening around
    // the current system; the sector map chosen (its blinking starts over); a
    // frame of the sector map (true) or the system map; a click on it; and the
    // drag step, which follows the pointer only on the sector map.
    void (*SetUpMaps)() = nullptr;
    void (*ChooseSectorMap)() = nullptr;
    void (*DrawMap)(bool sector) = nullptr;
    void (*ClickMap)(bool sector) = nullptr;
    void (*DragMap)(bool sector) = nullptr;
};
extern HandheldHookRecord HandheldHooks;

// The screen until the player closes it, quits, or picks a game to load.
void OpenHandheld();
void RunHandheldScreen();

// The button of a page under the pointer (MouseX, MouseY); 0 for none.
uint8_t HandheldHitTest(uint8_t page);

// The steps of the screen, apart for the tests.
// The opening: prices, the landed system, the player's place on the maps, the page 0.
void OpenHandheldState(HandheldStateRecord& state);
// What a click on a button does to the pages.
void PressHandheldButton(HandheldStateRecord& state, uint8_t code);
// The mouse wheel on the page shown.
void TurnHandheldWheel(HandheldStateRecord& state, bool up);
// The device, the panel of buttons and the page; the clock unless a map is shown.
void DrawHandheld(HandheldStateRecord& state);
// One frame of the screen: input, drawing, the buttons and the keys.
void HandheldFrame(HandheldStateRecord& state);
