// The saved game's text: its eight header lines, "[GAME VERSION]" and the
// sections after it, one value a line. This unit only turns text into a
// SavedGameRecord and back; it touches no file, window or game table, so a save
// is checked whole before anything of it reaches the game.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "world/savedgame.h"

// The section of a header line, exactly as written; 0 for any other line.
int SaveSectionOfLine(std::string_view line);
const std::string& SaveSectionHeader(int section);

// Reads a save's plain text. False when the file is damaged: too short for its
// header and version line, written by a newer program, a clock whose year is no
// number of four digits (1000 to 9999, as the game writes it), a place that is no base,
// a ship type no pilot owns, a section cut short by a header or by the end, or no
// "[OTHER STUFF]". Values beyond their fields read 0 and indexes that name nothing
// read as none, so an accepted record is always in range.
bool ParseSavedGame(std::string_view text, SavedGameRecord& game);

// The plain text of a saved game: the header, then every section carried, in the
// writer's order; the last line has no line end.
std::string SavedGameText(const SavedGameRecord& game);

// The sections the writer writes, in its order.
std::vector<uint8_t> WrittenSaveSections();

// The saved clock, as the header writes it: YYYY.DDD.HH:MM:SS.
std::string SavedClockText(const SavedHeaderRecord& header);
