// Splitting a line file's text within the bounds of its kind.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/filehelpers.h"

// A text past its bounds is given up at the first line past them, so that a
// file of nothing but line ends is never split into millions of lines: what was
// split before that line is all there is.
TEST(TextLines, TheSplitStopsAtTheFirstLinePastItsBounds) {
    const struct {
        const char* Name;
        std::string Text;
        std::size_t Longest, Most;
        bool Whole;
        std::vector<std::string> Lines;
    } cases[] = {
        {"within both", "a\r\nbb\nccc", 3, 3, true, {"a", "bb", "ccc"}},
        {"a final line feed starts no line", "a\nb\n", 1, 2, true, {"a", "b"}},
        {"no text", "", 0, 0, true, {}},
        {"a line too many", "a\nb\nc\n", 1, 2, false, {"a", "b"}},
        {"a line too long", "a\nbb\n", 1, 2, false, {"a"}},
        {"a million line ends", std::string(1000000, '\n'), 255, 3, false, {"", "", ""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines{"left over"};
        EXPECT_EQ(c.Whole, SplitTextLines(c.Text, c.Longest, lines, c.Most)) << c.Name;
        EXPECT_EQ(c.Lines, lines) << c.Name;
    }
}
