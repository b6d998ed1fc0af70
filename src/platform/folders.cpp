#include "platform/folders.h"

#include <filesystem>

std::string DataFolder;
std::string UserFolder;
std::string ScratchFolder;
std::string VersionText = "0.7.2";

std::string QuestFolderPath(const std::string& fileName) { return UserFolder + "quests/" + fileName; }

void CreateUserFolders() {
    DataFolder.clear();
    UserFolder.clear();
    ScratchFolder.clear();
    for (const char* name : {"movies", "quests", "saves"}) {
        std::error_code ec;  // a folder that cannot be made is reported by the screen that writes into it
        std::filesystem::create_directory(UserFolder + name, ec);
    }
}
