// The box of a writer that fails names what failed: a name of the game's own
// making (a partial, a staged or a set-aside file, a compile's work file) where
// what stands there will not go, the file written where that is what refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "quests/imagedialogs.h"
#include "quests/questcompiler.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

bool StageAndPut(const std::vector<StoredFileRecord>& files) {
    return StageStoredFiles(files) && PutStagedFilesInPlace(files);
}

const std::vector<StoredFileRecord> NewList = {{DoneListKind, DoneListFileName, "The Trial\nDana Reyes\n"}};
const std::vector<StoredFileRecord> NewScene = {{QuestFileKind, "2.scn", "SCENE 2\n", QuestFolderPath("")}};

// What a writer needs before it runs, the writer, and the name its box shows.
struct WriterCaseRecord {
    const char* What;
    std::string InTheWay;  // where the obstacle stands
    std::string Shown;     // the name the box shows: InTheWay when empty
    std::function<void()> Prepare;
    std::function<void()> Write;
};

std::vector<WriterCaseRecord> WriterCases() {
    const std::string list = ScratchFolder + DoneListFileName;
    auto oldList = [list] { WriteWholeFile(list, ScrambleFileText(DoneListKind, "The First\nAnn\n")); };
    auto plainSave = [] { WriteWholeFile(ScratchFolder + SaveScratchFile, "a save\n"); };
    return {
        {"the old list set aside", list + SetAsideFileEnding, "", oldList, [] { StageAndPut(NewList); }},
        {"the old scene set aside", "quests/2.scn" + SetAsideFileEnding, "",
         [] { WriteWholeFile("quests/2.scn", "an old scene\n"); }, [] { StageAndPut(NewScene); }},
        {"the list staged", list + StagedFileEnding, "", oldList, [] { StageAndPut(NewList); }},
        {"the scene staged", "quests/2.scn" + StagedFileEnding, "", [] {}, [] { StageAndPut(NewScene); }},
        {"a save's partial file", "saves/3.sav" + PartialFileEnding, "", plainSave, [] { ScrambleSaveFile(3); }},
        {"the list's partial file", list + PartialFileEnding, "", oldList,
         [] { AppendDoneList("The Trial", "Dana Reyes"); }},
        {"a scene's plain copy's partial file", ScratchFolder + SceneScratchFile + PartialFileEnding, "",
         [] { WriteWholeFile("quests/7.scn", ScrambleFileText(QuestFileKind, "SCENE 7\n")); },
         [] { UnscrambleSceneFile("7"); }},
        {"a compile's work file", "quests/first.tmp", "",
         [] {
             WriteWholeFile("quests/first.txt", "AUTHOR : Jane\nTITLE : First Steps\nSCENE Start\nTRIGGER\n"
                                                "EVENT : LANDED :\nRESULT : QUESTDONE\n/TRIGGER\n/SCENE\n");
             QuestSceneList = {{"START", 1}};
             QuestImageList.clear();
         },
         [] { CompileQuest("quests/first"); }},
        // The picture editor names its pictures without their folder.
        {"a picture's partial file", "quests/pic.img" + PartialFileEnding, "pic.img" + PartialFileEnding, [] {},
         [] { WriteImageFile("pic"); }},
        // Where the file written is what refuses, the box names it.
        {"the save itself", "saves/3.sav", "", plainSave, [] { ScrambleSaveFile(3); }},
    };
}

}  // namespace

// Each writer meets a folder that cannot go (it holds a file) at the name,
// then an immutable file there, and shows one box naming that very name.
TEST(WriterBoxes, EachBoxNamesTheFileThatFailed) {
    TestFolder folder(false);
    CreateUserFolders();
    for (bool immutable : {false, true}) {
        for (const WriterCaseRecord& c : WriterCases()) {
            SCOPED_TRACE(std::string(c.What) + (immutable ? ", an immutable file" : ", a folder"));
            c.Prepare();
            std::unique_ptr<ImmutableFile> fixed;
            if (immutable) {
                WriteWholeFile(c.InTheWay, "in the way\n");
                fixed = std::make_unique<ImmutableFile>(c.InTheWay);
                // Last: a file system without the flag skips these cases.
                if (!fixed->Set) GTEST_SKIP() << "the file system keeps no immutable flag";
            } else {
                fs::remove(c.InTheWay);
                fs::create_directory(c.InTheWay);
                WriteWholeFile(fs::path(c.InTheWay) / "inside", "a file in the folder\n");
            }
            testing::internal::CaptureStderr();
            c.Write();
            std::string boxes = testing::internal::GetCapturedStderr();
            fixed.reset();
            EXPECT_EQ("Error: " + (c.Shown.empty() ? c.InTheWay : c.Shown) + ": File access denied (5)\n", boxes);
            fs::remove_all(c.InTheWay);
        }
    }
}
