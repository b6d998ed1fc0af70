// The commodity exchange and the market file: loading this base's stocks and
// the index prices when the exchange opens, writing the stocks back when it
// closes, and the price history its graphs show, read from the snapshot of the
// lines the load took.
#pragma once
#include <string>

// The snapshot (a plain scratch file): the 40 index lines and this base's 40
// lines as the last load read them. Saving games uses the same file, so the
// exchange loads again after a save or the handheld.
inline const std::string ExchangeSnapshotFile = "temp0002.tmp";

extern std::string GraphLine;  // the snapshot line of the graphed commodity
extern double GraphHigh;       // the highest and lowest of its 30 recorded prices
extern double GraphLow;
// A load has filled the exchange since the last write-back: only then has it
// stocks of its own to write. A game loaded in between must not get this
// base's old stocks.
extern bool ExchangeLoaded;

// The exchange's tables emptied, as at the start of every visit.
void ClearExchangeTables();
// Lets the market catch up, then reads the index prices and CurrentBase's
// stocks and writes the snapshot. False, after one error box, when the market
// cannot be read (or lacks its index lines or this base's block) or the
// snapshot cannot be written; the tables are then as they were.
bool LoadExchange();
// Writes ExchangeStock into the first field of CurrentBase's lines; every
// other character of the market stays. Only after a load since the last
// write-back, and only when the market was read with its index lines and this
// base's block; else the market file stays as it was.
void WriteBackExchange();
// Reads GraphLine, GraphHigh and GraphLow for TerminalSelection from the
// snapshot: this base's line (local) or the index line. A snapshot that cannot
// be opened shows the error box and leaves them as they were.
void ReadGraphLine(bool local);
// The highest and lowest of fields 2..31 of a line (a non-numeric field reads
// 0; fields the line lacks do not count).
void GraphRange(const std::string& line, double& high, double& low);
