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

// A nav point of the current system as the system map shows it.
struct NavDisplayRecord {
    std::string Name;
    std::string KindLabel;
    uint8_t Glyph = 32;  // 15 a base, 21 a jump point, 32 anything else
    uint8_t Column = 0;
    uint8_t Row = 0;
};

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
    uint8_t TradeInfoRow = 0;
    IndexedArray<SaveSlotRecord, 1, SaveSlotCount> Slots;  // the save and load pages' list
    IndexedArray<double, 1, ReferencePriceCount> ReferencePrices;
    uint8_t SectorMapOffsetX = 0;  // 0..44
    uint8_t SectorMapOffsetY = 0;  // 0..42
    uint8_t DragColumn = 0, DragRow = 0;  // the pointer of the previous frame of a map drag; 0 none
    uint8_t MapBlinkCounter = 0;
    IndexedArray<uint8_t, 1, SystemCount> SystemColourSlot;
    uint8_t PlayerMapColumn = 0, PlayerMapRow = 0;
    IndexedArray<NavDisplayRecord, 1, MaxNavPoints> NavDisplay;
    uint8_t NavDisplayCount = 0;
    bool Done = false;
};

// What the handheld reaches of the flight and the market, which open it and so
// may not be included here: the loops fill it at start-up (InstallLoopHooks); a
// hook left empty does nothing.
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
void DrawHandheld(const HandheldStateRecord& state);
// One frame of the screen: input, drawing, the buttons and the keys.
void HandheldFrame(HandheldStateRecord& state);
