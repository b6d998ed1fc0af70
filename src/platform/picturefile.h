// The picture files of the quest picture editor ("quests/<name>.img"): the picture
// as cell lines (celllines.h), one line per run of equal cells, row by row from
// (1, 1) to (78, 48), runs going on across the end of a row. The same lines stand
// in compiled quests and the ".pic" files the picture viewer shows.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ioresult.h"
#include "platform/questpicture.h"
#include "platform/screen.h"

constexpr int PictureCells = QuestPictureColumns * QuestPictureRows;
// The largest picture file read: one of the editor's pictures is at most a line of
// 11 bytes for each of its cells, about 40 KB, so a larger file is no picture of
// this game, and reading it whole would only fill the memory.
constexpr uint64_t LargestPictureFileBytes = 1024 * 1024;

// A picture of 78 by 48 cells; cell (x, y), x 1..78 and y 1..48, is Cells[x - 1][y - 1].
struct PictureRecord {
    ScreenBufferRecord Cells[QuestPictureColumns][QuestPictureRows];
};

bool InsidePicture(int x, int y);
// Every cell blank.
void BlankPicture(PictureRecord& picture);

// The picture as the lines of its file, each ended by a line feed.
std::string PictureFileText(const PictureRecord& picture);
// Reads the lines of a picture file: empty lines are skipped, a carriage return
// that ends a line is dropped, cells the text does not reach are blank and single
// cells past the picture are ignored, as the viewer does. False, with the picture
// unchanged, for a damaged file: a line outside the cell-line grammar or a run
// longer than the cells left.
bool ParsePictureText(const std::string& text, PictureRecord& picture);
// The number (from 1) of the line that makes ParsePictureText refuse the text,
// 0 when it reads whole.
int DamagedPictureLine(const std::string& text);

// Writes the file at path through path + ".new", renamed over it once complete, so
// that a failed write keeps the old file whole. Nothing, or the failure, naming
// the partial file where that name could not be made (ReplaceFileWhole).
IoFailureRecord WritePictureFile(const std::string& path, const PictureRecord& picture);
// Reads the file at path into the picture: IoOk, the I/O result code of a file
// that cannot be read, or IoCrcError for a damaged one, or one that is no
// regular file of at most LargestPictureFileBytes, refused unread (the picture
// unchanged).
int16_t ReadPictureFile(const std::string& path, PictureRecord& picture);
