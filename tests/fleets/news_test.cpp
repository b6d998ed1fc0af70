// The news feed: stories wrapped, dated and put on top, and the filtered pages.
#include <gtest/gtest.h>

#include "fleetfixture.h"
#include "fleets/news.h"
#include "world/textlines.h"

namespace {

using NewsFeed = FleetFixture;

// Tests PostNewsStory, which takes the story from DialogueLines starting at index 1, joins its
// lines, and wraps them at words to 39 characters. It then adds the date stamp and a blank line
// and pushes the result onto the top of NewsLines, tagging each line in NewsKinds. The file also
// tests FilterNewsFeed, which copies one page mode's stories into ShownNewsLines. Date is 13
// characters long, which sets where it fits.
const std::string Date = "(3042.007.05)";

// The dialogue lines are cleared first so lines from an earlier story cannot follow a shorter one.
void Story(std::initializer_list<std::string> lines, uint8_t kind = 9) {
    ClearDialogueLines();
    int i = 1;
    for (const std::string& line : lines) DialogueLines[i++] = line;
    PostNewsStory(kind);
}

// 25 characters, a space and the 13-character date make 39, so the date fits on the line. With 26
// characters it does not fit, so the date moves to its own line, padded to end at column 39 (26 +
// 13).
TEST_F(NewsFeed, AShortStoryIsDatedOnItsLineAndALongerOneBelowIt) {
    Story({std::string(25, 'a')});
    ASSERT_EQ(2, NewsLineCount);
    EXPECT_EQ(std::string(25, 'a') + " " + Date, NewsLines[0]);
    EXPECT_EQ(39u, NewsLines[0].size());
    EXPECT_EQ("", NewsLines[1]);
    EXPECT_EQ(9, NewsKinds[0]);
    Story({std::string(26, 'b')}, 4);
    ASSERT_EQ(5, NewsLineCount);
    EXPECT_EQ(std::string(26, 'b'), NewsLines[0]);
    EXPECT_EQ(std::string(26, ' ') + Date, NewsLines[1]);
    EXPECT_EQ("", NewsLines[2]);
    EXPECT_EQ(4, NewsKinds[1]);
    EXPECT_EQ(std::string(25, 'a') + " " + Date, NewsLines[3]);  // the older story below
}

TEST_F(NewsFeed, LinesWrapAtWordsToThirtyNineCharactersAndJoinWithoutASeparator) {
    // "aaa...a" (30) + " " + 8 letters is 39: it stays; one more letter moves the word on.
    Story({std::string(30, 'a'), " " + std::string(8, 'c') + " end"});
    EXPECT_EQ(std::string(30, 'a') + " " + std::string(8, 'c'), NewsLines[0]);
    // The date is right-aligned: 3 + 23 + 13 = 39.
    EXPECT_EQ("end" + std::string(23, ' ') + Date, NewsLines[1]);
    ResetNewsFeed();
    Story({std::string(30, 'a'), " " + std::string(9, 'c')});
    EXPECT_EQ(std::string(30, 'a'), NewsLines[0]);
    EXPECT_EQ(std::string(9, 'c') + std::string(17, ' ') + Date, NewsLines[1]);
    // A word longer than a line stays whole up to 40 characters.
    ResetNewsFeed();
    Story({std::string(50, 'w')});
    EXPECT_EQ(std::string(40, 'w'), NewsLines[0]);
}

// Eleven 38-letter words take one line each. The story stops at ten lines, and the tenth is still
// a word, so the date and the blank line are cut. An empty story adds nothing.
TEST_F(NewsFeed, AStoryGivesAtMostTenLinesAndAnEmptyOneNone) {
    std::string word = std::string(38, 'x');
    Story({word + " " + word + " " + word + " " + word + " " + word + " " + word + " " + word + " " + word + " " +
           word + " " + word + " " + word});
    EXPECT_EQ(10, NewsLineCount);
    EXPECT_EQ(word, NewsLines[9]);
    ResetNewsFeed();
    Story({""});
    EXPECT_EQ(0, NewsLineCount);
}

TEST_F(NewsFeed, AFullFeedDropsItsOldestLines) {
    for (int i = 0; i < 200; i++) Story({"story " + std::to_string(i)});
    ASSERT_EQ(255, NewsLineCount);
    std::string kept = NewsLines[250];  // the last line that stays
    Story({std::string(30, 'n'), " " + std::string(30, 'm')});  // 4 lines
    EXPECT_EQ(255, NewsLineCount);
    EXPECT_EQ(255u, NewsLines.size());
    EXPECT_EQ(255u, NewsKinds.size());
    EXPECT_EQ(kept, NewsLines[254]);
    EXPECT_EQ(std::string(30, 'n'), NewsLines[0]);
}

// In this test, mode 1 shows every story, mode 2 only kind 7, and mode 3 only kinds 4 and 9. Each
// story is one line plus its blank, so the stories shown are split by a single blank line, and the
// blank after the last one is not shown.
TEST_F(NewsFeed, PagesFilterGeneralAndWarNewsWithOneBlankLineBetweenStories) {
    Story({"General one"}, 7);
    Story({"War one"}, 9);
    Story({"War two"}, 4);
    struct {
        uint8_t Mode;
        std::vector<std::string> Starts;
    } cases[] = {{1, {"War two", "", "War one", "", "General one"}},
                 {2, {"General one"}},
                 {3, {"War two", "", "War one"}}};
    for (const auto& c : cases) {
        NewsPageMode = c.Mode;
        FilterNewsFeed();
        ASSERT_EQ(c.Starts.size(), ShownNewsLineCount) << int(c.Mode);
        for (size_t i = 0; i < c.Starts.size(); i++)
            EXPECT_EQ(0u, ShownNewsLines[i].rfind(c.Starts[i], 0)) << int(c.Mode) << ": " << ShownNewsLines[i];
    }
    ResetNewsFeed();
    Story({"War only"}, 9);
    NewsPageMode = 2;
    FilterNewsFeed();
    EXPECT_EQ(0, ShownNewsLineCount);
    // Sets the page back to mode 1, which shows every story.
    NewsPageMode = 1;
}

}  // namespace
