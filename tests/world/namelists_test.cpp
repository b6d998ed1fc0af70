// The name lists, the random person and the name key helpers, on small fixture lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testenv.h"
#include "world/credits.h"
#include "world/namekeys.h"
#include "platform/random.h"

namespace {

// Builds a list in the form the reader expects: the entry count on the first line, then one entry
// per line, each ended by a line feed.
std::string ListText(const std::vector<std::string>& entries) {
    std::string text = std::to_string(entries.size()) + "\n";
    for (const std::string& e : entries) text += e + "\n";
    return text;
}

// A working folder with a data/ folder of the test's own lists.
// No quest takes a name unless a test says so.
struct ListFolder : ::testing::Test {
    TestFolder Folder{false};
    // Keeps the game's hook so TearDown can restore it after SetUp and individual tests replace
    // it.
    bool (*GameNameCheck)(const std::string&) = FullNameTakenByQuest;
    void SetUp() override {
        std::filesystem::create_directory("data");
        FullNameTakenByQuest = [](const std::string&) { return false; };
    }
    void TearDown() override { FullNameTakenByQuest = GameNameCheck; }
    // The game reads a list once; a list written anew is read again.
    void Write(const std::string& file, const std::string& text) {
        WriteWholeFile("data/" + file, text);
        ForgetListFiles();
    }
    // Every list of every nationality holds names that tell where they came from:
    // "Amesur", "Ameman", "Amewom", "Chisur", ...
    void WriteMarkedNameLists() {
        // Index n is the nationality number, so the prefixes follow nationalities 1 to 6 in that
        // order. Each list holds one entry, so every draw is known in advance.
        const char* prefix[] = {"", "Ame", "Chi", "Ger", "Rus", "Ita", "Fre"};
        for (uint8_t n = 1; n <= NationalityCount; n++) {
            Write(NameListFile(n, SurnameList), ListText({std::string(prefix[n]) + "sur"}));
            Write(NameListFile(n, MensNameList), ListText({std::string(prefix[n]) + "man"}));
            Write(NameListFile(n, WomensNameList), ListText({std::string(prefix[n]) + "wom"}));
        }
    }
};

// Splits on every slash and keeps empty fields, so "Wang//1" gives three fields and an empty key
// gives one empty field.
std::vector<std::string> SplitKey(const std::string& key) {
    std::vector<std::string> fields(1);
    for (char c : key) {
        if (c == '/')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace

using ListReader = ListFolder;

TEST_F(ListReader, GivesTheEntryOfTheDrawnNumber) {
    Write("three.txt", "3\nAlpha\nBeta\nGamma\n");
    const std::string entries[] = {"", "Alpha", "Beta", "Gamma"};
    std::set<std::string> seen;
    // Seeding twice replays one draw: Random(3) + 1 names the entry the reader must return. Over
    // 60 seeds, all three entries appear.
    for (uint32_t seed = 1; seed <= 60; seed++) {
        SeedRandom(seed);
        int k = Random(3) + 1;
        SeedRandom(seed);
        std::string out;
        ASSERT_TRUE(ReadRandomListEntry(out, "three.txt"));
        EXPECT_EQ(entries[k], out) << "seed " << seed;
        seen.insert(out);
    }
    EXPECT_EQ(3u, seen.size());
}

TEST_F(ListReader, HandlesCountsThatDisagreeWithTheFile) {
    struct Case {
        const char* Name;
        std::string Text;
        std::set<std::string> Allowed;
    } cases[] = {
        // A count beyond the file gives its last entry for every k past the end.
        {"count beyond the file", "40\nAlpha\nBeta\n", {"Alpha", "Beta"}},
        // No entry is read: the answer is the count line itself.
        {"count 0", "0\nAlpha\n", {"0"}},
        {"count that is no number", "many\nAlpha\n", {"many"}},
        {"negative count", "-3\nAlpha\n", {"-3"}},
        {"CR LF line ends", "2\r\nAlpha\r\nBeta\r\n", {"Alpha", "Beta"}},
        {"no line end after the last entry", "2\nAlpha\nBeta", {"Alpha", "Beta"}},
    };
    for (const Case& c : cases) {
        Write("list.txt", c.Text);
        std::map<std::string, int> seen;
        SeedRandom(11);
        for (int i = 0; i < 200; i++) {
            // "unset" shows whether the reader wrote anything. A count of 0, a non-number or a
            // negative count hands back the count line itself, and a CR before the LF is dropped.
            std::string out = "unset";
            ASSERT_TRUE(ReadRandomListEntry(out, "list.txt")) << c.Name;
            seen[out]++;
        }
        for (const auto& [text, n] : seen) EXPECT_TRUE(c.Allowed.count(text)) << c.Name << ": " << text;
    }
    // With a count of 40 and two entries, k = 1 gives Alpha and every k from 2 to 40 gives Beta.
    // About 39 in 40 of the 400 draws, near 390, should therefore be Beta. The generator runs on
    // from the loop above without a new seed.
    Write("list.txt", "40\nAlpha\nBeta\n");
    int beta = 0;
    for (int i = 0; i < 400; i++) {
        std::string out;
        ReadRandomListEntry(out, "list.txt");
        beta += out == "Beta";
    }
    EXPECT_GT(beta, 300) << "every k from 2 to 40 ends on the last entry";
}

// Names are drawn in battle, where no frame may wait on a file: a list is read
// once and drawn from memory after that, with the same draws of the generator.
TEST_F(ListReader, ReadsAListOnceAndDrawsFromMemory) {
    Write("three.txt", "3\nAlpha\nBeta\nGamma\n");
    std::string first;
    SeedRandom(7);
    ASSERT_TRUE(ReadRandomListEntry(first, "three.txt"));
    EXPECT_EQ(1, ListFileCount);
    // Deleting the file shows that the repeat comes from the held copy: with the same seed it
    // returns the same entry, and the table still holds one list.
    std::filesystem::remove("data/three.txt");
    std::string again;
    SeedRandom(7);
    ASSERT_TRUE(ReadRandomListEntry(again, "three.txt")) << "drawn from the list held";
    EXPECT_EQ(first, again);
    EXPECT_EQ(1, ListFileCount);
    // Dropped, the list is looked for again, and a missing one is not held.
    ForgetListFiles();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadRandomListEntry(again, "three.txt"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, ListFileCount);
    // Beyond the table's room a list is still drawn from, read each time.
    for (int i = 1; i <= MaxListFiles + 2; i++) Write("l" + std::to_string(i) + ".txt", "1\nOnly" + std::to_string(i) + "\n");
    for (int i = 1; i <= MaxListFiles + 2; i++) {
        std::string out;
        ASSERT_TRUE(ReadRandomListEntry(out, "l" + std::to_string(i) + ".txt")) << i;
        EXPECT_EQ("Only" + std::to_string(i), out);
    }
    EXPECT_EQ(MaxListFiles, ListFileCount);
}

TEST_F(ListReader, MissingFileLeavesTheTextAndSaysSo) {
    std::string out = "kept";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadRandomListEntry(out, "nothere.txt"));
    std::string box = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ("kept", out);
    // Without a window the error box is written to standard error.
    EXPECT_NE(std::string::npos, box.find("data/nothere.txt")) << box;
    EXPECT_NE(std::string::npos, box.find("File not found")) << box;
    std::string name = "kept too";
    // No lists were written, so the name list is missing too; the call fails the same way and
    // leaves the name untouched.
    EXPECT_FALSE(RandomListName(name, American, SurnameList));
    EXPECT_EQ("kept too", name);
}

TEST_F(ListReader, NameListFilesAndTheirRange) {
    EXPECT_EQ("ame1.txt", NameListFile(American, SurnameList));
    EXPECT_EQ("chi2.txt", NameListFile(Chinese, MensNameList));
    EXPECT_EQ("ger3.txt", NameListFile(German, WomensNameList));
    EXPECT_EQ("rus1.txt", NameListFile(Russian, SurnameList));
    EXPECT_EQ("ita2.txt", NameListFile(Italian, MensNameList));
    EXPECT_EQ("fre3.txt", NameListFile(French, WomensNameList));
    // The nationality must be 1..6 and the list 1..3; anything else gives an empty file name.
    for (auto [n, l] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 4}, {255, 2}})
        EXPECT_EQ("", NameListFile(static_cast<uint8_t>(n), static_cast<uint8_t>(l))) << n << " " << l;
}

TEST_F(ListFolder, RandomNameKeyFieldsFollowTheDrawnNationalitiesAndGender) {
    WriteMarkedNameLists();
    const char* prefix[] = {"", "Ame", "Chi", "Ger", "Rus", "Ita", "Fre"};
    SeedRandom(5);
    int mixed = 0, women = 0, men = 0;
    // The nationality cycles through 1..6. Field 2 is the sex, with 0 for a man, and fields 3 and
    // 4 are the nationalities the first and last names came from. A Russian woman's surname gains
    // "a", and when both names are Chinese the surname stands first.
    for (int i = 0; i < 3000; i++) {
        uint8_t n = static_cast<uint8_t>(i % NationalityCount + 1);
        std::string key;
        RandomNameKey(key, n);
        std::vector<std::string> f = SplitKey(key);
        ASSERT_EQ(5u, f.size()) << key;
        ASSERT_TRUE(f[2] == "0" || f[2] == "1") << key;
        bool male = f[2] == "0";
        (male ? men : women)++;
        int a = std::stoi(f[3]), b = std::stoi(f[4]);
        ASSERT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6) << key;
        mixed += a != n;
        std::string first = std::string(prefix[a]) + (male ? "man" : "wom");
        std::string last = std::string(prefix[b]) + "sur" + (b == Russian && !male ? "a" : "");
        if (a == Chinese && b == Chinese) std::swap(first, last);  // the surname stands first
        EXPECT_EQ(first, f[0]) << key;
        EXPECT_EQ(last, f[1]) << key;
    }
    EXPECT_GT(men, 1200);
    EXPECT_GT(women, 1200);
    // A third of the first names come from a random nationality (five in six of them another).
    EXPECT_GT(mixed, 600);
    EXPECT_LT(mixed, 1100);
}

TEST_F(ListFolder, RandomNameKeyKeepsFirstAndLastShorterThanThirty) {
    WriteMarkedNameLists();
    // Surnames of 24 and 25 letters beside first names of 5: 29 fits, 30 is drawn again.
    for (uint8_t n = 1; n <= NationalityCount; n++) {
        Write(NameListFile(n, SurnameList), ListText({std::string(24, 'S'), std::string(25, 'T')}));
        Write(NameListFile(n, MensNameList), ListText({"Fivem"}));
        Write(NameListFile(n, WomensNameList), ListText({"Fivew"}));
    }
    SeedRandom(9);
    int fitted29 = 0;
    // The 5-letter first name with the 24-letter surname totals 29 and must be kept; with the
    // 25-letter surname it totals 30 and must be drawn again. A nonzero fitted29 shows the
    // 29-letter case is actually reached.
    for (int i = 0; i < 400; i++) {
        std::string key;
        RandomNameKey(key, American);
        std::vector<std::string> f = SplitKey(key);
        size_t length = f[0].size() + f[1].size();
        ASSERT_LT(length, FullNameLimit) << key;
        fitted29 += length == 29;
    }
    EXPECT_GT(fitted29, 0);
}

TEST_F(ListFolder, RandomNameKeyRefusesTheQuestCharactersNames) {
    for (uint8_t n = 1; n <= NationalityCount; n++) {
        Write(NameListFile(n, SurnameList), ListText({"Lee", "Moss"}));
        Write(NameListFile(n, MensNameList), ListText({"Adam"}));
        Write(NameListFile(n, WomensNameList), ListText({"Eve"}));
    }
    // The set is static because FullNameTakenByQuest is a plain function pointer, and only a
    // lambda that captures nothing converts to one.
    static std::set<std::string> asked;
    FullNameTakenByQuest = [](const std::string& name) {
        asked.insert(name);
        // Both orders of each pair are refused, so neither arrangement can be returned.
        return name == "Adam Lee" || name == "Eve Moss" || name == "Lee Adam" || name == "Moss Eve";
    };
    SeedRandom(3);
    for (int i = 0; i < 300; i++) {
        std::string key;
        RandomNameKey(key, Italian);
        std::vector<std::string> f = SplitKey(key);
        std::string full = f[0] + " " + f[1];
        EXPECT_NE("Adam Lee", full);
        EXPECT_NE("Eve Moss", full);
    }
    EXPECT_TRUE(asked.count("Adam Lee")) << "the full name is asked as First, a space, Last";
}

TEST_F(ListFolder, RandomNameKeyEndsWhenNoNameCanFit) {
    for (uint8_t n = 1; n <= NationalityCount; n++) {
        // A 40-letter surname is too long to fit beside any first name.
        Write(NameListFile(n, SurnameList), ListText({std::string(40, 'L')}));
        Write(NameListFile(n, MensNameList), ListText({"Solo"}));
        Write(NameListFile(n, WomensNameList), ListText({"Sola"}));
    }
    SeedRandom(1);
    std::string key;
    RandomNameKey(key, German);  // must come back: the last draw is cut to fit
    std::vector<std::string> f = SplitKey(key);
    ASSERT_EQ(5u, f.size()) << key;
    EXPECT_EQ(FullNameLimit - 1, f[0].size() + f[1].size()) << key;

    // A quest character bearing every name there is.
    WriteMarkedNameLists();
    // Every full name is refused, yet the call must still return with a five-field key.
    FullNameTakenByQuest = [](const std::string&) { return true; };
    RandomNameKey(key, French);
    EXPECT_EQ(5u, SplitKey(key).size()) << key;
}

TEST_F(ListFolder, RandomNameKeyWithoutListsComesBackEmptyHanded) {
    SeedRandom(2);
    std::string key = "old";
    // With no lists at all, the key is still built with five fields and an empty first name,
    // replacing the old text.
    RandomNameKey(key, Russian);
    std::vector<std::string> f = SplitKey(key);
    ASSERT_EQ(5u, f.size()) << key;
    EXPECT_TRUE(f[0].empty()) << key;
}

TEST_F(ListFolder, RandomNameKeyTakesAnyNationalityForOneOutOfRange) {
    WriteMarkedNameLists();
    SeedRandom(4);
    std::set<int> nationalities;
    for (int i = 0; i < 200; i++) {
        std::string key;
        // Nationalities 0 and 9 lie outside 1..6. Over 200 keys, all six nationalities must
        // appear.
        RandomNameKey(key, static_cast<uint8_t>(i % 2 ? 0 : 9));
        nationalities.insert(std::stoi(SplitKey(key)[3]));
    }
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 5, 6}), nationalities);
}

TEST_F(ListFolder, RandomSurnameReadsListOneOfTheNationality) {
    WriteMarkedNameLists();
    std::string out;
    // The German surname list holds one entry, which fixes the answer. Nationality 0 draws from
    // all six lists.
    RandomSurname(out, German);
    EXPECT_EQ("Gersur", out);
    std::set<std::string> seen;
    SeedRandom(8);
    for (int i = 0; i < 200; i++) {
        RandomSurname(out, 0);
        seen.insert(out);
    }
    EXPECT_EQ((std::set<std::string>{"Amesur", "Chisur", "Gersur", "Russur", "Itasur", "Fresur"}), seen);
}

TEST(NameKeys, FieldsOfWellFormedAndMalformedKeys) {
    struct Case {
        const char* Key;
        const char* LastName;
        bool Male;
    } cases[] = {
        {"Ivan/Petrov/0/4/4", "Petrov", true},
        {"Anna/Petrova/1/4/4", "Petrova", false},
        {"Wang/Wei/0/2/2", "Wei", true},
        {"Lena/Koch/1/0/0", "Koch", false},  // a woman whose name tags were never set
        {"Otto//0/3/3", "", true},
        {"Otto/Weiss/0", "Weiss", true},
        {"Otto/Weiss/10/3/3", "Weiss", false},
        {"Otto/Weiss//0/3", "Weiss", false},
        {"Otto/Weiss", "Weiss", false},
        {"Rescued Pilot", "", false},
        {"", "", false},
        {"/", "", false},
        {"//0", "", true},
    };
    // The last name is the second field, empty when the key has no slash. NameKeyIsMale is true
    // only when the third field is exactly "0". So "10", an empty field and a missing field all
    // read as a woman, while "//0" reads as a man.
    for (const Case& c : cases) {
        EXPECT_EQ(c.LastName, NameKeyLastName(c.Key)) << c.Key;
        EXPECT_EQ(c.Male, NameKeyIsMale(c.Key)) << c.Key;
    }
}

TEST(NameKeys, FillNamePlaceholdersReplacesEveryMarkerOnce) {
    struct Case {
        const char* First;
        const char* Last;
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"Jack", "Reed", "Hello +FIRSTNAME+ +LASTNAME+!", "Hello Jack Reed!"},
        {"Jack", "Reed", "+firstname+, or +FirstName+? +lastname+.", "Jack, or Jack? Reed."},
        {"Jack", "Reed", "+FIRSTNAME++LASTNAME++FIRSTNAME+", "JackReedJack"},
        {"Jack", "Reed", "No markers, + signs +FIRST+ alone", "No markers, + signs +FIRST+ alone"},
        {"", "Reed", "[+FIRSTNAME+]", "[]"},
        // A player named like a marker is written as he is, and nothing runs away.
        {"+FIRSTNAME+", "Reed", "I am +FIRSTNAME+ +LASTNAME+", "I am +FIRSTNAME+ Reed"},
        {"+lastname+", "+Firstname+", "+FIRSTNAME+/+LASTNAME+", "+lastname+/+Firstname+"},
        {"x+FIRSTNAME+x", "", "+firstname+ +FIRSTNAME+", "x+FIRSTNAME+x x+FIRSTNAME+x"},
        {"Jack", "Reed", std::string(250, '.') + "+LASTNAME+ and more", std::string(250, '.') + "Reed "},
    };
    // Markers match in any letter case. The inserted names are not searched again, so a name that
    // looks like a marker stays as written, and +FIRST+ is not a marker. The long case is cut to
    // 255 characters: 250 dots, "Reed" and one space.
    for (const Case& c : cases) {
        PlayerFirstName = c.First;
        PlayerLastName = c.Last;
        EXPECT_EQ(c.Expected, FillNamePlaceholders(c.Text)) << c.Text;
    }
    // Clears the player name globals so later tests start blank.
    PlayerFirstName.clear();
    PlayerLastName.clear();
}
