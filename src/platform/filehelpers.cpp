#include "platform/filehelpers.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ioresult.h"

namespace {

// The descriptor as a stream, closed when that fails.
std::FILE* StreamOf(int fd, const char* mode, const std::string& path, int16_t fallback, int16_t& code) {
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, mode);
    if (file) return file;
    code = IoResultFromErrno(errno, path, fallback);
    close(fd);
    return nullptr;
}

}  // namespace

std::FILE* CreateNewFile(const std::string& path, int16_t& code) {
    int unlinked = unlink(path.c_str()) == 0 ? 0 : errno;
    // O_EXCL makes the file only where nothing stands, a link to nowhere included.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A name still taken is taken by what could not be unlinked (a folder).
        int err = errno == EEXIST && unlinked != 0 && unlinked != ENOENT ? unlinked : errno;
        code = IoResultFromErrno(err, path, IoWriteError);
        return nullptr;
    }
    code = IoOk;
    return StreamOf(fd, "wb", path, IoWriteError, code);
}

namespace {

// Writes bytes into the file CreateNewFile made at path, whole, and closes it;
// with durable set, on the disk too. IoOk, or the I/O result code of the failure.
int16_t WriteAndClose(std::FILE* f, const std::string& path, const std::string& bytes, bool durable) {
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    written = std::fflush(f) == 0 && written;
    written = (!durable || fsync(fileno(f)) == 0) && written;
    int err = errno;
    if (std::fclose(f) != 0 && written) {
        written = false;
        err = errno;
    }
    return written ? IoOk : IoResultFromErrno(err, path, IoWriteError);
}

}  // namespace

int16_t WriteNewFile(const std::string& path, const std::string& bytes, bool durable) {
    int16_t code = IoOk;
    std::FILE* f = CreateNewFile(path, code);
    return f ? WriteAndClose(f, path, bytes, durable) : code;
}

int16_t WriteFileBytes(const std::string& path, const std::string& bytes, bool durable) {
    int16_t code = WriteNewFile(path, bytes, durable);
    // Unlinked, never removed: a folder that refused the create stays.
    if (code != IoOk) unlink(path.c_str());
    return code;
}

IoFailureRecord WritePartialFile(const std::string& path, const std::string& partial, const std::string& bytes,
                                 bool durable) {
    int16_t code = IoOk;
    std::FILE* f = CreateNewFile(partial, code);
    if (!f) return {code, partial};
    code = WriteAndClose(f, partial, bytes, durable);
    if (code == IoOk) return {};
    unlink(partial.c_str());
    return {code, path};
}

IoFailureRecord ReplaceFileWhole(const std::string& path, const std::string& partial, const std::string& bytes,
                                 bool durable) {
    IoFailureRecord failure = WritePartialFile(path, partial, bytes, durable);
    if (failure.Code != IoOk) return failure;
    if (std::rename(partial.c_str(), path.c_str()) == 0) return {};
    int err = errno;
    std::remove(partial.c_str());
    return {IoResultFromErrno(err, path, IoWriteError), path};
}

namespace {

// Opens path with `flags`, only when it is a regular file (or a link to one):
// anything else is refused with `refused`, unopened where it is seen first (a
// device is not even opened), else closed again unread and unwritten. The open
// itself never waits: without O_NONBLOCK that of a named pipe would wait for its
// other end. -1 with the result code of the failure in `code`, else IoOk.
int OpenRegularDescriptor(const std::string& path, int flags, int16_t fallback, int16_t refused, int16_t& code,
                          struct stat& info) {
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        code = refused;
        return -1;
    }
    int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        code = IoResultFromErrno(errno, path, fallback);
        return -1;
    }
    int status = fcntl(fd, F_GETFL);
    code = IoOk;
    if (fstat(fd, &info) != 0 || status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        code = IoResultFromErrno(errno, path, fallback);
    else if (!S_ISREG(info.st_mode))
        code = refused;
    if (code == IoOk) return fd;
    close(fd);
    return -1;
}

}  // namespace

std::FILE* OpenRegularFile(const std::string& path, uint64_t largest, int16_t& code) {
    struct stat info;
    int fd = OpenRegularDescriptor(path, O_RDONLY, IoReadError, IoCrcError, code, info);
    if (fd >= 0 && static_cast<uint64_t>(info.st_size) > largest) {
        code = IoCrcError;
        close(fd);
        fd = -1;
    }
    return StreamOf(fd, "rb", path, IoReadError, code);
}

int16_t ReadOpenFile(std::FILE* in, const std::string& path, uint64_t largest, std::string& text) {
    struct stat info;
    bool sized = fstat(fileno(in), &info) == 0 && info.st_size > 0;
    std::size_t expected = sized ? static_cast<std::size_t>(std::min<uint64_t>(info.st_size, largest)) : 0;
    std::size_t had = text.size();
    text.resize(had + expected);
    errno = 0;
    text.resize(had + (expected > 0 ? std::fread(text.data() + had, 1, expected, in) : 0));
    char buffer[65536];
    for (std::size_t got; text.size() - had <= largest && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, got);
    if (std::ferror(in)) return IoResultFromErrno(errno, path, IoReadError);
    if (text.size() - had > largest) return IoCrcError;
    return IoOk;
}

int16_t ReadRegularFile(const std::string& path, uint64_t largest, std::string& text) {
    text.clear();
    int16_t code = IoOk;
    std::FILE* in = OpenRegularFile(path, largest, code);
    if (!in) return code;
    code = ReadOpenFile(in, path, largest, text);
    std::fclose(in);
    // A refused file may have filled megabytes: they go back at once.
    if (code != IoOk) std::string().swap(text);
    return code;
}

std::FILE* OpenRegularFileToAppend(const std::string& path, int16_t& code) {
    struct stat info;
    int fd = OpenRegularDescriptor(path, O_WRONLY | O_APPEND, IoWriteError, IoAccessDenied, code, info);
    return StreamOf(fd, "ab", path, IoWriteError, code);
}

int16_t EmptyRegularFile(const std::string& path) {
    struct stat info;
    int16_t code = IoOk;
    // Not O_TRUNC: only a regular file is emptied, nothing else that stands there.
    int fd = OpenRegularDescriptor(path, O_WRONLY | O_CREAT, IoWriteError, IoAccessDenied, code, info);
    if (fd < 0) return code;
    if (ftruncate(fd, 0) != 0) code = IoResultFromErrno(errno, path, IoWriteError);
    close(fd);
    return code;
}

bool SplitTextLines(std::string_view text, std::size_t longest, std::vector<std::string>& lines, std::size_t most) {
    lines.clear();
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > longest || lines.size() == most) return false;
        lines.emplace_back(line);
        start = end + 1;
    }
    return true;
}

int16_t ReadTextLines(const std::string& path, uint64_t largest, std::size_t longest, std::vector<std::string>& lines,
                      std::size_t most) {
    lines.clear();
    std::string text;
    int16_t code = ReadRegularFile(path, largest, text);
    if (code == IoOk && !SplitTextLines(text, longest, lines, most)) code = IoCrcError;
    if (code != IoOk) lines.clear();
    return code;
}

LineReadResult ReadLineWithin(std::FILE* file, std::size_t longest, std::string& line) {
    line.clear();
    int c = std::getc(file);
    if (c == EOF) return LinesEnded;
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        if (line.size() == longest) return LineTooLong;
        line += static_cast<char>(c);
    }
    return LineRead;
}
