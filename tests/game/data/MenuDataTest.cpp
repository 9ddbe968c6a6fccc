/*
 * Follows the menu record of gold, tickets, audio settings and the tip flag through loading,
 * changing and saving. A load takes the configured text, lets saved values override it and passes
 * the mute on to the audio player. Changes to gold and tickets are saved and announced at once
 * through MsgCenter, while volume and loop wait for SaveAudioInfo. Most tests therefore place text
 * and saves first, then load, and call Listen after that so that just the later announcements are
 * recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataStoreFixture.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/data/PlayerSave.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"

namespace {

/// The store is the game's one (the audio player writes to it); every test loads it afresh.
class MenuDataTest : public DataStoreFixture {
protected:
    void SetUp() override {
        DataStoreFixture::SetUp();
        // Has to be in place before the test body, because loading the menu already reaches the
        // audio player.
        eng::Audio::SetBackend(std::make_unique<eng::RecordingAudioBackend>());
    }
    // The handlers hold a pointer to this fixture and MsgCenter outlives it, so a handler left
    // behind would run on a destroyed object at the next announcement. The channels are cleared
    // whether or not the test called Listen.
    void TearDown() override {
        for (const std::string* channel :
             {&SysConst::MVC_HeroTrainPanel, &SysConst::MVC_LevelPanel, &SysConst::MVC_MainPanel})
            MsgCenter::RemoveMsgListener(*channel);
        DataStoreFixture::TearDown();
    }
    /// Records "channel key" of every announcement on the three panels' channels.
    void Listen() {
        // The handler copies the pointer, which refers to a string in SysConst, so it stays valid
        // after the loop variable is gone.
        for (const std::string* channel :
             {&SysConst::MVC_HeroTrainPanel, &SysConst::MVC_LevelPanel, &SysConst::MVC_MainPanel})
            MsgCenter::AddMsgListener(*channel, MessageHandler([this, channel](const MessageData& m) {
                _heard.push_back(*channel + " " + m.Key);
                // ValuesAs gives null when the payload has another type. A message may carry the
                // plain number or the whole record, and either way its amount lands in _numbers.
                if (const int32_t* n = m.ValuesAs<int32_t>()) _numbers.push_back(*n);
                if (const auto* record = m.ValuesAs<Model_MenuDataModel>()) _numbers.push_back(record->Gold);
            }));
    }
    Model_MenuDataProxy& Menu() { return Model_MenuDataProxy::Instance(); }
    /// A fresh start of the game: the engine again, then the menu load of start-up.
    void Restart() {
        // The proxy is a single instance that lives on through StartRun. Values that were not
        // saved disappear because the load after it overwrites them.
        StartRun();
        Menu().LoadingMenuInfo();
    }

    std::vector<std::string> _heard;
    std::vector<int32_t> _numbers;
};

} // namespace

TEST_F(MenuDataTest, FreshInstallationTakesTheConfigurationAndSavesOnlyTheAudioSettings) {
    UseGameText("MenuData");
    Menu().LoadingMenuInfo();
    const Model_MenuDataModel& m = Menu().MenuData();
    EXPECT_EQ(m.Gold, 0);
    EXPECT_EQ(m.Ticket, 0);
    EXPECT_FLOAT_EQ(m.Volume, 0.5f);
    EXPECT_FALSE(m.Mute);
    EXPECT_TRUE(m.Loop);
    for (const char* tag : {"Volume", "Mute", "Loop"})
        EXPECT_TRUE(SaveFileExists(tag)) << tag;
    // Loading does not write these, so until the first change the configured amounts still apply
    // at the next start.
    for (const char* tag : {"Gold", "Ticket", "Tip"})
        EXPECT_FALSE(SaveFileExists(tag)) << tag;
    EXPECT_FALSE(AudioManager::Instance()->Source()->mute());
}

TEST_F(MenuDataTest, SavedValuesWinOverTheConfigurationAndTheMuteReachesThePlayer) {
    UseGameText("MenuData");
    // The braces fix the stored type: a saved value is read back as a certain type, and int32_t is
    // the one used for gold and tickets.
    PlayerSave::Save("Gold", int32_t{120});
    PlayerSave::Save("Ticket", int32_t{7});
    PlayerSave::Save("Volume", 0.25f);
    PlayerSave::Save("Mute", true);
    PlayerSave::Save("Loop", false);
    Menu().LoadingMenuInfo();
    const Model_MenuDataModel& m = Menu().MenuData();
    EXPECT_EQ(m.Gold, 120);
    EXPECT_EQ(m.Ticket, 7);
    EXPECT_FLOAT_EQ(m.Volume, 0.25f);
    EXPECT_TRUE(m.Mute);
    EXPECT_FALSE(m.Loop);
    EXPECT_TRUE(AudioManager::Instance()->Source()->mute());
}

TEST_F(MenuDataTest, GoldAndTicketsNeverGoBelowZero) {
    WriteText("MenuData", R"([{"Gold": 5, "Ticket": 2, "Volume": 0.5, "Mute": false, "Loop": true}])");
    Menu().LoadingMenuInfo();
    Listen();

    // 5 - 10 would be -5, so the call is refused as a whole: the balance stays 5, nothing is saved
    // and no panel hears of it.
    EXPECT_FALSE(Menu().GoldCtr(-10));
    EXPECT_TRUE(eng::Log::Contains("金币不足!"));
    EXPECT_EQ(Menu().Gold(), 5);
    EXPECT_FALSE(SaveFileExists("Gold"));
    EXPECT_TRUE(_heard.empty());

    // Reaching exactly 0 is allowed. The new balance is saved and then sent to all three panels,
    // so the recorded numbers are three zeros.
    EXPECT_TRUE(Menu().GoldCtr(-5));
    EXPECT_EQ(Menu().Gold(), 0);
    EXPECT_EQ(PlayerSave::Load<int32_t>("Gold"), 0);
    EXPECT_EQ(_heard, (std::vector<std::string>{"MVC_HeroTrainPanel MVC_HeroTrainPanel_UpdateGoldInfo",
                                                "MVC_LevelPanel MVC_LevelPanel_UpdateGoldInfo",
                                                "MVC_MainPanel MVC_MainPanel_UpdateGoldInfo"}));
    EXPECT_EQ(_numbers, (std::vector<int32_t>{0, 0, 0}));

    _heard.clear();
    EXPECT_FALSE(Menu().TicketCtr(-3));
    EXPECT_TRUE(eng::Log::Contains("碎片不足!决斗场可以获取镶嵌碎片!"));
    EXPECT_EQ(Menu().Ticket(), 2);
    // 2 + 8 = 10. Unlike gold, a ticket change is announced on the main panel's channel alone.
    EXPECT_TRUE(Menu().TicketCtr(8));
    EXPECT_EQ(PlayerSave::Load<int32_t>("Ticket"), 10);
    EXPECT_EQ(_heard, std::vector<std::string>{"MVC_MainPanel MVC_MainPanel_UpdateTicketInfo"});

    // Sums beyond 32 bits would wrap; they are refused.
    EXPECT_TRUE(Menu().GoldCtr(INT32_MAX));
    // Gold went from 0 to exactly INT32_MAX, which still fits; one more would not, and the balance
    // stays where it is.
    EXPECT_FALSE(Menu().GoldCtr(1));
    EXPECT_EQ(Menu().Gold(), INT32_MAX);
}

TEST_F(MenuDataTest, InitDataStateAnnouncesTheGold) {
    WriteText("MenuData", R"([{"Gold": 33}])");
    Menu().LoadingMenuInfo();
    Listen();
    // Goes to two channels, each with the loaded 33. The main panel is not among them, although it
    // does hear of gold changes.
    Menu().InitDataState();
    EXPECT_EQ(_heard, (std::vector<std::string>{"MVC_HeroTrainPanel MVC_HeroTrainPanel_UpdateGoldInfo",
                                                "MVC_LevelPanel MVC_LevelPanel_UpdateGoldInfo"}));
    EXPECT_EQ(_numbers, (std::vector<int32_t>{33, 33}));
}

TEST_F(MenuDataTest, QueriesOfAFreshInstallationSaveNothing) {
    // No load comes before these questions. The answers are the defaults, true for the tip and
    // false for the mute, and asking must not leave a save file.
    EXPECT_TRUE(Menu().Tip());
    EXPECT_FALSE(Menu().Mute());
    EXPECT_FALSE(SaveFileExists("Tip"));
    EXPECT_FALSE(SaveFileExists("Mute"));

    Menu().TipCtr(false);
    EXPECT_FALSE(Menu().Tip());
    EXPECT_EQ(PlayerSave::Load<bool>("Tip"), false);
}

TEST_F(MenuDataTest, AVolumeChangeAloneIsLostAtTheNextStart) {
    UseGameText("MenuData");
    Menu().LoadingMenuInfo();
    Menu().AudioVolumeCtr(0.2f);
    Menu().AudioLoopCtr(false);
    // The first load had saved volume 0.5 and loop true, and the two calls above changed just the
    // record in memory, so the restart finds the old values.
    Restart();
    EXPECT_FLOAT_EQ(Menu().MenuData().Volume, 0.5f);
    EXPECT_TRUE(Menu().MenuData().Loop);

    Menu().AudioVolumeCtr(0.2f);
    Menu().SaveAudioInfo(); // the settings screen closing
    Restart();
    EXPECT_FLOAT_EQ(Menu().MenuData().Volume, 0.2f);
}

TEST_F(MenuDataTest, ATextThatGivesNoListLeavesTheRecordAndTheMute) {
    UseGameText("MenuData");
    PlayerSave::Save("Gold", int32_t{9});
    Menu().LoadingMenuInfo();
    // Changes memory alone, so a 0.3 after the loads below proves that the record was not touched.
    Menu().AudioVolumeCtr(0.3f);
    for (const char* text : {"null", "{\"Gold\": 1}", "[{"}) {
        WriteText("MenuData", text);
        // These saves differ from the record on purpose. A load that went on after the bad text
        // would bring gold 50 and mute the player, or write the record's own mute over the saved
        // true.
        PlayerSave::Save("Gold", int32_t{50});
        PlayerSave::Save("Mute", true);
        Menu().LoadingMenuInfo();
        EXPECT_EQ(Menu().Gold(), 9) << text;
        EXPECT_FLOAT_EQ(Menu().MenuData().Volume, 0.3f) << text;
        EXPECT_FALSE(AudioManager::Instance()->Source()->mute()) << "mute not applied: " << text;
        EXPECT_EQ(PlayerSave::Load<bool>("Mute"), true) << "nothing saved: " << text;
    }
}

TEST_F(MenuDataTest, AnEmptyListFallsBackToSoundDefaultsBehindSavedValues) {
    // An empty array is still a list, so the load goes on with a default record of volume 0.5 and
    // loop true, and the saved gold of 12 is laid over it.
    WriteText("MenuData", "[]");
    PlayerSave::Save("Gold", int32_t{12});
    Menu().LoadingMenuInfo();
    EXPECT_TRUE(eng::Log::Contains("\"MenuData\" holds no record"));
    const Model_MenuDataModel& m = Menu().MenuData();
    EXPECT_EQ(m.Gold, 12);
    EXPECT_EQ(m.Ticket, 0);
    EXPECT_FLOAT_EQ(m.Volume, 0.5f);
    EXPECT_FALSE(m.Mute);
    EXPECT_TRUE(m.Loop);
}

TEST_F(MenuDataTest, OnlyTheFirstObjectCountsAndBadMembersKeepTheirDefault) {
    // The whole number 1 is accepted as a volume, but 0 is not accepted as a boolean and "lots"
    // not as a number. Each rejected member falls back by itself, so the 4 tickets still count.
    WriteText("MenuData", R"([{"Gold": "lots", "Ticket": 4, "Volume": 1, "Mute": 0, "Tip": false},
                              {"Gold": 99, "Ticket": 99}])");
    Menu().LoadingMenuInfo();
    EXPECT_EQ(Menu().Gold(), 0);
    EXPECT_EQ(Menu().Ticket(), 4);
    EXPECT_FLOAT_EQ(Menu().MenuData().Volume, 1.0f);
    EXPECT_FALSE(Menu().MenuData().Mute);
    // Differs from the empty list, where loop comes out true: here a record exists and merely
    // lacks the member.
    EXPECT_FALSE(Menu().MenuData().Loop) << "a missing member is the record's default";
    EXPECT_TRUE(eng::Log::Contains("\"Gold\" is not a 32-bit integer"));
    EXPECT_TRUE(eng::Log::Contains("\"Mute\" is not a boolean"));
}
