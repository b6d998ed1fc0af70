// Start-up, shut-down, the log file and the quit question.
#pragma once
#include <string>

extern bool AskBeforeQuit;  // a game or the picture editor is open: closing the window asks first

// Handles the window's close button; returns only when the player answers No.
void ConfirmQuitProgram();
