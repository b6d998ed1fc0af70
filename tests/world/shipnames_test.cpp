// Generated ship names and the news's animals, on fixture word lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "testenv.h"
#include "platform/random.h"
#include "world/namekeys.h"
#include "world/shipnames.h"

namespace {

// Writes a word list in the layout the game's files use: a count line, then one entry per line.
// The count is passed apart from the entries so a test can claim more entries than the file holds.
std::string ListText(const std::vector<std::string>& entries, size_t count) {
    std::string text = std::to_string(count) + "\n";
    for (const std::string& e : entries) text += e + "\n";
    return text;
}

// A fixture that works in a TestFolder and creates the data directory where every list file is
// written.
struct WordLists : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override { std::filesystem::create_directory("data"); }
    void Write(const std::string& file, const std::vector<std::string>& words) {
        // Writes the list with its true entry count.
        WriteWholeFile("data/" + file, ListText(words, words.size()));
        ForgetListFiles();  // the game reads a list once
    }
};

// The letters of n, so that every entry of a long list is told apart.
std::string Numbered(int n) {
    std::string word = "W";
    for (; n > 0; n /= 26) word += static_cast<char>('a' + n % 26);
    return word;
}

}  // namespace

// Each form in shipForms is one the generators may return with these word lengths; colour with
// animal, at 31 characters, is absent. Over 2000 seeded draws, every name must stay within
// ShipNameLength and inside that set. RandomShipName must reach all nine forms, and fleet names
// must always hold a space, so they never take a lone noun or animal.
TEST_F(WordLists, ShipNamesTakeOnlyTheFormsThatFit) {
    // Adjective and animal make exactly 30 characters, colour and animal 31.
    const std::string adjective(14, 'A'), animal(15, 'B'), colour(15, 'C'), noun = "Noun", suffix = "II";
    Write("adjects.txt", {adjective});
    Write("animals.txt", {animal});
    Write("colors.txt", {colour});
    Write("nouns.txt", {noun});
    Write("suffix.txt", {suffix});
    const std::set<std::string> shipForms = {
        adjective + " " + animal, animal, animal + " " + suffix, adjective + " " + noun,
        colour + " " + noun,      noun,   noun + " " + suffix,   adjective + " " + noun + " " + suffix,
        colour + " " + noun + " " + suffix,
    };
    // A fixed seed so the same draws occur on each run.
    SeedRandom(21);
    std::set<std::string> seen, fleetSeen;
    for (int i = 0; i < 2000; i++) {
        std::string name, fleetName;
        RandomShipName(name);
        RandomFleetShipName(fleetName);
        ASSERT_LE(name.size(), ShipNameLength) << name;
        ASSERT_LE(fleetName.size(), ShipNameLength) << fleetName;
        EXPECT_TRUE(shipForms.count(name)) << name;
        EXPECT_TRUE(shipForms.count(fleetName)) << fleetName;
        EXPECT_NE(std::string::npos, fleetName.find(' ')) << "a fleet ship has more than one word: " << fleetName;
        seen.insert(name);
        fleetSeen.insert(fleetName);
    }
    // All nine forms are reached within the 2000 draws.
    EXPECT_EQ(shipForms, seen);
    EXPECT_TRUE(fleetSeen.count(adjective + " " + animal)) << "30 characters fit";
    EXPECT_FALSE(fleetSeen.count(noun));
    EXPECT_FALSE(fleetSeen.count(animal));
}

// Every word is 40 characters, so no form fits, and both generators then give a name cut to 30
// characters.
TEST_F(WordLists, ShipNameThatCanNeverFitIsCut) {
    const std::string longWord(40, 'L');
    for (const char* file : {"adjects.txt", "animals.txt", "colors.txt", "nouns.txt", "suffix.txt"}) Write(file, {longWord});
    SeedRandom(5);
    std::string name, fleetName;
    RandomShipName(name);
    RandomFleetShipName(fleetName);
    EXPECT_EQ(std::string(30, 'L'), name);
    EXPECT_EQ(std::string(30, 'L'), fleetName);
}

// With no list files in the data directory, the call must still return, with a name no longer than
// ShipNameLength.
TEST_F(WordLists, ShipNameWithoutListsComesBack) {
    std::string name = "old";
    RandomShipName(name);
    EXPECT_LE(name.size(), ShipNameLength);
}

// From a 300-entry list whose count line claims 400, 5000 seeded draws come only from the first
// NewsAnimalCount entries and reach the last of them. A two-entry list gives each of its entries
// and nothing else.
TEST_F(WordLists, NewsAnimalNeverComesFromBeyondTheHundredAndSixtyFifth) {
    std::vector<std::string> animals;
    for (int i = 1; i <= 300; i++) animals.push_back(Numbered(i));
    WriteWholeFile("data/animals.txt", ListText(animals, 400));  // the count line claims even more
    ForgetListFiles();
    // The allowed words are the first NewsAnimalCount entries in file order.
    std::set<std::string> allowed(animals.begin(), animals.begin() + NewsAnimalCount);
    std::set<std::string> seen;
    SeedRandom(17);
    for (int i = 0; i < 5000; i++) {
        std::string out;
        ASSERT_TRUE(RandomNewsAnimal(out));
        ASSERT_TRUE(allowed.count(out)) << out;
        seen.insert(out);
    }
    EXPECT_TRUE(seen.count(animals[NewsAnimalCount - 1])) << "the 165th animal is drawn too";
    // A shorter list ends at its last animal.
    WriteWholeFile("data/animals.txt", ListText({"Cat", "Dog"}, 2));
    // Forgetting the lists read so far makes the next draw read the new two-entry file.
    ForgetListFiles();
    std::set<std::string> few;
    for (int i = 0; i < 100; i++) {
        std::string out;
        RandomNewsAnimal(out);
        few.insert(out);
    }
    EXPECT_EQ((std::set<std::string>{"Cat", "Dog"}), few);
}

// Each of the five readers must draw from its own file, and with one word per file the results are
// fixed. Once colors.txt is removed, RandomColourWord reports failure and leaves its argument as
// it was.
TEST_F(WordLists, EachReaderReadsItsOwnList) {
    Write("adjects.txt", {"Bold"});
    Write("animals.txt", {"Otter"});
    Write("colors.txt", {"Teal"});
    Write("nouns.txt", {"Anchor"});
    Write("suffix.txt", {"IX"});
    std::string a, b, c, d, e;
    EXPECT_TRUE(RandomAdjective(a));
    EXPECT_TRUE(RandomAnimalWord(b));
    EXPECT_TRUE(RandomColourWord(c));
    EXPECT_TRUE(RandomNounWord(d));
    EXPECT_TRUE(RandomSuffix(e));
    EXPECT_EQ("Bold Otter Teal Anchor IX", a + " " + b + " " + c + " " + d + " " + e);
    std::filesystem::remove("data/colors.txt");
    // Without forgetting, the colour list read earlier would still answer.
    ForgetListFiles();
    c = "kept";
    EXPECT_FALSE(RandomColourWord(c));
    EXPECT_EQ("kept", c);
}
