#include <gtest/gtest.h>

#include "dialogue/messageline.h"

TEST(MessageLine, APostedMessageIsTypedOutAnewAndCutTo80Characters) {
    MessageTypedChars = 0;
    MessageLineFrames = 37;
    ShowMessageLine(12, "Vorkal 3", "Break off, we have you covered.");
    EXPECT_EQ(12, MessageColour);
    EXPECT_EQ("Vorkal 3", MessageSpeaker);
    EXPECT_EQ("Break off, we have you covered.", MessageText);
    EXPECT_EQ(1, MessageTypedChars);
    EXPECT_EQ(100, MessageLineFrames);

    ShowMessageLine(7, std::string(90, 's'), std::string(81, 't'));
    EXPECT_EQ(80u, MessageSpeaker.size());
    EXPECT_EQ(std::string(80, 't'), MessageText);
}
