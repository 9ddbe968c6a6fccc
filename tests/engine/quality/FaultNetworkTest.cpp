// The network: none at all, and a promotion server that takes the connection but never answers. The
// game never waits on either: the start screen and its way to the assembly screen play as usual.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/quality/Faults.h"
#include "support/TempFolder.h"

using namespace quality;

namespace {

/// The build settings with the promotion server moved to `server` and the web time-outs set.
std::string SettingsWith(const std::string& dir, const std::string& server, double timeoutSeconds) {
    std::ifstream in(eng::Resources::AssetsRoot() / "settings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["promotionServer"] = server;
    settings["resourceServer"] = server + "/res/";
    settings["net"]["connectTimeout"] = timeoutSeconds;
    settings["net"]["timeout"] = timeoutSeconds;
    std::string path = dir + "/settings.json";
    WriteFile(path, settings.dump(1));
    return path;
}

} // namespace

TEST(FaultNetworkTest, NoNetworkLeavesThePromotionHiddenAndTheGameGoesOn) {
    const testsupport::TempFolder folder("dg-fault-net");
    const std::string dir = folder.path().string();
    ASSERT_FALSE(dir.empty());
    // The reply comes from the web thread, on the machine's clock: the play ends once the game has it.
    const std::string play =
        ScenarioIn(dir, std::string(kStartToAssembly) + "wait-log promotion list: no reply to use\n");
    GameRunOptions o;
    o.args = {"--headless", "--no-render",
              "--platform", "linux",
              "--data-dir", dir + "/data",
              "--settings", SettingsWith(dir, "https://promotion.diggergarage.example", 5),
              "--script",   play};
    o.noNetwork = true;
    GameRun run = RunGame(o);
    if (run.noNetworkUnavailable)
        GTEST_SKIP() << "cannot make a network namespace here (neither root nor a user namespace)";
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Two requests go to the promotion server: one line says it cannot be reached, and no warning.
    EXPECT_EQ(CountLines(run.output, "web: cannot reach promotion.diggergarage.example"), 1) << run.output;
    EXPECT_EQ(CountLines(run.output, "[warning]"), 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "promotion list: no reply to use"), 1) << run.output;
}

TEST(FaultNetworkTest, PromotionServerThatNeverAnswersIsNeverWaitedFor) {
    const testsupport::TempFolder folder("dg-fault-silent");
    const std::string dir = folder.path().string();
    ASSERT_FALSE(dir.empty());
    // A listening socket that is never accepted from: connections complete in the kernel's backlog and
    // the TLS handshake is never answered.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 16), 0);
    socklen_t len = sizeof addr;
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    const std::string server = "https://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));

    GameRunOptions o;
    // An hour of time-out: a game that waited on the reply would hang until the test's guard kills it.
    o.args = {"--headless", "--no-render",  "--platform", "linux",
              "--data-dir", dir + "/data",  "--settings", SettingsWith(dir, server, 3600),
              "--script",   ScenarioIn(dir)};
    o.deadlineSeconds = 120;
    GameRun run = RunGame(o);
    EXPECT_FALSE(run.killedAtDeadline) << "the game waited on the silent server\n" << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The requests were made and were still open when the run ended.
    pollfd p{listener, POLLIN, 0};
    EXPECT_EQ(poll(&p, 1, 0), 1) << "the game never connected to the promotion server";
    // Still unanswered when the game ended: the only failures are the ones shutdown reports.
    EXPECT_EQ(CountLines(run.output, "web request failed"),
              CountLines(run.output, "shut down before the reply arrived"))
        << run.output;
    close(listener);
}
