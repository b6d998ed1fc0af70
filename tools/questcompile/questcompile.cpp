// Compiles a quest source by the game's own check and compiler, as the quest
// maker's compile screen does, so the sample quest ships compiled.
//
// questcompile <folder> <name>: checks <folder>/quests/<name>.txt and writes
// <folder>/quests/<name>.qst beside it, its pictures (<name>.img and the
// others it shows) read from the same folder. Exits 1, with the fault of the
// check or the compile (or the error box's text) on standard error, when no
// quest was written.
#include <iostream>
#include <string>

#include "platform/folders.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questlexer.h"

namespace {

// A row of the compile screen's result box, as text without the blanks around it.
std::string ScreenRow(int row) {
    std::string text;
    for (int x = 0; x < ScreenColumns; x++) text += static_cast<char>(ScreenBuffer[x][row].Glyph);
    size_t first = text.find_first_not_of(std::string(" \0", 2));
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(std::string(" \0", 2)) + 1 - first);
}

// A tool of the command line says why on standard error alone: a desktop box
// would wait for a click that a build never gives.
void NoFailureBox(const std::string&) {}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: questcompile <folder> <name>\n";
        return 2;
    }
    StartUpFailureBox = NoFailureBox;
    UserFolder = std::string(argv[1]) + "/";
    std::string base = QuestFolderPath(argv[2]);
    ClearScreen();
    CheckQuestSource(base + ".txt");
    if (QuestCheckPassed && CompileQuest(base)) return 0;
    // The error box has said why on standard error; a fault stands in the result box.
    if (!ScreenRow(41).empty()) std::cerr << base << ".txt: " << ScreenRow(41) << "\n";
    return 1;
}
