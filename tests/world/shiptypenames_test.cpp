/*
 * Checks that ShipTypeName maps byte types to class names: several types share one name, and types
 * without a class give an empty string.
 */
#include <gtest/gtest.h>

#include "world/shipclasses.h"

TEST(ShipTypeName, OneClassNameServesSeveralTypesAndNoClassHasNone) {
    struct {
        int Type;
        const char* Name;
    } cases[] = {{1, "Tessarn"}, {81, "Tessarn"}, {21, "Skerrit"}, {101, "Skerrit"}, {141, "Skerrit"},
                 {63, "Arrowen"}, {142, "Arrowen"}, {205, "Calvarel"}, {0, ""}, {7, ""}, {200, ""}, {210, ""}};
    for (const auto& c : cases) EXPECT_EQ(c.Name, ShipTypeName(static_cast<uint8_t>(c.Type))) << c.Type;
}
