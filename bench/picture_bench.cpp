// The picture editor's heaviest work against its 12 ms frame wait: a frame with a
// whole-picture block floating in its marching frame while a ring of radius 90 is
// previewed, and a fill of the blank picture. Each should stay under 2 ms.
#include <benchmark/benchmark.h>

#include "platform/input.h"
#include "quests/imagedraw.h"
#include "quests/imageeditorstate.h"

namespace {

void BM_EditorWorstFrame(benchmark::State& state) {
    ResetImageEditor();
    ClearImageCanvas();
    CopyImageBlock(1, 1, QuestPictureColumns, QuestPictureRows);
    ImageEditorRecord& e = ImageEditor;
    e.DrawMode = ModeCircle;
    e.Floating = true;
    e.U = 1, e.V = 1, e.Right = QuestPictureColumns, e.Bottom = QuestPictureRows;
    e.Pressing = true;
    e.AnchorX = 1, e.AnchorY = 1;
    MouseX = QuestPictureColumns, MouseY = QuestPictureRows;  // radius trunc(sqrt(77^2 + 47^2)) = 90
    for (auto _ : state) {
        DrawImageEditorScreen();
        PreviewImageShape();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EditorWorstFrame)->Unit(benchmark::kMicrosecond);

void BM_FillBlankPicture(benchmark::State& state) {
    ClearImageCanvas();
    uint8_t glyph = 'a';
    for (auto _ : state) {
        FloodFillImage(40, 24, glyph, 14);
        glyph = glyph == 'a' ? 'b' : 'a';
    }
}
BENCHMARK(BM_FillBlankPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
