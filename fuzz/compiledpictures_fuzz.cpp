// The pictures a quest carries: any bytes as the first picture of a fixed source
// that the check passes, beside a second picture of the picture editor's own.
// The compile either refuses the picture in the result box, leaving no quest,
// or writes a quest that loads with exactly the source's two scenes and its two
// pictures as the picture reader reads them; nothing of a picture becomes a
// scene or another picture.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questlexer.h"

namespace {

// The pictures are shown by triggers only, so loading a scene opens no picture.
const char* const Source =
    "AUTHOR : Fuzz\n"
    "TITLE : Pictures\n"
    "SCENE Start\n"
    "TRIGGER\n"
    "EVENT : LAUNCHED : Basin\n"
    "RESULT : SHOWIMAGE : Intro : 10\n"
    "RESULT : SHOWIMAGE : Map : 5\n"
    "RESULT : CHANGESCENE : End\n"
    "/TRIGGER\n"
    "/SCENE\n"
    "SCENE End\n"
    "TRIGGER\n"
    "EVENT : LAUNCHED : Basin\n"
    "RESULT : SHOWIMAGE : intro : 10\n"
    "RESULT : QUESTDONE : 1\n"
    "/TRIGGER\n"
    "/SCENE\n";

const char* const Map = "x1000c1 \n14\xDB\nx2742c9\t\n15 \n";

// The text of a screen row from column 5 on.
std::string ResultRow(int row) {
    std::string text;
    for (int x = 5; x < ScreenColumns; x++) text += static_cast<char>(ScreenBuffer[x][row].Glyph);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = FuzzFolder();
    std::string base = folder + "quests/p";
    std::vector<std::string> pictures = {InputBytes(data, size), Map};
    WriteFuzzFile(base + ".txt", Source);
    WriteFuzzFile(folder + "quests/Intro.img", pictures[0]);
    WriteFuzzFile(folder + "quests/Map.img", pictures[1]);
    std::error_code ec;
    std::filesystem::remove(base + ".qst", ec);
    ClearScreen();
    CheckQuestSource(base + ".txt");
    Require(QuestCheckPassed && QuestSceneList.size() == 2 && QuestImageList.size() == 2);
    if (CompileQuest(base)) {
        RequireQuestLoadsAsChecked(base, 2, pictures);
        return 0;
    }
    // Only the fuzzed picture can be refused, by name, and no quest is left.
    Require(ResultRow(41).find("image file 'Intro.img'") != std::string::npos);
    Require(!std::filesystem::exists(base + ".qst", ec) && !std::filesystem::exists(base + ".tmp", ec));
    return 0;
}
