/*
 * Runs combat mode one frame at a time until the player leaves it, dies, loads a game, quits or
 * the base loop ends. Each CombatFrame draws the view, moves the player, opens any requested
 * screens and takes an attack request. Whenever actions have added to TimeUsed, PayOutTimeUsed
 * spends it in slices of FullSlice units. Each full slice first runs a space frame, the hit flash
 * and nine world sub-steps, and every slice then lets the other characters act. Frames and slices
 * share TimeUsed, GameOver, QuitRequested and EndBaseLoop, and any of them can end the loop.
 */
#include "onfoot/combatmode.h"

#include <string>

#include "casino/casinoship.h"
#include "dialogue/messageline.h"
#include "world/basemusic.h"
#include "onfoot/behaviour.h"
#include "onfoot/characterattacks.h"
#include "onfoot/combat.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/lines.h"
#include "onfoot/lookmode.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "onfoot/walkkeys.h"
#include "onfoot/walkstep.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "space/flightstate.h"
#include "space/spaceframe.h"
#include "space/spaceview.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/loophooks.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

// Cleared each time RunCombatMode starts, so an aim from an earlier combat is not carried into the
// next one.
uint8_t LastAimTarget = 0;

namespace {

// Added on each frame the player is stunned to 91 or more, so time still passes and the others act
// while he cannot.
constexpr uint16_t StunnedLoss = 5;  // units a stunned player loses every frame
// Time is paid out in pieces of this size: TimeUsed 12 gives slices of 5, 5 and then 2. Only the
// full slices run the space frame and the world sub-steps.
constexpr int16_t FullSlice = 5;
// The number of RunWorldSubStep calls in each full slice; a partial slice runs none.
constexpr int SubStepsPerSlice = 9;

// The base loop ended (take-off, death, quit) and combat mode goes with it.
bool BaseLoopEnded() { return EndBaseLoop && !AboardInFlight(); }

// Draws the marker in screen coordinates relative to the view origin, and only when the player's
// cell is in view.
void PlayerCell(uint8_t colour) {
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, colour, Bullet);
}

// Armour counts as arms here, along with weapons and grenades.
bool IsArmsItem(uint8_t item) { return IsArmourItem(item) || IsWeaponItem(item) || IsGrenadeItem(item); }

// The layers are drawn in this order, so smoke covers characters, characters cover objects and so
// on. UseHandheld redraws with combatColouring false.
void DrawCombatView(bool combatColouring) {
    DrawWalkingMap();
    if (AboardInFlight()) DrawStarsOnWalkingMap();
    DrawBlood();
    DrawGroundObjects();
    DrawCharacters(combatColouring);
    DrawSmoke();
}

// The marker blinks without renewing the darkness: that changes only while time passes.
void BlinkPlayerMarker() {
    // The phase runs from 0 to OnFootBlinkPeriod and wraps: phases 0–15 show colour 2, later ones
    // colour 10.
    if (++BlinkPhase > OnFootBlinkPeriod) BlinkPhase = 0;
    PlayerCell(BlinkPhase <= 15 ? 2 : 10);
}

// Drops every latched walk request so none of them carries past the end of combat mode.
void ClearAllRequests() {
    for (bool& request : WalkCommands) request = false;
}

// The refusal to leave while someone attacks the player: waits for a key.
void RefuseToLeave() {
    DrawBox(14, 21, 64, 27, 4);
    WriteText(16, 23, 4, "You cannot exit Combat Mode while under attack!");
    WriteText(16, 25, 4, "If you want to quit the game, press SHIFT + 'Q'");
    PresentScreen();
    ClearKeys();
    // Waits for Confirm or Esc, polling once every FrameMs.
    for (;;) {
        PollInput();
        if (ConfirmKeyHeld() || KeyHeld[KeyEsc]) break;
        DelayMs(FrameMs);
    }
    // Clears again so the key that closed the box is not read as a command by the next frame.
    ClearKeys();
}

// True when combat mode may end.
bool TryToLeave() {
    // Character 0 is the player. The index is bounded by both CharacterCount and the array size,
    // and the first character that blocks leaving refuses the exit.
    for (uint8_t i = 1; i < CharacterCount && i < Characters.size(); i++)
        if (BlocksLeavingCombat(i)) {
            RefuseToLeave();
            return false;
        }
    // On a base this clears FightLeftAboard if the player is on foot, otherwise FightLeftOnBase.
    if (OnBase) (PlayerOnFoot ? FightLeftAboard : FightLeftOnBase) = false;
    return true;
}

// Both hands ready: the player picks the one to attack with.
void ChooseHandAndAttack() {
    std::string left = EquippedItemLabel(false, LeftHandSlot, 0, false);
    std::string right = EquippedItemLabel(false, RightHandSlot, 0, false);
    PlayerCell(2);
    ClearKeys();
    bool rightChosen = false;
    uint8_t colour = 7;
    // The counter runs 0–20 and wraps. The chosen hand's label pulses 8 → 7 → 15 → 7 while the
    // other label stays at 15. The right label is right-aligned to end at column 78.
    for (int counter = 0;; counter = counter >= 20 ? 0 : counter + 1) {
        if (counter == 1) colour = 8;
        if (counter == 5 || counter == 15) colour = 7;
        if (counter == 10) colour = 15;
        WriteTextOpaque(1, 1, rightChosen ? 15 : colour, left);
        WriteTextOpaque(79 - static_cast<int>(right.size()), 1, rightChosen ? colour : 15, right);
        PresentScreen();
        WaitAndRecordFrame(FrameMs);
        PollInput();
        HandleMovieKey();
        // The arrows, the digit 6/4 or the keypad 6/4 pick a side; the left hand is chosen until
        // the player picks otherwise.
        if (KeyHeld[KeyRight] || KeyHeld[KeyDigit0 + 6] || KeyHeld[KeyKeypad0 + 6]) rightChosen = true;
        if (KeyHeld[KeyLeft] || KeyHeld[KeyDigit0 + 4] || KeyHeld[KeyKeypad0 + 4]) rightChosen = false;
        if (ConfirmKeyHeld()) {
            PlayerAttackAtCursor(rightChosen ? RightHandSlot : LeftHandSlot);
            break;
        }
        // Esc cancels without attacking.
        if (KeyFreshPress(KeyEsc)) break;
    }
    ClearKeys();
}

// With one hand ready it attacks at once; with none ready nothing happens.
void AttackWithReadyHand() {
    bool left = IsHandReady(LeftHandSlot), right = IsHandReady(RightHandSlot);
    if (left && right) {
        ChooseHandAndAttack();
        return;
    }
    if (left) PlayerAttackAtCursor(LeftHandSlot);
    if (right) PlayerAttackAtCursor(RightHandSlot);
}

// The handheld; true when a game was loaded from it.
bool UseHandheld() {
    // Cleared first so only a load made during this visit to the handheld counts.
    HandheldGameLoaded = false;
    OpenHandheldScreen();
    WalkCommandDelay[WalkCmdHandheld] = 0;
    bool loaded = HandheldGameLoaded;
    // A pending load slot also ends combat mode and marks the player as on a base.
    if (PendingLoadSlot > 0) {
        OnBase = true;
        loaded = true;
    }
    // Redraws everything the handheld screen covered.
    FindCurrentBaseName();
    DrawCombatView(false);
    DrawDarkness();
    DrawStatusLineOrBorder();
    return loaded;
}

// The screens the requests of a frame open; true when combat mode is to end.
bool OpenRequestedWalkScreens() {
    // Each result is ORed after its call, so every call still runs even once ending is true.
    bool ending = false;
    if (TakeWalkCommand(WalkCmdMessageLog)) {
        ShowMessageLog();
        PlayerCell(2);
    }
    if (TakeWalkCommand(WalkCmdKeyHelp)) {
        PlayerCell(2);
        ShowKeyHelp(3);
    }
    if (TakeWalkCommand(WalkCmdInventory)) RunInventoryScreen(0, 1, 0);
    // 'b' opens the inventory in its second mode directly. Keys are cleared so a held 'b' is not
    // read again on the next frame.
    if (LetterHeld('b')) {
        RunInventoryScreen(0, 2, 0);
        ClearKeys();
    }
    if (TakeWalkCommand(WalkCmdHandheld)) ending = UseHandheld() || ending;
    if (TakeWalkCommand(WalkCmdPartyList)) {
        PlayerCell(2);
        RunLookMode(true);
        WalkCommandDelay[WalkCmdPartyList] = 0;
    }
    if (TakeWalkCommand(WalkCmdGameMenu)) ending = TryToLeave() || ending;
    // When the options or quit keys were answered, the mouse is confined to the play area again.
    if (AnswerOptionsAndQuitKeys()) SetMouseBounds(1, 1, 78, 48);
    if (LetterHeld('p')) PauseGame();
    return ending;
}

// Counts HitFlashFrames down to 0 and only fills the play area on counts 10 to 1. Starting from
// 12, the first pass shows nothing, the next five fill with colour 12 and the last five with
// colour 4, each held for CombatHitFlashMs.
void HitFlash() {
    while (HitFlashFrames > 0) {
        HitFlashFrames--;
        if (HitFlashFrames >= 1 && HitFlashFrames <= 10) {
            uint8_t colour = HitFlashFrames >= 6 ? 12 : 4;
            for (int x = 1; x <= 78; x++)
                for (int y = 1; y <= 48; y++) PutCell(x, y, colour, 219);
        }
        DrawStatusLineOrBorder();
        PresentScreen();
        uint16_t ms = CombatHitFlashMs(GameSpeed);
        RecordMovieFrame(ms);
        DelayMs(static_cast<int16_t>(ms));
    }
}

// The ship flown by nobody dies under the walking player: he is put back at
// the controls of the wreck.
bool SpaceFrameOfSlice() {
    if (OnBase) return false;
    TraceSpaceStep("SpaceFrame");
    SpaceFrame();
    // A nonzero DeathFrame after SpaceFrame means the ship died: the player is put back at the
    // controls and combat mode is switched off.
    if (DeathFrame == 0) return false;
    PlayerOnFoot = false;
    WalkedShip = NoWalkedShip;
    DockedShip = NoWalkedShip;
    CombatMode = false;
    return true;
}

// Everybody able here acts for the slice; true when the player's death or the
// base loop's end stops it.
bool RunCharactersForSlice(uint16_t slice) {
    // The path-search count starts again from zero on every slice.
    PathSearchesThisFrame = 0;
    for (uint8_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        // The same thresholds as in IsAttackingPlayer: unconscious 51 or more or stunned 91 or
        // more cannot act.
        if (!c.Present || !IsCharacterHere(i) || c.Dead || c.Unconscious >= 51 || c.Stunned >= 91) continue;
        RunCharacterBehaviour(i, slice);
        // Stops partway through the list, so nobody after the death or the end acts in this slice.
        if (GameOver || BaseLoopEnded()) return true;
    }
    return false;
}

// One slice of the payout; true when combat mode is to end.
bool PayOutSlice() {
    bool ending = false;
    uint16_t slice;
    // Only a full slice runs the space frame, the hit flash and the world sub-steps.
    if (TimeUsed >= FullSlice) {
        ending = SpaceFrameOfSlice();
        HitFlash();
        slice = FullSlice;
        // When the space frame ended combat, TimeUsed is zeroed so PayOutTimeUsed stops, and the
        // characters are skipped below.
        if (ending) {
            TimeUsed = 0;
        } else {
            BuildWalkCostGrid();
            for (int k = 0; k < SubStepsPerSlice; k++) RunWorldSubStep(CombatStep);
            TimeUsed = static_cast<int16_t>(TimeUsed - FullSlice);
        }
    } else {
        slice = static_cast<uint16_t>(TimeUsed);
        TimeUsed = 0;
    }
    TraceSpaceStep("CombatSlice", slice);
    // With only the player present, nobody else has anything to run.
    if (CharacterCount > 1 && !ending && RunCharactersForSlice(slice)) {
        ending = true;
        TimeUsed = 0;
    }
    // After GameOver the view is still drawn, but without the music or the wait.
    if (!BaseLoopEnded()) {
        RedrawOnFootView();
        PresentScreen();
        if (GameOver) {
            ending = true;
        } else {
            ChooseBaseMusic();
            uint16_t ms = CombatSliceMs(GameSpeed);
            WaitAndRecordFrame(ms);
        }
    }
    PollInput();
    HandleMovieKey();
    // Esc during a payout opens the game menu, and confirming it requests a quit.
    if (KeyHeld[KeyEsc] && ShowGameMenuBox(1)) QuitRequested = true;
    // Zeroing TimeUsed ends the payout loop after this slice.
    if (QuitRequested) {
        ending = true;
        TimeUsed = 0;
    }
    ClearKeys();
    return ending;
}

// One frame of combat mode; true when it ends.
bool CombatFrame() {
    PollInput();
    if (AboardInFlight()) UpdateCarriesArmsOnCasino();
    UpdateSightAndDoors();
    ScrollViewByKeys();
    DrawCombatView(true);
    BlinkPlayerMarker();
    DrawDarkness();
    if (!BaseLoopEnded()) DrawStatusLineOrBorder();
    HandleMovieKey();
    LatchWalkKeys();
    // The player moves only while not stunned to 91 and carrying under the maximum weight;
    // otherwise his queued steps are dropped.
    if (Characters[0].Stunned < 91 && CarriedWeight < MaxCarriedWeight)
        MovePlayerInCombat();
    else
        ClearWalkSteps();
    bool ending = OpenRequestedWalkScreens();
    if (Characters[0].Stunned < 91 && TakeWalkCommand(WalkCmdCombatMode)) AttackWithReadyHand();
    if (Characters[0].Stunned >= 91) AddTimeUsed(StunnedLoss);
    // The payout comes after the screens and the attack, so the time they used is spent in this
    // same frame.
    if (TimeUsed > 0) ending = PayOutTimeUsed() || ending;
    // Returns before presenting and waiting, so nothing is drawn over the death or the take-off.
    if (GameOver || BaseLoopEnded()) return true;
    PresentScreen();
    ChooseBaseMusic();
    uint16_t ms = CombatIdleFrameMs(GameSpeed);
    // After a quit request the frame is recorded without waiting.
    if (!QuitRequested) DelayMs(static_cast<int16_t>(ms));
    RecordMovieFrame(ms);
    return ending || QuitRequested;
}

// Both tables are indexed by GameSpeed 0–9, with shorter waits at higher speeds. Speed 3 gives a
// 25 ms idle frame, a 75 ms slice and a 12 ms hit-flash step.
constexpr uint16_t IdleFrameMs[10] = {0, 35, 30, 25, 20, 15, 10, 8, 4, 2};
constexpr uint16_t HitFlashMs[10] = {0, 20, 15, 12, 10, 7, 5, 4, 2, 1};

}  // namespace

void UpdateCarriesArmsOnCasino() {
    // Outside the casino ship walked as a non-fighter in the casino system, the flag is left as it
    // was.
    if (WalkedShip != CasinoShipSlot || WalkedShipIsFighter || CurrentSystem != CasinoSystem) return;
    bool armed = false;
    // Any armour, weapon or grenade in the equipment or the backpack counts as carrying arms.
    for (const EquipRecord& e : Characters[0].Equipment) armed = armed || IsArmsItem(e.Item);
    for (const BackpackItemRecord& b : Backpack) armed = armed || IsArmsItem(b.Item);
    CarriesArmsOnCasino = armed;
}

uint16_t CombatIdleFrameMs(uint8_t gameSpeed) { return gameSpeed <= 9 ? IdleFrameMs[gameSpeed] : 0; }
uint16_t CombatSliceMs(uint8_t gameSpeed) { return static_cast<uint16_t>(3 * CombatIdleFrameMs(gameSpeed)); }
uint16_t CombatHitFlashMs(uint8_t gameSpeed) { return gameSpeed <= 9 ? HitFlashMs[gameSpeed] : 0; }

bool IsHandReady(uint8_t slot) {
    // Any slot other than RightHandSlot reads the left hand.
    const EquipRecord& hand = Characters[0].Equipment[slot == RightHandSlot ? RightHandSlot : LeftHandSlot];
    uint8_t item = hand.Item;
    // Items 51–55, 58 and 59 are ready only when loaded. Items 99, 100 and grenades are ready
    // regardless of load.
    bool firearm = (item >= 51 && item <= 55) || item == 58 || item == 59;
    return (firearm && hand.Load > 0) || item == 99 || item == 100 || IsGrenadeItem(item);
}

bool IsAttackingPlayer(uint8_t character) {
    const CharacterRecord* c = CharacterAt(character);
    // Target must be 0, the player, and the character must be in combat and in one of the listed
    // states.
    if (character == 0 || !c || !c->Present || !IsCharacterHere(character) || c->Dead) return false;
    if (c->Unconscious >= 51 || c->Stunned >= 91 || c->Target != 0 || !c->InCombat) return false;
    switch (c->State) {
        case 11: case 12: case 15: case 16: case 17: case 18: return true;
        default: return false;
    }
}

bool BlocksLeavingCombat(uint8_t character) {
    const CharacterRecord* c = CharacterAt(character);
    // This is the IsAttackingPlayer test, except that captives never block and both State and
    // State2 are checked.
    if (character == 0 || !c || !c->Present || !IsCharacterHere(character) || c->Dead) return false;
    if (c->Unconscious >= 51 || c->Stunned >= 91 || c->Stance == CaptiveStance || c->Target != 0 || !c->InCombat)
        return false;
    // Across the seam of a docking the other ship's people cannot reach him.
    bool otherShip = SideOfColumn(PlayerX) && !SideOfColumn(c->X);
    auto either = [&](auto test) { return test(c->State) || test(c->State2); };
    auto attacking = [](uint8_t s) { return s == 11 || s == 12 || (s >= 15 && s <= 18); };
    auto fighting = [](uint8_t s) { return s == 21 || s == 22; };
    // Attacking states block leaving unless the player is on foot across the seam.
    if (either(attacking) && !(PlayerOnFoot && otherShip)) return true;
    bool onOpenGround = IsOnWalkingMap(PlayerX, PlayerY) && WalkingMap[PlayerX][PlayerY].Kind == 'Z';
    // States 21 and 22 block only on the same side and when the player is not on ground of kind
    // 'Z'.
    return either(fighting) && !otherShip && !onOpenGround;
}

bool PayOutTimeUsed() {
    // A new darkness seed on each payout, so the darkness changes only when time passes.
    DarknessSeed = static_cast<uint16_t>(1 + Random(32000));
    RedrawOnFootView();
    bool ending = false;
    while (TimeUsed > 0) ending = PayOutSlice() || ending;
    return ending;
}

void RunCombatMode() {
    LastAimTarget = 0;
    ClearKeys();
    // The on-foot hit flash is drawn only when the player is not on a base.
    if (!OnBase) DrawHitFlashOnFoot();
    TimeUsed = 0;
    while (!CombatFrame()) {
    }
    ClearAllRequests();
    ClearKeys();
}
