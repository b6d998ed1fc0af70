// The main menu: the title screen with its star field and logo, and the hub of the shell.
#pragma once
#include <cstdint>
#include <string>

// Main menu item codes.
enum MainMenuItem : uint8_t {
    NoMenuItem = 0,
    NewGameItem = 1,
    LoadGameItem = 2,
    MoviePlayerItem = 3,
    QuestMakerItem = 4,
    OptionsMenuItem = 5,
    QuitItem = 6,
    ResumeItem = 7,
};

// The web address line on the bottom row, its letters spaced out.
inline const std::string WebAddressLine = "q u o r v a n e s e c t o r . o r g";

// Empties the game tables, starts the platform up, shows the title and runs the menu
// until QUIT, then shuts down. False when start-up failed (its error is in the log).
bool RunMainMenu();

// The title: the bare star field for a second, then the logo fading in and out.
void ShowTitleSequence();
// Menu frames at 40 a second until QUIT is chosen.
void RunMainMenuLoop();
// One frame of the menu; true when QUIT was chosen in it.
bool MainMenuFrame();

// The item under the mouse cell, NoMenuItem for none.
uint8_t MainMenuItemAt();
// Fills Stars for the title: columns 0..79, rows 0..48, no two stars orthogonal neighbours.
void ScatterTitleStars();
// The two halves of the logo in a colour attribute: the emblem, and the game's name.
void DrawLogoUpper(uint8_t colour);
void DrawLogoLower(uint8_t colour);
