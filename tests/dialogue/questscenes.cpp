/*
 * Writes the scene's lines, wrapped in SCENE and /SCENE, to the scratch file, then scrambles that
 * file into the quests folder it creates.
 */
#include "questscenes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/folders.h"
#include "platform/scrambler.h"
#include "testenv.h"

void StoreQuestScene(const std::string& name, const std::vector<std::string>& lines) {
    std::filesystem::create_directories("quests");
    std::string text = "SCENE " + name + "\n";
    for (const std::string& line : lines) text += line + "\n";
    WriteWholeFile(ScratchFolder + SceneScratchFile, text + "/SCENE\n");
    ASSERT_EQ(0, ScrambleSceneFile(name));
}
