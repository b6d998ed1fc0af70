// I/O result codes: the numbers the error box shows a message for, and the
// translation of the system's errno into them.
#pragma once
#include <cstdint>
#include <string>

constexpr int16_t IoOk = 0;
constexpr int16_t IoFileNotFound = 2;
constexpr int16_t IoPathNotFound = 3;
constexpr int16_t IoTooManyOpenFiles = 4;
constexpr int16_t IoAccessDenied = 5;
constexpr int16_t IoReadError = 100;
constexpr int16_t IoWriteError = 101;
constexpr int16_t IoWriteProtected = 150;
constexpr int16_t IoDriveNotReady = 152;
constexpr int16_t IoCrcError = 154;  // "CRC error in data": a file cut short or damaged
constexpr int16_t IoSeekError = 156;

// The result code of a failed operation on `path` from the errno it left.
// A missing file is told from a missing folder by looking at the folder. Where
// errno says nothing more precise (an I/O fault, no errno at all) the answer is
// `fallback`: IoReadError for reading, IoWriteError for writing.
int16_t IoResultFromErrno(int err, const std::string& path, int16_t fallback);

// The file a failed operation names in its box, and the result code of why;
// IoOk and no name when nothing failed.
struct IoFailureRecord {
    int16_t Code = IoOk;
    std::string FileName;
};
