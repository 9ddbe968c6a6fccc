/*
 * Checks which links the engine agrees to open and how a link is handed to the program that opens
 * it. IsOpenableUrl decides, OpenUrl records accepted links in a headless run, and OpenUrlWith
 * starts a named program for real. The record of opened links is shared state that is cleared
 * before each test, and the captured log is cleared wherever a test looks for a message.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "support/EngineTest.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class OpenUrlTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ClearOpenedUrls();
    }
};

TEST_F(OpenUrlTest, OnlyWebAndStoreLinksAreOpened) {
    // The allowed links come first, and their order matters: the checks after the loop expect the
    // first and the sixth row at the ends of the record.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/game?id=1", true},
        {"HTTPS://example.com/", true},
        {"http://example.com/", true},
        {"market://details?id=com.example.game", true},
        {"itms-apps://itunes.apple.com/app/id123", true},
        {"itms-services://?action=download-manifest&url=https://x/y.plist", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/", false},
        {"smb://host/share", false},
        {"--help", false},
        {"", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm", false},
        {"market:/details", false},
        {"/usr/bin/xterm", false},
    };
    for (auto [url, allowed] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(IsOpenableUrl(url), allowed);
        // Without this, the message from an earlier refusal would still be found for a later link.
        Log::ClearCaptured();
        EXPECT_EQ(OpenUrl(url), allowed);
        EXPECT_EQ(Log::Contains("refused to open a link"), !allowed);
    }
    // Headless runs record what would have been opened, in order.
    ASSERT_EQ(OpenedUrls().size(), 6u);
    EXPECT_EQ(OpenedUrls().front(), "https://example.com/game?id=1");
    EXPECT_EQ(OpenedUrls().back(), "itms-services://?action=download-manifest&url=https://x/y.plist");
}

// The link reaches the opener as one argument, untouched: a shell would have run the command in it.
TEST_F(OpenUrlTest, LinkIsOneArgumentWithNoShell) {
    // The process ID keeps test runs at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("dg-openurl-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path opener = dir / "opener", out = dir / "args", pwned = dir / "pwned";
    // The script writes its argument count and first argument to a temporary name and then renames
    // it, so the awaited file appears only when complete. The stream closes at the end of this
    // statement, which must happen before the script can be run.
    std::ofstream(opener)
        << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$DG_OPENER_OUT.tmp\"\nmv \"$DG_OPENER_OUT.tmp\" "
           "\"$DG_OPENER_OUT\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    // The path travels in the environment, which the started program inherits, so the link can
    // stay the only argument.
    setenv("DG_OPENER_OUT", out.c_str(), 1);
    // A link with a space would be refused, so ${IFS} takes its place; a shell would expand it to
    // a separator and create the marker file.
    const std::string url = "https://example.com/a;touch${IFS}" + pwned.string() + "|`touch${IFS}" +
                            pwned.string() + "`&$(touch${IFS}" + pwned.string() + ")";
    ASSERT_TRUE(OpenUrlWith(opener.string(), url));
    // The opener runs as a process of its own, so its output is awaited for up to 500 x 10 ms,
    // about 5 s.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(pwned));
    EXPECT_TRUE(OpenedUrls().empty()); // started, not recorded
    // Naming the program does not get round the check on the link itself.
    EXPECT_FALSE(OpenUrlWith(opener.string(), "file:///etc/passwd"));
    unsetenv("DG_OPENER_OUT");
    fs::remove_all(dir);
}

TEST_F(OpenUrlTest, MissingOpenerIsLoggedNotFatal) {
    Log::ClearCaptured();
    EXPECT_FALSE(OpenUrlWith("dg-no-such-opener-program", "https://example.com/"));
    EXPECT_TRUE(Log::Contains("could not start dg-no-such-opener-program"));
}

} // namespace
