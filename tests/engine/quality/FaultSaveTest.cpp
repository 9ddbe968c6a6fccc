// Saving into a persistent folder that cannot be written (read-only, or a full disk): each failed save is
// logged, the game plays on, and the files saved earlier keep their bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/quality/Faults.h"

using namespace quality;
namespace fs = std::filesystem;

namespace {

constexpr int kNobody = 65534;

class FaultSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A run as another user needs a folder that user can reach: the system's shared temp folder, not
        // the tests' own one inside the build.
        _dir = geteuid() == 0 ? MakeTempDir("dg-fault-save", "/tmp") : MakeTempDir("dg-fault-save");
        ASSERT_FALSE(_dir.empty());
        // Traversable by another user: the game may run as nobody below.
        fs::permissions(_dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        _data = _dir + "/data";
        _scenario = ScenarioIn(_dir);
    }
    void TearDown() override {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(_dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(_dir, ec);
    }

    /// A first, normal run that leaves the start-up saves in the folder, owned by `uid`.
    void SaveEarlier(int uid) {
        fs::create_directory(_data);
        if (uid >= 0) {
            ASSERT_EQ(chown(_data.c_str(), uid, uid), 0);
        }
        GameRunOptions o;
        o.binary = Binary(uid);
        o.args = {"--headless", "--no-render", "--frames", "30", "--data-dir", _data};
        o.uid = uid;
        if (uid >= 0) o.env = {"HOME=/nonexistent"};
        GameRun first = RunGame(o);
        ASSERT_EQ(first.exitCode, 0) << first.output;
        _earlier = Snapshot(_data);
        ASSERT_FALSE(_earlier.empty()) << "the start-up saved nothing to compare with";
    }

    GameRun Play(int uid, long fileSizeLimit) {
        GameRunOptions o;
        o.binary = Binary(uid);
        o.args = {"--headless", "--no-render", "--data-dir", _data, "--script", _scenario};
        o.uid = uid;
        o.fileSizeLimit = fileSizeLimit;
        if (uid >= 0) o.env = {"HOME=/nonexistent"};
        return RunGame(o);
    }

    /// The game to run as `uid`: another user may not enter the folder of the build (a clone in /root),
    /// so it runs a copy in the test's own folder.
    std::string Binary(int uid) {
        if (uid < 0) return {};
        if (_copy.empty()) {
            _copy = StageGameCopy(_dir, _noCopy);
        }
        return _copy;
    }

    std::string _dir, _data, _scenario, _copy, _noCopy;
    std::vector<std::pair<std::string, std::string>> _earlier;
};

void MakeReadOnly(const std::string& dir) {
    for (auto& entry : fs::recursive_directory_iterator(dir))
        fs::permissions(entry.path(),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

} // namespace

TEST_F(FaultSaveTest, ReadOnlyFolderLogsEachFailedSaveAndKeepsEarlierSaves) {
    // Root ignores permissions, so as root the game runs as nobody over a folder nobody owns.
    const int uid = geteuid() == 0 ? kNobody : -1;
    if (uid >= 0 && Binary(uid).empty()) GTEST_SKIP() << _noCopy;
    SaveEarlier(uid);
    MakeReadOnly(_data);

    GameRun run = Play(uid, -1);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(CountLines(run.output, "SaveStore: saving failed"), 1) << run.output;
    EXPECT_EQ(CountLines(run.output, "cannot be read"), 0) << "earlier saves must stay readable\n"
                                                           << run.output;
    EXPECT_EQ(Snapshot(_data), _earlier);
}

TEST_F(FaultSaveTest, FullDiskLogsEachFailedSaveAndKeepsEarlierSaves) {
    SaveEarlier(-1);

    // Every write past the first byte fails with EFBIG, as on a full disk.
    GameRun run = Play(-1, 1);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(CountLines(run.output, "SaveStore: saving failed"), 1) << run.output;
    EXPECT_EQ(Snapshot(_data), _earlier) << "no half-written or temporary file may be left either";
}
