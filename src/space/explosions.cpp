#include "space/explosions.h"

#include <algorithm>

#include "missions/missionprogress.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "space/shipremoval.h"
#include "space/spacescene.h"
#include "space/wreckage.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

uint32_t FlickerState = 0x2545F491u;

namespace {

constexpr uint8_t WreckedStage = 10;  // the ship drops its wreckage and leaves space
constexpr uint8_t UntouchedStage = 200;
constexpr uint8_t OreStage = 6;

// A run of stages (up to and including Last) with one look.
struct StageLook {
    uint8_t Last;
    ExplosionLook Look;
};

constexpr StageLook AsteroidStages[] = {{3, {1, 1}}, {6, {2, 1}}, {13, {2, 2}}, {17, {2, 3}}};
constexpr StageLook WreckageStages[] = {{3, {1, 2}}, {6, {2, 2}}, {13, {2, 3}}};
// After the end of a flight 1..17, after a hit 100..123 (an EMP torpedo runs on unseen to 150).
constexpr StageLook MissileStages[] = {{3, {1, 1}},    {6, {2, 1}},    {13, {2, 2}},   {17, {2, 3}},
                                       {99, {0, 0}},   {103, {1, 1}},  {106, {2, 1}},  {111, {3, 1}},
                                       {118, {3, 2}},  {123, {3, 3}},  {150, {0, 0}}};
constexpr StageLook DisablerStages[] = {{3, {1, 4}},   {6, {2, 4}},   {13, {2, 4}},  {17, {2, 5}},
                                        {99, {0, 0}},  {103, {1, 4}}, {106, {2, 4}}, {111, {3, 4}},
                                        {140, {3, 4}}, {150, {3, 5}}};
constexpr StageLook FighterStages[] = {{3, {1, 1}},  {6, {2, 1}},  {9, {3, 1}}, {12, {4, 1}},
                                       {40, {5, 1}}, {50, {5, 2}}, {57, {5, 3}}};
constexpr StageLook CapitalStages[] = {{3, {2, 1}},  {6, {3, 1}},  {9, {4, 1}}, {12, {5, 1}},
                                       {30, {6, 1}}, {40, {6, 2}}, {47, {6, 3}}};
constexpr StageLook LargeHullStages[] = {{3, {2, 1}},  {6, {3, 1}},  {9, {4, 1}},  {12, {5, 1}}, {15, {6, 1}},
                                         {18, {7, 1}}, {36, {8, 1}}, {46, {8, 2}}, {53, {8, 3}}};

template <size_t N>
ExplosionLook LookIn(const StageLook (&table)[N], uint8_t stage) {
    if (stage == 0) return {};
    for (const StageLook& s : table)
        if (stage <= s.Last) return s.Look;
    return {};
}

// The shapes as the half-width of each row from the top (-Reach) to the bottom (+Reach).
struct Shape {
    int8_t Reach;
    int8_t HalfWidth[9];
};

constexpr Shape Shapes[9] = {
    {0, {}},
    {0, {0}},
    {1, {0, 1, 0}},
    {1, {1, 1, 1}},
    {2, {0, 1, 2, 1, 0}},
    {2, {1, 2, 2, 2, 1}},
    {3, {1, 2, 3, 3, 3, 2, 1}},
    {3, {2, 3, 3, 3, 3, 3, 2}},
    {4, {2, 3, 4, 4, 4, 4, 4, 3, 2}},
};

uint32_t Flicker() {
    FlickerState ^= FlickerState << 13;
    FlickerState ^= FlickerState >> 17;
    FlickerState ^= FlickerState << 5;
    return FlickerState;
}

// One of `count` (2..4) colours; each count by its own constant, since every
// cell of every cloud draws one.
inline uint32_t FlickerPick(uint8_t count) {
    uint32_t f = Flicker();
    switch (count) {
        case 2: return f % 2;
        case 3: return f % 3;
        default: return f % 4;
    }
}

// The colours a cloud's cells flicker between, by kind 1..5; 0 leaves the cell.
struct ExplosionPalette {
    uint8_t Count;
    uint8_t Colours[4];
};
constexpr ExplosionPalette Palettes[6] = {
    {2, {0, 0}}, {3, {12, 14, 0}}, {2, {7, 0}}, {2, {8, 0}}, {3, {11, 13, 0}}, {4, {11, 13, 0, 8}},
};

void Draw(uint16_t x, uint16_t y, ExplosionLook look) {
    if (look.Shape != 0) DrawExplosionShape(x, y, look.Shape, look.Kind);
}

// The player's target lets go of a container or pilot that is no more.
void DropObjectTarget(bool container, uint16_t index) {
    bool flag = container ? TargetIsContainer : TargetIsPilot;
    if (!flag) return;
    WithPlayerShip([&](auto& s) {
        if (s.Target != index) return;
        s.Target = NoShip;
        if (container)
            TargetIsContainer = false;
        else
            TargetIsPilot = false;
    });
}

// Ore: gems, iron, tungsten, plutonium or uranium by a draw of 20.
uint8_t OreCommodity(int draw) {
    if (draw <= 1) return 8;
    if (draw <= 10) return 9;
    if (draw <= 15) return 10;
    if (draw <= 17) return 11;
    return 12;
}

void TickAsteroids() {
    if (CurrentAsteroidSwarm == 0) return;
    for (AsteroidRecord& a : Asteroids) {
        if (a.ExplosionStage == 0) continue;
        Draw(a.X, a.Y, LookIn(AsteroidStages, a.ExplosionStage));
        if (a.ExplosionStage == OreStage && Random(20) == 0)
            SpawnCargoContainer(a.X, a.Y, OreCommodity(Random(20)), 1, 0, false, false);
        a.ExplosionStage = a.ExplosionStage >= 17 ? 0 : a.ExplosionStage + 1;
    }
}

// A container or pilot burns out: the slot is free, the target lets go of it, and
// a pilot a mission was about settles it.
void EndWreckage(CargoContainerRecord&, uint16_t index) { DropObjectTarget(true, index); }
void EndWreckage(EjectedPilotRecord& p, uint16_t index) {
    DropObjectTarget(false, index);
    SettleMissionOfLostPilot(p.MissionSlot);
}

template <typename Record, int Count>
void TickWreckage(IndexedArray<Record, 1, Count>& table) {
    for (int i = 1; i <= Count; i++) {
        Record& r = table[i];
        if (r.Gone == 0) continue;
        Draw(r.X, r.Y, LookIn(WreckageStages, r.Gone));
        if (r.Gone < 13) {
            r.Gone++;
            continue;
        }
        r.Gone = 0;
        r.Active = false;
        EndWreckage(r, static_cast<uint16_t>(i));
    }
}

uint8_t MissileLastStage(const MissileRecord& m) {
    if (m.ExplosionStage < 100) return 17;
    return m.Type == MissileDisa || m.Type == MissileEmpt ? 150 : 123;
}

void TickMissiles() {
    for (MissileRecord& m : Missiles) {
        if (m.ExplosionStage == 0) continue;
        Draw(m.X, m.Y, m.Type == MissileDisa ? LookIn(DisablerStages, m.ExplosionStage)
                                                 : LookIn(MissileStages, m.ExplosionStage));
        if (m.ExplosionStage < MissileLastStage(m)) {
            m.ExplosionStage++;
            continue;
        }
        m.ExplosionStage = 0;
        m.Active = false;
    }
}

ExplosionLook ShipLook(const FighterRecord& f) { return LookIn(FighterStages, f.ExplosionStage); }
ExplosionLook ShipLook(const CapitalRecord& c) {
    return c.LargeHull ? LookIn(LargeHullStages, c.ExplosionStage) : LookIn(CapitalStages, c.ExplosionStage);
}
uint8_t ShipLastStage(const FighterRecord&) { return 57; }
uint8_t ShipLastStage(const CapitalRecord& c) { return c.LargeHull ? 53 : 47; }

// At stage 10 the wreck drops its cargo and crew and leaves space; its slot keeps
// the stage, so the cloud burns on where it was.
template <typename Ship, int Slots>
void TickShips(IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool isCapital) {
    for (int i = 0; i < count && i <= Slots; i++) {
        Ship& s = table[i];
        if (s.ExplosionStage == 0 || s.ExplosionStage == UntouchedStage) continue;
        Draw(s.X, s.Y, ShipLook(s));
        if (s.ExplosionStage == WreckedStage) {
            MissionPersonEjected = false;
            DropShipCargo(isCapital, static_cast<uint16_t>(i));
            DropShipCrew(isCapital, static_cast<uint16_t>(i));
            RemoveShip(isCapital ? 1 : 0, static_cast<uint16_t>(i));
        }
        s.ExplosionStage = s.ExplosionStage >= ShipLastStage(s) ? 0 : s.ExplosionStage + 1;
    }
}

template <typename Ship, int Slots>
void DrawShipClouds(const IndexedArray<Ship, 0, Slots>& table, uint16_t count) {
    for (int i = 0; i < count && i <= Slots; i++) {
        const Ship& s = table[i];
        if (s.ExplosionStage != 0 && s.ExplosionStage != UntouchedStage) Draw(s.X, s.Y, ShipLook(s));
    }
}

}  // namespace

ExplosionLook ExplosionLookAt(ExplosionObject object, uint8_t stage) {
    switch (object) {
        case AsteroidExplosion: return LookIn(AsteroidStages, stage);
        case WreckageExplosion: return LookIn(WreckageStages, stage);
        case MissileExplosion: return LookIn(MissileStages, stage);
        case DisablerExplosion: return LookIn(DisablerStages, stage);
        case FighterExplosion: return LookIn(FighterStages, stage);
        case CapitalExplosion: return LookIn(CapitalStages, stage);
        case LargeHullExplosion: return LookIn(LargeHullStages, stage);
    }
    return {};
}

uint8_t ExplosionCellColour(uint8_t kind) {
    if (kind < 1 || kind > 5) return 0;
    const ExplosionPalette& p = Palettes[kind];
    return p.Colours[FlickerPick(p.Count)];
}

void DrawExplosionShape(uint16_t x, uint16_t y, uint8_t shape, uint8_t kind) {
    if (shape < 1 || shape > 8) return;
    const Shape& s = Shapes[shape];
    // A cloud of an unknown kind draws nothing, and draws no flicker either.
    if (kind < 1 || kind > 5) return;
    const ExplosionPalette& p = Palettes[kind];
    // The view's screen cells 1..78 by 1..47, as offsets from the centre.
    int column = x - SpaceViewOriginX, row = y - SpaceViewOriginY;
    int top = std::max(-s.Reach, 1 - row), bottom = std::min<int>(s.Reach, 47 - row);
    for (int dy = top; dy <= bottom; dy++) {
        int half = s.HalfWidth[dy + s.Reach];
        int left = std::max(-half, 1 - column), right = std::min(half, 78 - column);
        for (int dx = left; dx <= right; dx++) {
            uint8_t colour = p.Colours[FlickerPick(p.Count)];
            // Inside the view, so inside the screen. A cell of colour 0 keeps what
            // is under it; chosen without a branch, which the flicker would
            // mislead at every other cell.
            ScreenBufferRecord& cell = ScreenBuffer[column + dx][row + dy];
            uint8_t keep = colour == 0 ? 0xFF : 0;
            cell.Glyph = static_cast<uint8_t>((cell.Glyph & keep) | ('*' & ~keep));
            cell.Colour = static_cast<uint8_t>((cell.Colour & keep) | colour);
        }
    }
}

void TickExplosions() {
    TickAsteroids();
    TickWreckage(CargoContainers);
    TickWreckage(EjectedPilots);
    TickMissiles();
    TickShips(Fighters, FighterCount, false);
    TickShips(Capitals, CapitalCount, true);
}

void DrawExplosions() {
    if (CurrentAsteroidSwarm != 0)
        for (const AsteroidRecord& a : Asteroids)
            if (a.ExplosionStage != 0) Draw(a.X, a.Y, LookIn(AsteroidStages, a.ExplosionStage));
    for (const CargoContainerRecord& c : CargoContainers)
        if (c.Gone != 0) Draw(c.X, c.Y, LookIn(WreckageStages, c.Gone));
    for (const EjectedPilotRecord& p : EjectedPilots)
        if (p.Gone != 0) Draw(p.X, p.Y, LookIn(WreckageStages, p.Gone));
    for (const MissileRecord& m : Missiles)
        if (m.ExplosionStage != 0) Draw(m.X, m.Y, LookIn(MissileStages, m.ExplosionStage));
    DrawShipClouds(Fighters, FighterCount);
    DrawShipClouds(Capitals, CapitalCount);
}
