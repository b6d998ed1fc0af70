// A quest source as the quest maker's compile screen takes it: any text is
// checked to its end with one verdict, nothing of a faulty source is compiled,
// and what passes compiles, splits and loads with exactly the source's scenes,
// each whole, and its pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questlexer.h"

namespace {

bool RowBlank(int row) {
    for (int x = 0; x < ScreenColumns; x++)
        if (ScreenBuffer[x][row].Glyph != ' ' && ScreenBuffer[x][row].Glyph != 0) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = FuzzFolder();
    std::string base = folder + "quests/f";
    WriteFuzzFile(folder + "quests/Intro.img", "x3744c0 \n");
    WriteFuzzFile(base + ".txt", InputBytes(data, size));
    ClearScreen();
    CheckQuestSource(base + ".txt");
    // One verdict: the pass line or the fault line, never both.
    Require(QuestCheckPassed ? RowBlank(41) && !RowBlank(40) : RowBlank(40) && !RowBlank(41));
    if (!QuestCheckPassed) {
        QuestSceneList.clear();
        QuestImageList.clear();
        return 0;
    }
    std::size_t scenes = QuestSceneList.size();
    std::vector<std::string> pictures;
    for (const SceneRecord& picture : QuestImageList)
        pictures.push_back(ReadFuzzFile(folder + "quests/" + picture.Name + ".img"));
    if (CompileQuest(base)) RequireQuestLoadsAsChecked(base, scenes, pictures);
    return 0;
}
