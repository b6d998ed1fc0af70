// A frame of the handheld's LOAD page with ten saves listed and the details of
// the one under the pointer: the drawing a frame does besides its 25 ms wait,
// which should stay under 0.5 ms. Entering the page (ten headers read) is
// measured apart: it happens once per click on LOAD.
#include <benchmark/benchmark.h>

#include "handheld/handheld.h"
#include "handheld/savepages.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "savefixtures.h"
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

}  // namespace
