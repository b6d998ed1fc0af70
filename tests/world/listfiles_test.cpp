// The shipped name and word lists: their counts, characters and lengths.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "testenv.h"

namespace {

// The checks for one shipped list: its least entry count, its longest allowed entry, and whether
// entries must carry a Russian surname ending.
struct ListRule {
    const char* File;
    size_t MinimumEntries;
    size_t MaxLength;
    bool RussianSurnames;
};

// Each nationality has three lists, numbered 1 to 3: surnames, men's names and women's names.
// rus1.txt allows 19 letters so that the feminine form, which adds "a", still fits in 20.
constexpr ListRule ShippedLists[] = {
    {"ame1.txt", 100, 20, false}, {"ame2.txt", 60, 20, false}, {"ame3.txt", 60, 20, false},
    {"chi1.txt", 100, 20, false}, {"chi2.txt", 60, 20, false}, {"chi3.txt", 60, 20, false},
    {"fre1.txt", 100, 20, false}, {"fre2.txt", 60, 20, false}, {"fre3.txt", 60, 20, false},
    {"ger1.txt", 100, 20, false}, {"ger2.txt", 60, 20, false}, {"ger3.txt", 60, 20, false},
    {"ita1.txt", 100, 20, false}, {"ita2.txt", 60, 20, false}, {"ita3.txt", 60, 20, false},
    {"rus1.txt", 100, 19, true},  {"rus2.txt", 60, 20, false}, {"rus3.txt", 60, 20, false},
    {"adjects.txt", 80, 12, false}, {"animals.txt", 165, 12, false}, {"colors.txt", 30, 12, false},
    {"nouns.txt", 100, 12, false},  {"suffix.txt", 20, 6, false},
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(ShippedLists, CountsCharactersAndLengths) {
    TestFolder folder;
    for (const ListRule& rule : ShippedLists) {
        SCOPED_TRACE(rule.File);
        std::string text = ReadWholeFile(std::string("data/") + rule.File);
        ASSERT_FALSE(text.empty()) << "missing";
        ASSERT_EQ('\n', text.back()) << "the last line ends with a line feed";
        EXPECT_EQ(std::string::npos, text.find('\r'));
        std::vector<std::string> lines;
        // Splits on line feeds only. The text has already been checked to end with one, so no
        // empty entry trails, and lines[0] is the count line.
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(std::to_string(lines.size() - 1), lines[0]) << "line 1 holds the number of entries";
        EXPECT_GE(lines.size() - 1, rule.MinimumEntries);
        std::set<std::string> seen;
        for (size_t i = 1; i < lines.size(); i++) {
            const std::string& entry = lines[i];
            ASSERT_FALSE(entry.empty()) << "line " << i + 1;
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(entry[0]))) << entry;
            EXPECT_LE(entry.size(), rule.MaxLength) << entry;
            for (char c : entry)
                EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '\'') << entry;
            EXPECT_TRUE(seen.insert(entry).second) << "twice: " << entry;
            if (rule.RussianSurnames) {
                // The feminine form appends "a", so only these endings may stand.
                EXPECT_TRUE(EndsWith(entry, "ov") || EndsWith(entry, "ev") || EndsWith(entry, "in")) << entry;
            }
        }
    }
}
