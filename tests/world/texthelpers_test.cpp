#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "world/texthelpers.h"

TEST(TextHelpers, CreditsAreGroupedInThousands) {
    struct {
        double Amount;
        const char* Text;
    } cases[] = {
        {0, "0.00"},          {12, "12.00"},        {999.5, "999.50"},          {1000, "1,000.00"},
        {3500, "3,500.00"},   {123456.78, "123,456.78"}, {1234567, "1,234,567.00"}, {9999999999.0, "9,999,999,999.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Text, FormatCredits(c.Amount)) << c.Amount;
    EXPECT_EQ("1234.50", FormatTwoDecimals(1234.5));
}

// Amounts read from a player's save file can be anything a double holds.
TEST(TextHelpers, EveryAmountGivesABalanceTheGameCanHave) {
    double inf = std::numeric_limits<double>::infinity();
    struct {
        double Amount;
        const char* Text;
    } cases[] = {
        {1e62, "9,999,999,999.00"},          {std::numeric_limits<double>::max(), "9,999,999,999.00"},
        {1e10, "9,999,999,999.00"},          {9999999999.999, "9,999,999,999.00"},
        {std::nan(""), "0.00"},              {inf, "0.00"},
        {-inf, "0.00"},                      {-5, "0.00"},
        {-1e62, "0.00"},                     {std::numeric_limits<double>::denorm_min(), "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Text, FormatCredits(c.Amount)) << c.Amount;
}

TEST(TextHelpers, NumbersReadFromFilesAreWholeOrZero) {
    struct {
        const char* Text;
        int64_t Number;
    } cases[] = {{"", 0}, {"4", 4}, {"046", 46}, {"x", 0}, {"2x", 0}, {"-3", -3}, {"3.5", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) EXPECT_EQ(c.Number, TextToWholeNumber(c.Text)) << '"' << c.Text << '"';
    EXPECT_DOUBLE_EQ(3500.25, TextToAmount("3500.25"));
    EXPECT_DOUBLE_EQ(0, TextToAmount(""));
    EXPECT_DOUBLE_EQ(0, TextToAmount("lots"));
    EXPECT_DOUBLE_EQ(0, TextToAmount("nan"));
}
