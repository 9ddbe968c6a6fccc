/*
 * Builds the level table from the configured text and the saved level names, then follows how
 * results change it and what reaches the save files. A test places its text and any saves first,
 * calls LoadingLevelInfo, and reads the table through Levels() and GetLevelData. Restarts use a
 * second Model_LevelDataProxy, because a proxy keeps its table and progress in memory.
 * SetLevelStateData and SaveLevelInfo are the calls that write here; loading does not.
 */
#include <gtest/gtest.h>

#include "DataStoreFixture.h"
#include "engine/core/Log.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/data/PlayerSave.h"

namespace {

class LevelDataTest : public DataStoreFixture {
protected:
    // A store of its own per test: the level store keeps progress for the whole run.
    Model_LevelDataProxy _proxy;
};

std::vector<std::string> Names(const Model_LevelDataProxy& proxy) {
    std::vector<std::string> names;
    for (const auto& [number, level] : proxy.Levels())
        names.push_back(level.Name);
    return names;
}

} // namespace

TEST_F(LevelDataTest, FreshInstallationKeysTheConfiguredLevelsByTheirNumbers) {
    UseGameText("LevelData");
    _proxy.LoadingLevelInfo();

    // The key is the number inside the name, so "Level03" is found under 3, and 4 gives null.
    EXPECT_EQ(Names(_proxy), (std::vector<std::string>{"Level00", "Level01", "Level02", "Level03"}));
    ASSERT_NE(_proxy.GetLevelData(0), nullptr);
    EXPECT_EQ(_proxy.GetLevelData(0)->Name, "Level00");
    ASSERT_NE(_proxy.GetLevelData(3), nullptr);
    EXPECT_EQ(_proxy.GetLevelData(3)->Name, "Level03");
    EXPECT_EQ(_proxy.GetLevelData(4), nullptr);
    EXPECT_FALSE(SaveFileExists("00")) << "loading saves nothing";
}

TEST_F(LevelDataTest, RestartRebuildsFromSavedNamesWithFreshResults) {
    WriteText("LevelData", R"([{"Name": "Level00", "IsVictory": true, "StarCount": 3},
                               {"Name": "Level01", "IsVictory": true, "StarCount": 2}])");
    _proxy.LoadingLevelInfo();
    EXPECT_TRUE(_proxy.GetLevelData(0)->IsVictory);
    EXPECT_EQ(_proxy.GetLevelData(0)->StarCount, 3);
    _proxy.SaveLevelInfo();
    EXPECT_TRUE(SaveFileExists("00")) << "Level00 is saved under \"00\", not \"0\"";
    EXPECT_FALSE(SaveFileExists("0"));
    // The saved names, not the configured ones, make the table after a restart.
    PlayerSave::Save("01", std::string("Stage1"));

    StartRun();
    Model_LevelDataProxy restarted;
    restarted.LoadingLevelInfo();
    // The tag "01" comes from the configured name Level01, but the name saved under it is
    // "Stage1". That name carries the number 1 as well, so the entry stays under key 1.
    EXPECT_EQ(Names(restarted), (std::vector<std::string>{"Level00", "Stage1"}));
    // The text still says victory with 3 and 2 stars. Records made from saved names do not take
    // those results over, and SaveLevelInfo had written the names without them.
    for (const auto& [number, level] : restarted.Levels()) {
        EXPECT_FALSE(level.IsVictory) << level.Name;
        EXPECT_EQ(level.StarCount, 0) << level.Name;
    }
    EXPECT_NE(restarted.GetLevelData(1), nullptr);
}

TEST_F(LevelDataTest, WinningRaisesAndSavesTheProgressWhichNeverFalls) {
    UseGameText("LevelData");
    _proxy.LoadingLevelInfo();

    _proxy.SetLevelStateData(2, true);
    EXPECT_TRUE(_proxy.GetLevelData(2)->IsVictory);
    // Progress is a percentage that follows the level's number: 2 gives 50 here, and 3 gives 75 in
    // a later test. The save holds the number 2 itself.
    EXPECT_EQ(_proxy.Progress(), 50);
    EXPECT_EQ(PlayerSave::Load<int32_t>("关卡进度"), 2);
    // One result writes the names of all four levels, not just the name of the level that was
    // played.
    for (const char* tag : {"00", "01", "02", "03"})
        EXPECT_TRUE(SaveFileExists(tag)) << tag;

    // Neither a loss on a lower level nor one on level 2 itself brings the 50 down, in memory or
    // in the save.
    _proxy.SetLevelStateData(1, false);
    EXPECT_EQ(_proxy.Progress(), 50);
    _proxy.SetLevelStateData(2, false);
    EXPECT_EQ(_proxy.Progress(), 50) << "losing a won level again keeps the progress";
    EXPECT_EQ(PlayerSave::Load<int32_t>("关卡进度"), 2);

    // The progress is saved but never read back: a new run starts at 0.
    Model_LevelDataProxy nextRun;
    nextRun.LoadingLevelInfo();
    EXPECT_EQ(nextRun.Progress(), 0);
}

TEST_F(LevelDataTest, AResultForAnUnknownLevelStillSavesTheNamesAndProgress) {
    WriteText("LevelData", R"([{"Name": "Level00"}, {"Name": "Level03", "IsVictory": true}])");
    _proxy.LoadingLevelInfo();

    // Level 7 has no record and gets none, but the call still goes through the whole table.
    // Level03 is marked as won there, which gives 75 although the list has just two entries, so
    // the percentage does not depend on the list's length.
    _proxy.SetLevelStateData(7, true);
    EXPECT_EQ(_proxy.GetLevelData(7), nullptr);
    EXPECT_TRUE(SaveFileExists("00"));
    EXPECT_TRUE(SaveFileExists("03"));
    EXPECT_EQ(_proxy.Progress(), 75) << "the configured win of Level03 counts once re-evaluated";
}

TEST_F(LevelDataTest, DifficultyComesFromExactTexts) {
    // The texts are compared as they stand, without trimming or reading them as numbers: "1" is
    // not "01" and " 02" is not "02", so both end at 1.
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {{"01", 2}, {"03", 2}, {"00", 1}, {"1", 1}, {" 02", 1}, {"02", 3}, {"", 3}};
    // 0 means that no difficulty was set yet; none of the texts below leads back to it.
    EXPECT_EQ(_proxy.CurrentHardIndex(), 0);
    for (const auto& c : cases) {
        _proxy.SetLevelHard(c.text);
        EXPECT_EQ(_proxy.CurrentHardIndex(), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(LevelDataTest, TheFirstNameOfANumberWins) {
    // All four names carry the number 1, since neither the word in front nor a leading zero
    // matters. The first entry is kept whole, so its single star stays too.
    WriteText("LevelData", R"([{"Name": "Level01", "StarCount": 1}, {"Name": "Level01", "StarCount": 2},
                               {"Name": "Stage01", "StarCount": 3}, {"Name": "Level1", "StarCount": 4}])");
    _proxy.LoadingLevelInfo();
    ASSERT_EQ(_proxy.Levels().size(), 1u);
    EXPECT_EQ(_proxy.GetLevelData(1)->Name, "Level01");
    EXPECT_EQ(_proxy.GetLevelData(1)->StarCount, 1);
}

TEST_F(LevelDataTest, MemberNamesIgnoreLetterCaseAndUnknownMembers) {
    // An unknown member is passed over even when it holds an array. In the second entry the text
    // "many" costs just the StarCount, and Level03 itself stays in the table.
    WriteText("LevelData", R"([{"name": "Level02", "ISVICTORY": true, "starCount": 2, "Extra": [1]},
                               {"Name": "Level03", "StarCount": "many"}])");
    _proxy.LoadingLevelInfo();
    ASSERT_NE(_proxy.GetLevelData(2), nullptr);
    EXPECT_TRUE(_proxy.GetLevelData(2)->IsVictory);
    EXPECT_EQ(_proxy.GetLevelData(2)->StarCount, 2);
    EXPECT_EQ(_proxy.GetLevelData(3)->StarCount, 0) << "a member of the wrong kind keeps the default";
    EXPECT_TRUE(eng::Log::Contains("\"StarCount\" is not a 32-bit integer"));
}

TEST_F(LevelDataTest, TextsThatGiveNoListLeaveTheTableAsItWas) {
    UseGameText("LevelData");
    _proxy.LoadingLevelInfo();
    // The cases run one after another on the same proxy, so the four levels of the first load must
    // survive every one of them.
    const struct {
        const char* text; // nullptr: the text is missing
        const char* log;
    } cases[] = {{"null", "is null"},
                 {"[{\"Name\": ", "is not valid JSON"},
                 {"{\"Name\": \"Level09\"}", "is not a JSON array"},
                 {nullptr, "not found"}};
    for (const auto& c : cases) {
        // Without clearing, a phrase logged by an earlier case could satisfy this one's check.
        eng::Log::ClearCaptured();
        if (c.text)
            WriteText("LevelData", c.text);
        else
            std::filesystem::remove(_tmp / "assets/Resources/ShareScene/Text/LevelData.json");
        // A cached copy of the text would hide that the file was rewritten or removed.
        eng::Resources::ClearCache();
        _proxy.LoadingLevelInfo();
        EXPECT_EQ(_proxy.Levels().size(), 4u) << (c.text ? c.text : "(missing)");
        EXPECT_TRUE(eng::Log::Contains(c.log)) << c.log;
    }
}

TEST_F(LevelDataTest, UnusableEntriesAreLeftOutWithOneLineEach) {
    // The last name's digits stand for 99,999,999,999, far above the 32-bit maximum of
    // 2,147,483,647, so it is treated like a name without a number.
    WriteText("LevelData", R"([{"Name": "Tutorial"}, 5, {"Name": "Level01"}, {"Name": "Level99999999999"}])");
    _proxy.LoadingLevelInfo();
    EXPECT_EQ(Names(_proxy), (std::vector<std::string>{"Level01"}));
    EXPECT_TRUE(eng::Log::Contains("\"Tutorial\" carries no level number"));
    // Entries are counted from 0, so entry 1 is the bare 5 in second place.
    EXPECT_TRUE(eng::Log::Contains("entry 1 is not an object"));
    EXPECT_TRUE(eng::Log::Contains("\"Level99999999999\" carries no level number"));

    // The first usable level decides whether saved names are used.
    _proxy.SaveLevelInfo();
    EXPECT_TRUE(SaveFileExists("01"));
    EXPECT_FALSE(SaveFileExists(""));
}

TEST_F(LevelDataTest, AnEmptyListEmptiesTheTable) {
    UseGameText("LevelData");
    _proxy.LoadingLevelInfo();
    // An empty array is a valid list, so it replaces the four levels, whereas a text that gives no
    // list leaves them alone.
    WriteText("LevelData", "[]");
    _proxy.LoadingLevelInfo();
    EXPECT_TRUE(_proxy.Levels().empty());
    EXPECT_TRUE(eng::Log::Contains("lists no usable level"));
    _proxy.SaveLevelInfo();
    // The folder may be absent or empty. The existence check has to come first, because is_empty
    // throws on a missing path.
    EXPECT_FALSE(std::filesystem::exists(ConfigFolder()) && !std::filesystem::is_empty(ConfigFolder()));
}

TEST_F(LevelDataTest, ALaterSavedNameMissingKeepsTheConfiguredName) {
    UseGameText("LevelData");
    // The name saved for the first level switches the load to saved names. After that each level
    // is looked up by itself: 01 and 03 have no save, so they are logged and keep their configured
    // names.
    PlayerSave::Save("00", std::string("Level00"));
    PlayerSave::Save("02", std::string("Level02"));
    _proxy.LoadingLevelInfo();
    EXPECT_EQ(Names(_proxy), (std::vector<std::string>{"Level00", "Level01", "Level02", "Level03"}));
    EXPECT_TRUE(eng::Log::Contains("no saved name under the tag \"01\""));
    EXPECT_TRUE(eng::Log::Contains("no saved name under the tag \"03\""));
}
