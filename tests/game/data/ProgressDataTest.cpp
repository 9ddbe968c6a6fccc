// What a player keeps between runs: each level's best stars and the last assembled vehicle, and what a
// damaged or outdated save of them does (one line naming the tag, the default, the game goes on).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "DataStoreFixture.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_CarDataProxy.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/data/PlayerSave.h"

namespace {

class ProgressDataTest : public DataStoreFixture {
protected:
    void SetUp() override {
        DataStoreFixture::SetUp();
        UseGameText("LevelData");
        UseGameText("AssemblePartsData");
        std::filesystem::path atlas = _tmp / "assets/Resources/ShareScene/SpriteAtlas";
        std::filesystem::create_directories(atlas.parent_path());
        // The link must stand before the catalogue loads, because a load that succeeded is not
        // repeated and its pictures would stay absent for the later tests.
        std::filesystem::create_directory_symlink(_gameAssets / "Resources/ShareScene/SpriteAtlas", atlas);
        // The kept vehicle is checked against the game's catalogue (loaded once for the whole program).
        KnapsackManager::Instance().LoadingKnapsackDataInfo();
    }

    /// A restart: the engine again on the same folder, and fresh stores loading from it.
    void Restart(Model_LevelDataProxy& levels, Model_CarDataProxy& cars) {
        StartRun();
        // Cleared between the engine's start and the two loads, so that the log checks afterwards
        // see the lines of these loads alone.
        eng::Log::ClearCaptured();
        levels.LoadingLevelInfo();
        cars.LoadingCarInfo();
    }

    // -1 marks a level that is not in the table, which keeps it apart from a level with 0 stars.
    static int32_t StarsOf(Model_LevelDataProxy& levels, int32_t index) {
        const Model_LevelDataModel* level = levels.GetLevelData(index);
        return level ? level->StarCount : -1;
    }
};

// Counts lines, not occurrences: a line that has the text twice still counts once.
int LinesContaining(const std::string& text) {
    int lines = 0;
    std::istringstream log(eng::Log::Captured());
    for (std::string line; std::getline(log, line);)
        if (line.find(text) != std::string::npos) ++lines;
    return lines;
}

// The order of the parts is the order of the saved text. The two wheels differ, so exchanging them
// would show in the encoded form.
const Model_CarDataModel kCar("Body02", "Wheel01", "Wheel03", "Arm00", "SArm02", "Bucket01");

} // namespace

TEST_F(ProgressDataTest, TheBestStarsOfEachLevelAreKeptAcrossARestart) {
    Model_LevelDataProxy levels;
    levels.LoadingLevelInfo();
    // The return value tells whether this is a new best: 2 beats the initial 0, while the 1 that
    // follows does not beat 2.
    EXPECT_TRUE(levels.RecordVictory(1, 2));
    EXPECT_FALSE(levels.RecordVictory(1, 1)) << "fewer stars keep the best";
    EXPECT_TRUE(levels.RecordVictory(3, 3));
    // The defeat sets the last run to 0 stars but leaves the level's record of 3 stars and its
    // victory alone.
    levels.RecordDefeat(3);
    EXPECT_EQ(levels.LastRun().stars, 0);
    EXPECT_EQ(StarsOf(levels, 1), 2);
    EXPECT_EQ(StarsOf(levels, 3), 3) << "a lost run takes nothing away";
    EXPECT_TRUE(levels.GetLevelData(3)->IsVictory);

    Model_LevelDataProxy restarted;
    Model_CarDataProxy cars;
    Restart(restarted, cars);
    EXPECT_EQ(StarsOf(restarted, 0), 0);
    EXPECT_FALSE(restarted.GetLevelData(0)->IsVictory);
    // Levels 1 and 3 come back with stars and victory, level 0 with neither, so each level's
    // result is restored separately.
    EXPECT_EQ(StarsOf(restarted, 1), 2);
    EXPECT_TRUE(restarted.GetLevelData(1)->IsVictory);
    EXPECT_EQ(StarsOf(restarted, 3), 3);
    EXPECT_TRUE(restarted.RecordVictory(1, 3)) << "more stars after a restart are a new best";
    // The tag is "Stars" followed by the level's two digits, and the new best has replaced the 2
    // saved under it.
    EXPECT_EQ(PlayerSave::Load<int32_t>("Stars01"), 3);
    EXPECT_TRUE(restarted.LastRun().newBest);
}

TEST_F(ProgressDataTest, TheLastAssembledVehicleIsKeptAcrossARestart) {
    Model_CarDataProxy cars;
    cars.CurrentCarDataModel = kCar;
    cars.SaveCurrentCar();
    // Forces pending writes out to disk, so that the next line can look for the file itself.
    eng::SaveStore::Flush();
    EXPECT_TRUE(SaveFileExists("CurrentCar"));

    Model_LevelDataProxy levels;
    Model_CarDataProxy restarted;
    Restart(levels, restarted);
    ASSERT_TRUE(restarted.CurrentCarDataModel.has_value());
    EXPECT_EQ(Model_CarDataProxy::Encode(*restarted.CurrentCarDataModel),
              "Body02,Wheel01,Wheel03,Arm00,SArm02,Bucket01");
    // A vehicle that passes the checks is taken over without a log line about its tag.
    EXPECT_FALSE(eng::Log::Contains("CurrentCar"));
}

TEST_F(ProgressDataTest, ADamagedSaveLogsItsTagAndStartsFromTheDefaults) {
    struct Case {
        const char* what;
        // Searched for as plain text in the log. The level name's tag is given with its quotes,
        // because a bare 03 would also match "Level03" or "Stars03".
        const char* tag;
        std::function<void()> save;
    };
    // Stars are valid from 0 to 3, so 7 and -1 fall just outside. "Level07" under tag 03 carries
    // the wrong number. Arm09 is not in the catalogue, whose arms end at Arm02. In the swapped
    // vehicle both parts exist, but a wheel stands in the body's place.
    const Case cases[] = {
        {"stars above three", "Stars01", [] { PlayerSave::Save("Stars01", int32_t{7}); }},
        {"negative stars", "Stars02", [] { PlayerSave::Save("Stars02", int32_t{-1}); }},
        {"stars of another type", "Stars00", [] { PlayerSave::Save("Stars00", std::string("three")); }},
        {"a saved name of another level", "\"03\"", [] { PlayerSave::Save("03", std::string("Level07")); }},
        {"a part no longer in the catalogue", "CurrentCar",
         [] { PlayerSave::Save("CurrentCar", std::string("Body02,Wheel01,Wheel01,Arm09,SArm00,Bucket00")); }},
        {"a part in the wrong slot", "CurrentCar",
         [] { PlayerSave::Save("CurrentCar", std::string("Wheel01,Body02,Wheel01,Arm00,SArm00,Bucket00")); }},
        {"too few parts", "CurrentCar",
         [] { PlayerSave::Save("CurrentCar", std::string("Body02,Wheel01")); }},
        {"a vehicle of another type", "CurrentCar", [] { PlayerSave::Save("CurrentCar", int32_t{5}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes still pending from the previous case could otherwise reach the folder after it
        // was emptied.
        eng::SaveStore::Flush();
        std::filesystem::remove_all(ConfigFolder());
        Model_LevelDataProxy first;
        first.LoadingLevelInfo();
        first.SaveLevelInfo(); // the names are saved, as after any won level
        // Must follow SaveLevelInfo, which would write the proper name back over the one damaged
        // under 03.
        c.save();

        Model_LevelDataProxy levels;
        Model_CarDataProxy cars;
        Restart(levels, cars);
        // Exactly one line: the damage is reported once, and nothing else that was loaded mentions
        // the tag.
        EXPECT_EQ(LinesContaining(c.tag), 1) << eng::Log::Captured();
        // Every case checks all levels and the vehicle, so damage under one tag must not spread to
        // the others. For the wrong name this means that level 3 is "Level03" again.
        for (int32_t i = 0; i < 4; ++i) {
            ASSERT_NE(levels.GetLevelData(i), nullptr) << i;
            EXPECT_EQ(levels.GetLevelData(i)->Name, "Level0" + std::to_string(i));
            EXPECT_EQ(StarsOf(levels, i), 0);
        }
        EXPECT_FALSE(cars.CurrentCarDataModel.has_value());
    }
}
