#include "platform/log.h"

#include <cstdio>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"

namespace {

bool LogFailureShown = false;  // this run's log has refused a line, and the box said so

std::string LogPath() { return UserFolder + "log.txt"; }

}  // namespace

void StartLog() {
    // Only a regular file is made or emptied: a named pipe there would keep the game
    // waiting for a reader. Whatever else stands there refuses every line.
    EmptyRegularFile(LogPath());
    LogFailureShown = false;
}

void AppendLog(const std::string& message) {
    std::string path = LogPath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    int16_t code = IoOk;
    FILE* f = OpenRegularFileToAppend(path, code);
    if (!f) {
        std::fprintf(stderr, "Cannot append to %s (%s): %s\n", path.c_str(), IoErrorMessage(code).c_str(),
                     message.c_str());
        if (LogFailureShown) return;
        LogFailureShown = true;
        ShowIoError(code, path);
        return;
    }
    std::fwrite(message.data(), 1, message.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
}
