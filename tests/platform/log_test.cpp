#include <gtest/gtest.h>

#include <cstdio>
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

// A log that is no regular file (a named pipe, whose opening would wait for a
// reader; a link to a device; a folder) is left standing as it is, and each of
// its lines goes to standard error, none waiting for anything.
TEST(Log, ALogThatIsNoFileSendsItsLinesToStandardError) {
    for (NoFileKind kind : {NamedPipeNoFile, DeviceLinkNoFile, FolderNoFile}) {
        SCOPED_TRACE(NoFileKindName(kind));
        TestFolder folder(false);
        MakeNoFile(kind, "log.txt", 0);
        auto before = fs::symlink_status("log.txt").type();
        EXPECT_EQ("", RunInChildWithin(10, [] {
            ::testing::internal::CaptureStderr();
            StartLog();
            AppendLog("SDL video initialized.");
            AppendLog("SDL timer initialized.");
            std::string err = ::testing::internal::GetCapturedStderr();
            bool told = err.find("SDL video initialized.\n") != std::string::npos &&
                        err.find("SDL timer initialized.\n") != std::string::npos;
            if (!told) std::fprintf(stderr, "standard error held:\n%s", err.c_str());
            return told;
        }));
        EXPECT_EQ(before, fs::symlink_status("log.txt").type());
    }
}

}  // namespace
