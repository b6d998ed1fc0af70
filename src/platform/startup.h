// Start-up, shut-down, the log file and the quit question.
#pragma once
#include <string>

extern bool AskBeforeQuit;  // a game or the picture editor is open: closing the window asks first

// Brings the platform up: the log, the software renderer's threads (said on standard
// error), the files a run killed as it wrote left unfinished deleted (partial, staged
// and set-aside files), SDL, the desktop size, the options, audio and the sounds, the
// window with its OpenGL context and the video set-up, each step logged.
// False after a failure, which is logged as an "Error: ..." line; everything opened
// so far is released again and SDL is shut down.
bool StartUp();

// A start-up that fails for want of a file the player can put right (the font map)
// tells him why, not only the log: the reason goes to standard error and, through
// this seam, into a message box of the desktop where one can be shown. It starts
// as ShowStartUpFailureBox (without a display the box fails harmlessly); the test
// programs swap in a routine that shows none. Never empty (see platform/hooks.h).
extern void (*StartUpFailureBox)(const std::string& reason);
void ShowStartUpFailureBox(const std::string& reason);

// True while StartUp runs, until its video is set up: the window may exist, but
// it shows nothing yet, so a box drawn in it could never be seen.
extern bool ScreenNotShownYet;
// A failure that no box on the screen can show (no window, or one that shows
// nothing yet), which the caller has written to standard error: the first of a
// run also goes into the desktop's message box through StartUpFailureBox, so the
// player clicks once, not once a line, and no key is waited for in a window he
// cannot see.
void OfferUnseenFailureBox(const std::string& reason);

// Writes "options.txt" and releases everything; the caller then ends the program.
void ShutDown();

// Handles the window's close button; returns only when the player answers No.
void ConfirmQuitProgram();

// The quit without the question and without ending the program: deletes the run's scratch
// files, then shuts down as after QUIT (the movie being recorded closed, "options.txt"
// written, everything released, the same last lines in the log).
void CloseDownForQuit();

// Deletes the scratch files of a run: the market and the finished quests (a failure shows
// the error box when reportFailures is set), then the plain scratch files, the scenes
// and pictures of a quest, and what the run left unfinished (partial, staged and
// set-aside files).
void DeleteRunScratchFiles(bool reportFailures);
