#include "platform/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/video.h"

void AppendLog(const std::string& message) {
    std::string path = UserFolder + "log.txt";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        int code = errno;
        // The error box needs the window; before it exists the terminal is the only witness.
        if (MainWindow)
            ShowIoError(IoResultFromErrno(code, path, IoWriteError), path);
        else
            std::fprintf(stderr, "Cannot append to %s (%s): %s\n", path.c_str(), std::strerror(code), message.c_str());
        return;
    }
    std::fwrite(message.data(), 1, message.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
}
