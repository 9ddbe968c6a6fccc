/*
 * Composes the keys under which values are saved and checks that each tag ends up in a file of its
 * own. The plain tests compare key texts; the fixture's tests send such keys through
 * eng::SaveStore into a temporary folder and look at the files there. Saving and writing are
 * separate steps, so Flush has to come before a look at the folder. The log is checked as well,
 * since a password must not show up in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/data/SaveKeyScheme.h"

namespace {

class SaveKeySchemeStore : public ::testing::Test {
protected:
    SaveKeySchemeStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-keys-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer and not a
        // literal.
        _root = ::mkdtemp(pattern.data());
        // The closing slash is needed because ComposeKey puts the tag part directly behind the
        // folder.
        _config = _root + "/IOS/config/";
        eng::Log::SetEchoToStderr(false);
        eng::Log::ClearCaptured();
    }
    ~SaveKeySchemeStore() override {
        // Flushed before the folder is removed, so that no pending write arrives afterwards. The
        // echo setting is global and is turned on again for the tests that follow.
        eng::SaveStore::Flush();
        std::filesystem::remove_all(_root);
        eng::Log::SetEchoToStderr(true);
    }
    std::string Key(std::string_view tag) const { return SaveKeyScheme::ComposeKey(_config, tag); }
    // The fixture does not create the config folder, and the iterator throws on a missing one, so
    // call this after a save was flushed.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_config))
            names.push_back(entry.path().filename().string());
        // The order of a directory listing is not specified; sorting makes it comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string _root;
    std::string _config;
};

} // namespace

TEST(SaveKeyScheme, ComposesFolderTagAndSuffix) {
    EXPECT_EQ(SaveKeyScheme::ComposeKey("/data/IOS/config/", "Gold"),
              "/data/IOS/config/&tag=GoldPlayerInfo.txt?encrypt=true&password=moqiufa90817263");
    EXPECT_EQ(SaveKeyScheme::KeyFilePlayInfo(), "PlayerInfo.txt?encrypt=true&password=moqiufa90817263");
    EXPECT_EQ(SaveKeyScheme::KeyFilePlayInfo("fromSettings1234"),
              "PlayerInfo.txt?encrypt=true&password=fromSettings1234");
    EXPECT_EQ(SaveKeyScheme::ComposeKey("C:\\P\\IOS\\config\\", "Tip", "pw"),
              "C:\\P\\IOS\\config\\&tag=TipPlayerInfo.txt?encrypt=true&password=pw");
    // The bare file name, without the folder in front or the options that follow the question mark
    // in a key.
    EXPECT_EQ(SaveKeyScheme::FileName("关卡进度"), "&tag=关卡进度PlayerInfo.txt");
}

TEST(SaveKeyScheme, PasswordsAreEncodedAndFoldersKeptAsTheyAre) {
    // The question mark in the folder stays as it is, while the & in the password becomes %26, as
    // it would otherwise read as the start of another option.
    EXPECT_EQ(SaveKeyScheme::ComposeKey("/tmp/x/My?Games/IOS/config/", "Gold", "moqiu&fa90817263"),
              "/tmp/x/My?Games/IOS/config/&tag=GoldPlayerInfo.txt?encrypt=true&password=moqiu%26fa90817263");
}

TEST(SaveKeyScheme, LevelTagsKeepLeadingZeros) {
    EXPECT_EQ(SaveKeyScheme::LevelTag("Level00"), "00");
    EXPECT_EQ(SaveKeyScheme::LevelTag("Level0"), "0");
    // Read as numbers both tags would be 0, and two levels would share one file.
    EXPECT_NE(SaveKeyScheme::ComposeKey("/c/", SaveKeyScheme::LevelTag("Level00")),
              SaveKeyScheme::ComposeKey("/c/", SaveKeyScheme::LevelTag("Level0")));
}

TEST_F(SaveKeySchemeStore, EachTagLivesInItsOwnFile) {
    for (std::string_view tag : {SaveKeyScheme::TagGold, SaveKeyScheme::TagTicket, SaveKeyScheme::TagVolume,
                                 SaveKeyScheme::TagMute, SaveKeyScheme::TagLoop, SaveKeyScheme::TagTip,
                                 SaveKeyScheme::TagLevelProgress, std::string_view("00")})
        EXPECT_FALSE(eng::SaveStore::Exists(Key(tag))) << tag;

    ASSERT_TRUE(eng::SaveStore::Save(Key(SaveKeyScheme::TagGold), int32_t{10}));
    ASSERT_TRUE(eng::SaveStore::Flush());
    EXPECT_EQ(Files(), std::vector<std::string>{"&tag=GoldPlayerInfo.txt"});
    EXPECT_TRUE(eng::SaveStore::Exists(Key(SaveKeyScheme::TagGold)));
    EXPECT_FALSE(eng::SaveStore::Exists(Key(SaveKeyScheme::TagTicket)));

    ASSERT_TRUE(eng::SaveStore::Save(Key(SaveKeyScheme::TagGold), int32_t{25}));
    // Read before the flush, yet it already gives the new 25: a load sees values that are still
    // waiting to be written.
    EXPECT_EQ(eng::SaveStore::Load<int32_t>(Key(SaveKeyScheme::TagGold)), 25);
    ASSERT_TRUE(eng::SaveStore::Flush());
    EXPECT_EQ(Files().size(), 1u);

    ASSERT_TRUE(eng::SaveStore::Save(Key(SaveKeyScheme::LevelTag("Level00")), std::string("Level00")));
    ASSERT_TRUE(eng::SaveStore::Save(Key(SaveKeyScheme::TagLevelProgress), int32_t{2}));
    ASSERT_TRUE(eng::SaveStore::Flush());
    // Byte order puts the digits first, then the capital G, then the Chinese tag.
    EXPECT_EQ(Files(), (std::vector<std::string>{"&tag=00PlayerInfo.txt", "&tag=GoldPlayerInfo.txt",
                                                 "&tag=关卡进度PlayerInfo.txt"}));
    EXPECT_EQ(eng::SaveStore::Load<std::string>(Key("00")), "Level00");
    EXPECT_FALSE(eng::SaveStore::Exists(Key("0")));
    EXPECT_FALSE(eng::Log::Contains(SaveKeyScheme::DefaultPassword));
}

TEST_F(SaveKeySchemeStore, ThePasswordComesFromTheCaller) {
    ASSERT_TRUE(
        eng::SaveStore::Save(SaveKeyScheme::ComposeKey(_config, "Gold", "settingsPassword"), int32_t{7}));
    EXPECT_EQ(eng::SaveStore::Load<int32_t>(SaveKeyScheme::ComposeKey(_config, "Gold", "settingsPassword")),
              7);
    ASSERT_TRUE(eng::SaveStore::Flush());
    // Under the default password the same file does not authenticate; it is kept aside, not lost.
    EXPECT_FALSE(eng::SaveStore::Load<int32_t>(Key("Gold")));
    EXPECT_FALSE(eng::Log::Contains("settingsPassword"));
    // The count of one shows that the file was renamed and not copied.
    EXPECT_EQ(Files().size(), 1u);
    // rfind from position 0 checks for a prefix, which leaves the rest of the new name open.
    EXPECT_EQ(Files()[0].rfind("&tag=GoldPlayerInfo.txt.corrupt-", 0), 0u);
}
