/*
 * Checks how a name key (first, last, sex and two tags, split by slashes) reads back as full and
 * last names. It also checks how an allocated character's key is built, including keys with empty
 * fields or no slash and indices that no character holds.
 */
#include <gtest/gtest.h>

#include "world/characters.h"
#include "world/namekeys.h"

TEST(NameKeys, FullAndLastNamesNeverReadPastTheKey) {
    struct {
        const char* Key;
        const char* Full;
        const char* Last;
    } cases[] = {
        {"Ivo/Sarkany/0/3/3", "Ivo Sarkany", "Sarkany"},
        {"Wen/Lo/1/2/2", "Wen Lo", "Lo"},
        {"Karl Brenner", "Karl Brenner", ""},  // a rescued pilot's plain full name
        {"Ana/Vidal", "Ana Vidal", "Vidal"},
        {"Ana/", "Ana ", ""},
        {"/", " ", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Full, NameKeyFullName(c.Key)) << c.Key;
        EXPECT_EQ(c.Last, NameKeyLastName(c.Key)) << c.Key;
    }
}

TEST(CharacterKeys, KeyOfACharacterAndOfNobody) {
    ResetCharactersToPlayer();
    uint8_t i = AllocCharacter();
    CharacterRecord& c = Characters[i];
    c.FirstName = "Wang";
    c.LastName = "Jun";
    c.IsMale = true;
    c.NameTag1 = 2;
    c.NameTag2 = 2;
    // The sex field is 0 for a man and 1 for a woman; an empty last name leaves an empty field.
    EXPECT_EQ("Wang/Jun/0/2/2", CharacterNameKey(i));
    c.IsMale = false;
    c.LastName.clear();
    c.NameTag1 = 0;
    EXPECT_EQ("Wang//1/0/2", CharacterNameKey(i));
    EXPECT_FALSE(NameKeyIsMale(CharacterNameKey(i))) << "a woman stays a woman with tag 0";
    EXPECT_EQ("", CharacterNameKey(static_cast<uint16_t>(i + 1)));
    EXPECT_EQ("", CharacterNameKey(250));
    ResetCharactersToPlayer();
}
