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
