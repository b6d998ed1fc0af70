/*
 * Translates the errno left by a failed file operation into the game's I/O result codes; an errno
 * with no closer match gets the caller's fallback code.
 */
#include "platform/ioresult.h"

#include <cerrno>
#include <filesystem>

static bool FolderOfPathExists(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return true;  // the working directory
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

int16_t IoResultFromErrno(int err, const std::string& path, int16_t fallback) {
    switch (err) {
        // A missing folder also yields ENOENT, so the path's folder is checked: a folder that
        // exists means the file is missing, and any other answer (an error included) means the
        // path is.
        case ENOENT: return FolderOfPathExists(path) ? IoFileNotFound : IoPathNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return IoPathNotFound;
        case EMFILE:
        case ENFILE: return IoTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EEXIST:
        case EBUSY:
        case ETXTBSY: return IoAccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return IoWriteError;
        case EROFS: return IoWriteProtected;
        case ENXIO:
        case ENODEV: return IoDriveNotReady;
        case ESPIPE: return IoSeekError;
        default: return fallback;
    }
}
