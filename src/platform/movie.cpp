#include "platform/movie.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <stdio_ext.h>

#include "platform/celllines.h"
#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/timing.h"
#include "platform/video.h"

bool MovieRecording = false;
uint16_t MovieNumber = 0;
std::string MovieFileName;
uint16_t MovieTimeAccumulator = 0;

namespace {

FILE* MovieFile = nullptr;
// The closing time line is in the file or waiting in the stream: a close that
// failed and is tried again must not add a second one.
bool MovieClosingLineWritten = false;

void WriteMovieLine(const std::string& line) {
    // A failed write loses frames, not the game: it is not reported.
    std::fwrite(line.data(), 1, line.size(), MovieFile);
    std::fputc('\n', MovieFile);
}

bool BlockChanged(int block) {
    int x0 = MovieBlockColumn(block), y0 = MovieBlockRow(block);
    for (int x = x0; x < x0 + MovieBlockSide; x++)
        for (int y = y0; y < y0 + MovieBlockSide; y++)
            if (ScreenBuffer[x][y].Glyph != ShadowScreen[x][y].Glyph ||
                ScreenBuffer[x][y].Colour != ShadowScreen[x][y].Colour)
                return true;
    return false;
}

void CopyBlockToShadow(int block) {
    int x0 = MovieBlockColumn(block), y0 = MovieBlockRow(block);
    for (int x = x0; x < x0 + MovieBlockSide; x++)
        for (int y = y0; y < y0 + MovieBlockSide; y++) ShadowScreen[x][y] = ScreenBuffer[x][y];
}

bool MovieFileExists(const std::string& name) {
    std::error_code ec;
    // A dangling link counts as taken: creating through it could write elsewhere.
    return std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found;
}

// Creates the first free movie file, never replacing one ("x": only a new file).
// Null with code 0 when every number is taken, else with the failure's code.
FILE* CreateMovieFile(int16_t& code) {
    code = IoOk;
    for (int k = 1; k <= MaxMovieNumber; k++) {
        std::string name = MovieFilePath(k);
        if (MovieFileExists(name)) continue;
        errno = 0;
        FILE* f = std::fopen(name.c_str(), "wbx");
        if (f || errno != EEXIST) {
            MovieNumber = static_cast<uint16_t>(k);
            MovieFileName = name;
            if (!f) code = IoResultFromErrno(errno, name, IoWriteError);
            return f;
        }
    }
    return nullptr;
}

// The notice in the middle of the screen, drawn into the screen the loop redraws.
void ShowMovieNotice(const std::string& text) {
    DrawFilledBox(29, 22, 50, 26, 15, 4);
    WriteText(30, 23, 79, text);
    PresentScreen();
    DelayMs(1500);
}

// Writes the closing time line and closes the file; false (with the error shown
// when asked) when the movie could not be written out, and then it stays open.
bool CloseMovieFile(bool showError) {
    if (!MovieClosingLineWritten) RecordMovieFrame(0);
    MovieClosingLineWritten = true;
    errno = 0;
    if (std::fflush(MovieFile) != 0) {
        // The C library may drop what was waiting when a write fails (glibc
        // does); then the closing line went with it and the next try writes it.
        if (__fpending(MovieFile) == 0) MovieClosingLineWritten = false;
        std::clearerr(MovieFile);
        if (showError) ShowIoError(IoResultFromErrno(errno, MovieFileName, IoWriteError), MovieFileName);
        return false;
    }
    errno = 0;
    int closed = std::fclose(MovieFile);
    MovieFile = nullptr;
    MovieRecording = false;
    if (closed != 0 && showError) ShowIoError(IoResultFromErrno(errno, MovieFileName, IoWriteError), MovieFileName);
    return true;
}

}  // namespace

std::string MovieFilePath(int number) {
    std::string digits = std::to_string(number % 1000);
    return UserFolder + "movies/movie" + std::string(3 - digits.size(), '0') + digits + ".qvr";
}

int FirstFreeMovieNumber() {
    for (int k = 1; k <= MaxMovieNumber; k++)
        if (!MovieFileExists(MovieFilePath(k))) return k;
    return 0;
}

int MovieBlockColumn(int block) { return MovieBlockSide * ((block - 1) % MovieBlocksPerBand); }
int MovieBlockRow(int block) { return MovieBlockSide * ((block - 1) / MovieBlocksPerBand); }

std::string MovieBlockLines(const ScreenGrid& grid, int block) {
    int x0 = MovieBlockColumn(block), y0 = MovieBlockRow(block);
    auto cellAt = [&](int i) { return grid[x0 + i % MovieBlockSide][y0 + i / MovieBlockSide]; };
    std::string lines;
    for (int i = 0; i < MovieBlockCells;) {
        ScreenBufferRecord cell = cellAt(i);
        int run = 1;
        while (i + run < MovieBlockCells && cellAt(i + run).Glyph == cell.Glyph && cellAt(i + run).Colour == cell.Colour)
            run++;
        lines += CellLineText(run, cell.Colour, cell.Glyph) + "\n";
        i += run;
    }
    return lines;
}

MovieStartResult BeginMovieRecording() {
    int16_t code;
    FILE* f = CreateMovieFile(code);
    if (!f) {
        if (code == IoOk) return MovieNamesTaken;
        ShowIoError(code, MovieFileName);
        return MovieFileFailed;
    }
    MovieFile = f;
    for (auto& column : ShadowScreen)
        for (auto& cell : column) cell = {32, 0};
    MovieTimeAccumulator = 0;
    MovieClosingLineWritten = false;
    MovieRecording = true;
    return MovieStarted;
}

void ToggleMovieRecording() {
    if (!MovieRecording) {
        switch (BeginMovieRecording()) {
            case MovieStarted: ShowMovieNotice("RECORDING MOVIE..."); break;
            case MovieNamesTaken: ShowMovieNotice("MOVIES FOLDER FULL!"); break;
            case MovieFileFailed: break;
        }
        return;
    }
    if (!CloseMovieFile(true)) return;
    ShowMovieNotice("RECORDING STOPPED!");
    WriteTextOpaque(0, 0, 15, std::string(" \xC4\xC4"));
}

void HandleMovieKey() {
    if (KeyFreshPress(KeyF1 + 5)) ToggleMovieRecording();
}

void WaitAndRecordFrame(uint16_t ms) {
    DelayMs(static_cast<int16_t>(ms));
    RecordMovieFrame(ms);
}

void RecordMovieFrame(uint16_t ms) {
    if (!MovieRecording || !MovieFile) return;
    bool written = false;
    for (int block = 1; block <= MovieBlockCount; block++) {
        if (!BlockChanged(block)) continue;
        if (!written) {
            // The time of a changed frame goes into the next time line.
            WriteMovieLine("d" + std::to_string(MovieTimeAccumulator));
            MovieTimeAccumulator = std::min(ms, MaxMovieTime);
            written = true;
        }
        WriteMovieLine("a" + std::to_string(block));
        std::string lines = MovieBlockLines(ScreenBuffer, block);
        std::fwrite(lines.data(), 1, lines.size(), MovieFile);
        CopyBlockToShadow(block);
    }
    if (!written && MovieTimeAccumulator + ms <= MaxMovieTime) MovieTimeAccumulator = static_cast<uint16_t>(MovieTimeAccumulator + ms);
    if (ms == 0) WriteMovieLine("d" + std::to_string(MovieTimeAccumulator));
}

void FinishRecordedFrame() {
    PresentScreen();
    RecordMovieFrame(FrameMs);
    DelayMs(FrameMs);
}

void StopMovieRecording() {
    if (MovieRecording && MovieFile && !CloseMovieFile(false)) {
        // The movie cannot be written out: give it up rather than leave it open.
        std::fclose(MovieFile);
        MovieFile = nullptr;
    }
    MovieRecording = false;
}

int32_t DecodeMovieFrame(FILE* file, MoviePlaybackRecord& playback) {
    playback.Position = 0;
    std::string line;
    CellLineRecord cell;
    // The items of the frame, and then its time line.
    for (int item = 0; item <= MostMovieFrameItems; item++) {
        if (ReadLineWithin(file, LongestMovieLine, line) != LineRead || line.empty()) return -1;
        uint32_t number = 0;
        if (line[0] == 'd') return ParseDecimal(line, 1, line.size(), 65535, number) ? static_cast<int32_t>(number) : -1;
        if (line[0] == 'a') {
            if (!ParseDecimal(line, 1, line.size(), MovieBlockCount, number) || number == 0) return -1;
            playback.OriginX = MovieBlockColumn(static_cast<int>(number));
            playback.OriginY = MovieBlockRow(static_cast<int>(number));
            playback.Position = 0;
            continue;
        }
        // A block holds 100 cells: a line reaching past them is corrupt.
        if (!ParseCellLine(line, MovieBlockCells - playback.Position, cell)) return -1;
        for (int i = 0; i < cell.Count; i++, playback.Position++)
            PutCell(playback.OriginX + playback.Position % MovieBlockSide,
                    playback.OriginY + playback.Position / MovieBlockSide, cell.Colour, cell.Glyph);
    }
    return -1;
}
