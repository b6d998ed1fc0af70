#include "platform/folders.h"

#include <cstdio>
#include <filesystem>
#include <vector>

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

void DeleteFilesNamed(const std::string& folder, const std::function<bool(const std::string& name)>& picked) {
    std::error_code ec;
    std::vector<std::string> names;  // listed first: the folder does not change under its listing
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
        std::string name = entry.path().filename().string();
        if (picked(name)) names.push_back(name);
    }
    for (const std::string& name : names) std::remove((folder + name).c_str());
}
