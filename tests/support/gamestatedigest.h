// A game's whole state read and changed field by field: every global of
// GAME_STATE_GLOBALS (shell/gamestatelists.h), through every record, array and
// list it holds.
#pragma once
#include <string>

// One "Global[i].Field=value" line a value, in the order of the list and of
// each record's fields; a list also gives its size.
std::string DescribeGameState();
// Gives every value of a game's state another one, as a game may leave it: a
// flag turned, a number changed in its lowest bit, a text and a list longer by
// one. A program's own global is left as it is.
void UnsettleGameState();
// The first `most` values where a description parts from the one a fresh process
// wrote, each named with both values, for a failure's message; empty when they
// are the same.
std::string FirstDifferences(const std::string& expected, const std::string& actual, int most);
