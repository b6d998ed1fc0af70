/*
 * Checks the base profile loader, which fills the globals BaseClass, BaseNationality,
 * BasePopulationMin, BasePopulationMax and BaseSecurity for a base number from 1 to 46. One test
 * reads chosen rows. Another checks every base against the kind the star map lists for it, found
 * by walking each system's nav points with LookUpUniverse. The last checks that a number off the
 * map leaves the previous answers in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/baseprofiles.h"
#include "world/starmap.h"

namespace {

// The BaseKind the star map gives each base 1..46.
uint8_t StarMapKind(uint8_t base) {
    // A first lookup of nav 1 gives the system's nav count, copied before the loop so that later
    // lookups cannot change the bound; 0 is returned when the base sits on no nav point.
    for (uint8_t system = 1; system <= SystemCount; system++) {
        LookUpUniverse(system, 1);
        uint8_t navs = UniverseNavCount;
        for (uint8_t nav = 1; nav <= navs; nav++) {
            LookUpUniverse(system, nav);
            if (UniverseBaseNumber == base) return UniverseBaseKind;
        }
    }
    return 0;
}

}  // namespace

TEST(LoadBaseProfile, GivesTheRowOfTheBase) {
    struct Case {
        uint8_t Base, Class, Nationality, Min, Max, Security;
    } cases[] = {
        {1, 0, 1, 15, 25, 2},  {5, 0, 2, 40, 60, 1},  {9, 2, 6, 8, 15, 1},   {11, 5, 1, 10, 20, 3},
        {14, 3, 4, 5, 10, 1},  {20, 9, 1, 0, 0, 2},   {26, 10, 4, 2, 4, 1},  {27, 10, 6, 2, 4, 1},
        {30, 0, 3, 40, 50, 1}, {37, 5, 1, 10, 20, 3}, {38, 11, 1, 0, 0, 2},  {44, 0, 3, 10, 15, 1},
        {46, 0, 1, 40, 60, 1},
    };
    for (const Case& c : cases) {
        LoadBaseProfile(c.Base);
        std::string base = "base " + std::to_string(c.Base);
        EXPECT_EQ(c.Class, BaseClass) << base;
        EXPECT_EQ(c.Nationality, BaseNationality) << base;
        EXPECT_EQ(c.Min, BasePopulationMin) << base;
        EXPECT_EQ(c.Max, BasePopulationMax) << base;
        EXPECT_EQ(c.Security, BaseSecurity) << base;
    }
}

// Every base's class is its star-map kind, except the bases shown without a
// kind and the pirate base listed as kind 12.
TEST(LoadBaseProfile, EveryBaseHasAProfileMatchingItsKind) {
    for (uint8_t base = 1; base <= BaseNumberCount; base++) {
        // 99 lies outside every checked range, so a base the loader skipped fails.
        BaseClass = BaseNationality = BasePopulationMin = BasePopulationMax = BaseSecurity = 99;
        LoadBaseProfile(base);
        std::string where = "base " + std::to_string(base);
        uint8_t kind = StarMapKind(base);
        switch (kind) {
        case 6: case 7: case 8: case 13: case 16: EXPECT_EQ(0, BaseClass) << where; break;
        case 12: EXPECT_EQ(5, BaseClass) << where; break;
        default: EXPECT_EQ(kind, BaseClass) << where;
        }
        EXPECT_TRUE(BaseNationality >= 1 && BaseNationality <= 6 && BaseNationality != 5) << where;
        EXPECT_LE(BasePopulationMin, BasePopulationMax) << where;
        EXPECT_TRUE(BaseSecurity >= 1 && BaseSecurity <= 3) << where;
        // Lawless are exactly the pirate bases.
        EXPECT_EQ(BaseClass == 5, BaseSecurity == LawlessSecurity) << where;
    }
}

TEST(LoadBaseProfile, ANumberOutsideTheMapKeepsThePreviousAnswers) {
    for (uint8_t base : {0, 47, 255}) {
        // Base 5 loads 0, 2, 40, 60 and 1, and each bad number must leave those values in place.
        LoadBaseProfile(5);
        LoadBaseProfile(base);
        EXPECT_EQ(0, BaseClass) << int(base);
        EXPECT_EQ(2, BaseNationality) << int(base);
        EXPECT_EQ(40, BasePopulationMin) << int(base);
        EXPECT_EQ(60, BasePopulationMax) << int(base);
        EXPECT_EQ(1, BaseSecurity) << int(base);
    }
}
