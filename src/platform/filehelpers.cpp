#include "platform/filehelpers.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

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

int16_t ReplaceFileWhole(const std::string& path, const std::string& partial, const std::string& bytes) {
    errno = 0;
    std::FILE* f = std::fopen(partial.c_str(), "wb");
    if (!f) return IoResultFromErrno(errno, partial, IoWriteError);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    written = std::fflush(f) == 0 && written;
    written = fsync(fileno(f)) == 0 && written;
    int err = errno;
    if (std::fclose(f) != 0 && written) {
        written = false;
        err = errno;
    }
    if (written && std::rename(partial.c_str(), path.c_str()) == 0) return IoOk;
    if (written) err = errno;
    std::remove(partial.c_str());
    return IoResultFromErrno(err, path, IoWriteError);
}

bool AtEndOfFile(std::FILE* file) {
    int c = std::fgetc(file);
    if (c == EOF) return true;
    std::ungetc(c, file);
    return false;
}

std::string ReadTextLine(std::FILE* file) {
    std::string line;
    for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) line += static_cast<char>(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
