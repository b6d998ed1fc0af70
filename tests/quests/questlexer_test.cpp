// The quest text lexer: the two line readers, the four token readers, the error
// line and the number grammar every loader shares.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "quests/questlexer.h"
#include "testenv.h"

namespace {

// Reads the first line of `text` with the chosen reader, as a file would start.
std::string FirstLine(const std::string& text, bool sourceReader = true) {
    // Clears the error flag and the line count before opening, so each call reads as a fresh
    // file's first line.
    QuestErrorFound = false;
    QuestLineNumber = 0;
    OpenQuestSourceText(text);
    // The source reader trims blanks and cuts comments, while the file reader keeps spaces for
    // picture lines.
    if (sourceReader) ReadQuestSourceLine();
    else ReadQuestFileLine();
    return QuestLine;
}

struct LexerTest : ::testing::Test {
    void SetUp() override {
        // Errors go to the screen here, so the long-line test can read the message back.
        QuestLineErrorsShown = true;
        QuestErrorFound = false;
        ClearScreen();
    }
    void TearDown() override { CloseQuestSource(); }
};

}  // namespace

TEST_F(LexerTest, LinesLoseBlanksAndCommentsAtTheirEnds) {
    struct {
        const char* Text;
        bool SourceReader;
        const char* Line;
    } cases[] = {
        {"   AUTHOR : Jane  \n", true, "AUTHOR : Jane"},
        {"TITLE: The Long Way // the first quest\n", true, "TITLE: The Long Way"},
        {"// only a comment\n", true, ""},
        {" \t \t \n", true, ""},
        {"\tEVENT\t: TIMER\t\n", true, "EVENT\t: TIMER"},
        {"LINK : http://example\n", true, "LINK : http:"},
        {"a / b\n", true, "a / b"},
        {"/SCENE\r\n", true, "/SCENE"},
        // Picture lines keep their spaces: a glyph may be a blank.
        {"  x5c14#  \n", false, "  x5c14#  "},
        {"\t x5c14# \t\n", false, " x5c14# "},
        {"  x5c14#  \n", true, "x5c14#"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Line, FirstLine(c.Text, c.SourceReader)) << c.Text;
        // After each read the position is 1, the first character: positions count from 1.
        EXPECT_EQ(1, QuestLinePos);
    }
}

TEST_F(LexerTest, TheEndIsToldFromAnEmptyLineAndStillCounted) {
    OpenQuestSourceText("A\n\nB");
    QuestLineNumber = 0;
    const char* lines[] = {"A", "", "B"};
    for (const char* line : lines) {
        ASSERT_TRUE(ReadQuestSourceLine());
        EXPECT_EQ(line, QuestLine);
    }
    // The last line has no newline; after it, reads return false and blank the line but still
    // count, so 3 lines plus 2 failed reads make 5.
    EXPECT_TRUE(QuestSourceAtEnd());
    QuestLine = "stale";
    EXPECT_FALSE(ReadQuestSourceLine());
    EXPECT_FALSE(ReadQuestSourceLine());
    EXPECT_EQ("", QuestLine);
    EXPECT_EQ(5, QuestLineNumber);
}

TEST_F(LexerTest, A255thCharacterIsReportedAndEveryLaterLineReadsEmpty) {
    std::string fits(254, 'x'), tooLong(255, 'y');
    // The first line is 3 blanks and 254 letters; leading blanks don't count toward the limit, so
    // it fits, while 255 letters do not.
    OpenQuestSourceText("   " + fits + "\n" + tooLong + "\nNEXT\n" + std::string(200, 'x') + "// a long comment" + std::string(300, 'c') +
                        "\n" + tooLong + "\n");
    QuestLineNumber = 0;
    QuestErrorFound = false;
    QuestCheckPassed = true;
    ReadQuestSourceLine();
    EXPECT_EQ(fits, QuestLine) << "blanks before the text do not count";
    EXPECT_FALSE(QuestErrorFound);

    ReadQuestSourceLine();
    EXPECT_EQ("", QuestLine);
    EXPECT_TRUE(QuestErrorFound);
    EXPECT_FALSE(QuestCheckPassed);
    // The message sits on row 5 from column 41, in colour 4.
    EXPECT_EQ("Error on line 2: Line too long", ScreenRowText(41, 5, 34));
    EXPECT_EQ(4, ScreenBuffer[5][41].Colour);

    ReadQuestSourceLine();
    EXPECT_EQ("", QuestLine) << "lines after an error read empty";
    ReadQuestSourceLine();
    EXPECT_EQ("Error on line 2: Line too long", ScreenRowText(41, 5, 34)) << "a long comment is not collected";
    ReadQuestSourceLine();
    EXPECT_EQ("Error on line 5: Line too long", ScreenRowText(41, 5, 34)) << "reported again with its own number";

    // A loader sets the flag without writing over the game's screen.
    ClearScreen();
    // With display off, the flag is still set, but the screen stays blank.
    QuestLineErrorsShown = false;
    EXPECT_EQ("", FirstLine(tooLong));
    EXPECT_TRUE(QuestErrorFound);
    EXPECT_EQ(std::string(80, ' '), ScreenRowText(41));
}

TEST_F(LexerTest, TokensAreTakenFromThePosition) {
    // ReadWord stops at a blank or ':', SkipToSeparator steps past ':', and ReadRestOfLine skips
    // the blank before "Jane"; at the end the position is 18, one past the 17 characters.
    SetQuestLine("AUTHOR : Jane Doe");
    EXPECT_EQ("AUTHOR", ReadWord());
    EXPECT_TRUE(SkipToSeparator());
    EXPECT_EQ("Jane Doe", ReadRestOfLine());
    EXPECT_EQ(18, QuestLinePos);
    EXPECT_EQ("", ReadWord()) << "the end of the line";
    EXPECT_FALSE(SkipToSeparator());
    EXPECT_EQ(18, QuestLinePos);

    SetQuestLine("TITLE:x");
    EXPECT_EQ("TITLE", ReadWord());
    EXPECT_EQ("", ReadWord()) << "a ':' first gives an empty word";
    EXPECT_TRUE(SkipToSeparator());

    SetQuestLine("a\tb c");
    EXPECT_EQ("a\tb", ReadWord()) << "a tab belongs to the word";

    // ReadValueText stops at ':' and drops trailing blanks but keeps inner ones; ReadRestOfLine
    // keeps the trailing blank.
    SetQuestLine("  two words   : 5 : x ");
    EXPECT_EQ("two words", ReadValueText());
    EXPECT_TRUE(SkipToSeparator());
    int at = QuestLinePos;
    EXPECT_EQ("5", ReadValueText());
    QuestLinePos = at;
    EXPECT_EQ("5 : x ", ReadRestOfLine());

    SetQuestLine(": value");
    EXPECT_EQ("", ReadValueText());
    SetQuestLine("  letter");
    // A character other than ':' is still consumed when SkipToSeparator returns false.
    EXPECT_FALSE(SkipToSeparator()) << "consumes the letter";
    EXPECT_EQ("etter", ReadRestOfLine());

    // A position a caller set past the line is brought back to its end.
    SetQuestLine("ab");
    // A position past the end is brought back to the length plus 1, here 3.
    QuestLinePos = 200;
    EXPECT_EQ("", ReadRestOfLine());
    EXPECT_EQ(3, QuestLinePos);
}

TEST(QuestNumber, OneGrammarForEveryLoader) {
    struct {
        const char* Text;
        bool Converts;
        int32_t Value;
    } cases[] = {
        {"0", true, 0},           {"42", true, 42},       {"-42", true, -42},
        {"+7", true, 7},          {"$1F", true, 31},      {"-$10", true, -16},
        {"0x1f", true, 31},       {"0XFF", true, 255},    {"%101", true, 5},
        {"&17", true, 15},        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"$FFFFFFFF", false, 0}, {"", false, 0},
        {"-", false, 0},          {"$", false, 0},        {"0x", false, 0},
        {"12a", false, 0},        {"%102", false, 0},     {"&8", false, 0},
        {" 5", false, 0},         {"5 kg", false, 0},     {"1.5", false, 0},
        {"99999999999999999999", false, 0},
    };
    // "$" and "0x" mean hex, "%" binary and "&" octal, with a sign allowed before the prefix;
    // anything outside int32 fails, and QuestNumber then gives 0.
    for (const auto& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(c.Converts, ConvertQuestNumber(c.Text, value)) << c.Text;
        EXPECT_EQ(c.Value, QuestNumber(c.Text)) << c.Text;
    }
    // 300 gives 44, which is 300 − 256; a negative number and text that is not a number both give
    // 0.
    EXPECT_EQ(44, QuestUnsignedByte("300"));
    EXPECT_EQ(0, QuestUnsignedByte("-3"));
    EXPECT_EQ(0, QuestUnsignedByte("x"));
}
