#include "platform/filehelpers.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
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

int16_t WriteFileBytes(const std::string& path, const std::string& bytes, bool durable) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return IoResultFromErrno(errno, path, IoWriteError);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    written = std::fflush(f) == 0 && written;
    written = (!durable || fsync(fileno(f)) == 0) && written;
    int err = errno;
    if (std::fclose(f) != 0 && written) {
        written = false;
        err = errno;
    }
    if (written) return IoOk;
    std::remove(path.c_str());
    return IoResultFromErrno(err, path, IoWriteError);
}

int16_t ReplaceFileWhole(const std::string& path, const std::string& partial, const std::string& bytes) {
    int16_t code = WriteFileBytes(partial, bytes, true);
    if (code != IoOk) return code;
    if (std::rename(partial.c_str(), path.c_str()) == 0) return IoOk;
    int err = errno;
    std::remove(partial.c_str());
    return IoResultFromErrno(err, path, IoWriteError);
}

std::FILE* OpenRegularFile(const std::string& path, uint64_t largest, int16_t& code) {
    // Without O_NONBLOCK the open of a named pipe itself would wait for a writer.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        code = IoResultFromErrno(errno, path, IoReadError);
        return nullptr;
    }
    struct stat info;
    int flags = fcntl(fd, F_GETFL);
    code = IoOk;
    if (fstat(fd, &info) != 0 || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        code = IoResultFromErrno(errno, path, IoReadError);
    else if (!S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > largest)
        code = IoCrcError;
    std::FILE* file = code == IoOk ? fdopen(fd, "rb") : nullptr;
    if (code == IoOk && !file) code = IoResultFromErrno(errno, path, IoReadError);
    if (!file) close(fd);
    return file;
}

int16_t ReadRegularFile(const std::string& path, uint64_t largest, std::string& bytes) {
    bytes.clear();
    int16_t code = IoOk;
    std::FILE* file = OpenRegularFile(path, largest, code);
    if (!file) return code;
    // Room for the whole file at once, so that a large one is not held twice over.
    struct stat info;
    if (fstat(fileno(file), &info) == 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[4096];
    errno = 0;
    for (size_t n; bytes.size() <= largest && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
    if (std::ferror(file)) code = IoResultFromErrno(errno, path, IoReadError);
    else if (bytes.size() > largest) code = IoCrcError;
    std::fclose(file);
    if (code != IoOk) std::string().swap(bytes);
    return code;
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
