// Compiles a quest source by the game's own check and compiler, as the quest
// maker's compile screen does, so the sample quest ships compiled.
//
// questcompile <folder> <name>: checks <folder>/quests/<name>.txt and writes
// <folder>/quests/<name>.qst beside it, its pictures (<name>.img and the
// others it shows) read from the same folder. Exits 1 with the check's fault.
#include <iostream>
#include <string>

#include "platform/folders.h"
#include "platform/screen.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questlexer.h"

namespace {

// A row of the compile screen's result box, as text.
std::string ScreenRow(int row) {
    std::string text;
    for (int x = 0; x < ScreenColumns; x++) text += static_cast<char>(ScreenBuffer[x][row].Glyph);
    return text.substr(0, text.find_last_not_of(" \0", std::string::npos, 2) + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: questcompile <folder> <name>\n";
        return 2;
    }
    UserFolder = std::string(argv[1]) + "/";
    std::string base = UserFolder + "quests/" + argv[2];
    ClearScreen();
    CheckQuestSource(base + ".txt");
    if (!QuestCheckPassed) {
        std::cerr << base << ".txt: " << ScreenRow(41) << "\n";
        return 1;
    }
    return CompileQuest(base) ? 0 : 1;
}
