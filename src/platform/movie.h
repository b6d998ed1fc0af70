// Movie recording: the screen as a stream of changed cell blocks.
//
// A movie file "movies/movieNNN.qvr" is text, one item per line:
//   "d" + t   the screen built so far is shown and stays for t ms (0..65534)
//   "a" + n   the following 100 cells fill block n (1..40), row by row
//   a cell line (see celllines.h): one cell, or a run of equal cells
// The screen is cut into 40 blocks of 10 by 10 cells, eight to a band, top band
// first; a frame writes only the blocks that changed since the last one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/celllines.h"
#include "platform/screen.h"

constexpr int MovieBlockSide = 10;
constexpr int MovieBlocksPerBand = ScreenColumns / MovieBlockSide;                     // 8
constexpr int MovieBlockCount = MovieBlocksPerBand * (ScreenRows / MovieBlockSide);   // 40
constexpr int MovieBlockCells = MovieBlockSide * MovieBlockSide;                       // 100
constexpr int MaxMovieNumber = 999;
constexpr uint16_t MaxMovieTime = 65534;  // the longest time line
// No item of a movie is longer than a run of a whole block ("x100c255/10";
// "d65534" and "a40" are shorter): a longer line makes the movie damaged.
constexpr std::size_t LongestMovieLine = LongestCellLine(MovieBlockCells);
// The recorder writes each block at most once a frame, and a block at most as
// 100 single cells: a frame holds no more items (block and cell lines) than
// this, and one that goes on past it never ends.
constexpr int MostMovieFrameItems = MovieBlockCount * (1 + MovieBlockCells);

extern bool MovieRecording;         // a movie is being recorded
extern uint16_t MovieNumber;        // 1..999, the movie being recorded
extern std::string MovieFileName;   // its file name
extern uint16_t MovieTimeAccumulator;  // ms of frames handed over since the last time line

// The file name of movie number k: UserFolder + "movies/movie" + three digits + ".qvr".
std::string MovieFilePath(int number);
// The lowest number whose movie file does not exist, 0 when all 999 do.
int FirstFreeMovieNumber();

// The top-left cell of block n (1..40).
int MovieBlockColumn(int block);
int MovieBlockRow(int block);

// The cell lines of block n of grid, each ended by a line feed: runs of equal
// cells, rows top to bottom, a run carrying on from a row's end into the next.
std::string MovieBlockLines(const ScreenGrid& grid, int block);

enum MovieStartResult { MovieStarted, MovieNamesTaken, MovieFileFailed };
// Creates the first free movie file (never replacing one) and starts recording
// into it with a blank last frame. When every name is taken nothing happens;
// when the file cannot be created the error box shows it and recording stays off.
MovieStartResult BeginMovieRecording();
// Starts recording into the first free movie file, or stops and closes it;
// F6 in the game's loops and screens calls it. Shows a notice box for 1.5 s.
void ToggleMovieRecording();
// F6 freshly pressed in this poll: ToggleMovieRecording. Every loop that
// records its frames calls it after polling.
void HandleMovieKey();
// Hands the frame just presented, lasting ms, to the recorder; 0 writes the
// closing time line. Does nothing while no movie is being recorded.
void RecordMovieFrame(uint16_t ms);
// Ends a 25 ms frame of a screen that runs its own loop: the screen presented,
// the frame handed to the recorder, then the 25 ms waited.
void FinishRecordedFrame();
// Waits ms, then records the frame as lasting that long.
void WaitAndRecordFrame(uint16_t ms);
// Ends a recording without a notice: the closing time line, then the file is
// closed. Used when a game ends and when the window is closed.
void StopMovieRecording();

// Where the cells of a movie being played go: the block's top-left cell and
// the position within the block (0..99, row by row).
struct MoviePlaybackRecord {
    int OriginX = 0, OriginY = 0;
    int Position = 0;
};
// Paints the cells of the next frame into ScreenBuffer and returns its time
// line's milliseconds, or -1 when playback ends there: the end of the file,
// an empty line, a malformed or overlong line, or a frame of more items than
// any frame holds. No more than one line past the frame is read.
int32_t DecodeMovieFrame(FILE* file, MoviePlaybackRecord& playback);
