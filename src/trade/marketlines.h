// The lines of the commodity market file and the one check every reader applies.
//
// The file holds 40 index lines (line c: commodity c's index price now, at the
// latest daily step and at the 29 daily steps before) and then one block of 40
// base lines for each base (line 40 + 40 (b - 1) + c: base b's stock of
// commodity c and its local price at the latest 30 daily steps). Every line is
// 31 numbers joined by "-". A line the check refuses, and a line the file lacks,
// is read as a new game would have made it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/indexedarray.h"
#include "world/marketfile.h"

constexpr int MarketFields = 31;
constexpr uint16_t HighestStock = 65535;  // the most a stock (or a price) of a line may hold
// The line of a commodity that the base did not trade when the line was made.
inline const std::string UntradedBaseLine = "0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0";

// Line numbers of commodity 1..40, and of base 1..46 with commodity 1..40.
constexpr int IndexLineNumber(int commodity) { return commodity; }
constexpr int BaseLineNumber(int base, int commodity) {
    return MarketCommodities + MarketCommodities * (base - 1) + commodity;
}

// The whole market while one operation works on it, lines 1..1880.
struct MarketLinesRecord {
    IndexedArray<std::string, 1, MarketLineCount> Lines;
};

// What reading a market text met: lines the check refused, lines missing at the
// end, lines past the last one. Each refused or missing line was made anew.
struct MarketDamageRecord {
    int Unsound = 0;
    int Missing = 0;
    int Extra = 0;
    bool Any() const { return Unsound + Missing + Extra > 0; }
};

// Index prices walked back 30 days from now: element 0 the current price,
// element k the price k days back.
using IndexHistory = std::array<double, MarketFields>;

// The check: at most 255 characters (a final CR ignored); 31 fields of digits
// with at most one "."; on a base line a whole stock of at most 65535; on an
// index line every price above 0; every price below 100000.
bool MarketLineIsSound(std::string_view line, bool baseLine);
bool MarketLineIsSound(int lineNumber, std::string_view line);

// Field 1..31 of a sound line as text, and as a number.
std::string_view MarketField(std::string_view line, int field);
double MarketFieldValue(std::string_view line, int field);
// The stock of a sound base line.
uint16_t MarketLineStock(std::string_view line);

// The edits that keep the rest of a line character for character.
// A new first field (stock or current index price).
void ReplaceFirstField(std::string& line, const std::string& text);
// The daily step of an index line: the current price repeated, the oldest dropped.
void ShiftIndexLine(std::string& line);
// The daily step of a base line: the new local price in front of the old ones,
// the oldest dropped.
void ShiftBaseLine(std::string& line, const std::string& price);

// A new game's index history of commodity 1..40 and its line.
IndexHistory NewIndexHistory(int commodity);
std::string IndexLineOfHistory(const IndexHistory& history);
// The history an index line holds.
IndexHistory HistoryOfIndexLine(std::string_view line);
// A new game's base line of base b and commodity c against an index history:
// the untraded line where the base trades nothing of it, else the normal stock
// moved through 29 days with the local price of each day.
std::string NewBaseLine(int base, int commodity, const IndexHistory& history);

// The text split into lines at "\n", a final CR of each line dropped.
std::vector<std::string> SplitMarketText(const std::string& text);
// Reads a plain market text into `market`: a line the check refuses or the text
// lacks is made as a new game's; lines past 1880 are dropped.
MarketDamageRecord ReadMarketText(const std::string& text, MarketLinesRecord& market);
// The plain text of the whole market, each line ended by "\n".
std::string MarketText(const MarketLinesRecord& market);
// The same text into a string the caller keeps, whose room is used again.
void WriteMarketText(const MarketLinesRecord& market, std::string& text);
