/*
 * Checks the text helpers: credit formatting, including how any double is limited to a balance
 * that can be shown, and parsing whole numbers and amounts read from files. It also covers
 * upper-casing that maps some non-ASCII letter codes, T/F booleans, the company name list read
 * once from the data folder, and the guild membership number format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "platform/folders.h"
#include "platform/options.h"
#include "testenv.h"
#include "world/texthelpers.h"

TEST(TextHelpers, CreditsAreGroupedInThousands) {
    struct {
        double Amount;
        const char* Text;
    } cases[] = {
        {0, "0.00"},          {12, "12.00"},        {999.5, "999.50"},          {1000, "1,000.00"},
        {3500, "3,500.00"},   {123456.78, "123,456.78"}, {1234567, "1,234,567.00"}, {9999999999.0, "9,999,999,999.00"},
    };
    // FormatCredits gives two decimals with a comma every three digits, while FormatTwoDecimals
    // keeps the decimals without grouping.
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
        {-inf, "0.00"},                      {-1e10, "-9,999,999,999.00"},
        {-1e62, "-9,999,999,999.00"},        {std::numeric_limits<double>::denorm_min(), "0.00"},
    };
    // Amounts beyond ±9,999,999,999 are clamped to that limit with their sign, while NaN, both
    // infinities and values too small to show give 0.00.
    for (const auto& c : cases) EXPECT_EQ(c.Text, FormatCredits(c.Amount)) << c.Amount;
}

TEST(TextHelpers, NumbersReadFromFilesAreWholeOrZero) {
    struct {
        const char* Text;
        int64_t Number;
    } cases[] = {{"", 0}, {"4", 4}, {"046", 46}, {"x", 0}, {"2x", 0}, {"-3", -3}, {"3.5", 0}, {"99999999999999999999", 0}};
    // A number is taken only when the whole text is digits with an optional minus; anything else,
    // a fraction or a value past the int64 range gives 0.
    for (const auto& c : cases) EXPECT_EQ(c.Number, TextToWholeNumber(c.Text)) << '"' << c.Text << '"';
    EXPECT_DOUBLE_EQ(3500.25, TextToAmount("3500.25"));
    EXPECT_DOUBLE_EQ(0, TextToAmount(""));
    EXPECT_DOUBLE_EQ(0, TextToAmount("lots"));
    // TextToAmount gives 0 for empty text, words and "nan" alike.
    EXPECT_DOUBLE_EQ(0, TextToAmount("nan"));
}

TEST(TextHelpers, NegativeCreditsAreSignedAndGrouped) {
    struct {
        double Amount;
        const char* Text;
    } cases[] = {{-12, "-12.00"},        {-999.5, "-999.50"},        {-1000, "-1,000.00"},
                 {-1234567.25, "-1,234,567.25"}, {-0.001, "0.00"},  {-100000, "-100,000.00"}};
    // A negative amount that rounds to zero, such as -0.001, prints as 0.00 with no sign.
    for (const auto& c : cases) EXPECT_EQ(c.Text, FormatCredits(c.Amount)) << c.Amount;
}

TEST(TextHelpers, UpperCaseTurnsLettersWithMarksIntoTheirCapitals) {
    std::map<int, int> capitals = {{129, 154}, {130, 144}, {132, 142}, {134, 143},
                                   {135, 128}, {145, 146}, {148, 153}, {164, 165}};
    // The expected map holds eight byte pairs plus a-z to A-Z. Every other byte from 0 to 255 must
    // come back unchanged and still one byte long.
    for (int c = 'a'; c <= 'z'; c++) capitals[c] = c - 'a' + 'A';
    for (int code = 0; code <= 255; code++) {
        auto it = capitals.find(code);
        int expected = it == capitals.end() ? code : it->second;
        std::string upper = UpperCaseText(std::string(1, static_cast<char>(code)));
        ASSERT_EQ(1u, upper.size());
        EXPECT_EQ(expected, static_cast<unsigned char>(upper[0])) << code;
    }
    // In a mixed string only letters change; digits, spaces and punctuation pass through.
    EXPECT_EQ("SE\xA5OR Z-9, 12.5%", UpperCaseText("se\xA4or z-9, 12.5%"));
}

TEST(TextHelpers, OnlyACapitalTIsTrue) {
    EXPECT_TRUE(LetterToBool("T"));
    // Any text other than exactly "T" is false, including lower case, padding, the full word and
    // "1".
    for (const char* text : {"F", "", "t", "TRUE", "T ", " T", "1"}) EXPECT_FALSE(LetterToBool(text)) << text;
    EXPECT_EQ('T', BoolToLetter(true));
    EXPECT_EQ('F', BoolToLetter(false));
}

TEST(TextHelpers, CompanyNamesAreReadFromTheLineAfterTheirNumber) {
    TestFolder folder(false);
    DataFolder.clear();
    std::filesystem::create_directories("data");
    // The first line holds the count and names follow, so N reads line N. Name 0 gives the count
    // line, past the end gives the last name, and the CR of a CRLF ending is dropped.
    WriteWholeFile("data/comps.txt", "3\nBrannock Haulage\nCorvel Ore Works\r\nDunmarch Freight Lines\n");
    // ForgetCompanyNames drops the cached list, so the next read loads this file.
    ForgetCompanyNames();
    struct {
        uint8_t N;
        const char* Name;
    } cases[] = {{0, "3"}, {1, "Brannock Haulage"}, {2, "Corvel Ore Works"}, {3, "Dunmarch Freight Lines"},
                 {4, "Dunmarch Freight Lines"}, {255, "Dunmarch Freight Lines"}};
    for (const auto& c : cases) EXPECT_EQ(c.Name, ReadCompanyName(c.N)) << int(c.N);

    std::filesystem::remove("data/comps.txt");
    ForgetCompanyNames();
    // With the file gone and the cache dropped, the name comes back empty and an error naming
    // comps.txt goes to stderr.
    testing::internal::CaptureStderr();
    EXPECT_EQ("", ReadCompanyName(2));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("comps.txt"));
}

// A board page asks for company names every frame: a missing list must raise
// its error box once, not on every call, and a list read once is not read again.
TEST(TextHelpers, TheCompanyListIsReadOnceAndAMissingOneReportedOnce) {
    TestFolder folder(false);
    DataFolder.clear();
    std::filesystem::create_directories("data");
    ForgetCompanyNames();
    testing::internal::CaptureStderr();
    // After five calls with no list, the captured output must name comps.txt only once.
    for (int call = 0; call < 5; call++) EXPECT_EQ("", ReadCompanyName(1));
    std::string errors = testing::internal::GetCapturedStderr();
    size_t first = errors.find("comps.txt");
    ASSERT_NE(std::string::npos, first);
    EXPECT_EQ(std::string::npos, errors.find("comps.txt", first + 1)) << errors;

    WriteWholeFile("data/comps.txt", "1\nBrannock Haulage\n");
    ForgetCompanyNames();
    EXPECT_EQ("Brannock Haulage", ReadCompanyName(1));
    std::filesystem::remove("data/comps.txt");
    EXPECT_EQ("Brannock Haulage", ReadCompanyName(1));  // kept from the one reading
}

TEST(TextHelpers, TheShippedCompanyListHas87DistinctFirms) {
    // The shipped list is read and split on LF alone, so a CR would stay inside a name and fail
    // the printable check.
    std::string text = ReadWholeFile(QV_ASSETS_DIR "/data/comps.txt");
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size());  // every line ends in LF, nothing after the last
    ASSERT_EQ(88u, lines.size());
    EXPECT_EQ("87", lines[0]);
    std::set<std::string> names;
    for (size_t i = 1; i < lines.size(); i++) {
        const std::string& name = lines[i];
        EXPECT_FALSE(name.empty()) << i;
        // Each name must be non-empty, at most 24 characters, printable ASCII and unique.
        EXPECT_LE(name.size(), 24u) << name;
        for (char ch : name) EXPECT_TRUE(ch >= 32 && ch < 127) << name;
        // Offers say "a {Company} ship", so a name starts with a consonant.
        EXPECT_EQ(std::string::npos, std::string("AEIOU").find(name.empty() ? 'A' : name[0])) << name;
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
    }
}

TEST(TextHelpers, AMembershipNumberIsThreeGroupsOfFiveDigits) {
    for (int i = 0; i < 50; i++) {
        // Each of 50 numbers must be 17 characters: digits with spaces at positions 5 and 11,
        // giving three groups of five.
        MakeGuildMembershipNumber();
        ASSERT_EQ(17u, GuildMembershipNumber.size());
        for (size_t p = 0; p < 17; p++) {
            if (p == 5 || p == 11) {
                EXPECT_EQ(' ', GuildMembershipNumber[p]);
            } else {
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(GuildMembershipNumber[p]))) << GuildMembershipNumber;
            }
        }
    }
    // Clearing the shared number keeps it from reaching later tests.
    GuildMembershipNumber.clear();
}
