#include <gtest/gtest.h>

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
