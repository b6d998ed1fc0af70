#include <gtest/gtest.h>

#include <filesystem>

#include "platform/log.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

TEST(Log, AppendsLinesOnlyToAnExistingLog) {
    TestFolder folder(false);
    AppendLog("SDL video initialized.");
    EXPECT_FALSE(fs::exists("log.txt"));
    WriteWholeFile("log.txt", "");
    AppendLog("SDL video initialized.");
    AppendLog("Setting video mode...");
    EXPECT_EQ("SDL video initialized.\nSetting video mode...\n", ReadWholeFile("log.txt"));
}

TEST(Log, UnwritableLogBeforeTheWindowGoesToStandardError) {
    TestFolder folder(false);
    fs::create_directory("log.txt");  // exists, but cannot be opened for appending
    ::testing::internal::CaptureStderr();
    AppendLog("Loading font map...");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("log.txt"));
    EXPECT_NE(std::string::npos, err.find("Loading font map..."));
}

}  // namespace
