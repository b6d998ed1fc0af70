// Text helpers shared by the screens: money, capitals, the letters that stand
// for booleans in text files, company names and the guild membership number.
// BoolToLetter lives with the options file, its first user (platform/options.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/filehelpers.h"

// The player's Mercenaries' Guild membership number: three groups of five digits
// with single spaces between them (17 characters); empty until the player joins.
extern std::string GuildMembershipNumber;

// The value with exactly two digits after the point and no leading blanks (1234.50).
std::string FormatTwoDecimals(double value);
// The same with a comma between groups of three digits of the whole part
// (3500 gives 3,500.00); a negative amount (a trade-in value can be one) is
// "-" and the grouped digits (-1,250.00). Amounts beyond MaxCredits either way
// show as MaxCredits; NaN and infinities show as 0.
std::string FormatCredits(double amount);

// A text read from a file as a decimal number: the whole text must be one, with
// nothing around it; an empty text or anything else reads as 0.
int64_t TextToWholeNumber(const std::string& text);
double TextToAmount(const std::string& text);

// A copy in capitals: a..z and the code-page-437 letters with marks (u, e, a,
// a-ring, c, ae, o, n) become their capitals; everything else is copied.
std::string UpperCaseText(const std::string& text);
// A copy with only the letters a..z in capitals, as the quest events name ships.
std::string UpperCaseLetters(std::string text);
// True exactly for "T": a lower-case t or the word TRUE is false.
bool LetterToBool(const std::string& text);

inline const std::string CompanyFile = "data/comps.txt";
constexpr int CompanyCount = 87;  // the companies an offer draws its name from
// A name is asked for by a byte n, as line n + 1: no line past the 256th is
// ever read, and the list takes no more than that many lines of a data file's
// line length. A company file of more lines or bytes is damaged.
constexpr std::size_t MostCompanyFileLines = std::numeric_limits<uint8_t>::max() + std::size_t{1};
constexpr uint64_t LargestCompanyFileBytes = LargestLineFileBytes(MostCompanyFileLines, LongestDataLineBytes);
// Company n's name: line n + 1 of "data/comps.txt" (line 1 holds the count); a
// file shorter than that gives its last line. The list is read once for the
// folder the game runs in: a file that cannot be opened, or is damaged, shows
// the error box once, and every name is then an empty text, so a board page drawn every frame
// raises no box after the first.
std::string ReadCompanyName(uint8_t n);
// Takes the list's text as the file's, read for the folder the game runs in;
// a text past the list's bounds is damaged: false, and the list is empty.
bool SetCompanyList(const std::string& text);
// Reads the list again at the next name (after the file changed).
void ForgetCompanyNames();
// Draws the number the player's guild membership card shows.
void MakeGuildMembershipNumber();
