// The paragraph every guild offer and every accepted mission is shown by:
// composed from fixed sentence pieces and the values of its record into the
// ten-line offer buffer, printed word-wrapped, and framed by a title, rules and
// the deadline on a board or by a status line on the handheld's mission page.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/indexedarray.h"

constexpr int OfferTextLineCount = 10;
constexpr size_t OfferTextLineLength = 255;
// The mission texts' own buffer; the conversations keep theirs apart.
extern IndexedArray<std::string, 1, OfferTextLineCount> OfferTextLines;
// One wording of a mission text: its buffer lines, each with its {fields}.
using Wording = std::vector<const char*>;

// What the writers read of an offer or an accepted mission, whichever table
// holds it; the Mercenaries' word amounts widened.
struct OfferFieldsRecord {
    uint8_t Table = 0;
    uint8_t Kind = 0;
    uint8_t Params[14] = {};  // 1..13, each as a byte
    std::string Deadline;
    std::string Name1, Name2;
    int32_t Amounts[4] = {};  // 1..3
    uint8_t TextVariant = 0;
    uint8_t CompanyIndex = 0;
    bool Completed = false, Expired = false, Failed = false, GiverIsClient = false;
};
// False for a table or index that names no record.
bool ReadOfferFields(uint8_t table, int index, OfferFieldsRecord& fields);

// A placeholder the common pieces know: {Pay}, {Units}, {CommodityK},
// {COMMODITYK}, {SystemK}, {BaseK}, {NavK}, {Company}, {Name1}, {Name2} and the
// convoy's {Ships}. False for any other name.
bool CommonOfferValue(const std::string& name, int k, const OfferFieldsRecord& f, std::string& value);
using OfferValueFunction = bool (*)(const std::string& name, int k, const OfferFieldsRecord& f, std::string& value);
// The piece with each {Name} or {NameK} replaced by its value; an unknown
// placeholder is left as it stands.
std::string ExpandOfferPiece(const std::string& piece, const OfferFieldsRecord& f, OfferValueFunction values);
// Empties the buffer and fills it with the expanded pieces, in order.
void FillOfferText(const std::vector<const char*>& pieces, const OfferFieldsRecord& f, OfferValueFunction values);

// Params[first..last] as system names: the first always, then those in use up
// to the first free one, the last name joined by the word ("A, B or C").
std::string OfferPlaceList(const OfferFieldsRecord& f, int first, int last, const char* word);

// Prints the buffer word-wrapped from (x, y) on every second row, no line
// wider than the width unless one word is; gives the row below the last line.
uint8_t WrapOfferText(uint8_t colour, uint8_t x, uint8_t y, uint8_t width);
// An accepted mission's status: failed, expired, completed, else its deadline.
std::string MissionStatusLine(const OfferFieldsRecord& f);
// Prints the buffer at the handheld's mission page place and the status line
// two rows below it; an empty status writes no line.
void DrawAcceptedMissionText(const std::string& status);
// Prints the buffer at its table's place with the table's frame: on a board the
// title, the rules, the deadline and the time-left warning; on the mission page
// the status line.
void DrawOfferWithFrame(const OfferFieldsRecord& f, const std::string& title);
// Board offer (table 3 or 4) or mission slot / quest mission (table 1, index
// above 200) drawn by its kind; anything else draws nothing.
void DrawMissionOffer(uint8_t table, uint8_t index);
// The cargo jobs, kinds 1..7, of the Merchants' board (table 4) or the player's (1).
void WriteCargoOfferText(uint8_t table, uint8_t index);
