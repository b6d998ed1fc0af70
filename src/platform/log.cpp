#include "platform/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"

namespace {

bool LogFailureShown = false;  // this run's log has refused a line, and the box said so

std::string LogPath() { return UserFolder + "log.txt"; }

}  // namespace

void StartLog() {
    std::ofstream(LogPath(), std::ios::trunc);
    LogFailureShown = false;
}

void AppendLog(const std::string& message) {
    std::string path = LogPath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        int code = errno;
        std::fprintf(stderr, "Cannot append to %s (%s): %s\n", path.c_str(), std::strerror(code), message.c_str());
        if (LogFailureShown) return;
        LogFailureShown = true;
        ShowIoError(IoResultFromErrno(code, path, IoWriteError), path);
        return;
    }
    std::fwrite(message.data(), 1, message.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
}
