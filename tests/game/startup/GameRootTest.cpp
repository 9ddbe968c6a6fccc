// The start-up sequence: managers in order on the persistent start-up object, the stores loaded and the
// language known before the first panel, the start screen and music on the first frame, and exactly one
// start-up object, canvas and mask panel however often the start scene is loaded.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <typeinfo>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameRoot.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/TaskManager.h"
#include "game/framework/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/startup/GameFixture.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManger.h"

namespace {

// What the first panel found when it was created.
struct FirstPanelView {
    int created = 0;
    bool chinese = false;
    bool languageManagerAttached = false;
    // Starts at -1, the value Awake also stores for an empty level table, so a table that was not
    // loaded cannot pass for the 7 or 9 stars the test writes.
    int firstLevelStars = -1;
    bool musicMuted = false;
    size_t catalogueTypes = 0;
};
// The probe is built from its template inside a frame, out of the test's reach, so its findings
// travel through this shared record. UseProbeStartPanel clears it before each start.
FirstPanelView g_seen;

// Stands in for the start screen and looks at the game's state from inside its creation step.
class StartupProbePanel : public BasePanel {
public:
    // Copies the values while the panel is being created. A check made after the frame could not
    // tell a store loaded before the panel from one loaded later in the same frame.
    void Awake() override {
        BasePanel::Awake();
        g_seen.created++;
        g_seen.chinese = LanguageManager::isChineseVersion;
        GameRoot* root = GameRoot::Current();
        g_seen.languageManagerAttached = root && root->GetComponent<LanguageManager>();
        const auto& levels = Model_LevelDataProxy::Instance().Levels();
        g_seen.firstLevelStars = levels.empty() ? -1 : levels.front().second.StarCount;
        g_seen.musicMuted = AudioManager::Instance()->Source()->mute();
        g_seen.catalogueTypes = KnapsackManager::Instance().ItemByTypeDic.size();
    }
    void RegisterMessage() override {}
};

class GameRootTest : public GameFixture {
protected:
    // Puts the probe in the start panel's place by writing a template of the same name. WriteAsset
    // removes the link before writing, so the game's own template stays untouched. Call it before
    // the first frame, which opens the start panel.
    void UseProbeStartPanel() {
        WriteAsset("Resources/ShareScene/UIPrefab/StartPanel.json",
                   R"({"name": "StartPanel", "layer": "UI",
                       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "StartupProbePanel"}]})");
        g_seen = {};
    }
};

} // namespace

// The probe's template asks for its component by type name, so the class has to be registered
// under that name before the panel can be built.
DG_REGISTER_COMPONENT(StartupProbePanel);

TEST_F(GameRootTest, AttachesTheManagersInOrderToThePersistentStartupObject) {
    Boot();
    LoadStartScene();
    GameRoot* root = GameRoot::Current();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->gameObject()->persistent());
    std::vector<const std::type_info*> order;
    // The transform is no manager and is left out. Applying typeid to the dereferenced component
    // gives its concrete class, so the list holds the managers in the order they were attached.
    for (const auto& c : root->gameObject()->components())
        if (c.get() != root->transform()) order.push_back(&typeid(*c));
    const std::vector<const std::type_info*> expected{&typeid(GameRoot),    &typeid(TimeManager),
                                                      &typeid(UIManger),    &typeid(SceneLoadManager),
                                                      &typeid(TaskManager), &typeid(LanguageManager)};
    // The loop below indexes both lists with the same i, so a different length has to end the test
    // here.
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(*order[i], *expected[i]) << "component " << i;
    // The static accessors must lead to these very components, not to second instances elsewhere.
    EXPECT_EQ(TimeManager::Instance, root->GetComponent<TimeManager>());
    EXPECT_EQ(UIManger::Instance(), root->GetComponent<UIManger>());
    EXPECT_EQ(SceneLoadManager::Instance(), root->GetComponent<SceneLoadManager>());
}

TEST_F(GameRootTest, StoresAndLanguageAreReadyBeforeTheStartPanelWhichOpensOnTheFirstFrame) {
    struct Case {
        const char* lang;
        bool chinese;
        int stars; // a value only this case's level table carries
    };
    // English after Chinese: a language left over from the earlier start would show.
    for (const Case& c : {Case{"zh_CN", true, 7}, Case{"en_US", false, 9}}) {
        SCOPED_TRACE(c.lang);
        Boot(c.lang);
        UseProbeStartPanel();
        // One level with this case's star count: 7 on the first pass, 9 on the second. Reading 7
        // on the second pass would mean the level store still held the earlier start's table.
        WriteAsset("Resources/ShareScene/Text/LevelData.json",
                   R"([{"Name": "Level00", "IsVictory": false, "StarCount": )" + std::to_string(c.stars) +
                       "}]");
        // Mute is true here while g_seen.musicMuted starts as false, so the later check passes
        // only when the player was already muted as the panel was created.
        WriteAsset("Resources/ShareScene/Text/MenuData.json",
                   R"([{"Gold": 0, "Ticket": 0, "Volume": 0.5, "Mute": true, "Loop": true, "Tip": true}])");
        LoadStartScene();
        EXPECT_EQ(g_seen.created, 0) << "no panel before the first frame";
        Frames(1);
        // The remaining fields mean nothing unless the probe was created, and a count of exactly 1
        // also rules out a second copy of the panel.
        ASSERT_EQ(g_seen.created, 1);
        EXPECT_EQ(g_seen.chinese, c.chinese);
        EXPECT_TRUE(g_seen.languageManagerAttached);
        EXPECT_EQ(g_seen.firstLevelStars, c.stars);
        EXPECT_TRUE(g_seen.musicMuted) << "the saved mute setting reached the audio player first";
        EXPECT_GT(g_seen.catalogueTypes, 0u);
        BasePanel* top = UIManger::Instance()->PeekStack();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->gameObject()->name(), "StartPanel");
        eng::AudioSource* music = AudioManager::Instance()->Source();
        ASSERT_TRUE(music->clip());
        EXPECT_EQ(music->clip()->name(), "Battle_Bgm00");
        EXPECT_TRUE(music->loop());
        // The start-up object is persistent and would outlive a scene change, so the world is
        // emptied before the next pass boots with the other language.
        eng::World::Reset();
    }
}

TEST_F(GameRootTest, LoadingTheStartSceneAgainKeepsOneStartupObjectCanvasMaskAndAdManager) {
    Boot();
    LoadStartScene();
    Frames(2);
    GameRoot* root = GameRoot::Current();
    UIManger* ui = UIManger::Instance();
    AdManager* ads = AdManager::Instance();
    eng::GameObject* mask = ui->MaskPanelObject();
    BasePanel* start = ui->GetUI("StartPanel");
    ASSERT_NE(start, nullptr);
    // Counts and pointers catch different failures. A count of 1 would still pass if a new object
    // had replaced the old one, and an equal pointer would still pass with a duplicate beside it.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        eng::SceneManager::LoadScene("StartScene");
        Frames(3);
        for (const char* name : {"GameRoot", "UICanvas", "MaskPanel", "MaskBtn", "UICamera", "AdManager"})
            EXPECT_EQ(CountObjects(name), 1) << name;
        EXPECT_EQ(CountObjects("Main Camera"), 1) << "the scene's own camera is replaced with the scene";
        EXPECT_EQ(GameRoot::Current(), root);
        EXPECT_EQ(UIManger::Instance(), ui);
        EXPECT_EQ(AdManager::Instance(), ads);
        EXPECT_EQ(ui->MaskPanelObject(), mask);
        EXPECT_EQ(ui->GetUI("StartPanel"), start);
    }
    // The surviving stack still opens panels below the surviving canvas.
    ui->Push("LoadingPanel");
    BasePanel* loading = ui->GetUI("LoadingPanel");
    ASSERT_NE(loading, nullptr);
    // The mask is still the object from the first load, so sharing its parent shows that the new
    // panel did not land under a canvas brought in by a reload.
    EXPECT_EQ(loading->transform()->parent(), mask->transform()->parent());
    EXPECT_FALSE(eng::Log::Contains("UIManger: no scene object"));
}

// Reads the game's own scene file from the source folder without a fixture, so no engine is
// started. Index 0 matters twice: the object must lead the roots, and its GameRoot component must
// lead its component list.
TEST(StartSceneTest, TheStartupObjectIsTheFirstRoot) {
    // Roots are activated in file order: a reload's duplicates are dropped before their creation steps
    // only when the start-up object comes first.
    auto text =
        eng::Resources::ReadFile(std::filesystem::path(DG_SOURCE_DIR) / "assets/Scenes/StartScene.json");
    ASSERT_TRUE(text);
    auto scene = nlohmann::json::parse(*text);
    EXPECT_EQ(scene["objects"][0]["name"], "GameRoot");
    EXPECT_EQ(scene["objects"][0]["components"][0]["type"], "GameRoot");
}
