// A frame of the handheld's LOAD page with ten saves listed and the details of
// the one under the pointer: the drawing a frame does besides its 25 ms wait,
// which should stay under 0.5 ms. Entering the page (ten headers read) is
// measured apart: it happens once per click on LOAD. The same for the sector
// map with every system disputed and a ten-jump course, the system map with
// nine nav points and 200 fleet markers, and the trade page working out a
// visited base's imports and exports anew in every frame.
#include <benchmark/benchmark.h>

#include "handheld/handheld.h"
#include "handheld/savepages.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "savefixtures.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "space/systementry.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/routing.h"
#include "world/starmap.h"
#include "spacefixture.h"
#include "testenv.h"

namespace {

struct LoadPageFolder {
    TestFolder Folder;
    HandheldStateRecord State;
    LoadPageFolder() {
        CreateUserFolders();
        for (int slot = 1; slot <= 10; slot++)
            WriteSave(slot, SaveText("Save number " + std::to_string(slot), VersionText, "2", "4", "16777217"));
        OnBase = true;
        State.Page = PageLoad;
        BuildSaveSlotList(State);
        MouseX = 20;
        MouseY = 3 * 3 + 9;
    }
    ~LoadPageFolder() { OnBase = false; }
};

void BM_HandheldLoadPageFrame(benchmark::State& state) {
    LoadPageFolder folder;
    for (auto _ : state) {
        ClearScreen();
        folder.State.Hovered = HandheldHitTest(folder.State.Page);
        DrawHandheld(folder.State);
        DrawMouseCursor(1);
        benchmark::DoNotOptimize(ScreenBuffer[53][22].Glyph);
    }
}
BENCHMARK(BM_HandheldLoadPageFrame)->Unit(benchmark::kMicrosecond);

void BM_HandheldLoadPageEntry(benchmark::State& state) {
    LoadPageFolder folder;
    for (auto _ : state) BuildSaveSlotList(folder.State);
}
BENCHMARK(BM_HandheldLoadPageEntry)->Unit(benchmark::kMillisecond);

// Loye in flight, the handheld opened on it.
struct MapFolder {
    TestFolder Folder;
    HandheldStateRecord State;
    MapFolder() {
        OnBase = false;
        CurrentSystem = 2;
        ResetSpaceScene(23000, 23000);
        EnterSystem(2);
        OpenHandheldState(State);
        MouseX = 20;
        MouseY = 20;
    }
};

void Frame(HandheldStateRecord& s) {
    ClearScreen();
    s.Hovered = HandheldHitTest(s.Page);
    DrawHandheld(s);
    DrawMouseCursor(1);
    benchmark::DoNotOptimize(ScreenBuffer[20][20].Glyph);
}

void BM_HandheldSectorMapFrame(benchmark::State& state) {
    MapFolder folder;
    for (uint8_t s = 1; s <= SystemCount; s++) {
        SystemControl[s][1] = 1;
        SystemControl[s][2] = 2;
        SystemControl[s][3] = 3;
    }
    // Ten jumps: the longest course from Loye, cut to eleven systems.
    size_t longest = 0;
    uint8_t far = 2;
    for (uint8_t s = 1; s <= SystemCount; s++) {
        PlotCourse(2, s, false);
        if (ChartedCourse.size() > longest) longest = ChartedCourse.size(), far = s;
    }
    PlotCourse(2, far, false);
    while (ChartedCourse.size() < 11) PlotCourse(static_cast<uint8_t>(ChartedCourse.back()), ChartedCourse.size() % 2 ? far : 2, true);
    ChartedCourse.resize(11);
    folder.State.Page = PageSectorMap;
    for (auto _ : state) Frame(folder.State);
    for (uint8_t s = 1; s <= SystemCount; s++) ClearSystemControl(s);
    ClearCourse();
}
BENCHMARK(BM_HandheldSectorMapFrame)->Unit(benchmark::kMicrosecond);

void BM_HandheldSystemMapFrame(benchmark::State& state) {
    MapFolder folder;
    FleetMarkers.clear();
    for (int i = 0; i < 200; i++) {
        FleetMarkerRecord m;
        m.Column = static_cast<uint8_t>(2 + i % 43);
        m.Row = static_cast<uint8_t>(2 + i / 43 * 8);
        m.Colour = 4;
        m.Faction = 1;
        m.Fleet = NoFleet;
        FleetMarkers.push_back(m);
    }
    FleetMarkerCount = 200;
    folder.State.Page = PageSystemMap;
    MouseX = 3;
    MouseY = 4;
    for (auto _ : state) Frame(folder.State);
    FleetMarkers.clear();
    FleetMarkerCount = 0;
}
BENCHMARK(BM_HandheldSystemMapFrame)->Unit(benchmark::kMicrosecond);

void BM_HandheldTradePageNewLine(benchmark::State& state) {
    MapFolder folder;
    BaseVisited.Fill(true);
    PressHandheldButton(folder.State, 6);
    PressHandheldButton(folder.State, 7);
    MouseX = 10;
    MouseY = 12;
    for (auto _ : state) {
        folder.State.TradeInfoRow = 0;  // as if the pointer had come to another line
        Frame(folder.State);
    }
    BaseVisited.Fill(false);
}
BENCHMARK(BM_HandheldTradePageNewLine)->Unit(benchmark::kMicrosecond);

}  // namespace
