#include <gtest/gtest.h>

#include "handheld/savegame.h"

TEST(SaveVersions, NewerPartsWinFromTheLeftAsNumbers) {
    struct {
        const char* Have;
        const char* Need;
        bool AtLeast;
    } cases[] = {
        {"0.7.2", "0.7.2", true},  {"0.7.2", "0.7.1", true},   {"0.7.2", "0.6.9", true},  {"0.7.2", "0.7", true},
        {"0.7.2", "", true},       {"0.7.2", "0.7.3", false},  {"0.7.2", "0.8", false},   {"0.7.2", "1", false},
        {"0.7.2", "0.7.2.1", false}, {"0.7.10", "0.7.9", true}, {"1.0", "0.9.9", true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.AtLeast, VersionAtLeast(c.Have, c.Need)) << c.Have << " vs " << c.Need;
}
