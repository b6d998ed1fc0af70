/*
 * Resets the space tables and keeps the current asteroid swarm filled around the view.
 * ResetSpaceObjects empties bases, nav points, jumping fleets, shots, missiles, asteroids,
 * containers, ejected pilots and the flight counters, and leaves only slot 0 of each ship table
 * counted. ClaimAsteroidSwarm hands out the current swarm only while it is not yet marked
 * populated, and PopulateAsteroidSwarm then scatters asteroids over the whole view. As the view
 * scrolls, StreamAsteroids drops the asteroids on the line left behind and seeds the new line
 * ahead from the same swarm.
 */
#include "space/asteroidfields.h"

#include <cmath>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "space/cockpit.h"
#include "space/flightstate.h"
#include "space/patrols.h"
#include "space/playermotion.h"
#include "space/readout.h"
#include "space/repair.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/records.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

template <typename Ship>
void Retire(Ship& s) {
    s.Active = false;
    s.ExplosionStage = 0;
}

void ResetShipTables() {
    // Counts of 1 leave slot 0 as the only slot in use, so the tables hold no computer ships.
    CapitalCount = 1;
    FighterCount = 1;
    // Slot 0 of the table the player does not fly in must not show a ship.
    if (PlayerShipIsFighter()) {
        Retire(Capitals[0]);
        for (auto& mount : Capitals[0].GunCharge) mount.Fill(0);
    } else {
        Retire(Fighters[0]);
        Fighters[0].GunCharge.Fill(0);
    }
}

void ResetSystemTables() {
    for (int i = 1; i <= MaxBlinkingLights; i++) BlinkingLights[i].On = false;
    BlinkCounter = 0;
    BlinkingLightCount = 0;
    for (int b = 1; b <= MaxSystemBases; b++) Bases[b].Exists = false;
    BaseCount = 0;
    for (int n = 1; n <= MaxNavPoints; n++) {
        NavPoints[n].HasBase = false;
        NavPoints[n].IsJumpPoint = false;
        NavPoints[n].MissionTriggered = false;
    }
    NavPointCount = 0;
    NavPointIncidents.Fill(0);
    JumpingFleets.clear();
    JumpingFleetCount = 0;
}

void ResetObjects() {
    for (ShotRecord& s : Shots) s.Active = false;
    for (MissileRecord& m : Missiles) {
        m.Active = false;
        m.ExplosionStage = 0;
    }
    for (AsteroidSwarmRecord& s : AsteroidSwarms) s.Active = s.Populated = false;
    for (AsteroidRecord& a : Asteroids) a.Active = false;
    for (CargoContainerRecord& c : CargoContainers) {
        c.Active = false;
        c.Gone = 0;
    }
    for (EjectedPilotRecord& p : EjectedPilots) {
        p.Active = false;
        p.Gone = 0;
    }
}

void ResetFlightCounters() {
    CloseNavPoint = 0;
    ContrabandSearchTimer = 0;
    PatrolShip = 0;
    ScanStepCounter = 0;
    LandingRangeLatch = false;
    PlayerUnderFire = false;
    DeathFrame = 0;
    RepairComponent = 0;
    RestartRepairSweep();
    RestartReadoutScroll();
    TargetPanelShowsTarget = false;
    TargetIsContainer = false;
    TargetIsPilot = false;
    TargetLocked = false;
    CancelMessageLine();
}

void MakeAsteroid(AsteroidRecord& a, int x, int y) {
    a.Active = true;
    a.ExplosionStage = 0;
    a.Strength = static_cast<uint8_t>(20 + Random(50));
    a.X = static_cast<uint16_t>(x);
    a.Y = static_cast<uint16_t>(y);
}

// Where a scroll drops asteroids and seeds new ones.
struct StreamLines {
    bool Horizontal;  // the lines are rows (the view moved up or down)
    int Trailing;     // the row or column dropped
    int Leading;      // the row or column seeded
    int From, Span;   // the seeded line runs From .. From + Span - 1
    // How many sweeps over the asteroid table seed the leading line: 6 for rows, which span 85
    // cells, and 4 for columns, which span 54.
    int Passes;
};

bool LinesOf(uint8_t direction, StreamLines& lines) {
    int ox = SpaceViewOriginX, oy = SpaceViewOriginY;
    switch (direction) {
    // Direction 1 drops the row 50 below the view origin and seeds the row 3 above it, and 3 does
    // the reverse. 2 and 4 do the same with columns, 2 seeding at 81 and 4 at -3. With origin
    // (100, 200), direction 1 drops row 250 and seeds row 197 over columns 97 to 181.
    case 1: lines = {true, oy + 50, oy - 3, ox - 3, 85, 6}; return true;
    case 2: lines = {false, ox - 3, ox + 81, oy - 3, 54, 4}; return true;
    case 3: lines = {true, oy - 3, oy + 50, ox - 3, 85, 6}; return true;
    case 4: lines = {false, ox + 81, ox - 3, oy - 3, 54, 4}; return true;
    // Any other direction yields false, and StreamAsteroids then changes nothing.
    default: return false;
    }
}

void SeedLeadingLine(const AsteroidSwarmRecord& field, const StreamLines& lines) {
    for (int pass = 0; pass < lines.Passes; pass++)
        for (AsteroidRecord& a : Asteroids) {
            // Only slots that are neither active nor still exploding are reused.
            if (a.Active || a.ExplosionStage != 0) continue;
            int along = lines.From + Random(lines.Span);
            int x = lines.Horizontal ? along : lines.Leading;
            int y = lines.Horizontal ? lines.Leading : along;
            // The slot keeps the candidate cell even when no asteroid results.
            a.X = static_cast<uint16_t>(x);
            a.Y = static_cast<uint16_t>(y);
            double dx = x - field.X, dy = y - field.Y;
            int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
            // The distance is truncated to whole cells, and only occupied cells and those inside
            // the inner radius or beyond Size are skipped.
            if (!IsWorldCellFree(x, y) || d <= field.InnerRadius || d > field.Size) continue;
            // Thicker toward the centre: the chance falls to 0 at the rim.
            if (field.Size > 0 && 100 * d / field.Size < Random(100)) MakeAsteroid(a, x, y);
        }
}

}  // namespace

void ResetSpaceObjects() {
    ResetSystemTables();
    ResetShipTables();
    ResetObjects();
    ResetFlightCounters();
}

void PopulateAsteroidSwarm(uint8_t swarm) {
    if (!AsteroidSwarms.Holds(swarm)) return;
    const AsteroidSwarmRecord& field = AsteroidSwarms[swarm];
    for (AsteroidRecord& a : Asteroids) {
        int x = 0, y = 0;
        bool found = false;
        // Each slot gets up to 1000 tries at a free cell; when all fail, the slot is left as it
        // was.
        for (int attempt = 0; attempt < 1000 && !found; attempt++) {
            x = SpaceViewOriginX - 2 + Random(85);
            y = SpaceViewOriginY - 2 + Random(53);
            // Cells run from 2 left of the view origin to 81 right of it, and from 2 above it to
            // 50 below it.
            found = IsWorldCellFree(x, y) && x <= SpaceViewOriginX + 81;
        }
        if (!found) continue;
        // Only the inner radius is checked here, and a slot whose cell falls inside it keeps
        // whatever it held.
        if (CellDistance(static_cast<uint16_t>(x), field.X, static_cast<uint16_t>(y), field.Y) > field.InnerRadius)
            MakeAsteroid(a, x, y);
    }
}

uint8_t ClaimAsteroidSwarm() {
    uint8_t s = CurrentAsteroidSwarm;
    // A result of 0 means there is nothing to populate. Setting Populated here keeps a later claim
    // from handing out the same swarm again.
    if (!AsteroidSwarms.Holds(s) || AsteroidSwarms[s].Populated) return 0;
    AsteroidSwarms[s].Populated = true;
    return s;
}

void StreamAsteroids(uint8_t direction) {
    if (!AsteroidSwarms.Holds(CurrentAsteroidSwarm)) return;
    StreamLines lines{};
    if (!LinesOf(direction, lines)) return;
    for (AsteroidRecord& a : Asteroids)
        if ((lines.Horizontal ? a.Y : a.X) == lines.Trailing) a.Active = false;
    SeedLeadingLine(AsteroidSwarms[CurrentAsteroidSwarm], lines);
}
