/*
 * Reads quest text one physical line at a time from a source held whole in memory (a file or a
 * text) into the shared QuestLine, then takes words, values and numbers from that line by moving
 * QuestLinePos. A reader opens a source and reads a line before using the word readers, which
 * never go on to the next line. All state is global, so a reader nested in another saves it with
 * SaveQuestLexer and puts it back with RestoreQuestLexer. An error sets QuestErrorFound, and from
 * then on ReadLine gives empty lines until a caller clears the flag.
 */
#include "quests/questlexer.h"

#include "platform/filehelpers.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "platform/screen.h"

std::string QuestLine;
int QuestLinePos = 1;
int32_t QuestLineNumber = 0;
bool QuestErrorFound = false;
bool QuestCheckPassed = false;
bool QuestLineErrorsShown = true;

namespace {

std::string Source;      // the whole source being read
size_t SourceOffset = 0;  // where its next physical line starts

constexpr int QuestErrorColumn = 5, QuestErrorRow = 41;
constexpr uint8_t QuestErrorColour = Red;

void ReportLongLine() {
    if (QuestLineErrorsShown) ShowQuestError("Line too long");
    else QuestErrorFound = true;
}

// One physical line into QuestLine. `spaces` says whether spaces count as blanks
// at the ends of the line, as tabs always do.
bool ReadLine(bool spaces) {
    QuestLinePos = 1;
    QuestLineNumber++;
    QuestLine.clear();
    if (QuestSourceAtEnd()) return false;
    std::string buffer;
    // Any character but '/' works here, so the first character of a line can never end a "//".
    char previous = 'a';
    bool collecting = true;
    size_t end = Source.find('\n', SourceOffset);
    if (end == std::string::npos) end = Source.size();
    size_t stop = end;
    if (stop > SourceOffset && Source[stop - 1] == '\r') stop--;  // a line break written as CR LF
    for (size_t i = SourceOffset; i < stop && collecting; i++) {
        char c = Source[i];
        char before = previous;
        previous = c;
        bool blank = c == '\t' || (spaces && c == ' ');
        if (buffer.empty() && blank) continue;
        // The limit is checked before a character is added, so a line of exactly
        // MaxQuestLineLength characters passes. The next character reports the error and stops
        // collecting.
        if (buffer.size() == MaxQuestLineLength) {
            ReportLongLine();
            break;
        }
        buffer += c;
        // The comment is never collected, so a long comment never makes a line too long.
        if (c == '/' && before == '/') collecting = false;
    }
    // The offset moves past the line break even after a too-long line, so the next read starts on
    // the next physical line.
    SourceOffset = end < Source.size() ? end + 1 : end;
    // An empty QuestLine with true means a blank line or an earlier error. Only false means the
    // end of the source.
    if (QuestErrorFound || buffer.empty()) return true;
    // The "//" itself was collected, so it is cut here. For example, "TITLE x // note" becomes
    // "TITLE x ", and the trim below removes the trailing space only when spaces count as blanks.
    size_t comment = buffer.find("//");
    if (comment != std::string::npos) buffer.resize(comment);
    while (!buffer.empty() && (buffer.back() == '\t' || (spaces && buffer.back() == ' '))) buffer.pop_back();
    QuestLine = buffer;
    return true;
}

// Position of the current character, or 0 at the end of the line. A position a
// caller left outside the line is brought back inside it first.
size_t Here() {
    // Any caller may leave the position out of range, so Here clamps it to 1..length+1 before
    // every use.
    if (QuestLinePos < 1) QuestLinePos = 1;
    if (QuestLinePos > static_cast<int>(QuestLine.size()) + 1) QuestLinePos = static_cast<int>(QuestLine.size()) + 1;
    return static_cast<size_t>(QuestLinePos) <= QuestLine.size() ? static_cast<size_t>(QuestLinePos) : 0;
}

// Only valid while Here() is not 0.
char Current() { return QuestLine[static_cast<size_t>(QuestLinePos) - 1]; }

void SkipSpaces() {
    while (Here() != 0 && Current() == ' ') QuestLinePos++;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is larger than every base, so ConvertQuestNumber rejects any character that is not a
    // digit.
    return 99;
}

}  // namespace

bool OpenQuestSourceFile(const std::string& path) {
    OpenQuestSourceText("");
    // The scratch file of a stored scene is no larger than the stored file; what
    // stands in its place when that could not be read is not read on.
    return ReadRegularFile(path, LargestQuestFileBytes, Source) == IoOk;
}

void OpenQuestSourceText(const std::string& text) {
    Source = text;
    SourceOffset = 0;
}

void CloseQuestSource() {
    // Emptied by a swap, as an assignment would keep the whole source's room.
    std::string().swap(Source);
    SourceOffset = 0;
}

bool QuestSourceAtEnd() { return SourceOffset >= Source.size(); }

bool ReadQuestSourceLine() { return ReadLine(true); }
bool ReadQuestFileLine() { return ReadLine(false); }

// This reader skips the QuestErrorFound check and the blank trimming of ReadLine.
bool ReadQuestRawLine() {
    QuestLinePos = 1;
    QuestLineNumber++;
    QuestLine.clear();
    if (QuestSourceAtEnd()) return false;
    size_t end = Source.find('\n', SourceOffset);
    if (end == std::string::npos) end = Source.size();
    size_t stop = end;
    if (stop > SourceOffset && Source[stop - 1] == '\r') stop--;
    QuestLine = Source.substr(SourceOffset, stop - SourceOffset);
    SourceOffset = end < Source.size() ? end + 1 : end;
    return true;
}

// The whole source text is copied, so each save costs as much as the source is long.
QuestLexerStateRecord SaveQuestLexer() {
    return {QuestLine, Source, QuestLinePos, SourceOffset, QuestLineNumber, QuestErrorFound, QuestLineErrorsShown};
}

void RestoreQuestLexer(const QuestLexerStateRecord& state) {
    QuestLine = state.Line;
    Source = state.Source;
    QuestLinePos = state.LinePos;
    SourceOffset = state.Offset;
    QuestLineNumber = state.LineNumber;
    QuestErrorFound = state.ErrorFound;
    QuestLineErrorsShown = state.ErrorsShown;
}

void SetQuestLine(const std::string& line) {
    QuestLine = line;
    QuestLinePos = 1;
}

std::string ReadWord() {
    SkipSpaces();
    std::string word;
    for (; Here() != 0 && Current() != ' ' && Current() != ':'; QuestLinePos++) word += Current();
    return word;
}

bool SkipToSeparator() {
    SkipSpaces();
    if (Here() == 0) return false;
    char c = Current();
    QuestLinePos++;
    return c == ':';
}

std::string ReadValueText() {
    SkipSpaces();
    std::string value;
    // Only trailing spaces are removed. Tabs inside or at the end of the value stay.
    for (; Here() != 0 && Current() != ':'; QuestLinePos++) value += Current();
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

std::string ReadRestOfLine() {
    SkipSpaces();
    std::string rest = Here() != 0 ? QuestLine.substr(static_cast<size_t>(QuestLinePos) - 1) : "";
    // The position moves past the end, so a later ReadWord or ReadValueText on this line returns
    // empty.
    QuestLinePos = static_cast<int>(QuestLine.size()) + 1;
    return rest;
}

std::string CutQuestText(const std::string& text, size_t length) { return text.substr(0, length); }

void ShowQuestError(const std::string& message) {
    ShowQuestFileError("Error on line " + std::to_string(QuestLineNumber) + ": " + message);
}

void ShowQuestFileError(const std::string& message) {
    WriteText(QuestErrorColumn, QuestErrorRow, QuestErrorColour, message);
    QuestCheckPassed = false;
    QuestErrorFound = true;
}

bool ConvertQuestNumber(const std::string& text, int32_t& value) {
    size_t i = 0;
    bool negative = false;
    // The sign comes before any prefix. For example, "-$1F" gives -31 and "-0x10" gives -16.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == '%' || text[i] == '&')) {
        base = text[i] == '$' ? 16 : text[i] == '%' ? 2 : 8;
        i++;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A text that is only a sign or a prefix ("-", "$", "0x"), or an empty text, is no number.
    if (i == text.size()) return false;
    int64_t magnitude = 0;
    for (; i < text.size(); i++) {
        int digit = HexDigitValue(text[i]);
        if (digit >= base) return false;
        magnitude = magnitude * base + digit;
        // The bound is INT32_MAX+1 so that "-2147483648" can pass. For "2147483648" the magnitude
        // passes here, but the check below rejects the positive result.
        if (magnitude > int64_t{INT32_MAX} + 1) return false;
    }
    int64_t number = negative ? -magnitude : magnitude;
    if (number > INT32_MAX) return false;
    value = static_cast<int32_t>(number);
    return true;
}

int32_t QuestNumber(const std::string& text) {
    int32_t value = 0;
    return ConvertQuestNumber(text, value) ? value : 0;
}

uint8_t QuestUnsignedByte(const std::string& text) {
    // A minus sign anywhere gives 0. Otherwise the low byte is kept, so "300" gives 44.
    if (text.find('-') != std::string::npos) return 0;
    return static_cast<uint8_t>(QuestNumber(text));
}
