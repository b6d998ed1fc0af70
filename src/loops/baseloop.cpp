// The base loop: a stay of the player on a base, from the arrival (a saved game,
// a landing or a new game) to the take-off or the end of the game.
#include "loops/baseloop.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "fleets/control.h"
#include "fleets/war.h"
#include "handheld/handheld.h"
#include "handheld/savegame.h"
#include "handheld/universerebuild.h"
#include "missions/missionboards.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "world/basemusic.h"
#include "onfoot/behaviour.h"
#include "onfoot/combat.h"
#include "onfoot/combatmode.h"
#include "onfoot/landmark.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/placement.h"
#include "onfoot/population.h"
#include "onfoot/shipscene.h"
#include "onfoot/sight.h"
#include "onfoot/pathfinding.h"
#include "onfoot/statusline.h"
#include "onfoot/walkstep.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "platform/music.h"
#include "dialogue/comms.h"
#include "world/baseprofiles.h"
#include "quests/questengine.h"
#include "loops/flightloops.h"
#include "loops/worldstep.h"
#include "space/flightstate.h"
#include "onfoot/takeoff.h"
#include "space/spacescenery.h"
#include "onfoot/walkkeys.h"
#include "loops/walkscreens.h"
#include "trade/market.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/fleetmarkers.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/stars.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"

bool FirstBaseLoop = true;

// The hired wingman whose contract ran out leaves at the landing.
void EndWingmanContract() {
    if (!WingmanHired || HiredWingmanMinutes != 0 || WingmanContractState == 0) return;
    EndWingmanHire();
    WingmanReputation = WingmanReputation < 129 ? static_cast<uint8_t>(WingmanReputation + 15) : 144;
}

namespace {

// The player's screen cell, or the middle of the screen when he is off it.
void PlayerScreenCell(int& x, int& y) {
    bool shown = IsCellOnScreen(PlayerX, PlayerY);
    x = shown ? PlayerX - ViewOriginX : 40;
    y = shown ? PlayerY - ViewOriginY : 25;
}

void OpenAroundPlayer() {
    std::memcpy(ShadowScreen, ScreenBuffer, sizeof(ScreenGrid));
    int x, y;
    PlayerScreenCell(x, y);
    RingWipeOpen(x, y);
}

// A page over the game that waits for Space, Enter or Esc, feeding the recorder
// and answering F6 while it waits.
void WaitForContinueKey() {
    PresentScreen();
    ClearKeys();
    for (;;) {
        PollInput();
        HandleMovieKey();
        if (ConfirmKeyHeld() || KeyHeld[KeyEsc]) break;
        RecordMovieFrame(FrameMs);
        DelayMs(FrameMs);
    }
    ClearKeys();
}

// False when the load could not be made: the stay it was to replace is over,
// so the game ends, back to the main menu, rather than play on a half-made world.
bool EnterFromSave() {
    bool loaded = LoadChosenGame(PendingLoadSlot);
    PendingLoadSlot = 0;
    if (!loaded) {
        GameRunning = false;
        return false;
    }
    if (BaseVisited.Holds(CurrentBase)) BaseVisited[CurrentBase] = true;
    if (UniverseUpgradePending) RebuildUniverseAfterLoad();
    if (PlayerOnFoot) BuildScene(0, NoShip, 0, 0, 1);
    DrawStatusLineOrBorder();
    PlayerMarkerShown = true;
    UpdateSightAndDoors();
    DrawOnFootView(false);
    PlayerDot();
    if (FirstBaseLoop) OpenAroundPlayer();
    FirstBaseLoop = false;
    RebuildFleetMarkers();
    return true;
}

void LookUpCurrentBase() {
    LookUpUniverse(CurrentSystem, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(CurrentSystem, n);
        if (!UniverseBaseName.empty() && UniverseBaseNumber == CurrentBase) break;
    }
    if (BaseVisited.Holds(CurrentBase)) BaseVisited[CurrentBase] = true;
}

void EnterFromLanding() {
    LoadBaseMap();
    SyncFleetsFromSpace(CurrentSystem, true);
    CompleteFleetJumpsInto(CurrentSystem);
    KeepOnlyOwnShipEntities();
    if (MarketHoursPending == 0) MarketHoursPending = 1;
    CatchUpMarket();
    if (BoardRefreshPending > 0) RefreshGuildBoards();
    PlacePlayerBesideShip(false);
    LookUpCurrentBase();
    if (QuestRunning) {
        FindCurrentBaseName();
        RaiseQuestEvent(QuestEventLanded, 0, UpperCaseText(CurrentBaseName), 0);
        PlaceQuestItemsHere();
    }
    PopulateBase();
    CheckMissionsOnLanding();
    EndWingmanContract();
    // Landed, he stands up from the pilot's seat inside his ship.
    SteppedOffShip = false;
    BuildScene(0, NoShip, 0, 0, 0);
    CombatOnArrival = false;
}

void ShowWelcomePage() {
    DrawFilledBox(5, 3, 75, 48, 14, 6);
    struct Line {
        int Column, Row;
        const char* Text;
    };
    static constexpr Line lines[] = {
        {28, 4, "WELCOME TO QUORVANE SECTOR"},
        {6, 8, "When you're not flying your ship, you can press 'C' to bring up"},
        {6, 10, "your personal handheld computer, the PALLIX 5000, which has useful"},
        {6, 12, "information for you and is also where you SAVE and LOAD your game."},
        {6, 16, "In the BAR there will be FIXERS with jobs for you. At first only a"},
        {6, 18, "few will have jobs for you, but the more jobs you complete, the"},
        {6, 20, "more will be offered to you."},
        {6, 24, "You can also join the MERCHANTS' GUILD and the MERCENARIES' GUILD."},
        {6, 26, "The former will offer you missions with favorable commodity trades,"},
        {6, 28, "while the latter has missions of a more deadly sort."},
        {6, 32, "In the EXCHANGE you can buy COMMODITIES for use in Merchants' Guild"},
        {6, 34, "missions or just for your own trading. Compare the LOCAL PRICE to"},
        {6, 36, "the INDEX PRICE. Buy low and sell high to make money."},
        {6, 40, "You can always press 'H' to bring up a HELP DISPLAY listing all"},
        {6, 42, "keyboard commands available to you."},
        {27, 46, "Press SPACE to continue..."},
    };
    for (const Line& l : lines) WriteText(l.Column, l.Row, 110, l.Text);
    WaitForContinueKey();
}

void EnterNewGame() {
    LoadBaseMap();
    PlayerMarkerShown = true;
    PlacePlayerBesideShip(true);
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    RebuildWalkFlags();
    PlaceCharactersOnGrid();
    PopulateBase();
    UpdateSightAndDoors();
    DrawOnFootView(false);
    PlayerDot();
    OpenAroundPlayer();
    FirstBaseLoop = false;
    RebuildFleetMarkers();
    DrawWalkingMap();
    DrawCharacters(false);
    ShowWelcomePage();
    CombatOnArrival = false;
}

void CommonEntry() {
    BaseMusicState[0] = BaseMusicState[1] = BaseMusicState[2] = false;
    BlinkCounter = 0;
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    ClearMessageLog();
    CombatMode = false;
    CombatCursorX = 60;
    CombatCursorY = 32;
    CharacterRecord& player = Characters[0];
    player.Colour = 2;
    player.FirstName = PlayerFirstName.substr(0, 20);
    player.LastName = PlayerLastName.substr(0, 20);
    player.Present = true;
    DarknessSeed = static_cast<uint16_t>(Random(32000) + 1);
    DrawWalkingView(false);
    FindCurrentBaseName();
    FighterCount = 1;
    CapitalCount = 1;
    EndBaseLoop = false;
}

// The first time the player steps off his ship at the second place of a fixer's
// job, a box tells him to look for the mission character.
void ShowMissionHint() {
    if (!BaseArrivalPending) return;
    BaseArrivalPending = false;
    if (MissionCharacterHintShown) return;
    for (const PlayerMissionRecord& m : PlayerMissions) {
        bool toPerson = m.Kind == MessageToPersonKind || m.Kind == ItemToPersonKind;
        if (m.Failed || m.Expired || m.Completed || !toPerson) continue;
        LookUpUniverse(static_cast<uint8_t>(m.Params[3]), static_cast<uint8_t>(m.Params[4]));
        if (UniverseBaseName.empty() || UniverseBaseNumber != CurrentBase) continue;
        DrawFilledBox(18, 22, 63, 30, 14, 6);
        WriteText(19, 23, 110, "Press 'L' to look for a mission character.");
        WriteText(27, 27, 110, "Press SPACE to continue...");
        WaitForContinueKey();
        MissionCharacterHintShown = true;
        return;
    }
}

void RunCharacters() {
    BuildWalkCostGrid();
    PathSearchesThisFrame = 0;
    for (int i = 1; i < CharacterCount && i < static_cast<int>(Characters.size()); i++) {
        const CharacterRecord& c = Characters[static_cast<size_t>(i)];
        if (c.Present && IsCharacterHere(static_cast<uint8_t>(i)) && !c.Dead && c.Unconscious < 51 && c.Stunned < 91)
            RunCharacterBehaviour(static_cast<uint8_t>(i), 3);
    }
}

void EndGameFromMenu() {
    EndBaseLoop = true;
    GameRunning = false;
}

void RepaintAfterHandheld() {
    if (HandheldGameLoaded) return;  // the stay ends with this frame
    FindCurrentBaseName();
    DrawWalkingView(false);
    DrawStatusLineOrBorder();
}

constexpr WalkScreenHooksRecord BaseWalkScreens = {DrawStatusLineOrBorder, EndGameFromMenu, RepaintAfterHandheld, true};

// The walking of one frame: the people, the view, the hint, the step and the keys.
void WalkOnBase() {
    if (!EndBaseLoop) RunCharacters();
    DrawWalkingView(false);
    ScreenJustClosed = false;
    DrawStatusLineOrBorder();
    ShowMissionHint();
    if (Characters[0].Stunned < 91 && CarriedWeight < MaxCarriedWeight)
        WalkStep();
    else
        for (int i = WalkCmdUp; i <= WalkCmdDownLeft; i++) WalkCommands[i] = false;
    if (PlayerMarkerShown && !EndBaseLoop && !ScreenJustClosed) DrawPlayerMarker();
    LatchWalkKeys();
    if (!EndBaseLoop && !ScreenJustClosed) DrawStatusLineOrBorder();
    ActOnWalkScreenCommands(BaseWalkScreens);
    CountDownQuestDone();
    if (KeyFreshPress(KeyF1 + 7) && !CombatMode) QuickSave();
    for (int i = 0; i < 9; i++) WorldSubStep(BaseStep);
    // On a base the market keeps time with the clock.
    if (MarketHoursPending > 0) CatchUpMarket();
    if (CombatMode && !EndBaseLoop) {
        RunCombatMode();
        CombatMode = false;
        DrawStatusLineOrBorder();
    }
}

// The player died on foot: his body on the view, which closes around him.
void DieOnBase() {
    DrawOnFootView(false);
    DrawScreenBorder();
    int x, y;
    PlayerScreenCell(x, y);
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(x, y, 2, '%');
    PresentScreen();
    RingWipeClose(x, y);
    GameRunning = false;
}

}  // namespace

void PlaceQuestItemsHere() {
    std::string here = UpperCaseText(CurrentBaseName);
    for (int q = 1; q <= QuestItemSlots; q++) {
        QuestItemRecord& item = QuestItems[q];
        if (item.Location != QuestItemOnBase || item.LocationName != here || item.Name.empty()) continue;
        uint8_t x = item.X, y = item.Y;
        if (!IsOnWalkingMap(x, y) && !FindFreeFloorCell(x, y)) continue;
        uint16_t slot = AllocGroundObject();
        if (slot == 0 || slot > GroundObjects.size()) continue;
        item.Location = QuestItemNotPlaced;
        ObjectRecord& o = GroundObjects[slot - 1];
        o.Item = QuestItemCodeOf(q);
        o.Load = 0;
        o.X = x;
        o.Y = y;
        o.ShipIndex = OnTheBase;
        o.ShipTag = NoShipTag;
        o.ShipInFighterTable = false;
    }
}

void EnterBase() {
    ResetOnFootState();
    SurfaceFeatureX = SurfaceFeatureY = 0;
    DrawStatusLineOrBorder();
    if (PendingLoadSlot > 0) {
        if (!EnterFromSave()) return;
    } else if (!WelcomePending) {
        EnterFromLanding();
    } else {
        EnterNewGame();
    }
    CommonEntry();
    SetMouseBounds(0, 0, 79, 49);
}

void BaseFrame() {
    uint32_t start = SDL_GetTicks();
    UpdateSightAndDoors();
    ScrollViewByKeys();
    if (!ScreenJustClosed) PlayerDot();
    // Once the player is dead the frame does nothing more; the frame of the take-off
    // is neither shown nor waited for.
    if (!GameOver) WalkOnBase();
    if (!GameOver && !EndBaseLoop) {
        PresentScreen();
        ChooseBaseMusic();
        uint16_t frameTime = OnFootFrameTime(GameSpeed);
        RecordMovieFrame(frameTime);
        uint32_t spent = SDL_GetTicks() - start;
        if (!QuitRequested && spent < frameTime) DelayMs(static_cast<int16_t>(frameTime - spent));
    }
    if (QuitRequested) {
        EndBaseLoop = true;
        GameRunning = false;
    }
    // A game picked on the handheld, from any screen of the frame: the next entry loads it.
    if (PendingLoadSlot > 0) EndBaseLoop = true;
}

void LeaveBase() {
    if (GameOver) {
        DieOnBase();
        return;
    }
    if (PendingLoadSlot > 0) return;  // the stay ends on the base, into the saved game
    if (MarketHoursPending > 0) CatchUpMarket();
    if (WalkCommands[WalkCmdExitGame])
        GameRunning = false;
    else
        OnBase = false;
}

void RunBaseLoop() {
    if (!GameRunning) return;
    EnterBase();
    if (!GameRunning) return;
    do {
        BaseFrame();
    } while (!EndBaseLoop);
    LeaveBase();
}
