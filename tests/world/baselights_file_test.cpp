// The blinking lights of every base against the drawn base pictures; the
// shape of the file itself is tested beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "testenv.h"
#include "world/bases.h"
#include "world/records.h"
#include "world/starmap.h"

TEST(BasePicturesFile, EveryBlinkingLightSitsOnItsPicture) {
    TestFolder folder;
    ASSERT_TRUE(std::filesystem::exists("data/bases.txt"));
    constexpr uint16_t Centre = 1000;
    int lightsChecked = 0;
    for (uint8_t b = 1; b <= BaseNumberCount; b++) {
        BaseCount = BlinkingLightCount = NavPointCount = 0;
        for (auto& line : BasePictures[1]) line.assign(BasePictureWidth, ' ');
        AddBaseToSystem("Base", b, 1, Centre, Centre);
        bool drawn = false;
        for (int l = 1; l <= BasePictureLines; l++) drawn |= BasePictures[1][l].find_first_not_of(' ') != std::string::npos;
        EXPECT_TRUE(drawn) << "base " << int(b) << " has an empty picture";
        // Picture line L is drawn at row Y + L - 11, character C at column X + C - 15.
        for (int i = 1; i <= BlinkingLightCount; i++) {
            int line = BlinkingLights[i].Y - Centre + 11, column = BlinkingLights[i].X - Centre + 15;
            ASSERT_GE(line, 1);
            ASSERT_LE(line, BasePictureLines);
            ASSERT_GE(column, 1);
            ASSERT_LE(column, BasePictureWidth);
            EXPECT_NE(' ', BasePictures[1][line][column - 1]) << "base " << int(b) << " light " << i;
            lightsChecked++;
        }
    }
    EXPECT_EQ(42, lightsChecked);
    BaseCount = BlinkingLightCount = NavPointCount = 0;
}
