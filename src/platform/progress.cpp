/*
 * Draws the grey track, then whitens its leading cells, never past the track's 40, and presents
 * the result.
 */
#include "platform/progress.h"

#include <string>

#include "platform/screen.h"
#include "platform/video.h"

void DrawProgressTrack(int x, int y) { WriteText(x, y, 7, std::string(ProgressTrackCells, '\xB1')); }

void FillProgressTrack(int x, int y, int cells) {
    for (int k = 0; k < cells && k < ProgressTrackCells; k++) PutCell(x + k, y, 15, 0xDB);
    PresentScreen();
}
