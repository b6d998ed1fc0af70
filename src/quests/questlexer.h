// The quest text lexer: every reader of quest text (the check, the compiler, the
// scene loader, the dialogue scripts) reads one line at a time into QuestLine and
// takes its words and values from there. Also the one number grammar of quest
// texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int MaxQuestLineLength = 254;  // characters from the first non-blank one

extern std::string QuestLine;      // the current line
extern int QuestLinePos;           // read position in QuestLine, 1 up to length + 1
extern int32_t QuestLineNumber;    // lines read from the current source, the end included
extern bool QuestErrorFound;       // while set the line readers deliver empty lines
extern bool QuestCheckPassed;      // cleared by ShowQuestError
// Whether a line over MaxQuestLineLength is reported through ShowQuestError (the
// check); the scene loader clears it and looks at QuestErrorFound instead, so that
// nothing is written over the game's screen.
extern bool QuestLineErrorsShown;

// The source both line readers read: a file read whole, or a text in memory.
// False when the file cannot be read: missing, no regular file, or larger
// than a stored quest file (the source is then empty).
bool OpenQuestSourceFile(const std::string& path);
void OpenQuestSourceText(const std::string& text);
// Ends the source and gives back the memory it held.
void CloseQuestSource();
// True when every physical line of the source has been read.
bool QuestSourceAtEnd();

// The next physical line as quest text: blanks and tabs at both ends and the
// comment removed. False at the end of the source, where QuestLine is empty; the
// line number grows either way.
bool ReadQuestSourceLine();
// The same, but only tabs count as blanks at the ends (picture lines keep their
// spaces).
bool ReadQuestFileLine();
// The next physical line byte for byte, only its line break (and a CR before
// it) removed: picture lines, whose last glyph may be a blank or a tab. No
// length limit. False at the end of the source.
bool ReadQuestRawLine();
// Sets QuestLine to a stored script line and its position to 1.
void SetQuestLine(const std::string& line);

// The whole state of the lexer: a reader that runs in the middle of another
// (a quest's completion inside a script line) puts it back when it is done.
struct QuestLexerStateRecord {
    std::string Line, Source;
    int LinePos = 1;
    size_t Offset = 0;
    int32_t LineNumber = 0;
    bool ErrorFound = false, ErrorsShown = true;
};
QuestLexerStateRecord SaveQuestLexer();
void RestoreQuestLexer(const QuestLexerStateRecord& state);

// The next word: ends before a blank or ':' (left unread); empty when ':' or the
// end comes first.
std::string ReadWord();
// Skips blanks and consumes the next character: true when it was ':'. False at
// the end of the line, where nothing is consumed.
bool SkipToSeparator();
// The text up to the next ':' (left unread) or the end, without blanks around it.
std::string ReadValueText();
// The rest of the line after the blanks at its start.
std::string ReadRestOfLine();
// A text read from a quest kept to at most `length` characters.
std::string CutQuestText(const std::string& text, size_t length);

// "Error on line <n>: <message>" at column 5, row 41 in colour 4; clears
// QuestCheckPassed and sets QuestErrorFound.
void ShowQuestError(const std::string& message);
// A fault of a whole file rather than of one of its lines ("Missing 'QuestDone'!"):
// the message alone where ShowQuestError writes, with the same effects.
void ShowQuestFileError(const std::string& message);

// A quest number: an optional sign, then decimal digits, or "$" or "0x" and hex
// digits, "%" and binary digits, "&" and octal digits, within 32-bit signed.
// False when the whole text is not one.
bool ConvertQuestNumber(const std::string& text, int32_t& value);
// The number of a text, 0 when it is none.
int32_t QuestNumber(const std::string& text);
// An unsigned byte: 0 for a text with a minus sign or no number, else the low 8 bits.
uint8_t QuestUnsignedByte(const std::string& text);
