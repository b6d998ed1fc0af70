/*
 * Shared helpers for the fuzz targets and the seed writer. Require aborts the process on any
 * failed check, which the fuzzer reports as a finding. The first call to FuzzFolder makes one
 * temporary folder per process with data, movies, quests and saves subfolders. It also points the
 * game's data, user and scratch folders at that folder and has it removed at exit. Files there are
 * written and read whole, and RequireQuestLoadsAsChecked splits a compiled quest to check its
 * scenes and pictures.
 */
#include "fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/folders.h"
#include "platform/picturefile.h"
#include "platform/scrambler.h"
#include "quests/questengine.h"
#include "quests/questload.h"
#include "quests/sceneloader.h"

void Require(bool holds) {
    if (!holds) std::abort();
}

std::string InputBytes(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

namespace {

std::string MadeFolder;

void RemoveFuzzFolder() {
    std::error_code ec;
    if (!MadeFolder.empty()) std::filesystem::remove_all(MadeFolder, ec);
}

}  // namespace

const std::string& FuzzFolder() {
    static const std::string folder = [] {
        // In memory where the system has such a folder: a target writes its file at every run.
        std::error_code ec;
        std::filesystem::path under =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (under / "quorvane-fuzz-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX of pattern in place, so afterwards pattern holds
        // the path of the folder it made.
        Require(mkdtemp(pattern.data()) != nullptr);
        for (const char* sub : {"data", "movies", "quests", "saves"}) std::filesystem::create_directory(pattern + "/" + sub);
        std::string root = pattern + "/";
        MadeFolder = root;
        std::atexit(RemoveFuzzFolder);
        DataFolder = UserFolder = ScratchFolder = root;
        return root;
    }();
    return folder;
}

void WriteFuzzFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    Require(f != nullptr);
    Require(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    Require(std::fclose(f) == 0);
}

// A missing file gives an empty string rather than an abort, so callers take empty as absent.
std::string ReadFuzzFile(const std::string& path) {
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, got);
    std::fclose(f);
    return bytes;
}

void RequireQuestLoadsAsChecked(const std::string& base, std::size_t scenes, const std::vector<std::string>& pictures) {
    std::string plain = UnscrambleFileText(QuestFileKind, ReadFuzzFile(base + ".qst"));
    QuestSplitRecord split;
    Require(SplitCompiledQuest(plain, split));
    std::size_t scene = 0, picture = 0;
    for (const ExtractedQuestFileRecord& file : split.Files) {
        if (!file.Picture) {
            // Every scene must come before any picture and be named 1, 2, ... in order, so a scene
            // after a picture fails here.
            Require(picture == 0 && file.Name == std::to_string(++scene));
            Require(LoadSceneText(false, file.Text));
            continue;
        }
        Require(picture < pictures.size() && file.Name == std::to_string(++picture));
        PictureRecord made, loaded;
        // Both pictures go through the parser and the writer, so two spellings of the same cells
        // compare equal.
        Require(ParsePictureText(pictures[picture - 1], made) && ParsePictureText(file.Text, loaded));
        Require(PictureFileText(made) == PictureFileText(loaded));
    }
    Require(scene == scenes && picture == pictures.size());
    ClearSceneTables();
    ClearQuestTables();
}
