// The base picture file the space view reads: 46 pictures of 21 lines, each exactly 29 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testenv.h"

TEST(BasePicturesFile, HoldsFortySixPicturesOfTwentyOneLinesOfTwentyNineBytes) {
    TestFolder folder;
    std::string text = ReadWholeFile("data/bases.txt");
    ASSERT_FALSE(text.empty()) << "data/bases.txt is missing";
    // The split below collects only lines that end in a line feed, so any text after the last one
    // would go uncounted.
    ASSERT_EQ(text.back(), '\n') << "the last line must end with a line feed";

    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // 46 × 21 = 966 lines.
    ASSERT_EQ(lines.size(), 46u * 21u);
    for (size_t i = 0; i < lines.size(); i++) {
        EXPECT_EQ(lines[i].size(), 29u) << "line " << i + 1;
        // Line endings must be bare line feeds.
        EXPECT_EQ(lines[i].find('\r'), std::string::npos) << "line " << i + 1;
    }
}
