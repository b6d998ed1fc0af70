// The achievement log: finished quests' texts wrapped into lines, newest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/records.h"

namespace {

using Lines = std::vector<std::string>;

struct Achievements : ::testing::Test {
    void SetUp() override { AchievementList.clear(); }
    void TearDown() override { AchievementList.clear(); }
};

TEST_F(Achievements, WordsJoinUpToThirtyNineCharactersAndOnlyLongerWordsBreak) {
    std::string forty(40, 'w');
    std::string nine(9, 'n');
    // Named, not temporaries: g++ 12 takes a long temporary string's move for a
    // copy past its end (-Warray-bounds).
    std::string thirty(30, 'a'), eight(8, 'b');
    std::string tenWords = nine;
    for (int i = 1; i < 10; i++) tenWords += " " + nine;
    std::string fourWords = nine + " " + nine + " " + nine + " " + nine;
    struct {
        std::string Text;
        Lines Expected;
    } cases[] = {
        {"Saved the miners of Loye", {"Saved the miners of Loye"}},
        // 39 characters stay on one line; at 40 the last word moves down.
        {"Rescued the envoy from the prison ship.", {"Rescued the envoy from the prison ship."}},
        {"Rescued the envoy from the prison ship X", {"Rescued the envoy from the prison ship", "X"}},
        {tenWords, {fourWords, fourWords, nine + " " + nine}},
        {"  Blanks   between words  are  dropped ", {"Blanks between words are dropped"}},
        {"a " + forty + " b", {"a", forty, "b"}},    // a word of forty stands alone, whole
        {"a " + forty + "x b", {"a", forty, "x b"}},  // a wider word is broken
        {thirty + " " + eight + " c", {thirty + " " + eight, "c"}},
    };
    for (const auto& c : cases) {
        AchievementList.clear();
        AddAchievementToLog(c.Text);
        EXPECT_EQ(c.Expected, AchievementList) << '"' << c.Text << '"';
    }
}

TEST_F(Achievements, NewestComeFirstSetApartFromTheOlderByAnEmptyLine) {
    AddAchievementToLog("Won the first race");
    AddAchievementToLog("Found the lost freighter and brought her crew home to their families");
    Lines expected = {"Found the lost freighter and brought", "her crew home to their families", "",
                      "Won the first race"};
    EXPECT_EQ(expected, AchievementList);
    AddAchievementToLog("");
    AddAchievementToLog("   ");
    EXPECT_EQ(expected, AchievementList);  // no text adds nothing
}

TEST_F(Achievements, AnAchievementTakesAtMostTenLines) {
    std::string text;
    for (int i = 0; i < 12; i++) text.append(35, static_cast<char>('a' + i)).append(" ");
    AddAchievementToLog(text);
    ASSERT_EQ(10u, AchievementList.size());
    EXPECT_EQ(std::string(35, 'a'), AchievementList.front());
    EXPECT_EQ(std::string(35, 'j'), AchievementList.back());
    AddAchievementToLog(text);  // ten lines of text leave no room for the separator
    EXPECT_EQ(20u, AchievementList.size());
    EXPECT_EQ(std::string(35, 'j'), AchievementList[9]);
    EXPECT_EQ(std::string(35, 'a'), AchievementList[10]);
}

TEST_F(Achievements, AFullLogLosesItsOldestLines) {
    AchievementList.assign(MaxAchievements, "old");
    AchievementList.back() = "oldest";
    AddAchievementToLog("Beat the champion");
    ASSERT_EQ(MaxAchievements, AchievementList.size());
    EXPECT_EQ("Beat the champion", AchievementList[0]);
    EXPECT_EQ("", AchievementList[1]);
    EXPECT_EQ("old", AchievementList[2]);
    EXPECT_EQ("old", AchievementList.back());  // "oldest" and one more fell off
}

}  // namespace
