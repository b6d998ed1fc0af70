/*
 * Moves the player on foot one cell for each latched step command in a frame. Where a character
 * stands in the way, the two trade places if that character allows it; otherwise the blocked cell
 * goes to a bump callback. WalkStep skips any direction whose opposite is also latched, calls
 * StepPlayerInDirection for the rest, and if the player moved, calls AfterPlayerMoved to restart
 * the step counters, track the area letters and tell the quest. The player's cell is released
 * before each step and marked with occupant 0 afterwards, and Characters[0] is copied from PlayerX
 * and PlayerY at the end of every WalkStep.
 */
#include "onfoot/walkstep.h"

#include "onfoot/arrival.h"
#include "onfoot/characterlinks.h"
#include "onfoot/combat.h"
#include "onfoot/interaction.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/place.h"
#include "onfoot/statusline.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "world/gamestate.h"
#include "onfoot/walkkeys.h"
#include "world/characters.h"
#include "world/geometry.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

// WalkStep hands this pointer to every step, so replacing it changes what every blocked step does.
void (*BumpIntoCell)(int x, int y) = InteractWithCell;
// Holds 'A' until the first move records the area the player left.
char PreviousPlayerArea = 'A';
char NeighbourArea = 'Y';

namespace {

// Shared limits for ViewOriginX and ViewOriginY, used both by the follow-the-player code and by
// hand scrolling; the origin may go up to three cells below zero.
constexpr int ViewMinX = -3, ViewMaxX = 13, ViewMinY = -3, ViewMaxY = 39;

// Cells off the walking map read as 'X', which the area comparisons treat like outside cells.
char KindAt(int x, int y) { return IsOnWalkingMap(x, y) ? WalkingMap[x][y].Kind : 'X'; }

// Out of action means stunned at 91 or more, unconscious at 51 or more, or blinded at 91 or more.
bool Out(const CharacterRecord& c) { return c.Stunned >= 91 || c.Unconscious >= 51 || c.Blinded >= 91; }

// Whether the player changes places with character k instead of bumping into him.
// Walking he passes a walker without a word; in combat mode only with 's' held.
bool MayPushPast(uint8_t k, bool combat) {
    const CharacterRecord& c = Characters[k];
    // Without 's' held, a character can be passed only outside combat mode, only at stance 6, and
    // only with no business with the player; with 's' held, any stance in the list below may be
    // passed.
    if (!LetterHeld('s') && (combat || c.Stance != 6 || HasBusinessWithPlayer(k))) return false;
    switch (c.Stance) {
        case 2: case 4: case 6: case 8: case 9: case 10: case 20: break;
        default: return false;
    }
    // One standing at his post is passed only within his own area, not over a counter.
    if ((c.Stance == 2 || c.Stance == 4 || c.Stance == 8) && KindAt(c.X, c.Y) != KindAt(PlayerX, PlayerY)) return false;
    // Target 0 is the player, so someone fighting or looting him blocks the way unless his stance
    // is 20 or he is out of action.
    bool attacksPlayer = (IsFightState(c.State) || c.State == LootState) && c.Target == 0;
    if (attacksPlayer && !(c.Stance == 20 || Out(c))) return false;
    return true;
}

// The view keeps the player at least twelve cells from its edges, one cell per step.
void FollowHorizontally(int dx) {
    // The view only follows while the player's cell is on screen, so a view scrolled away by hand
    // stays where it is. Example: ViewOriginX 10 and a step left to PlayerX 21 gives column 11,
    // below 12, so the origin becomes 9.
    if (!IsCellOnScreen(PlayerX, PlayerY)) return;
    int column = PlayerX - ViewOriginX;
    if (dx < 0 && column < 12 && ViewOriginX > ViewMinX) ViewOriginX--;
    if (dx > 0 && column > 67 && ViewOriginX < ViewMaxX) ViewOriginX++;
}

void FollowVertically(int dy) {
    if (!IsCellOnScreen(PlayerX, PlayerY)) return;
    int row = PlayerY - ViewOriginY;
    // Same rule for rows, with edges at 12 and 37. Example: ViewOriginY 0 and a step down to row
    // 38 moves the origin to 1.
    if (dy < 0 && row < 12 && ViewOriginY > ViewMinY) ViewOriginY--;
    if (dy > 0 && row > 37 && ViewOriginY < ViewMaxY) ViewOriginY++;
}

// Index 0 is no move; 1 to 4 are up, right, down and left, and 5 to 8 are up-left, up-right,
// down-right and down-left, in the order of the walk commands.
void DirectionOffset(int d, int& dx, int& dy) {
    constexpr int Dx[9] = {0, 0, 1, 0, -1, -1, 1, 1, -1};
    constexpr int Dy[9] = {0, -1, 0, 1, 0, -1, -1, 1, 1};
    dx = Dx[d];
    dy = Dy[d];
}

// Stepping west out of the docking tube onto the other craft's hull.
void RaiseBoardedWhenLeavingTube() {
    // Only while a quest runs, with the player on foot on a walked ship and west of SeamColumn;
    // the next line also needs him on a 'Y' cell with a 'Z' cell directly to the east.
    if (!QuestRunning || !PlayerOnFoot || WalkedShip == 0 || PlayerX >= SeamColumn) return;
    if (KindAt(PlayerX, PlayerY) != 'Y' || KindAt(PlayerX + 1, PlayerY) != 'Z') return;
    RaiseQuestEvent(QuestEventBoarded, 0, UpperCaseLetters(ShipDisplayName(WalkedShipIsFighter, WalkedShip)), 0);
}

}  // namespace

bool StepPlayerInDirection(int d, bool combat, void (*bump)(int x, int y)) {
    // The player's own cell is released here and claimed again at the end with occupant 0,
    // wherever he ends up, including when he does not move.
    WalkingMap[PlayerX][PlayerY].Occupant = NoOccupant;
    WalkingMap[PlayerX][PlayerY].Walkable = true;
    int dx, dy;
    DirectionOffset(d, dx, dy);
    int tx = PlayerX + dx, ty = PlayerY + dy;
    bool moved = false;
    if (IsOnWalkingMap(tx, ty)) {
        uint8_t k = WalkingMap[tx][ty].Occupant;
        if (TileEnterable(tx, ty)) {
            // X is set and followed before Y, so FollowHorizontally checks screen visibility with
            // the new X and the old Y.
            PlayerX = static_cast<uint8_t>(tx);
            FollowHorizontally(dx);
            PlayerY = static_cast<uint8_t>(ty);
            FollowVertically(dy);
            moved = true;
        } else if (k != 0 && IsCharacterIndex(k) && MayPushPast(k, combat)) {
            SwapCharacterPositions(0, k);
            FollowHorizontally(dx);
            FollowVertically(dy);
            moved = true;
        } else {
            // The bump callback receives the target cell whether a wall or a character blocks it.
            bump(tx, ty);
        }
        // Only a plain step left counts; the diagonal steps to the west do not raise the boarding
        // event.
        if (moved && d == WalkCmdLeft) RaiseBoardedWhenLeavingTube();
    }
    WalkingMap[PlayerX][PlayerY].Occupant = 0;
    return moved;
}

namespace {

// Stepping off the docking tube into a ship whose crew is set on the player starts the fight.
void StartCombatOnHostileBoarding() {
    // Index 0, the player, is skipped, and the loop stays within both CharacterCount and the
    // vector's size.
    for (uint8_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (!c.Present || !IsCharacterHere(i) || c.Dead || c.Unconscious >= 51 || c.Stunned >= 91 || c.Stance == 20)
            continue;
        // One character whose primary or secondary fight state targets the player is enough to
        // switch combat mode on.
        if ((c.Target == 0 && IsFightState(c.State)) || (c.Target2 == 0 && IsFightState(c.State2))) {
            CombatMode = true;
            return;
        }
    }
}

// Scans the 3x3 block column by column; the break only ends the current column. Example: with 'B'
// to the left of the player and 'C' to the right, NeighbourArea ends up 'C'.
void FindNeighbourArea() {
    NeighbourArea = 'Y';
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            int x = PlayerX + dx, y = PlayerY + dy;
            if (!IsOnWalkingMap(x, y)) continue;
            char kind = WalkingMap[x][y].Kind;
            if (kind != PlayerArea && kind != PreviousPlayerArea && kind != 'X') {
                NeighbourArea = kind;
                break;  // the next column may still name another
            }
        }
}

}  // namespace

void AfterPlayerMoved(bool startedInTube) {
    // Sets every step counter back to zero, so the repeat wait of held step keys starts again
    // after a move.
    for (int d = WalkCmdUp; d <= WalkCmdDownLeft; d++) WalkCommandDelay[d] = 0;
    // A doorway is never remembered as the area the player came from.
    if (PlayerArea != 'Y') PreviousPlayerArea = PlayerArea;
    PlayerArea = KindAt(PlayerX, PlayerY);
    // startedInTube was taken before the steps, so the hostile-crew check runs only on the frame
    // that leaves the tube onto a non-'Z' cell at or west of the seam.
    if (startedInTube && PlayerX <= SeamColumn && PlayerArea != 'Z' && CharacterCount > 1) StartCombatOnHostileBoarding();
    // Because a doorway is never stored as the previous area, going A to Y raises the event, but
    // coming back from Y into A does not.
    if (PlayerArea != PreviousPlayerArea && QuestRunning) RaiseQuestEvent(QuestEventAreaEntered, 0, "", 0);
    FindNeighbourArea();
}

void WalkStep() {
    if (IsOnWalkingMap(PlayerX, PlayerY)) {
        bool startedInTube = PlayerOnFoot && KindAt(PlayerX, PlayerY) == 'Z';
        bool moved = false;
        // Opposite directions that are latched together cancel each other. Other latched
        // directions are each taken, so up plus right can move the player two cells in one frame;
        // putting the step call first makes sure it always runs.
        for (int d = WalkCmdUp; d <= WalkCmdDownLeft; d++)
            if (WalkCommands[d] && !WalkCommands[OppositeDirection(static_cast<uint8_t>(d))])
                moved = StepPlayerInDirection(d, false, BumpIntoCell) || moved;
        if (moved) AfterPlayerMoved(startedInTube);
    }
    // The step flags are cleared even off the map or when blocked, so a held key has to be latched
    // again.
    for (int d = WalkCmdUp; d <= WalkCmdDownLeft; d++) WalkCommands[d] = false;
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
}

// No record means false. Stance 20 or a stun of 91 or more counts before hostility does.
// Otherwise, anyone hostile counts as having no business; mission, fixer and wingman ties count; a
// quest character counts only when a quest dialogue slot is set.
bool HasBusinessWithPlayer(uint8_t i) {
    const CharacterRecord* c = CharacterAt(i);
    if (!c) return false;
    if (c->Stance == 20 || c->Stunned >= 91) return true;
    bool hostile = FightsPlayer(*c);
    if (hostile) return false;
    if (MissionCharacterSlot(i) > 0 || FixerContactMission(i) > 0 || WingmanForHireIndex(i) > 0) return true;
    if (QuestCharacterSlot(i) > 0) return QuestDialogueSlot(i) > 0;
    return false;
}

void DrawPlayerMarker() {
    // BlinkPhase wraps to 0 once it passes OnFootBlinkPeriod. Every fifth phase renews
    // DarknessSeed, and the colour is 2 for phases 0 to 15 and 10 after that.
    if (++BlinkPhase > OnFootBlinkPeriod) BlinkPhase = 0;
    if (BlinkPhase % 5 == 0) DarknessSeed = static_cast<uint16_t>(Random(32000) + 1);
    uint8_t colour = BlinkPhase <= 15 ? 2 : 10;
    // Once the take-off has ended the base loop the player is aboard, not on the base.
    bool drawn = !EndBaseLoop || AboardInFlight();
    if (drawn && IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, colour, Bullet);
}

void ScrollViewByKeys() {
    // Each hand-scroll command moves the view one cell within the limits. Its flag is cleared
    // afterwards even when the view is already at a limit.
    if (WalkCommands[WalkCmdViewUp] && ViewOriginY > ViewMinY) ViewOriginY--;
    if (WalkCommands[WalkCmdViewRight] && ViewOriginX < ViewMaxX) ViewOriginX++;
    if (WalkCommands[WalkCmdViewDown] && ViewOriginY < ViewMaxY) ViewOriginY++;
    if (WalkCommands[WalkCmdViewLeft] && ViewOriginX > ViewMinX) ViewOriginX--;
    for (int c = WalkCmdViewUp; c <= WalkCmdViewLeft; c++) WalkCommands[c] = false;
}
