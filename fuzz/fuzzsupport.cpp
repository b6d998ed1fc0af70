#include "fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/folders.h"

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

std::string ReadFuzzFile(const std::string& path) {
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, got);
    std::fclose(f);
    return bytes;
}
