// The cockpit is drawn on every flight frame, the shortest of which lasts 8 ms
// (game speed 9): with both ship tables full and every ship either on the radar
// by its position or on its rim, it must stay under 0.2 ms.
#include <benchmark/benchmark.h>

#include "platform/random.h"
#include "space/cockpit.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "spacebench.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

constexpr uint16_t CentreX = 20000, CentreY = 20000;

// Every ship of both tables near the player or out toward the radar's range,
// every container and pilot too, a scanned ship targeted and locked.
void FillTheRadar() {
    FillShipTables(CentreX, CentreY, 40);
    PutPlayerInSpace(CentreX, CentreY);
    RadarModel = 9;
    RadarRange = 1500;
    for (uint16_t i = 1; i < FighterSlots; i += 2) {
        Fighters[i].X = static_cast<uint16_t>(CentreX - 1400 + Random(2800));
        Fighters[i].Y = static_cast<uint16_t>(CentreY - 1000 + Random(2000));
    }
    for (CargoContainerRecord& c : CargoContainers) c = {true, 0, 5, 3, 4, false, true, 0, CentreX, CentreY + 3};
    for (EjectedPilotRecord& p : EjectedPilots) {
        p = EjectedPilotRecord{};
        p.Active = true;
        p.X = CentreX - 30;
        p.Y = CentreY;
    }
    NavPointCount = 0;
    for (int n = 1; n <= MaxNavPoints; n++) AddNavPoint(static_cast<uint16_t>(CentreX + 100 * n), CentreY);
    Fighters[0].Target = 5;
    Fighters[0].TargetIsFighter = true;
    Fighters[5].Name = "A Ship With A Long Name";
    Fighters[5].Scanned = true;
    Fighters[5].MaxShield = 100;
    Fighters[5].Shield.Fill(60);
    TargetPanelShowsTarget = true;
    TargetLocked = true;
    RadarStaticShown = false;
    DamageReportShown = false;
    PlayerMissiles.Fill(3);
    SelectedMissile = 3;
    ShowAllCockpitPanels();
}

}  // namespace

static void BM_DrawCockpitEveryTableFull(benchmark::State& state) {
    FillTheRadar();
    for (auto _ : state) DrawCockpit();
}
BENCHMARK(BM_DrawCockpitEveryTableFull)->Unit(benchmark::kMicrosecond);
