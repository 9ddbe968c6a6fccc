/*
 * Runs scene loads with and without the loading screen and records each message sent to that
 * screen. An asynchronous load waits three seconds, counts a displayed progress up by one per
 * frame without passing the loader's own progress, allows activation, sends the end message and
 * then calls back. The direct load shows no panel and calls back at the end of the frame.
 * Background parsing runs on a real thread while the frames are virtual, so tests wait for the
 * workers at fixed points.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/core/SceneManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/SysConst.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelFixture.h"

namespace {
// One message as the recorder received it, with the frame and real time of its arrival, so that
// order and pacing can be checked after the load.
struct Sent {
    std::string key;
    int32_t value;
    uint64_t frame;
    double realtime;
};

class SceneLoadManagerTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The scene file must exist before a load asks for it. Its single object, Marker, later
        // shows that the contents arrived and not just the scene's name.
        std::ofstream(_root / "Scenes" / "Target.json")
            << R"({"name": "Target", "objects": [{"name": "Marker"}]})";
        ui = StartScene();
        eng::GameObject* root = eng::World::Find("GameRoot");
        // The loader's object has to outlive the scene it replaces, or the load would end halfway.
        eng::GameObject::DontDestroyOnLoad(root);
        loader = root->AddComponent<SceneLoadManager>();
        recorder = MessageHandler([this](const MessageData& d) {
            // A payload of another type yields a null pointer and is recorded as -1, which matches
            // none of the expected values 1 to 100.
            const int32_t* v = d.ValuesAs<int32_t>();
            sent.push_back({d.Key, v ? *v : -1, eng::Time::frameCount(), eng::Time::realtimeSinceStartup()});
        });
        MsgCenter::AddMsgListener(SysConst::MVC_LoadingPanel, recorder);
        eng::Time::SetTimeScale(0); // the whole load runs on real time and frames
    }
    void TearDown() override {
        eng::SceneManager::WaitForWorkers();
        PanelFixture::TearDown();
    }
    /// Checks the progress messages 1..100, at most one per frame, then one end message.
    void ExpectFullSequence(double start) {
        // A hundred progress messages and one end message. The fatal assertion also guards the
        // fixed indexes used below.
        ASSERT_EQ(sent.size(), 101u);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(sent[i].key, SysConst::MVC_LoadingPanel_UpdateProgress);
            EXPECT_EQ(sent[i].value, i + 1);
            if (i > 0) {
                // Strictly greater frame numbers mean that two steps never share a frame, even
                // when the load itself was instant.
                EXPECT_GT(sent[i].frame, sent[i - 1].frame) << "message " << i + 1;
            }
        }
        // The small tolerance absorbs rounding from adding up many frame times.
        EXPECT_GE(sent[0].realtime - start, 3.0 - 1e-9);
        EXPECT_EQ(sent[100].key, SysConst::MVC_LoadingPanel_EndProgress);
        EXPECT_EQ(sent[100].value, 100);
    }
    UIManger* ui = nullptr;
    SceneLoadManager* loader = nullptr;
    MessageHandler recorder;
    std::vector<Sent> sent;
};

TEST_F(SceneLoadManagerTest, AnInstantLoadStillCountsOneStepPerFrameAfterTheThreeSecondWait) {
    int calls = 0;
    bool valueAbsent = false;
    // Taken inside the callback: a count of 101 shows that the end message had already gone out
    // when the caller was told.
    size_t sentAtCallback = 0;
    const double start = eng::Time::realtimeSinceStartup();
    loader->LoadSceneAsync("Target", [&](const std::any& v) {
        ++calls;
        valueAbsent = !v.has_value();
        sentAtCallback = sent.size();
    });
    BasePanel* loading = ui->GetUI(SysConst::ASSET_UI_LOADINGPANEL);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->IsShown());
    RunSeconds(2.95);
    EXPECT_TRUE(sent.empty());
    // Frames of the virtual clock take microseconds: let the background parse finish within the first
    // frame after the load has started, as a small scene does at 60 frames a second.
    RunSeconds(0.1);
    eng::SceneManager::WaitForWorkers();
    // A hundred steps at 60 frames a second take about 1.7 s, so three seconds leave room for the
    // whole count.
    RunSeconds(3.0);
    ExpectFullSequence(start);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(valueAbsent);
    EXPECT_EQ(sentAtCallback, 101u);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "Target");
    EXPECT_NE(eng::World::Find("Marker"), nullptr);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_TRUE(ui->StackPanels().empty());
    // An idle second after the end shows that neither the messages nor the callback repeat.
    RunSeconds(1);
    EXPECT_EQ(sent.size(), 101u);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneLoadManagerTest, ASlowLoadHoldsTheDisplayAtTheLoadersProgressAndThenCatchesUp) {
    float progress = 0;
    int activations = 0;
    size_t sentAtActivation = 0;
    // Replaces the real load with two callbacks, one read for progress and one called to allow
    // activation. They capture locals by reference, so the load has to end within this test.
    loader->SetBackgroundLoader([&](const std::string& name, eng::LoadSceneMode mode) {
        EXPECT_EQ(name, "Target");
        EXPECT_EQ(mode, eng::LoadSceneMode::Single);
        return SceneLoadManager::BackgroundLoad{[&] { return progress; },
                                                [&] {
                                                    ++activations;
                                                    sentAtActivation = sent.size();
                                                }};
    });
    std::any received;
    const double start = eng::Time::realtimeSinceStartup();
    loader->LoadSceneAsync(
        "Target", [&](const std::any& v) { received = v; }, std::any(7), eng::LoadSceneMode::Single);
    RunSeconds(3.1);
    EXPECT_TRUE(sent.empty()); // the loader reports nothing yet
    // Two seconds hold about 120 frames, far more than 42, so it is the reported progress that
    // stops the count at 42.
    progress = 0.42f;
    RunSeconds(2);
    ASSERT_EQ(sent.size(), 42u);
    EXPECT_EQ(sent.back().value, 42);
    EXPECT_EQ(loader->DisplayProcess(), 42);
    // A report of 0.9 is enough for the display to run on from 43 to 100.
    progress = 0.9f;
    RunSeconds(2);
    ExpectFullSequence(start);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(sentAtActivation, 100u); // activation is allowed just before the end message
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(std::any_cast<int>(received), 7);
}

TEST_F(SceneLoadManagerTest, TheDirectLoadCallsBackAtTheEndOfTheFrame) {
    int calls = 0;
    loader->LoadScene(
        "Target", [&](const std::any&) { ++calls; }, std::string("x"));
    // The callback must not run inside the call itself, only once the current frame ends.
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "Target");
    EXPECT_EQ(ui->GetUI(SysConst::ASSET_UI_LOADINGPANEL), nullptr); // no loading panel
    Frames(2);
    EXPECT_EQ(calls, 1);
}
} // namespace
