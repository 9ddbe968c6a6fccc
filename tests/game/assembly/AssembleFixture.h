#pragma once
// The engine headless on a 1920x1080 screen (one screen pixel per canvas pixel) over the game's own
// assets, the parts catalogue loaded, and pointer helpers that run one frame per pointer step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/data/ItemTable.h"
#include "game/data/KnapsackManager.h"
#include "game/framework/MsgCenter.h"
#include "support/EngineTest.h"

class AssembleFixture : public testsupport::EngineTest {
protected:
    static constexpr float kScreenW = 1920, kScreenH = 1080;

    void SetUp() override {
        auto o = testsupport::HeadlessOptions();
        o.screenWidth = static_cast<int>(kScreenW);
        o.screenHeight = static_cast<int>(kScreenH);
        o.assetsDir = std::string(DG_SOURCE_DIR) + "/assets";
        eng::Engine::Init(o);
        eng::Tweens::KillAll();
        eng::Input::Reset();
        eng::SwipeGesture::Reset();
        MsgCenter::ClearALLMsgListener();
        eng::Time::SetTimeScale(1);
        eng::Log::ClearCaptured();
        KnapsackManager& knapsack = KnapsackManager::Instance();
        knapsack.LoadingKnapsackDataInfo();
        knapsack.PickedItem = nullptr;
    }
    void TearDown() override {
        eng::Tweens::KillAll();
        eng::Input::Reset();
        MsgCenter::ClearALLMsgListener();
        KnapsackManager::Instance().PickedItem = nullptr;
    }

    /// The catalogue part named `name`.
    static Item* Part(const std::string& name) {
        const ItemTable* parts = KnapsackManager::Instance().GetItemDataInfoByType(ItemType::AssembleParts);
        Item* item = parts ? parts->Find(name) : nullptr;
        EXPECT_NE(item, nullptr) << name;
        return item;
    }

    /// The centre of a UI object in screen pixels (origin bottom-left): UI world space is screen pixels once
    /// the canvases are placed on the screen.
    static eng::Vec2 Centre(eng::GameObject* go) {
        for (eng::Canvas* canvas : eng::Canvas::RootCanvases())
            canvas->ApplyScaler();
        eng::Vec3 c[4];
        go->rectTransform()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }

    static void Seconds(double s) { Frames(static_cast<int>(s / kFrame) + 1); }
    /// One pointer step at a screen point (origin bottom-left), then one frame.
    static void Feed(eng::Vec2 p, bool down) {
        eng::Input::FeedPointer(0, p.x, kScreenH - p.y, down);
        eng::Engine::Frame(kFrame);
    }
    /// Press at `from`, move past the drag threshold, move to `to`, release there.
    static void Drag(eng::Vec2 from, eng::Vec2 to) {
        Feed(from, true);
        Feed({from.x + 15, from.y + 15}, true);
        Feed({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f}, true);
        Feed(to, true);
        Feed(to, false);
    }
    static void Drag(eng::GameObject* from, eng::GameObject* to) { Drag(Centre(from), Centre(to)); }
    /// A quick horizontal swipe of `dx` pixels at height `y`, starting at `x`.
    static void Swipe(float x, float y, float dx) {
        Feed({x, y}, true);
        for (int i = 1; i <= 5; ++i)
            Feed({x + dx * static_cast<float>(i) / 5, y}, true);
        Feed({x + dx, y}, false);
    }
};
