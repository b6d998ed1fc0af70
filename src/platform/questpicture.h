// Quest pictures: full-screen pictures a running quest shows in a white frame.
#pragma once
#include <cstdint>
#include <string>

constexpr int QuestPictureColumns = 78;  // the inner area, columns 1..78
constexpr int QuestPictureRows = 48;     // and rows 1..48

extern bool QuestPictureScreenSaved;  // the screen of this picture sequence is in SavedScreen
extern bool SkipQuestPictures;        // the player skipped a picture of this sequence

// Shows "quests/<name>.pic" for tenths tenths of a second (0: present once),
// unless Esc, Space or Enter skips it, then puts back the screen the sequence
// started from.
void ShowQuestPicture(const std::string& name, uint16_t tenths);

// Paints the cell lines of a plain picture file over the inner area, row by
// row from (1, 1); stops at a malformed or overlong line. False when it cannot
// be opened.
bool PaintQuestPicture(const std::string& path);

// The white single-line frame around the inner area, with blank corners.
void DrawQuestPictureFrame();
