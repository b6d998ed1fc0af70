// The player's steps and bumps in combat mode.
#include <cstdint>

#include "onfoot/combat.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/combatmode.h"
#include "onfoot/interaction.h"
#include "onfoot/lines.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sceneplace.h"
#include "onfoot/walkkeys.h"
#include "onfoot/walkstep.h"
#include "platform/dialogs.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/basemusic.h"
#include "platform/music.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/walkingmap.h"

namespace {

// The time a frame costs when the player asked to wait and took no step.
constexpr uint16_t WaitCost = 50;
constexpr uint8_t HullWallColour = White;

bool AnyAttackerOfPlayer() {
    // Index 0, the player, is skipped, and the scan is bounded by both CharacterCount and the
    // table's size.
    for (uint8_t i = 1; i < CharacterCount && i < Characters.size(); i++)
        if (IsAttackingPlayer(i)) return true;
    return false;
}

// "Attack or manage this character?": 1 attack, 2 manage, 0 neither (Esc).
uint8_t AskAttackOrManage() {
    // Each frame redraws both choices, with the frame around row 25 (Attack) or 27 (Manage). Up or
    // keypad 8 picks Attack and Down or keypad 2 picks Manage; keys are cleared on entry and exit
    // so the deciding press does not carry over.
    DrawBox(21, 18, 58, 30, 15);
    WriteText(24, 21, 2, "Attack or manage this character?");
    ClearKeys();
    bool manage = false;
    uint8_t answer = 0;
    for (;;) {
        DrawBox(33, 24, 44, 28, 0);
        WriteText(36, 25, manage ? 2 : 15, "Attack");
        WriteText(36, 27, manage ? 15 : 2, "Manage");
        int row = manage ? 27 : 25;
        WriteText(34, row - 1, 15, "\xDA        \xBF");
        WriteText(33, row, 15, "\xC4\xB4");
        WriteText(42, row, 15, "\xC3\xC4");
        WriteText(34, row + 1, 15, "\xC0        \xD9");
        PresentScreen();
        DelayMs(FrameMs);
        RecordMovieFrame(35);
        KeepMusicGoing();
        PollInput();
        HandleMovieKey();
        if (KeyFreshPress(KeyUp) || KeyFreshPress(KeyKeypad0 + 8)) manage = false;
        if (KeyFreshPress(KeyDown) || KeyFreshPress(KeyKeypad0 + 2)) manage = true;
        if (ConfirmKeyHeld()) {
            answer = manage ? 2 : 1;
            break;
        }
        if (KeyHeld[KeyEsc]) break;
    }
    ClearKeys();
    return answer;
}

// The player's blow at character o, and what the bystanders of the base make of it.
void AttackInCloseCombat(uint8_t o) {
    CharacterRecord& victim = Characters[o];
    // Read before the fight screen changes InCombat; the witness calls need the state from before
    // the blow.
    bool inCombatBefore = victim.InCombat;
    bool attacked = RunCloseCombatScreen(o, 0);
    RedrawOnFootView();
    if (PlayerOnFoot) return;
    // The death of a non-hostile victim is settled as a witnessed murder and nothing else.
    if (victim.Dead && !victim.Hostile) {
        WitnessMurder(o, 0, inCombatBefore);
        return;
    }
    // A hit non-hostile victim always cries for help once out of combat, and otherwise one time in
    // three.
    if (attacked && !victim.Hostile && (!victim.InCombat || Random(3) == 0)) CryForHelp(o);
    // An assault is witnessed only when this blow drew a peaceful victim into combat.
    if (!inCombatBefore && victim.InCombat && !victim.Hostile) WitnessAssault(o, 0, inCombatBefore);
}

void DealWithCharacter(uint8_t o) {
    const CharacterRecord& c = Characters[o];
    // Helpless means stunned to 91 or more, or captive. Only then is the player asked, and Esc (0)
    // does nothing; anyone else is attacked at once.
    bool helpless = c.Stunned >= 91 || c.Stance == CaptiveStance;
    uint8_t choice = helpless ? AskAttackOrManage() : 1;
    if (choice == 1) AttackInCloseCombat(o);
    if (choice == 2) RunInventoryScreen(o, 1, 0);
}

bool IsHullWall(const BaseFieldRecord& cell) {
    return (cell.Glyph == 186 || cell.Glyph == 205) && cell.Colour == HullWallColour;
}

void CombatBump(int x, int y) { ActOnCell(x, y); }

}  // namespace

// Cells off the walking map are ignored.
void ActOnCell(int x, int y) {
    if (!IsOnWalkingMap(x, y)) return;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    bool blind = Characters[0].Blinded >= 91;
    if (cell.Occupant != NoOccupant) {
        // A blind player or one in smoke does not make out whom he ran into.
        if (!blind && !SmokeAt(x, y) && cell.Occupant != 0 && IsCharacterIndex(cell.Occupant))
            DealWithCharacter(cell.Occupant);
        return;
    }
    // Declining to go aboard does nothing. Otherwise FightLeftOnBase records whether anyone was
    // still attacking before he goes aboard.
    if (!blind && IsOwnParkedShip(x, y)) {
        if (!AskEnterShip()) return;
        FightLeftOnBase = AnyAttackerOfPlayer();
        GoAboardOwnShip();
        return;
    }
    // A hull wall is glyph 186 or 205 in HullWallColour. Stepping off needs the player on foot on
    // a base and his consent, and FightLeftAboard is recorded before the hook moves him.
    if (IsHullWall(cell) && PlayerOnFoot && OnBase && AskLeaveShip()) {
        FightLeftAboard = AnyAttackerOfPlayer();
        CALL_HOOK(InteractionHooks.ShipToBase, static_cast<uint8_t>(x), static_cast<uint8_t>(y));
    }
}

void MovePlayerInCombat() {
    bool moved = false;
    if (IsOnWalkingMap(PlayerX, PlayerY)) {
        // Read before any step, so AfterPlayerMoved knows whether he started on a 'Z' cell.
        bool startedInTube = PlayerOnFoot && WalkingMap[PlayerX][PlayerY].Kind == 'Z';
        for (int d = WalkCmdUp; d <= WalkCmdDownLeft; d++) {
            // A direction whose opposite is also pressed is skipped, so opposite keys cancel out.
            // Every other pressed direction is tried in the same frame, and each step that
            // succeeds adds its own cost, with diagonals (WalkCmdUpLeft and later) priced apart.
            if (!WalkCommands[d] || WalkCommands[OppositeDirection(static_cast<uint8_t>(d))]) continue;
            if (!StepPlayerInDirection(d, true, CombatBump)) continue;
            moved = true;
            AddTimeUsed(StepTime(d >= WalkCmdUpLeft, 0));
        }
        if (moved) AfterPlayerMoved(startedInTube);
    }
    // Every direction command is cleared even when its step failed, so a blocked step is not tried
    // again next frame.
    for (int d = WalkCmdUp; d <= WalkCmdDownLeft; d++) WalkCommands[d] = false;
    // A wait in a frame with a step is kept for a later frame.
    if (!moved && WalkCommands[WalkCmdWait]) {
        AddTimeUsed(WaitCost);
        WalkCommands[WalkCmdWait] = false;
    }
    // Characters[0] is kept at the player's position for code that reads characters by index.
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
}
