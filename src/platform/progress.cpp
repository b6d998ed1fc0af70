#include "platform/progress.h"

#include <algorithm>

#include "platform/screen.h"
#include "platform/video.h"

void ShowProgress(int boxX, int boxY, const std::string& title, int done, int total) {
    int filled = total > 0 ? std::clamp(done, 0, total) * ProgressBarCells / total : ProgressBarCells;
    WriteTextOpaque(boxX + 2, boxY + 2, 15, title);
    WriteTextOpaque(boxX + 2, boxY + 4, 8, std::string(ProgressBarCells, '\xB0'));
    WriteTextOpaque(boxX + 2, boxY + 4, 11, std::string(filled, '\xDB'));
    PresentScreen();
}
