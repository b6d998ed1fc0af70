#include "platform/filehelpers.h"

#include <cerrno>
#include <cstdio>

#include "platform/dialogs.h"
#include "platform/ioresult.h"

bool CreateEmptyFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        ShowIoError(IoResultFromErrno(errno, path, IoWriteError), path);
        return false;
    }
    std::fclose(f);
    return true;
}

bool ReadFileText(const std::string& path, std::string& text) {
    text.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        ShowIoError(IoResultFromErrno(errno, path, IoReadError), path);
        return false;
    }
    char buffer[65536];
    std::size_t got;
    errno = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
    bool failed = std::ferror(f) != 0;
    int code = errno;
    std::fclose(f);
    if (failed) ShowIoError(IoResultFromErrno(code, path, IoReadError), path);
    return !failed;
}

bool WriteFileText(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    bool failed = !f;
    if (f) {
        errno = 0;
        failed = std::fwrite(text.data(), 1, text.size(), f) != text.size();
        failed = (std::fclose(f) != 0) || failed;
    }
    if (failed) ShowIoError(IoResultFromErrno(errno, path, IoWriteError), path);
    return !failed;
}
