// Small file operations shared by the game's subsystems.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// Creates the file empty, or empties it when it exists. False, after the error
// box has shown why, when it cannot be written.
bool CreateEmptyFile(const std::string& path);
// Writes bytes as the file at path, whole, and closes it; with durable set, on the
// disk too. IoOk, or the I/O result code of the failure (what was written removed).
int16_t WriteFileBytes(const std::string& path, const std::string& bytes, bool durable);
// Writes bytes as the file at path: first into partial, which is renamed over path
// once it is complete and on the disk, so that a failed write (a full disk) keeps
// the old file whole. IoOk, or the I/O result code of the failure (partial removed).
int16_t ReplaceFileWhole(const std::string& path, const std::string& partial, const std::string& bytes);
// Opens a file for reading only when it is a regular file (or a link to one) of
// at most `largest` bytes. Anything else is refused before a byte of it is read,
// with IoCrcError: a named pipe would wait for a writer for ever and a device or
// a huge file would be read without end. Null with the result code of the
// failure in `code`, else IoOk.
std::FILE* OpenRegularFile(const std::string& path, uint64_t largest, int16_t& code);
// The whole of a file that OpenRegularFile opens, in bytes: IoOk, or the result
// code of the failure (IoCrcError for a file refused unread, or one that grew
// past `largest` while it was read) with bytes empty.
int16_t ReadRegularFile(const std::string& path, uint64_t largest, std::string& bytes);
// True when nothing is left to read.
bool AtEndOfFile(std::FILE* file);
// The next line without its line end (LF; a CR before it is no part of the
// line); empty past the end of the file.
std::string ReadTextLine(std::FILE* file);
