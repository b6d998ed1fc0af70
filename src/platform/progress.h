// The progress bar shown while the world of a new game is built.
#pragma once
#include <string>

constexpr int ProgressBarCells = 40;

// Draws the title and a bar of 40 cells, `done` of `total` steps filled, inside the
// box whose top-left corner is (boxX, boxY), and presents the screen.
void ShowProgress(int boxX, int boxY, const std::string& title, int done, int total);
