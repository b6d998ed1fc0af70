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
