// Text helpers shared by the screens: money in two decimals.
// interim: only the money formats and the guild membership number so far; the
// cargo manifest and the other text helpers join this unit when they are built.
#pragma once
#include <cstdint>
#include <string>

// The player's Mercenaries' Guild membership number: three groups of five digits
// with single spaces between them (17 characters); empty until the player joins.
extern std::string GuildMembershipNumber;

// The value with exactly two digits after the point and no leading blanks (1234.50).
std::string FormatTwoDecimals(double value);
// The same with a comma between groups of three digits of the whole part
// (3500 gives 3,500.00). Amounts above MaxCredits show as MaxCredits; negative
// amounts, NaN and infinities show as 0.
std::string FormatCredits(double amount);

// A text read from a file as a decimal number: the whole text must be one, with
// nothing around it; an empty text or anything else reads as 0.
int64_t TextToWholeNumber(const std::string& text);
double TextToAmount(const std::string& text);
