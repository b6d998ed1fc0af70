// The quest maker of the main menu: how quests are written, the compiler of
// quest sources and the picture editor.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int MaxCompileListNames = 90;
constexpr size_t CompileNameLength = 8;

// The compile screen's sources: names from quests/*.txt, cut at the first blank
// or dot and to 8 characters, sorted without regard to case; built when the
// screen opens.
extern std::vector<std::string> CompileList;
extern int CompileListTop;  // the number of the first name shown, from 1

// What CompileListItemAt answers besides a name's number.
constexpr int CompileItemClose = 200, CompileItemUp = 201, CompileItemDown = 202;

// The QUEST MAKER screen of the main menu; returns on Esc or its close box.
void RunQuestMakerMenu();
// C O M P I L E   Q U E S T: the list of sources; a click checks and compiles one.
void RunCompileQuestScreen();
// Reads quests/*.txt into CompileList (at most 90, in the listing's order) and sorts it.
void BuildCompileList();
void SortCompileList();
// 1..90 a listed name, CompileItemClose, CompileItemUp, CompileItemDown, or 0.
int CompileListItemAt();
void DrawCompileList();
// Checks and compiles the source of a listed name into the result box.
void CompileListedSource(const std::string& name);
