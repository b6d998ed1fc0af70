// The movie player of the main menu: the list of the movies in "movies/" and their playback.
#pragma once
#include <cstdint>
#include <string>

constexpr int MaxMovieListEntries = 90;
constexpr int MovieListRows = 15;
constexpr uint8_t MovieCloseItem = 200;
constexpr uint8_t MovieScrollUpItem = 201;
constexpr uint8_t MovieScrollDownItem = 202;

struct MovieListRecord {
    std::string Name;      // what the list shows: the file name up to its first "." or space, at most 8 characters
    std::string FileName;  // the file in "movies/"
};

extern MovieListRecord MovieList[MaxMovieListEntries + 1];  // entries 1..MovieCount
extern uint16_t MovieCount;
extern uint16_t MovieListTop;  // the entry on the first list row, from 1

// Lists the movie files in "movies/" (the first 90 in the list's order) and sorts them.
void BuildMovieList();
// Sorts entries 1..MovieCount by their names, ignoring case; equal names keep their order.
void SortMovieList();
// The entry (1..90) or the button (200 close, 201 up, 202 down) under the mouse, 0 for none.
uint8_t MovieListItemAt();
// The arrows and the visible entries of the list.
void DrawMovieList();
// The modal list; returns on Esc or the close box.
void RunMoviePlayer();
// Plays "movies/<fileName>" at its recorded speed; returns at its end or on Esc.
void PlayMovie(const std::string& fileName);
