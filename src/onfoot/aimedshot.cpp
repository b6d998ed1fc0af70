/*
 * Runs the aimed-shot screen, where the player aims a drifting cursor at a paper range target or
 * at a character's body figure and fires. Each frame, ShotFrame redraws the scene and either reads
 * input, counts down a bullet's flight or lands it through ResolveAimedShot. On the range, scores
 * and holes collect in RangeScore and RangeHoles for a card of ten shots. On a character, a body
 * hit is resolved, with bleeding, bans, hostility and skill training. RunAimedShotScreen resets
 * the state, loops frames until the screen closes or the game quits, then lets the base react
 * through SettleShots.
 */
#include "onfoot/aimedshot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "onfoot/aimloop.h"
#include "onfoot/bodyhit.h"
#include "onfoot/characterattacks.h"
#include "onfoot/closeblow.h"
#include "onfoot/combat.h"
#include "onfoot/death.h"
#include "onfoot/groundobjects.h"
#include "onfoot/lines.h"
#include "onfoot/onfootview.h"
#include "onfoot/resultboxes.h"
#include "onfoot/statusline.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"

// Holes on the current card, one slot per shot of a ten-shot card; a slot at (0,0) is free, and
// the mouse bounds keep real holes off row and column 0.
std::array<RangeHoleRecord, 10> RangeHoles{};
// Sum of the current card's shot scores; cleared together with RangeHoles.
uint8_t RangeScore = 0;

namespace {

// A cell of this colour or above counts as a ring in IsRingCell, so a hole drawn over a ring in
// this colour still scores as ring.
constexpr uint8_t RingHoleColour = 120;
constexpr uint8_t GunShooting = 3, RifleShooting = 4;

// One row of a paper target: '#' is a solid ring cell.
struct RangeTargetRowRecord {
    uint8_t X, Y;
    const char* Text;
};
// Drawn for FarRangeTarget with '#' turned into glyph 219; like NearTargetRows it has a solid cell
// at (39,25), the point ShotScore walks towards.
constexpr RangeTargetRowRecord FarTargetRows[] = {
    {34, 15, ".---------."},
    {33, 16, "/           \\"},
    {32, 17, "/  #########  \\"},
    {31, 18, "/  #         #  \\"},
    {30, 19, "/  #  #######  #  \\"},
    {29, 20, ".  #  #       #  #  ."},
    {29, 21, "| #  #  #####  #  # |"},
    {29, 22, "| # #  #     #  # # |"},
    {29, 23, "| # # #  ###  # # # |"},
    {29, 24, "| # # # #   # # # # |"},
    {29, 25, "| # # # # # # # # # |"},
    {29, 26, "| # # # #   # # # # |"},
    {29, 27, "| # # #  ###  # # # |"},
    {29, 28, "| # #  #     #  # # |"},
    {29, 29, "| #  #  #####  #  # |"},
    {29, 30, "`  #  #       #  #  '"},
    {30, 31, "\\  #  #######  #  /"},
    {31, 32, "\\  #         #  /"},
    {32, 33, "\\  #########  /"},
    {33, 34, "\\           /"},
    {34, 35, "`--- - ---'"},
    {38, 36, "| |"},
    {38, 37, "| |"},
    {38, 38, "| |"},
    {38, 39, "| |"},
    {38, 40, "| |"},
    {38, 41, "| |"},
    {38, 42, "| |"},
    {38, 43, "| |"},
    {38, 44, "| |"},
    {38, 45, "| |"},
    {38, 46, "| |"},
    {38, 47, "| |"},
    {38, 48, "| |"},
};
constexpr RangeTargetRowRecord NearTargetRows[] = {
    {30, 6, ".------------------."},
    {29, 7, "/                    \\"},
    {28, 8, "/                      \\"},
    {27, 9, "/   ##################   \\"},
    {26, 10, "/   ####################   \\"},
    {25, 11, "/   ###                ###   \\"},
    {24, 12, "/   ###                  ###   \\"},
    {23, 13, "/   ###   ##############   ###   \\"},
    {22, 14, "/   ###   ################   ###   \\"},
    {21, 15, "/   ###   ###            ###   ###   \\"},
    {20, 16, ".   ###   ###              ###   ###   ."},
    {20, 17, "|  ###   ###   ##########   ###   ###  |"},
    {20, 18, "|  ##   ###   ############   ###   ##  |"},
    {20, 19, "|  ##  ###   ###        ###   ###  ##  |"},
    {20, 20, "|  ##  ##   ###          ###   ##  ##  |"},
    {20, 21, "|  ##  ##  ###   ######   ###  ##  ##  |"},
    {20, 22, "|  ##  ##  ##   ########   ##  ##  ##  |"},
    {20, 23, "|  ##  ##  ##  ###    ###  ##  ##  ##  |"},
    {20, 24, "|  ##  ##  ##  ##      ##  ##  ##  ##  |"},
    {20, 25, "|  ##  ##  ##  ##  ##  ##  ##  ##  ##  |"},
    {20, 26, "|  ##  ##  ##  ##  ##  ##  ##  ##  ##  |"},
    {20, 27, "|  ##  ##  ##  ##      ##  ##  ##  ##  |"},
    {20, 28, "|  ##  ##  ##  ###    ###  ##  ##  ##  |"},
    {20, 29, "|  ##  ##  ##   ########   ##  ##  ##  |"},
    {20, 30, "|  ##  ##  ###   ######   ###  ##  ##  |"},
    {20, 31, "|  ##  ##   ###          ###   ##  ##  |"},
    {20, 32, "|  ##  ###   ###        ###   ###  ##  |"},
    {20, 33, "|  ##   ###   ############   ###   ##  |"},
    {20, 34, "|  ###   ###   ##########   ###   ###  |"},
    {20, 35, "`   ###   ###              ###   ###   '"},
    {21, 36, "\\   ###   ###            ###   ###   /"},
    {22, 37, "\\   ###   ################   ###   /"},
    {23, 38, "\\   ###   ##############   ###   /"},
    {24, 39, "\\   ###                  ###   /"},
    {25, 40, "\\   ###                ###   /"},
    {26, 41, "\\   ####################   /"},
    {27, 42, "\\   ##################   /"},
    {28, 43, "\\                      /"},
    {29, 44, "\\                    /"},
    {30, 45, "`------- -- -------'"},
    {38, 46, "|  |"},
    {38, 47, "|  |"},
    {38, 48, "|  |"},
};

// Decides which proficiency a weapon trains and steadies with: these codes use the gun skill, any
// other the rifle skill.
bool IsHandgun(uint8_t item) { return item == 52 || item == 53 || item == 54 || item == 99; }
bool IsRangeTarget(uint8_t target) { return target == NearRangeTarget || target == FarRangeTarget; }
bool MouseInShotArea() { return MouseIn(ShotAreaLeft, ShotAreaTop, ShotAreaRight, ShotAreaBottom); }

uint8_t HandSlot(bool left) { return left ? LeftHandSlot : RightHandSlot; }

void PlayShotSound(uint8_t weapon) {
    if (uint8_t sound = FirearmShotSound(weapon)) PlaySound(sound, 100);
}

// A ring of the paper target: solid, or a hole drawn on one.
bool IsRingCell(int x, int y) {
    // Off-screen cells are never ring, so a walk that starts outside the screen still works.
    if (x < 0 || x >= ScreenColumns || y < 0 || y >= ScreenRows) return false;
    return ScreenBuffer[x][y].Glyph == 219 || ScreenBuffer[x][y].Colour >= RingHoleColour;
}

// Any of these glyphs met on ShotScore's walk to the centre makes the shot score 0.
bool IsOutlineGlyph(uint8_t glyph) {
    for (char c : std::string("'\\`|-./"))
        if (glyph == static_cast<uint8_t>(c)) return true;
    return false;
}

// The gain is truncated to an int, so 0.9 adds nothing; the skill never passes MaxProficiency.
void TrainShooting(uint8_t weapon, double gain) {
    int16_t& skill = PlayerProficiencies[IsHandgun(weapon) ? GunShooting : RifleShooting];
    skill = static_cast<int16_t>(std::min(skill + static_cast<int>(gain), static_cast<int>(MaxProficiency)));
}

// Warps the aim to a random cell, offset from row 7 and column 27, inside the target area.
void PutRandomAim() {
    uint8_t row = static_cast<uint8_t>(7 + Random(42));
    uint8_t column = static_cast<uint8_t>(27 + Random(25));
    WarpMouseToCell(column, row);
}

void DrawShotScreenFrame() {
    ClearPlayArea();
    DrawAttackScreenFrame(true, MouseOnCloseBox());
}

// The hole blinks bright and dim, ten times.
void BlinkHole(int x, int y, bool ring) {
    // Ten steps end on k = 9, the dim colour, so a ring hole is left in RingHoleColour and keeps
    // reading as ring.
    for (int k = 0; k < 10; k++) {
        bool bright = k % 2 == 0;
        PutCell(x, y, ring ? (bright ? 127 : RingHoleColour) : (bright ? White : 8), 7);
        PresentScreen();
        ResultBoxWait(1, 150);
    }
}

// The target is drawn before the ring and score are read, because both come from ScreenBuffer. The
// second draw shows the new RangeScore. Example: skill 1500 and score 8 give (1 - 0.5) * 8 = 4, or
// 6 at the far target.
void ResolveRangeShot(uint8_t target, int x, int y, bool left) {
    DrawShotScreenFrame();
    DrawRangeTarget(target);
    bool ring = IsRingCell(x, y);
    uint8_t score = ShotScore(x, y);
    RangeScore = static_cast<uint8_t>(RangeScore + score);
    DrawRangeTarget(target);
    if (score == 0) return;
    // The hole takes the first free slot; when all ten are used it is scored but not kept.
    for (RangeHoleRecord& hole : RangeHoles)
        if (hole.X == 0 && hole.Y == 0) {
            hole = RangeHoleRecord{static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
            break;
        }
    BlinkHole(x, y, ring);
    uint8_t weapon = Characters[0].Equipment[HandSlot(left)].Item;
    int16_t skill = PlayerProficiencies[IsHandgun(weapon) ? GunShooting : RifleShooting];
    double gain = (1 - skill / 3000.0) * score;
    TrainShooting(weapon, target == FarRangeTarget ? 1.5 * gain : gain);
}

void ResolveShotAtCharacter(uint8_t target, uint8_t shooter, int x, int y, bool left) {
    CharacterRecord* t = CharacterAt(target);
    if (!t) return;
    uint8_t weapon = Characters[0].Equipment[HandSlot(left)].Item;
    ResolveBodyHit(static_cast<uint8_t>(x), static_cast<uint8_t>(y), shooter, target, HandSlot(left));
    // Damage above 45, or a hit that already bleeds, adds one bleeding level, capped at 255, and
    // marks the outcome as bleeding.
    if (HitOutcome.HitDamage > 45 || HitOutcome.HitBleeds) {
        if (t->Bleeding < 255) t->Bleeding++;
        HitOutcome.HitBleeds = true;
    }
    // A shot at a non-hostile character that the base learns of costs ban days, with a smaller ban
    // (ShotMissedBan) when the shot hits no region.
    if (!PlayerOnFoot && BaseLearnsOf(target) && !t->Hostile)
        AddBanDays(HitOutcome.HitRegion != NoRegion ? ShootingBan : ShotMissedBan);
    if (HitOutcome.HitRegion != NoRegion) SpreadHostility(shooter, target);
    int16_t skill = PlayerProficiencies[IsHandgun(weapon) ? GunShooting : RifleShooting];
    // Training falls as skill rises: at skill 0 it is 2 per point of damage, at skill 3000 it is
    // 0.1.
    TrainShooting(weapon, (2.0 - 1.9 * skill / 3000.0) * HitOutcome.HitDamage);
    ShowRangedHitBox(shooter, target, static_cast<uint8_t>(x), static_cast<uint8_t>(y), true);
}

// The state of one visit of the screen.
struct AimedShotRecord {
    uint8_t Target = 0;
    bool Left = false;
    uint16_t Distance = 0;
    uint8_t Burst = 0;       // shots of this pull; on the range, of this card
    uint16_t Flight = 0;     // frames until the bullet lands; 0 ready
    // Where the shot was fired; the following shots of a burst restart from here.
    int FireX = 0, FireY = 0;
    bool Charged = false;    // the pull's time is paid
    // True once any shot has landed or the weapon was knocked away; RunAimedShotScreen returns it.
    bool Result = false;
    bool Closed = false;
};

// A text shown until Enter, Space or Esc; true when Esc ended it.
bool ShowUntilKey(int x, const std::string& text) {
    WriteTextOpaque(x, 4, White, text);
    ClearKeys();
    for (;;) {
        PollInput();
        PresentScreen();
        if (KeyHeld[KeyEsc]) return true;
        if (KeyHeld[KeyEnter] || KeyHeld[KeySpace] || QuitRequested) return false;
        DelayMs(10);
    }
}

// At distance 1, a character who is not captive, stunned or blinded past 90 may knock the weapon
// away. The chance is the speed difference plus half the stronger arm against Random(100). That
// costs the action's time and closes the screen.
void FireAimedShot(AimedShotRecord& s) {
    s.FireX = MouseX;
    s.FireY = MouseY;
    uint8_t weapon = Characters[0].Equipment[HandSlot(s.Left)].Item;
    const CharacterRecord* t = IsRangeTarget(s.Target) ? nullptr : CharacterAt(s.Target);
    if (t && s.Distance == 1 && t->Stance != CaptiveStance && t->Stunned < 91 && t->Blinded < 91) {
        uint8_t arm = t->RightArm >= t->LeftArm ? t->RightArm : t->LeftArm;
        if ((t->Speed - Characters[0].Speed) + arm / 2 > Random(100)) {
            WeaponKnockedAway = true;
            AddTimeUsed(ActionTime(ItemUseTime(weapon), Characters[0].Speed, 0));
            s.Result = true;
            s.Closed = true;
        }
    }
    PlayShotSound(weapon);
    // The bullet takes four frames per unit of distance, so at the near target (8) it lands 32
    // frames later.
    s.Flight = static_cast<uint16_t>(s.Distance * 4);
}

// The action's time is charged once per pull. Weapon 53 with a loaded clip, or weapon 99, fires up
// to three shots; any other weapon sets Burst to 3 and fires once.
void LandOnCharacter(AimedShotRecord& s, uint8_t weapon) {
    if (!s.Charged) AddTimeUsed(ActionTime(ItemUseTime(weapon), Characters[0].Speed, 0));
    s.Charged = true;
    const EquipRecord& hand = Characters[0].Equipment[HandSlot(s.Left)];
    if ((weapon == 53 && hand.Load > 0) || weapon == 99) s.Burst++;
    else s.Burst = 3;
    KillCharacter(s.Target, 0);
    const CharacterRecord* t = CharacterAt(s.Target);
    // The pull ends after its third shot, or earlier once the target is gone, dead or unconscious
    // at 100 or more.
    if (s.Burst >= 3 || !t || t->Dead || t->Unconscious >= 100) {
        s.Closed = true;
        return;
    }
    PlayShotSound(weapon);
    s.Flight = static_cast<uint16_t>(s.Distance * 4);
    // Each further shot of the burst starts from the fire point, not from wherever the aim
    // drifted.
    MouseX = s.FireX;
    MouseY = s.FireY;
}

void LandOnRange(AimedShotRecord& s, uint8_t weapon) {
    EquipRecord& hand = Characters[0].Equipment[HandSlot(s.Left)];
    // The shot that empties the clip has already been scored; the emptied clip's weight (of item
    // weapon + 100) leaves CarriedWeight and the screen closes.
    if (IsFirearmWithClip(weapon) && hand.Load > 0 && --hand.Load == 0) {
        CarriedWeight -= ItemWeight(static_cast<uint8_t>(weapon + 100));
        s.Closed = true;
        ShowUntilKey(34, "OUT OF AMMO");
        return;
    }
    // After the tenth shot the card is cleared and counting restarts; pressing Esc at the prompt
    // also closes the screen.
    if (++s.Burst >= 10) {
        s.Closed = ShowUntilKey(16, "TEN SHOTS FIRED - PRESS 'SPACE' TO RESET TARGET");
        RangeHoles.fill(RangeHoleRecord{});
        RangeScore = 0;
        s.Burst = 0;
    }
    PutRandomAim();
    s.Flight = 0;
}

// The shot lands where the cursor is now, which WanderAim may have moved during the flight, not
// where it was fired.
void LandAimedShot(AimedShotRecord& s) {
    uint8_t weapon = Characters[0].Equipment[HandSlot(s.Left)].Item;
    ReadMouse();
    HitOutcome.HitBleeds = false;
    ResolveAimedShot(s.Target, 0, MouseX, MouseY, s.Left);
    s.Result = true;
    if (IsRangeTarget(s.Target)) LandOnRange(s, weapon);
    else LandOnCharacter(s, weapon);
}

// The aim drifts by itself, one row and one column at a time.
void WanderAim(uint8_t steadiness) {
    // The aim only drifts while the cursor is in the shot area and the window is active.
    if (!MouseInShotArea() || !MouseInWindow || !WindowFocused || !WindowVisible) return;
    // Each axis moves when Random(steadiness) comes up 0, so a higher steadiness drifts less
    // often.
    if (Random(steadiness) == 0) WarpMouseToCell(static_cast<uint8_t>(MouseX), static_cast<uint8_t>(MouseY + (Random(2) == 0 ? -1 : 1)));
    if (Random(steadiness) == 0) WarpMouseToCell(static_cast<uint8_t>(MouseX + (Random(2) == 0 ? 1 : -1)), static_cast<uint8_t>(MouseY));
}

void ReadyFrame(AimedShotRecord& s, int frame) {
    ReadMouse();
    bool inWindow = MouseInWindow && WindowFocused && WindowVisible;
    DrawMouseCursor(inWindow && MouseInShotArea() ? 2 : 1);
    // Keyboard aiming moves the cursor on every second frame only.
    if (frame % 2 == 0) MoveMouseByKeys(MouseKeyMode::Steps);
    if (KeyHeld[KeyEsc]) s.Closed = true;
    HandleMovieKey();
    if (s.Closed || !(KeyHeld[KeyEnter] || KeyHeld[KeySpace] || KeyHeld[KeyAnyMouseButton])) return;
    if (MouseInShotArea()) FireAimedShot(s);
    else if (MouseOnCloseBox()) s.Closed = true;
}

// Flight 0 means ready for input. Above 1 it counts down. At 1 the bullet lands, and the landing
// may set a new flight for the next shot of a burst.
void ShotFrame(AimedShotRecord& s, int frame) {
    PollInput();
    DrawShotScreenFrame();
    if (IsRangeTarget(s.Target)) {
        DrawRangeTarget(s.Target);
    } else {
        DrawCharacterHeader(s.Target);
        DrawBodyFigure(s.Target, 0, false, true, true, 0, 0);
    }
    if (s.Flight == 0) ReadyFrame(s, frame);
    else if (s.Flight > 1) s.Flight--;
    else LandAimedShot(s);
    // A closed screen skips the drift, present and frame wait.
    if (s.Closed) return;
    WanderAim(ShotSteadiness(s.Left, s.Distance));
    PresentScreen();
    WaitAndRecordFrame(10);
}

// What the people of the base make of the shots once the screen is closed.
void SettleShots(const AimedShotRecord& s, bool inCombatBefore) {
    RedrawOnFootView();
    const CharacterRecord& t = Characters[s.Target];
    // A non-hostile target that was shot cries for help unless the weapon was knocked away.
    if (s.Result && !WeaponKnockedAway && !t.Hostile) CryForHelp(s.Target);
    if (PlayerOnFoot) return;
    // A dead non-hostile target is witnessed as a murder; otherwise a target pulled into combat by
    // these shots is witnessed as an assault.
    if (t.Dead && !t.Hostile) WitnessMurder(s.Target, 0, inCombatBefore);
    else if (!inCombatBefore && t.InCombat && !t.Hostile) WitnessAssault(s.Target, 0, inCombatBefore);
}

}  // namespace

// Range targets sit at fixed distances of 8 and 16. A character's distance is the straight-line
// distance truncated, e.g. 3 and 4 cells apart give 5. An unknown character counts as 8.
uint16_t ShotDistance(uint8_t target) {
    if (target == NearRangeTarget) return 8;
    if (target == FarRangeTarget) return 16;
    const CharacterRecord* t = CharacterAt(target);
    if (!t) return 8;
    double dx = AbsDiff(Characters[0].X, t->X), dy = AbsDiff(Characters[0].Y, t->Y);
    return static_cast<uint16_t>(std::sqrt(dx * dx + dy * dy));
}

// Result 0..100, higher is steadier. Example: weapon 52, gun skill 1500, distance 16 gives 1500 /
// 75 - 4 = 16. A right arm of 90 takes 10, leaving 6; blindness takes half its value.
uint8_t ShotSteadiness(bool left, uint16_t s) {
    const CharacterRecord& p = Characters[0];
    uint8_t weapon = p.Equipment[HandSlot(left)].Item;
    int steadiness = 0;
    int distance = (static_cast<int>(s) - 8) / 2;
    switch (weapon) {
        case 52: case 53: case 54: case 58: case 59: case 99:
            steadiness = PlayerProficiencies[GunShooting] / (weapon == 53 || weapon == 99 ? 125 : 75) - distance;
            break;
        default: {
            // A rifle with both hands holding items steadies far less: its skill is divided by 500
            // instead of 30.
            bool bothHands = p.Equipment[LeftHandSlot].Item != NoItem && p.Equipment[RightHandSlot].Item != NoItem;
            double d = bothHands ? 500 : 30;
            steadiness = static_cast<int>(PlayerProficiencies[RifleShooting] / d - (static_cast<int>(s) - 8) / 2.0);
        }
    }
    steadiness = std::min(steadiness, 100);
    steadiness -= 100 - (left ? p.LeftArm : p.RightArm);
    steadiness -= p.Blinded / 2;
    return static_cast<uint8_t>(std::clamp(steadiness, 0, 100));
}

void DrawRangeTarget(uint8_t code) {
    std::string score = "SCORE : " + std::to_string(RangeScore);
    // Centres the score line: "SCORE : 45" is 10 long, so it starts at (76 - 10) / 2 + 2 = 35.
    WriteTextOpaque((76 - static_cast<int>(score.size())) / 2 + 2, 2, White, score);
    auto draw = [](const auto& rows) {
        for (const RangeTargetRowRecord& row : rows) {
            std::string text = row.Text;
            std::replace(text.begin(), text.end(), '#', '\xDB');
            WriteText(row.X, row.Y, LightGrey, text);
        }
    };
    if (code == NearRangeTarget) draw(NearTargetRows);
    else draw(FarTargetRows);
    // Holes are redrawn after the rings, so the ring check reads the freshly drawn glyph under
    // each hole.
    for (const RangeHoleRecord& hole : RangeHoles)
        if (hole.X != 0 && hole.Y != 0) PutCell(hole.X, hole.Y, IsRingCell(hole.X, hole.Y) ? RingHoleColour : 8, 7);
}

// Walks from the shot cell to the centre (39,25) and loses a point at each change between ring and
// gap. Example: near target at (42,25), a gap, steps to 41, a gap, then 40, a ring, giving 9. A
// shot at the centre scores 10.
uint8_t ShotScore(int x, int y) {
    int score = 10;
    bool ring = IsRingCell(x, y);
    // The walk closes the column distance first, then the row.
    while (x != 39 || y != 25) {
        if (x >= 0 && x < ScreenColumns && y >= 0 && y < ScreenRows && IsOutlineGlyph(ScreenBuffer[x][y].Glyph)) {
            score = 0;
            break;
        }
        if (x != 39) x += x < 39 ? 1 : -1;
        else y += y < 25 ? 1 : -1;
        bool now = IsRingCell(x, y);
        if (now != ring) score--;
        ring = now;
    }
    // The score is also left in HitOutcome.HitDamage, floored at 0.
    HitOutcome.HitDamage = static_cast<uint8_t>(std::max(score, 0));
    return HitOutcome.HitDamage;
}

void ResolveAimedShot(uint8_t target, uint8_t shooter, int x, int y, bool left) {
    if (IsRangeTarget(target)) ResolveRangeShot(target, x, y, left);
    else ResolveShotAtCharacter(target, shooter, x, y, left);
}

// Returns false at once for a character index with no record.
bool RunAimedShotScreen(uint8_t target, uint8_t, bool left) {
    CharacterRecord* t = IsRangeTarget(target) ? nullptr : CharacterAt(target);
    if (!t && !IsRangeTarget(target)) return false;
    AimedShotRecord s;
    s.Target = target;
    s.Left = left;
    s.Distance = ShotDistance(target);
    if (!t) {
        // Each visit to the range starts a fresh card.
        RangeHoles.fill(RangeHoleRecord{});
        RangeScore = 0;
    }
    // Blanks the four screen corners before play.
    for (int x : {0, 79})
        for (int y : {0, 49}) PutCell(x, y, 0, ' ');
    // The cursor stays within columns and rows 1..78 and 1..48, so no hole is ever stored at the
    // free slot marker.
    SetMouseBounds(1, 1, 78, 48);
    PutRandomAim();
    ClearKeys();
    // Taken before any shot so that SettleShots can tell whether the shots started the fight.
    bool inCombatBefore = t && t->InCombat;
    WeaponKnockedAway = false;
    for (int frame = 0; !s.Closed && !QuitRequested; frame++) ShotFrame(s, frame);
    if (t) SettleShots(s, inCombatBefore);
    ClearKeys();
    return s.Result;
}
