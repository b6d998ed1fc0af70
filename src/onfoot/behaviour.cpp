/*
 * Moves the non-player characters on the walking map one tick at a time, with
 * RunCharacterBehaviour as the entry point. It skips anyone absent or disabled, may change his
 * stance for danger or a bar stool, and takes a direction from idling, wandering or path following
 * (a bodyguard's chase can override it). It then hands the active state (State2 over State) to the
 * hostile, talk, boarding or crossing handler, and finally spends the time budget on one step in
 * MakeStep. The state shared across calls is the WalkingMap cells (Kind, Glyph, Occupant,
 * Walkable), the WalkCostGrid danger field, each character's path slot, destination and
 * TimeBudget, and DefaultState, which records the last step tried and steers later wandering.
 */
#include "onfoot/behaviour.h"

#include <string>

#include "onfoot/basemap.h"
#include "onfoot/charactermessage.h"
#include "onfoot/characterlinks.h"
#include "onfoot/combat.h"
#include "onfoot/interaction.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/video.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

constexpr uint16_t TalkCycles = 100;

// Direction codes: 1 north, 2 east, 3 south, 4 west, then 6 to 9 for the diagonals; 5 is no step.
// Wander states 1 to 9 double as these codes, which is why a state can be returned as a direction.
bool IsStepCode(uint8_t d) { return (d >= 1 && d <= 4) || (d >= 6 && d <= 9); }
bool IsDiagonal(uint8_t d) { return d >= 6; }
bool OnDestination(const CharacterRecord& c) { return c.X == c.DestinationX && c.Y == c.DestinationY; }

void ClearDestination(CharacterRecord& c) { c.DestinationX = c.DestinationY = 0; }

// The same thresholds (unconscious above 50, stunned above 90) decide in WalkToTalk and
// IsHostileToAndAble whether someone counts as out of action.
bool IsAble(const CharacterRecord& c) { return c.Present && !c.Dead && c.Unconscious <= 50 && c.Stunned <= 90; }

// Only these stances get a direction and a step; everyone else is left where he stands after the
// stance checks in RunCharacterBehaviour.
bool ActsInStance(uint8_t stance) {
    switch (stance) {
        case 2: case 4: case 6: case 8: case 9: case 10: return true;
        default: return false;
    }
}
// Other stances keep to cells of their current Kind unless in an errand state; see MakeStep.
bool MayChangeArea(uint8_t stance) { return stance == 6 || stance == 9; }
bool PicksDestinations(uint8_t stance) { return stance == 6 || stance == 9 || stance == TravellingStance; }

char KindAtCell(int x, int y) { return WalkingMap[x][y].Kind; }

// A new path from the character's cell; PathSlot 0 when none was found.
void SearchPath(uint8_t i, uint8_t toX, uint8_t toY, uint8_t avoidX, uint8_t avoidY, bool passOpenGround) {
    CharacterRecord& c = Characters[i];
    ReleasePath(c.PathSlot);
    c.PathSlot = FindPath(c.X, c.Y, toX, toY, avoidX, avoidY, passOpenGround);
    c.BlockedSteps = 0;
}

// Without a path to walk, the errand is given up for now.
void GiveUpWalk(CharacterRecord& c, bool idle) {
    ClearDestination(c);
    c.TimeBudget = 0;
    if (idle) c.State = 0;
}

// Called with 0 units, so no new time is added while following.
uint8_t WalkAlongPath(uint8_t i) { return Characters[i].PathSlot != 0 ? FollowPath(i, 0) : 0; }

void StandUpInDanger(CharacterRecord& c) {
    if (c.Stance != 1 && c.Stance != 3 && c.Stance != SeatedStance) return;
    // The grid value serves as a percentage chance of standing up. Example: a value of 30 makes a
    // sitter stand on about 30 of every 100 calls; a value of 0 never does.
    uint8_t danger = WalkCostGrid[c.X][c.Y];
    if (danger == 0 || Random(100) >= danger) return;
    c.Stance = c.Stance == 1 ? 2 : PostStance;
}

// A contact or a wingman for hire standing behind a bar stool sits down now and then.
void TakeSeat(uint8_t i) {
    CharacterRecord& c = Characters[i];
    // Only runs while PlayerOnFoot is false, and only for someone standing at a post.
    if (PlayerOnFoot || c.Stance != PostStance) return;
    const BaseFieldRecord& cell = WalkingMap[c.X][c.Y];
    if (cell.Kind != 'D' || (cell.Glyph != '-' && cell.Glyph != '|') || cell.Colour != 6) return;
    // Even on a stool cell, the chance is one in three per call.
    if (Random(3) != 0) return;
    if (FixerContactMission(i) > 0 || WingmanForHireIndex(i) > 0) c.Stance = SeatedStance;
}

bool IsWanderCell(const CharacterRecord& c, int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    // Wanderers only aim at cells showing '-', '|' or floor, in areas A to V or Y.
    if (cell.Glyph != '-' && cell.Glyph != '|' && cell.Glyph != FloorGlyph) return false;
    bool room = (cell.Kind >= 'A' && cell.Kind <= 'V') || cell.Kind == 'Y';
    if (!room || (cell.Kind == 'D' && PlayerOnFoot)) return false;
    // The target must be in a different area from his current cell, so every wander crosses into
    // another room. Reserved cells such as pads and hotel rooms are never chosen.
    return cell.Kind != KindAtCell(c.X, c.Y) && !IsReservedCell(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

bool IsCrossingCell(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    // Unlike a wander cell, '-' is not accepted here, and area D is excluded whoever is on foot.
    if (cell.Glyph != '|' && cell.Glyph != FloorGlyph) return false;
    char k = cell.Kind;
    return k == 'A' || k == 'B' || k == 'C' || (k >= 'E' && k <= 'V') || k == 'Y';
}

// A random cell of another room for a wanderer; on a ship in flight only on his
// own side of a docking. Gives up after a hundred tries on a map with none.
void ChooseWanderDestination(CharacterRecord& c) {
    for (int tries = 0; tries < DestinationSearchTries; tries++) {
        // Only a scene of two ships keeps him to his own craft.
        int x;
        // On a docking of two ships, a character at x below SeamColumn picks from 1..SeamColumn;
        // one at or right of it picks from SeamColumn+1 up to WalkingMapWidth.
        if (OnBase || WalkedShip == 0)
            x = 1 + Random(88);
        else
            x = c.X < SeamColumn ? 1 + Random(SeamColumn) : SeamColumn + 1 + Random(WalkingMapWidth - SeamColumn);
        int y = 1 + Random(84);
        // If no try succeeds, the destination is left as it was.
        if (!IsWanderCell(c, x, y)) continue;
        c.DestinationX = static_cast<uint8_t>(x);
        c.DestinationY = static_cast<uint8_t>(y);
        return;
    }
}

uint8_t WanderMode(const CharacterRecord& c) {
    uint8_t state = c.State;
    if (c.State == StandStillState) {
        // A stander picks a new mode 1..13 only one time in eight.
        if (Random(8) == 0) state = static_cast<uint8_t>(1 + Random(13));
    } else if (Random(4) == 0 || c.DefaultState == NoDefaultState) {
        // Otherwise a walker keeps going in DefaultState, the last direction MakeStep tried, three
        // times in four. In the remaining quarter, or when he has no default, he stands still with
        // chance 1/4 or takes a random mode 1..13.
        state = Random(4) == 0 ? uint8_t{StandStillState} : static_cast<uint8_t>(1 + Random(13));
    } else {
        state = c.DefaultState;
    }
    // Any mode at or above FirstErrandState is turned into standing still, so wandering never
    // starts an errand.
    return state >= FirstErrandState ? uint8_t{StandStillState} : state;
}

// Idle, wandering and walking to a destination; the direction of this step.
uint8_t IdleAndDestinations(uint8_t i, uint16_t units) {
    CharacterRecord& c = Characters[i];
    uint8_t dir = 0;
    // Errand states never pass the inner test, so this function gives them no direction; their own
    // handlers do.
    if (!HasDestination(c) || c.State >= FirstErrandState) {
        if (c.State == 0 || c.State == StandStillState || (c.State < FirstErrandState && c.TimeBudget == 0)) {
            // One call in 200 picks a destination, for stances allowed to; otherwise danger sends
            // him down the distance field with the same percentage chance as in StandUpInDanger.
            if (Random(200) == 0) {
                if (PicksDestinations(c.Stance)) ChooseWanderDestination(c);
            } else if (Random(100) < WalkCostGrid[c.X][c.Y]) {
                c.State = ChooseStepOnDistanceField(c.X, c.Y);
            } else {
                c.State = WanderMode(c);
            }
        }
    } else if (OnDestination(c)) {
        ClearDestination(c);
        c.State = 0;
    } else {
        // Path searches are rationed per frame. A walker left without a path simply waits for a
        // later frame, and gives up only when a search finds nothing.
        if (c.PathSlot == 0 && PathSearchesThisFrame < PathSearchesPerFrame) {
            SearchPath(i, c.DestinationX, c.DestinationY, 0, 0, false);
            if (c.PathSlot == 0) GiveUpWalk(c, true);
        }
        if (c.PathSlot != 0) dir = FollowPath(i, units);
    }
    // A step-code state overrides the path direction.
    if (IsStepCode(c.State)) dir = c.State;
    return dir;
}

// A bodyguard keeps his charge in sight and near him.
void Protect(uint8_t i, uint16_t units, uint8_t& dir) {
    CharacterRecord& c = Characters[i];
    // In an errand state the bodyguard ignores his charge.
    if (c.State >= FirstErrandState) return;
    const CharacterRecord* g = GuardedCharacterOf(c);
    // Only one who is here can be kept close; the cell of one elsewhere is another map's.
    if (!g || !g->Present || g->Dead || !IsCharacterHere(c.GuardedCharacter)) return;
    int d = CellDistance(c.X, g->X, c.Y, g->Y);
    bool seen = CanSee(c.X, c.Y, g->X, g->Y);
    // A charge more than 12 cells away is always followed, one 7 to 12 cells away on one call in
    // ten, and one out of sight always.
    bool wander = d > 12 || (d > 6 && Random(10) == 0) || !seen;
    if (!wander || c.TimeBudget < StepTime(false, i)) return;
    // Each chase plans a fresh path and sets State to the first step, which MakeStep resets to 0
    // afterwards.
    SearchPath(i, g->X, g->Y, 0, 0, false);
    dir = WalkAlongPath(i);
    c.State = dir;
    // When no step was found the units are spent anyway. Example: a budget of 150 with 100 units
    // leaves 50.
    if (dir == 0) c.TimeBudget = c.TimeBudget > units ? static_cast<uint16_t>(c.TimeBudget - units) : 0;
}

void RaiseOrderCompleted(uint8_t i) {
    if (QuestRunning) RaiseQuestEvent(QuestEventCharacterOrderCompleted, 0, UpperCaseText(CharacterDisplayName(i)), 0);
}

// Walks up to the target and starts the conversation.
uint8_t WalkToTalk(uint8_t i) {
    CharacterRecord& c = Characters[i];
    const CharacterRecord* t = CharacterAt(c.Target);
    // A target on another map counts as gone, like a dead one.
    bool here = t && t->Present && IsCharacterHere(static_cast<uint8_t>(c.Target));
    if (!here || t->Dead) {
        // Gone or dead: the order can never be carried out.
        DropTarget(i);
        RaiseOrderCompleted(i);
        return 0;
    }
    if (t->Unconscious > 50 || t->Stunned > 90) return 0;  // waits for him to come round
    if (CellDistance(c.X, t->X, c.Y, t->Y) >= 2) {
        // The path is replanned only when the target has left both the destination's row and its
        // column, or when there is no path. A target that moved along one line keeps the old path.
        if ((t->X != c.DestinationX && t->Y != c.DestinationY) || c.PathSlot == 0) {
            SearchPath(i, t->X, t->Y, 0, 0, false);
            c.DestinationX = t->X;
            c.DestinationY = t->Y;
            // The state stays TalkState, so the walk is tried again on a later call.
            if (c.PathSlot == 0) GiveUpWalk(c, false);
        }
        return WalkAlongPath(i);
    }
    if (IsCharacterShownOnScreen(i)) {
        SetMessageBoxLines(CharacterDisplayName(i), "approaches " + CharacterDisplayName(c.Target), "");
        AnnounceOverCharacter(i, TalkCycles);
        PresentScreen();
    }
    TalkToCharacter(i, false);
    RaiseOrderCompleted(i);
    // The target is kept when TalkState is the main state and State2 holds something else.
    if (c.State2 == TalkState || (c.State == TalkState && c.State2 == 0)) DropTarget(i);
    return 0;
}

// Walks to the player's ship and goes aboard from beside it.
uint8_t BoardPlayerShip(uint8_t i) {
    CharacterRecord& c = Characters[i];
    // Only a base map has the strip; without it the order cannot be carried out.
    if (PlayerOnFoot || !LandingStrips.Holds(PlayerLandingStrip)) {
        ReleasePath(c.PathSlot);
        ClearDestination(c);
        c.State = 0;
        return 0;
    }
    const LandingStripRecord& s = LandingStrips[PlayerLandingStrip];
    // The strip cell is the pad centre. A fighter's crew boards from within one cell of it, and a
    // capital's crew from within two in each axis.
    int reach = PlayerShipIsFighter() ? 1 : 2;
    if (AbsDiff(c.X, s.X) > reach || AbsDiff(c.Y, s.Y) > reach) {
        if (c.PathSlot == 0) {
            SearchPath(i, s.X, s.Y, 0, 0, true);
            c.DestinationX = s.X;
            c.DestinationY = s.Y;
            if (c.PathSlot == 0) GiveUpWalk(c, true);
        }
        return WalkAlongPath(i);
    }
    // Boarding costs a step's time, so without enough budget he waits beside the ship.
    if (c.TimeBudget < StepTime(false, i)) return 0;
    // The map cell is freed before he leaves it, since he is no longer on this map afterwards.
    WalkingMap[c.X][c.Y].Occupant = NoOccupant;
    WalkingMap[c.X][c.Y].Walkable = true;
    ReleasePath(c.PathSlot);
    ClearDestination(c);
    c.ShipIndex = PlayerShipPlace;
    c.State = 0;
    SetShipInteriorGeometry(PlayerShipType, CargoExpansion);
    // He enters on the side he came from. Example: at x 10 with the strip centre at x 11, fromLeft
    // holds and he appears at LayoutEntranceX + 1; at the same column he counts as from the left
    // only when below the centre.
    bool fromLeft = c.X < s.X || (c.X == s.X && c.Y > s.Y);
    c.X = static_cast<uint8_t>(fromLeft ? LayoutEntranceX + 1 : LayoutWidth - LayoutEntranceX);
    c.Y = static_cast<uint8_t>(LayoutEntranceY - 1);
    return 0;
}

// Walks over to a cell of the other ship of a docking.
uint8_t CrossToOtherShip(uint8_t i) {
    CharacterRecord& c = Characters[i];
    // The loop ends once a destination is set, so a character already on his way keeps his target.
    for (int tries = 0; !HasDestination(c) && tries < DestinationSearchTries; tries++) {
        int x = c.X < SeamColumn ? SeamColumn + 1 + Random(WalkingMapWidth - SeamColumn) : 1 + Random(SeamColumn);
        int y = 1 + Random(84);
        if (!IsCrossingCell(x, y)) continue;
        c.DestinationX = static_cast<uint8_t>(x);
        c.DestinationY = static_cast<uint8_t>(y);
    }
    if (!HasDestination(c)) return 0;
    if (OnDestination(c)) {
        ClearDestination(c);
        c.State = 0;
        return 0;
    }
    if (c.PathSlot == 0) {
        SearchPath(i, c.DestinationX, c.DestinationY, 0, 0, true);
        if (c.PathSlot == 0) GiveUpWalk(c, true);
    }
    return WalkAlongPath(i);
}

bool IsHostileToAndAble(const CharacterRecord& o, uint8_t i) {
    // Only an attacker who is able to act and aims at character i counts; a captive or a disabled
    // one does not.
    bool attacking = IsFightState(o.State) || o.State == LootState;
    return attacking && o.Target == i && o.Stance != CaptiveStance && o.Stunned <= 90 && o.Unconscious <= 50 &&
           o.Blinded <= 90;
}

bool EngagedState(uint8_t state) {
    // This relies on the state numbering placing the engaged states between these bounds.
    return (state >= PickUpState && state <= FleeState) || (state >= BoardPlayerShipState && state <= DockedFleeState);
}

// A new way round the blocked cell, to what the state walks to.
void PlanAround(uint8_t i, uint8_t state, int bx, int by) {
    CharacterRecord& c = Characters[i];
    uint8_t ax = static_cast<uint8_t>(bx), ay = static_cast<uint8_t>(by);
    if (state == PickUpState) {
        if (c.Target2 < GroundObjects.size()) {
            const ObjectRecord& o = GroundObjects[c.Target2];
            SearchPath(i, o.X, o.Y, ax, ay, false);
        }
    } else if (IsFightState(state)) {
        if (const CharacterRecord* t = CharacterAt(c.Target)) SearchPath(i, t->X, t->Y, ax, ay, false);
    } else if (state == FleeState || state == DockedFleeState) {
        SearchPath(i, c.DestinationX, c.DestinationY, ax, ay, false);
    } else if (state == BoardPlayerShipState && LandingStrips.Holds(PlayerLandingStrip)) {
        const LandingStripRecord& s = LandingStrips[PlayerLandingStrip];
        SearchPath(i, s.X, s.Y, ax, ay, true);
    }
}

// An engaged character that cannot step: waits for a free cell, changes places
// with a bystander going another way, or plans around him.
void Blocked(uint8_t i, uint8_t state, uint8_t dir, int tx, int ty) {
    CharacterRecord& c = Characters[i];
    const CharacterRecord* o = IsOnWalkingMap(tx, ty) ? OccupantAt(tx, ty) : nullptr;
    // No one stands there (a wall, a door or the map edge), so he gives up this call's time and
    // waits.
    if (!o) {
        c.TimeBudget = 0;
        return;
    }
    uint8_t oi = WalkingMap[tx][ty].Occupant;
    bool movable = ActsInStance(o->Stance) || o->Stance == CaptiveStance;
    bool sameTarget = o->Target == c.Target && c.Target < NoCharacter;
    // He swaps places only with a bystander who can move, last stepped in another direction, is
    // not attacking him, is not after the same target, and is not character 0.
    if (movable && o->DefaultState != dir && !IsHostileToAndAble(*o, i) && !sameTarget && oi != 0) {
        SwapCharacterPositions(i, oi);
        return;
    }
    ReleasePath(c.PathSlot);
    PlanAround(i, state, tx, ty);
}

// The step in direction dir, charged to the budget whether it was taken or not.
void MakeStep(uint8_t i, uint8_t dir) {
    CharacterRecord& c = Characters[i];
    // The cost is worked out before the step code is checked; a non-step code returns without
    // spending it.
    uint16_t cost = StepTime(IsDiagonal(dir), i);
    if (!IsStepCode(dir) || c.TimeBudget < cost) return;
    // The cell is vacated first and the occupant written again below, whether he moved, stayed or
    // was swapped.
    WalkingMap[c.X][c.Y].Occupant = NoOccupant;
    WalkingMap[c.X][c.Y].Walkable = true;
    int dx, dy;
    StepOffset(dir, dx, dy);
    int tx = c.X + dx, ty = c.Y + dy;
    uint8_t state = c.State2 != 0 ? c.State2 : c.State;
    bool taken = false;
    if (IsOnWalkingMap(tx, ty)) {
        // Leaving one's area is allowed for wandering stances, for errand states, or when the next
        // cell is of the same Kind.
        bool area = MayChangeArea(c.Stance) || KindAtCell(tx, ty) == KindAtCell(c.X, c.Y) || c.State >= FirstErrandState;
        // A shut door is passed only straight; an open one shows the floor.
        bool door = IsDiagonal(dir) && IsAutomaticDoorAt(tx, ty) && WalkingMap[tx][ty].Glyph != FloorGlyph;
        // An airlock door is never stepped through here.
        taken = TileEnterable(tx, ty) && area && !door && !IsAirlockDoor(tx, ty);
    }
    if (taken) {
        c.X = static_cast<uint8_t>(tx);
        c.Y = static_cast<uint8_t>(ty);
    } else if (EngagedState(state)) {
        Blocked(i, state, dir, tx, ty);
    }
    WalkingMap[c.X][c.Y].Occupant = i;
    // The direction is recorded even when the step failed, so WanderMode tends to try it again.
    c.DefaultState = dir;
    if (IsStepCode(c.State)) c.State = 0;
    // Blocked may have set the budget to 0 as a wait; that wait is kept.
    if (c.TimeBudget == 0) return;
    c.TimeBudget = c.TimeBudget > cost ? static_cast<uint16_t>(c.TimeBudget - cost) : 0;
    // Never more than one step's worth carried past a step.
    if (c.TimeBudget >= cost) c.TimeBudget = 0;
}

}  // namespace

uint8_t ChooseStepOnDistanceField(uint8_t x, uint8_t y) {
    // Starts from a random code 1..9, where 5 means no step, so on a local minimum the result is
    // random.
    uint8_t best = WalkCostGrid[x][y];
    uint8_t result = static_cast<uint8_t>(1 + Random(9));
    struct Neighbour {
        uint8_t Code;
        bool Inside;
    };
    // North needs y above 1 and west x above 1; east and south stop at the map width and height.
    bool north = y > 1, east = x < WalkingMapWidth, south = y < WalkingMapHeight, west = x > 1;
    const Neighbour order[] = {{1, north}, {2, east},         {3, south},        {4, west},
                               {6, north && west}, {7, north && east}, {8, south && east}, {9, south && west}};
    for (const Neighbour& n : order) {
        if (!n.Inside) continue;
        int dx, dy;
        StepOffset(n.Code, dx, dy);
        uint8_t value = WalkCostGrid[x + dx][y + dy];
        // Only a strictly lower value wins, so ties keep the earlier direction in this order.
        // Example: here 5, north 4, west 3 gives 1, then 4.
        if (value < best) {
            best = value;
            result = n.Code;
        }
    }
    return result;
}

void RunCharacterBehaviour(uint8_t character, uint16_t units) {
    CharacterRecord* found = CharacterAt(character);
    // Character 0 never runs here.
    if (character == 0 || !found || !IsAble(*found) || !IsCharacterHere(character)) return;
    CharacterRecord& c = *found;
    if (!IsOnWalkingMap(c.X, c.Y)) return;
    // Stance changes come before the ActsInStance test, so a character who stands up can act in
    // the same call.
    StandUpInDanger(c);
    TakeSeat(character);
    if (!ActsInStance(c.Stance)) return;
    uint8_t dir = IdleAndDestinations(character, units);
    // Time is added only to someone walking or with a destination, after IdleAndDestinations, so a
    // freshly chosen wander step is paid for in the same call.
    if ((c.State != 0 && c.State != StandStillState) || HasDestination(c)) AddTimeBudget(character, units);
    Protect(character, units, dir);
    uint8_t active = c.State2 != 0 ? c.State2 : c.State;
    HostileStepRecord hostile;
    switch (active) {
        case PickUpState: case RangedFightState: case MeleeFightState: case FleeState: case ToRightHandState:
        case ToLeftHandState: case LootState: case EvictState: case DockedRangedFightState: case DockedMeleeFightState:
        case DockedFleeState:
            RunHostileBehaviour(character, active, units, dir, hostile);
            break;
        case TalkState: dir = WalkToTalk(character); break;
        case BoardPlayerShipState: dir = BoardPlayerShip(character); break;
        case BoardDockedShipState: dir = CrossToOtherShip(character); break;
        default: break;
    }
    // This runs on every call, even when no hostile state filled the record.
    SettleHostileStep(character, hostile);
    // Boarding may have taken him off this map.
    if (!IsCharacterHere(character) || !IsOnWalkingMap(c.X, c.Y)) return;
    MakeStep(character, dir);
}
