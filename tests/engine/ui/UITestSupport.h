#pragma once
// A scaled canvas on a 1280x720 screen (scale 2/3, canvas 1920x1080) and pointer helpers that take
// canvas points (origin at the canvas centre) and run one frame per pointer step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace uitest {

constexpr float kScale = 720.0f / 1080.0f;

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        auto o = testsupport::HeadlessOptions();
        o.screenWidth = 1280;
        o.screenHeight = 720;
        eng::Engine::Init(o);
        eng::Input::Reset();
        canvasObject = eng::GameObject::Create("UICanvas", nullptr, true);
        canvas = canvasObject->AddComponent<eng::Canvas>();
        canvas->ApplyScaler();
    }
    void TearDown() override { eng::Input::Reset(); }

    /// A child rectangle with an image, centred at canvas point `center` of its parent (centre anchors).
    eng::GameObject* Box(const std::string& name, eng::Vec2 center, eng::Vec2 size,
                         eng::GameObject* parent = nullptr, bool image = true) {
        auto* go = eng::GameObject::Create(name, (parent ? parent : canvasObject)->transform(), true);
        auto* rt = go->rectTransform();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        if (image) go->AddComponent<eng::Image>();
        return go;
    }

    /// Screen pixels (origin bottom-left) of a canvas point (origin at the canvas centre).
    static eng::Vec2 Screen(eng::Vec2 canvasPoint) {
        return {640 + canvasPoint.x * kScale, 360 + canvasPoint.y * kScale};
    }

    static void Feed(eng::Vec2 canvasPoint, bool down) {
        eng::Vec2 s = Screen(canvasPoint);
        eng::Input::FeedPointer(0, s.x, 720 - s.y, down);
        eng::Engine::Frame();
    }
    static void Press(eng::Vec2 p) { Feed(p, true); }
    static void Move(eng::Vec2 p) { Feed(p, true); }
    static void Release(eng::Vec2 p) { Feed(p, false); }
    static void Tap(eng::Vec2 p) {
        Press(p);
        Release(p);
    }

    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

} // namespace uitest
