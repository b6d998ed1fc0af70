// The progress bars of the long preparations of a new game (the market, the
// missions): a grey track that fills white, presented step by step.
#pragma once

constexpr int ProgressTrackCells = 40;

// The empty track of 40 cells (glyph 177, grey) from (x, y); the cells
// underneath are kept where the track's glyph has none.
void DrawProgressTrack(int x, int y);
// The first `cells` cells of the track at (x, y) white (glyph 219), then the
// screen presented.
void FillProgressTrack(int x, int y, int cells);
