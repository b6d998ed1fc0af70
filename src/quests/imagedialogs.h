// The picture editor's file dialogs: "Open:" and "Save as:" over the list of the
// pictures in "quests/", and the Yes/No box they and the editor ask in.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr std::size_t MaxImageFileNames = 65000;

// The base names of the pictures in "quests/", sorted without regard to case;
// filled when a dialog opens and emptied when the editor closes.
extern std::vector<std::string> ImageFileNames;

// A picture's base name: 1 to 8 letters and digits.
bool ImageNameValid(const std::string& name);
// "quests/<name>.img" in the player's folder.
std::string ImageFilePath(const std::string& name);

// Writes the editor's picture as name + ".img"; false after the error box.
bool WriteImageFile(const std::string& name);
// Reads name + ".img" into the editor's picture; false after the error box (a
// damaged file is code 154), the picture unchanged.
bool ReadImageFile(const std::string& name);

void BuildImageFileList();
// The list box with the names of page p (1-based): names (p - 1) * 10 + 1 on, 30 at most.
void DrawImageFileList(int page);
// Whether page p has a page after it.
bool ImageListHasNextPage(int page);

// The chosen picture's name once it has been read into the picture; empty when the
// dialog was closed without a choice or the picture could not be read.
std::string OpenImageDialog();
// Lets the player name the picture and writes it. True with the name it was written
// under; false when the dialog was left without saving or the write failed.
bool SaveImageAsDialog(const std::string& currentName, std::string& savedName);

// The Yes/No box with a question of up to 24 characters; true for Yes, Esc is No.
bool AskImageQuestion(const std::string& question);
// "Overwrite existing file?"
bool ConfirmOverwrite();
