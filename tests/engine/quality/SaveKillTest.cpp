// The real game killed at random moments while it saves in a burst (the settings' sound toggles tapped
// back and forth, each tap saving the audio settings): every save file stays readable, nothing is moved
// aside, no temporary file outlives the next run, and nothing lands outside the persistent folder - whose
// name here holds a "?". DG_SAVE_KILLS sets the number of kills (default 12; the full run uses 1000).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/quality/Faults.h"
#include "engine/store/SaveFile.h"

using namespace quality;
namespace fs = std::filesystem;

namespace {

constexpr int kToggles = 10;

std::string BurstScenario() {
    std::string text = "wait 1\ntap-object StartPanel/SettingsBtn\nframes 2\n";
    for (int i = 0; i < kToggles; ++i)
        text += "tap-object CloseAudioTog\ntap-object OpenAudioTog\n";
    text += "tap-object CloseAudioTog\ntap-object SettingFrame/BackBtn\nframes 2\nquit\n";
    return text;
}

std::string SavePassword() {
    std::ifstream in(std::string(DG_SOURCE_DIR) + "/assets/settings.json");
    return nlohmann::json::parse(in, nullptr, false).value("savePassword", std::string());
}

struct Verdict {
    int saveFiles = 0, unreadable = 0, movedAside = 0, leftovers = 0;
    std::string problems;
};

Verdict Inspect(const fs::path& config, const std::string& password) {
    Verdict v;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(config, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos) {
            ++v.movedAside;
            v.problems += "moved aside: " + name + "\n";
        } else if (name.find(".tmp-") != std::string::npos) {
            ++v.leftovers;
        } else {
            ++v.saveFiles;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            eng::SaveValue value;
            const eng::SaveFileError error = eng::SaveFile::Decode(bytes, true, password, name, value);
            if (error != eng::SaveFileError::None) {
                ++v.unreadable;
                v.problems += name + " " + std::string(eng::SaveFile::Describe(error)) + "\n";
            }
        }
    }
    return v;
}

} // namespace

TEST(SaveKillTest, KillsDuringABurstOfSavesLeaveEverySaveReadable) {
    const char* countText = std::getenv("DG_SAVE_KILLS");
    const int kills = countText ? std::atoi(countText) : 12;
    const std::string dir = MakeTempDir("dg-save-kill");
    ASSERT_FALSE(dir.empty());
    const std::string data = dir + "/x/My?Games";
    const fs::path config = fs::path(data) / "IOS" / "config";
    const std::string scenario = ScenarioIn(dir, BurstScenario());
    const std::string password = SavePassword();
    ASSERT_FALSE(password.empty());
    GameRunOptions o;
    o.args = {"--headless", "--no-render", "--data-dir", data, "--script", scenario};

    // Two whole runs, a fresh installation and a second start: they pass, the last toggle (muted) is on
    // disk after the quit, and the shorter one sets the span the kills fall in (the machine's speed varies:
    // a run that ends before its kill still counts as a run).
    long long lifeMs = LLONG_MAX;
    for (int run = 0; run < 2; ++run) {
        const auto start = std::chrono::steady_clock::now();
        GameRun whole = RunGame(o);
        lifeMs = std::min<long long>(lifeMs, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now() - start)
                                                 .count());
        ASSERT_EQ(whole.exitCode, 0) << whole.output;
        std::ifstream muteFile(config / "&tag=MutePlayerInfo.txt", std::ios::binary);
        const std::vector<uint8_t> muteBytes((std::istreambuf_iterator<char>(muteFile)), {});
        eng::SaveValue mute;
        ASSERT_EQ(eng::SaveFile::Decode(muteBytes, true, password, "&tag=MutePlayerInfo.txt", mute),
                  eng::SaveFileError::None);
        EXPECT_EQ(std::get<bool>(mute), true);
    }

    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> moment(0, static_cast<int>(lifeMs));
    int killedMidWrite = 0, killed = 0;
    for (int i = 0; i < kills; ++i) {
        o.killAfterMs = moment(random);
        const GameRun run = RunGame(o);
        killed += run.killedOnPurpose;
        const Verdict v = Inspect(config, password);
        killedMidWrite += v.leftovers > 0;
        ASSERT_EQ(v.unreadable + v.movedAside, 0) << "kill " << i << " at " << o.killAfterMs << " ms:\n"
                                                  << v.problems << run.output;
        ASSERT_GE(v.saveFiles, 3) << "kill " << i;
    }
    std::printf("%d runs, %d killed (%d while a save was being written), run length %lld ms\n", kills, killed,
                killedMidWrite, static_cast<long long>(lifeMs));

    // A last whole run reads everything the kills left and clears their temporary files.
    o.killAfterMs = -1;
    GameRun last = RunGame(o);
    EXPECT_EQ(last.exitCode, 0) << last.output;
    EXPECT_EQ(CountLines(last.output, "moved aside"), 0) << last.output;
    const Verdict end = Inspect(config, password);
    EXPECT_EQ(end.unreadable + end.movedAside + end.leftovers, 0) << end.problems;
    std::vector<std::string> outside;
    for (const auto& entry : fs::directory_iterator(dir + "/x"))
        outside.push_back(entry.path().filename().string());
    EXPECT_EQ(outside, std::vector<std::string>{"My?Games"}) << "nothing is written beside the folder";
    fs::remove_all(dir);
}
