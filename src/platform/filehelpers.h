// Small file operations shared by the game's subsystems.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ioresult.h"

// Creates a file new for writing, the one rule for every file the game writes in
// its folders (a partial file renamed into place once whole, a plain scratch
// file, the market): whatever stands at its name (an older file, a link, a named
// pipe) is unlinked first, and the file is made only where nothing stands then,
// never through a link. So no write lands on the file a link leads to, no link
// goes into place, and no open waits for a pipe's reader. A folder standing there
// is left, and refused with IoAccessDenied. Null with the I/O result code of the
// failure in `code`, else IoOk. Only the log follows a link: where it goes is the
// player's choice (OpenRegularFileToAppend, EmptyRegularFile).
std::FILE* CreateNewFile(const std::string& path, int16_t& code);
// Writes bytes as a new file at path (CreateNewFile's rule), whole, and closes
// it; with durable set, on the disk too. IoOk, or the I/O result code of the
// failure, with what was written of it left at path.
int16_t WriteNewFile(const std::string& path, const std::string& bytes, bool durable);
// WriteNewFile, with what was written removed after a failure.
int16_t WriteFileBytes(const std::string& path, const std::string& bytes, bool durable);
// WriteFileBytes under `partial`, a name of the game's own making for the file
// at `path` (its partial or its staged name). A failure names what failed: the
// partial name where it could not be made (what stands there would not go),
// else `path`, whose bytes the disk refused. Nothing, or the failure.
IoFailureRecord WritePartialFile(const std::string& path, const std::string& partial, const std::string& bytes,
                                 bool durable);
// Writes bytes as the file at path: first into partial, which is renamed over path
// once it is complete (with durable set, on the disk too), so that a failed write
// (a full disk) keeps the old file whole. Nothing, or the failure (partial
// removed), named as WritePartialFile names it; a rename refused names path.
IoFailureRecord ReplaceFileWhole(const std::string& path, const std::string& partial, const std::string& bytes,
                                 bool durable = true);
// Opens a file for reading only when it is a regular file (or a link to one) of
// at most `largest` bytes. Anything else is refused before a byte of it is read,
// with IoCrcError: a named pipe would wait for a writer for ever and a device or
// a huge file would be read without end. Null with the result code of the
// failure in `code`, else IoOk.
std::FILE* OpenRegularFile(const std::string& path, uint64_t largest, int16_t& code);
// The rest of an open file appended to text, up to `largest` bytes: it is read
// straight into the text at the size the file has, and whatever the file gains
// while being read is read on; past `largest` it is damaged (IoCrcError).
// IoOk, or the result code of the failure.
int16_t ReadOpenFile(std::FILE* in, const std::string& path, uint64_t largest, std::string& text);
// The whole of a file opened by OpenRegularFile's rule, read by ReadOpenFile's.
// IoOk, or the result code of the failure (IoCrcError for a file refused
// unread, or one that grew past `largest` while it was read) with the text
// left empty and its room given back.
int16_t ReadRegularFile(const std::string& path, uint64_t largest, std::string& text);
// Opens an existing file for appending only when it is a regular file (or a
// link to one): a named pipe would wait for a reader, a device or a folder
// would lose the lines. Anything else is refused unwritten with IoAccessDenied.
// Null with the result code of the failure in `code`, else IoOk.
std::FILE* OpenRegularFileToAppend(const std::string& path, int16_t& code);
// Creates the file empty, or empties it when it is a regular file (or a link to
// one); a named pipe, a device or a folder there is left as it is, refused with
// IoAccessDenied. IoOk, or the result code of the failure. For the log, which
// goes where a link leads; every other file is made by CreateNewFile.
int16_t EmptyRegularFile(const std::string& path);
// The game's own data files (pictures, font maps, sounds, music) are each well
// under a megabyte; one larger than this is none of them. Each kind of text
// file, and each kind of interior map, holds less, and its reader names its
// own bound.
constexpr uint64_t LargestDataFileBytes = 16 * 1024 * 1024;
// A line of those files (a name, a word, a row of a base's picture) is a short
// text; a longer one is none of theirs.
constexpr std::size_t LongestDataLineBytes = 255;
// The most bytes a file of `lines` lines of at most `longest` bytes each can
// take, every line ended by CR LF: the bound in bytes of a kind of line file
// whose bound in lines is known.
constexpr uint64_t LargestLineFileBytes(std::size_t lines, std::size_t longest) {
    return static_cast<uint64_t>(lines) * (longest + 2);
}
// No bound on the number of a text's lines, for a text whose bytes bound them.
constexpr std::size_t AnyLineCount = SIZE_MAX;
// The lines of text as a file's lines are read one after the other: each
// without its line feed (LF) and a CR before it; a last line without a line
// feed is a line, nothing after a final one is. False at a line longer than
// `longest` bytes, or at the line after the `most`-th (the text is damaged),
// with the lines before it in `lines`: a text of millions of line ends is
// given up there, not split whole.
bool SplitTextLines(std::string_view text, std::size_t longest, std::vector<std::string>& lines,
                    std::size_t most = AnyLineCount);
// A whole file read by ReadRegularFile's rule and split by SplitTextLines's:
// one that yields more than `largest` bytes (a file that reports no size may
// still read on), holds a line longer than `longest` or more than `most` lines,
// is damaged (IoCrcError). IoOk, or the result code of the failure with no lines.
int16_t ReadTextLines(const std::string& path, uint64_t largest, std::size_t longest, std::vector<std::string>& lines,
                      std::size_t most = AnyLineCount);
enum LineReadResult { LineRead, LinesEnded, LineTooLong };
// Reads the next line of an open file into line, without its line feed; a
// line may hold any byte, NUL included. LinesEnded at the end of the file;
// LineTooLong at a line longer than `longest`, of which no more than
// longest + 1 bytes are read: a file with no line end is never read whole.
LineReadResult ReadLineWithin(std::FILE* file, std::size_t longest, std::string& line);
