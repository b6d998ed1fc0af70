#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "stuckfile.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

struct StagedFilesTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override { CreateUserFolders(); }
};

std::string Box(const std::string& file, int16_t code) {
    return "Error: " + file + ": " + IoErrorMessage(code) + " (" + std::to_string(code) + ")\n";
}

// A put in place that fails part way gives every name its old file back and
// shows a box for each file that failed, naming that very file: the staged
// file where it is what failed (gone, or not to be renamed), and each file the
// way back could not move (an old file left aside, a new one where there was
// none). What could go back has gone back, and no staged file is left.
TEST_F(StagedFilesTest, APutThatFailsNamesEachFileThatFailed) {
    const std::string scene = QuestFolderPath("2.scn"), picture = QuestFolderPath("9.pic");
    const std::string sceneStaged = scene + StagedFileEnding;
    const std::vector<StoredFileRecord> files = {{DoneListKind, DoneListFileName, "the new list\n"},
                                                 {QuestFileKind, "2.scn", "the new scene\n", QuestFolderPath("")}};
    struct Case {
        const char* What;
        bool OldScene;      // an old scene stands at the name
        bool StagedGone;    // the scene's staged file has gone before the put
        bool StagedFixed;   // the scene's staged file cannot be renamed (immutable)
        bool PictureFolder; // a folder stands at the withdrawn picture's name
        std::string Stuck;  // a file the way back cannot move
        std::string Boxes, Changed;
    };
    const Case cases[] = {
        {"the staged scene gone", true, true, false, false, "", Box(sceneStaged, IoFileNotFound), ""},
        {"the old list cannot go back", true, true, false, false, ScratchFolder + DoneListFileName + SetAsideFileEnding,
         Box(sceneStaged, IoFileNotFound) + Box(ScratchFolder + DoneListFileName + SetAsideFileEnding, IoWriteError),
         "./done.tmp ./done.tmp.old "},
        {"the new scene cannot go", false, false, false, true, scene,
         Box(picture, IoAccessDenied) + Box(scene, IoWriteError), "./quests/2.scn "},
        // Last: a file system without the flag skips the case.
        {"the staged scene cannot be renamed", true, false, true, false, "", Box(sceneStaged, IoAccessDenied), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteWholeFile(ScratchFolder + DoneListFileName, "the old list\n");
        if (c.OldScene) WriteWholeFile(scene, "the old scene\n");
        if (c.PictureFolder)
            fs::create_directory(picture);
        else
            WriteWholeFile(picture, "the old picture\n");
        std::map<std::string, std::string> before = PlayFolderFiles();
        ASSERT_TRUE(StageStoredFiles(files));
        if (c.StagedGone) fs::remove(sceneStaged);
        std::unique_ptr<ImmutableFile> fixed;
        if (c.StagedFixed) fixed = std::make_unique<ImmutableFile>(sceneStaged);
        if (fixed && !fixed->Set) GTEST_SKIP() << "the file system keeps no immutable flag";
        testing::internal::CaptureStderr();
        bool placed = false;
        {
            std::unique_ptr<StuckFile> stuck;
            if (!c.Stuck.empty()) stuck = std::make_unique<StuckFile>(c.Stuck, EIO);
            placed = PutStagedFilesInPlace(files, {picture});
        }
        std::string boxes = testing::internal::GetCapturedStderr();
        fixed.reset();
        fs::remove(sceneStaged);
        EXPECT_FALSE(placed);
        EXPECT_EQ(c.Boxes, boxes);
        EXPECT_EQ(c.Changed, ChangedFiles(before, PlayFolderFiles()));
        if (c.Stuck.ends_with(SetAsideFileEnding)) {
            EXPECT_EQ("the old list\n", ReadWholeFile(c.Stuck)) << "the old file waits where its box says";
        }
        for (const std::string& name : {ScratchFolder + DoneListFileName, scene, picture})
            for (const std::string& ending : {SetAsideFileEnding, StagedFileEnding}) fs::remove(name + ending);
        fs::remove(scene);
        fs::remove_all(picture);
    }
}

}  // namespace
