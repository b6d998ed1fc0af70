/*
 * Paints one frame of the space view. RepaintSpaceView draws the stars, scenery, brackets, shots,
 * missiles, objects, explosions, flashes and cockpit in that order, and later layers overwrite
 * earlier ones. Everything placed in world cells goes through PutWorldCell or PutSpaceGlyph, which
 * subtract SpaceViewOriginX/Y and drop cells outside the view. Several layers step shared state as
 * they draw: the blink and flash counters, the readout and repair timers and the random generator.
 * RepaintSpaceView saves that state, steps the blink and flash counters back one frame, draws,
 * then restores everything, so a repaint reproduces the last frame without advancing play.
 */
#include "space/spaceview.h"

#include <tuple>
#include <utility>

#include "platform/random.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "space/asteroidfields.h"
#include "space/cockpit.h"
#include "space/explosions.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "dialogue/messageline.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"
#include "world/vocabulary.h"

namespace {

// A jump, landing or death sequence runs while any of its frame counters is non-zero. The
// brackets, the aim marks, the space hit flash and the cockpit are hidden then.
bool SequenceRuns() { return JumpFrame != 0 || LandingFrame != 0 || DeathFrame != 0; }

// The four corners one cell out from (x, y), and with sides the four bars.
void SmallBrackets(int x, int y, uint8_t corner, bool sides, uint8_t side) {
    PutWorldCell(x + 1, y - 1, corner, 191);
    PutWorldCell(x + 1, y + 1, corner, 217);
    PutWorldCell(x - 1, y + 1, corner, 192);
    PutWorldCell(x - 1, y - 1, corner, 218);
    if (!sides) return;
    PutWorldCell(x, y - 1, side, 196);
    PutWorldCell(x, y + 1, side, 196);
    PutWorldCell(x - 1, y, side, 179);
    PutWorldCell(x + 1, y, side, 179);
}

// d is the half-size, which callers set to 2 or 3 by hull. The box spans 2d+1 cells per side, with
// corners at its four corners and, when sides is set, bars filling the gaps between them.
void CapitalBrackets(int x, int y, int d, uint8_t corner, bool sides, uint8_t side) {
    PutWorldCell(x - d, y - d, corner, 218);
    PutWorldCell(x + d, y - d, corner, 191);
    PutWorldCell(x + d, y + d, corner, 217);
    PutWorldCell(x - d, y + d, corner, 192);
    if (!sides) return;
    for (int c = x - d + 1; c <= x + d - 1; c++) {
        PutWorldCell(c, y - d, side, 196);
        PutWorldCell(c, y + d, side, 196);
    }
    for (int r = y - d + 1; r <= y + d - 1; r++) {
        PutWorldCell(x - d, r, side, 179);
        PutWorldCell(x + d, r, side, 179);
    }
}

// TargetIsContainer decides whether the index names a cargo container or an ejected pilot. An
// index the table no longer holds draws nothing. Sides appear only while the player's current seat
// points exactly at the object.
void ObjectBrackets(uint16_t target, uint8_t colour) {
    bool container = TargetIsContainer;
    if (container ? !CargoContainers.Holds(target) : !EjectedPilots.Holds(target)) return;
    uint16_t x = container ? CargoContainers[target].X : EjectedPilots[target].X;
    uint16_t y = container ? CargoContainers[target].Y : EjectedPilots[target].Y;
    bool facing = IsPlayerFacingObject(PlayerSeat, static_cast<uint8_t>(target), container);
    SmallBrackets(x, y, colour, facing, colour);
}

template <typename Ship>
void AimMark(const Ship& s, uint8_t heading, uint8_t colour) {
    // AimMarkCoordinate works out each axis of the mark separately, from the ship's position and
    // the heading.
    PutWorldCell(AimMarkCoordinate(true, s.X, heading), AimMarkCoordinate(false, s.Y, heading), colour, '+');
}

// The mark where the ship points; at a turret seat the player's main mark is
// grey and a green one shows where the turret points.
template <typename Ship>
void AimMarks(const Ship& s, uint16_t slot, uint8_t colour, uint8_t turretFacing) {
    if (SequenceRuns()) return;
    // Only the player's ship (slot 0) in seat 2..4 counts as a turret seat. The turret facing is
    // relative to the hull, so the green mark uses its sum with the hull heading.
    bool turretSeat = slot == 0 && PlayerSeat >= 2 && PlayerSeat <= 4;
    AimMark(s, s.Heading, turretSeat ? 8 : colour);
    if (turretSeat) AimMark(s, AddHeadings(turretFacing, s.Heading), Green);
}

// A capital that is no longer active is still drawn while its ExplosionStage is 1..9.
bool CapitalShown(const CapitalRecord& c) { return c.Active || (c.ExplosionStage >= 1 && c.ExplosionStage <= 9); }

// The flash's own generator, so that drawing it never disturbs the draws of play.
uint32_t FlashState = 1;

// The generator is reseeded from HitFlashSeed on every paint, so the scatter is the same on every
// frame of one hit and on a repaint. A zero state is replaced by 1 because the shift-xor steps
// below would keep zero forever.
void SeedFlash(uint16_t seed) {
    FlashState = seed * 2654435761u + 0x9E3779B9u;
    if (FlashState == 0) FlashState = 1;
}

// Returns 0..n-1, so n must be positive.
int FlashRandom(int n) {
    FlashState ^= FlashState << 13;
    FlashState ^= FlashState >> 17;
    FlashState ^= FlashState << 5;
    return static_cast<int>(FlashState % static_cast<uint32_t>(n));
}

void PaintHitFlash(int rows) {
    // Frames 6..10 paint in 12 and the last frames, 1..5, paint in 4; callers paint only when the
    // counter is 10 or below.
    uint8_t colour = HitFlashFrames >= 6 ? 12 : 4;
    SeedFlash(HitFlashSeed);
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= rows; y++) DrawHitFlashCell(x, y, colour);
}

}  // namespace

void PutWorldCell(int x, int y, uint8_t colour, uint8_t glyph) {
    if (x < 0 || y < 0 || x > 65535 || y > 65535) return;
    if (!IsCellInSpaceView(static_cast<uint16_t>(x), static_cast<uint16_t>(y))) return;
    PutCell(x - SpaceViewOriginX, y - SpaceViewOriginY, colour, glyph);
}

void DrawStarfield() {
    static constexpr uint8_t colours[StarLayers + 1] = {0, 8, 7, 15};
    for (int layer = 1; layer <= StarLayers; layer++)
        for (int i = 1; i <= StarsPerLayer; i++) {
            const StarRecord& s = Stars[layer][i];
            int x = s.X - StarScrollX;
            if (x <= 0) x += 78;
            int y = s.Y - StarScrollY;
            if (y <= 0) y += 47;
            if (x >= 1 && x <= 78 && y >= 1 && y <= 47) PutCell(x, y, colours[layer], 250);
        }
}

void DrawTargetBrackets() {
    auto [target, targetIsFighter, missileLocked] = WithPlayerShip([](const auto& s) {
        return std::tuple<uint16_t, bool, bool>{s.Target, s.TargetIsFighter, s.MissileLocked};
    });
    // Nothing is bracketed when the player's ship has no target, meaning a value of NoShip or
    // above.
    if (target >= NoShip) return;
    // The corners show whether the target is locked (7) or not (8). The sides appear only while
    // the target lies within one step of the seat's firing heading, and they brighten to 7 with a
    // missile lock.
    uint8_t corner = TargetLocked ? 7 : 8;
    if (TargetIsContainer || TargetIsPilot) {
        ObjectBrackets(target, corner);
        return;
    }
    if (!(targetIsFighter ? Fighters.Holds(target) : Capitals.Holds(target))) return;
    uint8_t side = missileLocked ? 7 : 8;
    bool inArc = IsInFiringArc(0, target, PlayerSeat, PlayerShipIsFighter(), targetIsFighter, false);
    if (targetIsFighter) {
        SmallBrackets(Fighters[target].X, Fighters[target].Y, corner, inArc, side);
    } else {
        const CapitalRecord& c = Capitals[target];
        CapitalBrackets(c.X, c.Y, c.LargeHull ? 3 : 2, corner, inArc, side);
    }
}

void DrawSpeakerBrackets() {
    uint16_t speaker = MessageSpeakerShip;
    if (speaker == 0) return;
    auto [target, targetIsFighter] = WithPlayerShip(
        [](const auto& s) { return std::pair<uint16_t, bool>{s.Target, s.TargetIsFighter}; });
    // The speaker is the target only if the indices match and the kinds agree. A capital speaker
    // must match a target that is not a fighter, so the two flags being unequal means the kinds
    // are equal.
    bool spokenByTarget = TargetLocked && target == speaker && MessageSpeakerIsCapital != targetIsFighter;
    uint8_t colour = spokenByTarget ? 7 : 8;
    // Speaker corners use other glyphs than target brackets and are drawn after them, so they
    // overwrite the target's corners on the same ship. An inactive speaker, or one outside its
    // table, draws nothing.
    if (!MessageSpeakerIsCapital) {
        if (!Fighters.Holds(speaker) || !Fighters[speaker].Active) return;
        int x = Fighters[speaker].X, y = Fighters[speaker].Y;
        PutWorldCell(x + 1, y - 1, colour, 187);
        PutWorldCell(x + 1, y + 1, colour, 188);
        PutWorldCell(x - 1, y + 1, colour, 200);
        PutWorldCell(x - 1, y - 1, colour, 201);
        return;
    }
    if (!Capitals.Holds(speaker) || !Capitals[speaker].Active) return;
    const CapitalRecord& c = Capitals[speaker];
    int d = c.LargeHull ? 3 : 2;
    PutWorldCell(c.X - d, c.Y - d, colour, 201);
    PutWorldCell(c.X + d, c.Y - d, colour, 187);
    PutWorldCell(c.X + d, c.Y + d, colour, 188);
    PutWorldCell(c.X - d, c.Y + d, colour, 200);
}

void DrawShots() {
    for (const ShotRecord& s : Shots) {
        // A shot whose gun type has no colour entry is skipped rather than drawn in a default
        // colour.
        if (!s.Active || !GunShotColour.Holds(s.GunType)) continue;
        PutWorldCell(s.X, s.Y, GunShotColour[s.GunType], ShotGlyph(s.GunType, s.Direction));
    }
}

void DrawMissiles() {
    for (const MissileRecord& m : Missiles) {
        if (!m.Active || m.ExplosionStage != 0) continue;
        // Torpedoes draw in 11, types up to MissileForf in 14, MissileDisa in 13 and all others in
        // 5. A missile with an explosion stage is not drawn here.
        uint8_t colour = m.Type == MissileTorp ? 11 : m.Type <= MissileForf ? 14 : m.Type == MissileDisa ? 13 : 5;
        PutWorldCell(m.X, m.Y, colour, '*');
    }
}

void DrawAsteroids() {
    // A field entered for the first time starts empty; the field's own logic fills it.
    if (ClaimAsteroidSwarm() > 0)
        for (AsteroidRecord& a : Asteroids) a.Active = false;
    // Outside a field (CurrentAsteroidSwarm 0) no asteroid is drawn, whatever the table holds.
    if (CurrentAsteroidSwarm == 0) return;
    for (const AsteroidRecord& a : Asteroids)
        if (a.Active && a.ExplosionStage == 0) PutWorldCell(a.X, a.Y, 6, 'o');
}

void DrawCargoContainers() {
    for (const CargoContainerRecord& c : CargoContainers)
        if (c.Active && !c.Gone) PutWorldCell(c.X, c.Y, c.Colour, 254);
}

void DrawEjectedPilots() {
    for (const EjectedPilotRecord& p : EjectedPilots)
        if (p.Active && !p.Gone) PutWorldCell(p.X, p.Y, p.Colour, 7);
}

uint8_t SpaceShipColour(bool isCapital, uint16_t slot) {
    // Slot 0 is the player's in both tables, so a capital in slot 0 is green as well.
    if (slot == 0) return Green;  // the player's own ship
    return RadarColour(isCapital, slot);
}

void DrawFighter(uint16_t slot) {
    if (!Fighters.Holds(slot)) return;
    const FighterRecord& f = Fighters[slot];
    uint8_t colour = SpaceShipColour(false, slot);
    PutWorldCell(f.X, f.Y, colour, f.Glyph);
    AimMarks(f, slot, colour, f.TurretFacing);
}

void DrawCapitalShip(uint16_t slot) {
    if (!Capitals.Holds(slot)) return;
    const CapitalRecord& c = Capitals[slot];
    uint8_t colour = SpaceShipColour(true, slot);
    ForEachCapitalCell(c, [colour](int x, int y, uint8_t glyph) { PutWorldCell(x, y, colour, glyph); });
    // Outside a turret seat, index 2 is used only to keep the lookup in range; AimMarks then
    // ignores the facing.
    uint8_t seat = PlayerSeat >= 2 && PlayerSeat <= 4 ? PlayerSeat : 2;
    AimMarks(c, slot, colour, c.TurretFacing[seat - 1]);
}

void DrawFighters() {
    // The loop starts at 1 and the player's slot 0 is drawn after it, so the player's fighter lies
    // over the others.
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++)
        if (Fighters[i].Active) DrawFighter(i);
    if (Fighters[0].Active) DrawFighter(0);
}

void DrawCapitalShips() {
    // Here slot 0 is included in the loop and then drawn again last, so the player's capital ends
    // on top.
    for (uint16_t i = 0; i < CapitalCount && i < CapitalSlots; i++)
        if (CapitalShown(Capitals[i])) DrawCapitalShip(i);
    if (CapitalShown(Capitals[0])) DrawCapitalShip(0);
}

namespace {

// One line of a hyperspace flash figure: a text from a cell left of and above or below the centre.
struct FlashLine {
    int8_t Dx, Dy;
    const char* Text;
};

// The four figures, each shown for three frames; "\xB3" is the vertical bar, "\xC4" the horizontal one.
constexpr FlashLine FlashFigure1[] = {{0, -1, "\xB3"}, {-1, 0, "-*-"}, {0, 1, "\xB3"}};
constexpr FlashLine FlashFigure2[] = {{0, -2, "\xB3"}, {0, -1, "A"}, {-2, 0, "-<M>-"}, {0, 1, "V"}, {0, 2, "\xB3"}};
constexpr FlashLine FlashFigure3[] = {{0, -4, "\xB3"}, {0, -3, "\xB3"}, {0, -2, "A"}, {-1, -1, "\\M/"},
                                      {-3, 0, "\xC4<MMM>\xC4"}, {-1, 1, "/M\\"}, {0, 2, "V"}, {0, 3, "\xB3"},
                                      {0, 4, "\xB3"}};
constexpr FlashLine FlashFigure4[] = {{0, -5, "\xB3"}, {0, -4, "\xB3"}, {0, -3, "A"}, {-2, -2, "\\dMb/"},
                                      {-2, -1, "dM*Mb"}, {-4, 0, "\xC4<M***M>\xC4"}, {-2, 1, "VM*MP"},
                                      {-2, 2, "/VMP\\"}, {0, 3, "V"}, {0, 4, "\xB3"}, {0, 5, "\xB3"}};

template <size_t N>
void DrawFlashFigure(int x, int y, const FlashLine (&figure)[N]) {
    for (const FlashLine& line : figure) {
        int left = x + line.Dx, row = y + line.Dy;
        for (int i = 0; line.Text[i] != 0; i++)
            if (left + i >= 0 && row >= 0 && left + i <= 65535 && row <= 65535)
                PutSpaceGlyph(static_cast<uint16_t>(left + i), static_cast<uint16_t>(row),
                              static_cast<uint8_t>(line.Text[i]));
    }
}

}  // namespace

// Counter values 1..3, 4..6, 7..9 and 10..12 pick figures 1..4, each larger than the last. A
// counter of 0 or above 12 draws nothing.
void DrawHyperspaceFlash(uint16_t x, uint16_t y, uint8_t counter) {
    if (counter >= 1 && counter <= 3) DrawFlashFigure(x, y, FlashFigure1);
    if (counter >= 4 && counter <= 6) DrawFlashFigure(x, y, FlashFigure2);
    if (counter >= 7 && counter <= 9) DrawFlashFigure(x, y, FlashFigure3);
    if (counter >= 10 && counter <= 12) DrawFlashFigure(x, y, FlashFigure4);
}

void DrawJumpInFlashes() {
    // Bounded by both JumpInFlashCount and the container's size.
    for (size_t i = 0; i < JumpInFlashCount && i < JumpInFlashes.size(); i++)
        DrawHyperspaceFlash(JumpInFlashes[i].X, JumpInFlashes[i].Y, JumpInFlashes[i].Counter);
}
void DrawHitFlash() {
    // The counter counts down before the test. A hit that sets it to 12 shows nothing at 11 and
    // then paints at 10 down to 1, ten frames in all. The countdown continues during sequences
    // even though nothing is painted, and only the 47 view rows are covered.
    if (HitFlashFrames > 0) HitFlashFrames--;
    if (SequenceRuns() || HitFlashFrames == 0) return;
    if (HitFlashFrames > 10) return;
    PaintHitFlash(47);
}

void DrawHitFlashOnFoot() {
    // Unlike DrawHitFlash, it paints during sequences too and covers all 48 rows.
    if (HitFlashFrames == 0) return;
    HitFlashFrames--;
    if (HitFlashFrames == 0 || HitFlashFrames > 10) return;
    PaintHitFlash(48);
}

void DrawHitFlashCell(int column, int row, uint8_t colour) {
    // d is the distance to the nearest screen edge: from column 1 or 78 by way of 79-column, and
    // from row 1 or 48 by way of 49-row. Cells within 5 of an edge are always solid. Further in, a
    // cell survives only when FlashRandom(20) exceeds d; at d=10 that is 9 values in 20, so the
    // flash thins toward the centre and vanishes from d=19 on. Each band of d (6..7, 8..9, 10..14,
    // 15 and above) gets its own glyph.
    int d = column < 40 ? column : 79 - column;
    if (row < 25) {
        if (row < d) d = row;
    } else if (49 - row < d) {
        d = 49 - row;
    }
    uint8_t glyph = 219;
    if (d >= 6) {
        if (FlashRandom(20) <= d) return;
        glyph = d < 8 ? 219 : d < 10 ? 178 : d < 15 ? 177 : 176;
    }
    WriteText(column, row, colour, std::string(1, static_cast<char>(glyph)));
}

void DrawJumpFlash() {
    // Counts down before testing, as the hit flash does. Frames 4..7 fill the view in 15, and the
    // other frames up to 10 fill it in 7.
    if (JumpFlashFrames > 0) JumpFlashFrames--;
    if (JumpFlashFrames == 0 || JumpFlashFrames > 10) return;
    uint8_t colour = JumpFlashFrames >= 4 && JumpFlashFrames <= 7 ? 15 : 7;
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 47; y++) PutCell(x, y, colour, 219);
}

void PutSpaceGlyph(uint16_t x, uint16_t y, uint8_t glyph) {
    // Always uses colour 15. It takes unsigned coordinates, so callers range-check before casting.
    if (IsCellInSpaceView(x, y)) PutCell(x - SpaceViewOriginX, y - SpaceViewOriginY, 15, glyph);
}

void WriteSpaceText(uint16_t x, uint16_t y, const std::string& text) {
    for (size_t i = 0; i < text.size(); i++)
        PutSpaceGlyph(static_cast<uint16_t>(x + i), y, static_cast<uint8_t>(text[i]));
}

namespace {

// What the layers step as they draw, put back after a repaint.
struct DrawCountersRecord {
    // Each member captures its global when the record is constructed, so declaring the record is
    // the save.
    uint32_t Generator = RandomGeneratorState();
    uint8_t Blink = BlinkCounter;
    uint8_t HitFlash = HitFlashFrames;
    uint8_t JumpFlash = JumpFlashFrames;
    bool ScrollForward = ReadoutScrollForward;
    uint8_t ScrollOffset = ReadoutScrollOffset;
    uint8_t ScrollTimer = ReadoutScrollTimer;
    uint8_t SweepPos = RepairSweepPos;
    uint8_t SweepTimer = RepairSweepTimer;

    void Restore() const {
        RestoreRandomGeneratorState(Generator);
        BlinkCounter = Blink;
        HitFlashFrames = HitFlash;
        JumpFlashFrames = JumpFlash;
        ReadoutScrollForward = ScrollForward;
        ReadoutScrollOffset = ScrollOffset;
        ReadoutScrollTimer = ScrollTimer;
        RepairSweepPos = SweepPos;
        RepairSweepTimer = SweepTimer;
    }
};

// The counters as they stood before the last frame's draw stepped them, so
// that the repaint draws the blink and the flashes that frame drew.
void StepCountersBack(const DrawCountersRecord& now) {
    // Blink 0 means DrawBaseLights has just wrapped from 70, so the value before its last step was
    // 69, and the coming DrawBaseLights steps it to 70 again. Otherwise Blink-1 is stepped back to
    // Blink.
    BlinkCounter = static_cast<uint8_t>(now.Blink == 0 ? 69 : now.Blink - 1);
    // Only counters above zero are raised, because a counter at 0 painted nothing in the last
    // frame either.
    if (HitFlashFrames > 0) HitFlashFrames++;
    if (JumpFlashFrames > 0) JumpFlashFrames++;
}

}  // namespace

void DrawSpaceObjects() {
    // The order settles overlaps: later tables overwrite earlier ones on shared cells.
    DrawAsteroids();
    DrawCargoContainers();
    DrawEjectedPilots();
    DrawFighters();
    DrawCapitalShips();
    // The player's own ship once more, over whatever shares its cells.
    if (Fighters[0].Active) DrawFighter(0);
    if (CapitalShown(Capitals[0])) DrawCapitalShip(0);
}

void RepaintSpaceView() {
    // counters holds the values at entry. Restoring them at the end undoes every step the layers
    // below make, including the random draws for the vortex colours.
    const DrawCountersRecord counters;
    StepCountersBack(counters);
    DrawStarfield();
    DrawJumpPointVortices();
    DrawBases();
    DrawBaseLights();
    // Brackets are also hidden while radar static is shown.
    if (!SequenceRuns() && !RadarStaticShown) {
        DrawTargetBrackets();
        DrawSpeakerBrackets();
    }
    DrawShots();
    DrawMissiles();
    DrawSpaceObjects();
    DrawExplosions();
    DrawHitFlash();
    DrawJumpFlash();
    if (!SequenceRuns()) DrawCockpit();
    counters.Restore();
}
