#pragma once
// A small level built in code: flat ground, a main camera, the follow camera "2DCMvcam" and the vehicle
// builder, over the game's real vehicle and part templates. Frames run on the virtual clock at 60 fps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/Tweens.h"
#include "game/data/Model_CarDataProxy.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/level/CarOperator.h"
#include "game/level/CarPropertyManager.h"
#include "game/util/TransformExtension.h"
#include "support/EngineTest.h"

class LevelFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Platform::SetScreenSize(1280, 720);
        eng::Input::Reset();
        eng::SwipeGesture::Reset();
        eng::Tweens::KillAll();
        eng::Physics2D::SetGravity({0, -9.81f});
        MsgCenter::ClearALLMsgListener();
        eng::Log::ClearCaptured();
        Model_CarDataProxy::Instance().CurrentCarDataModel.reset();
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::SwipeGesture::Reset();
        eng::Tweens::KillAll();
        MsgCenter::ClearALLMsgListener();
        Model_CarDataProxy::Instance().CurrentCarDataModel.reset();
    }

    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    /// Ground along y = 0, the cameras, and (unless `vehicle` is false) the builder, which makes the
    /// vehicle at once from the current record.
    void MakeLevel(bool vehicle = true) {
        eng::GameObject* ground = eng::GameObject::Create("Ground");
        ground->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-200, 0}, {200, 0}});
        _mainCamera = eng::GameObject::Create("Main Camera");
        _mainCamera->SetTag("MainCamera");
        _mainCamera->transform()->SetPosition({0, 0, -10});
        _mainCamera->AddComponent<eng::Camera>();
        _vcam = eng::GameObject::Create("2DCMvcam")->AddComponent<eng::FollowCamera>();
        if (vehicle) eng::GameObject::Create("CarPropertyManager")->AddComponent<CarPropertyManager>();
    }

    /// The built vehicle's root, controller and named parts.
    static eng::GameObject* Car() {
        eng::GameObject* found = nullptr;
        eng::World::Visit([&found](eng::GameObject* go) {
            if (go->GetComponent<CarOperator>()) found = go;
            return found != nullptr;
        });
        return found;
    }
    static CarOperator* Operator() { return Car()->GetComponent<CarOperator>(); }
    static eng::Transform* Part(const std::string& name) {
        return TransformExtension::FindRecursively(Car(), name);
    }
    static float LeftMotor() {
        return Part("LeftWheel")->gameObject()->GetComponent<eng::WheelJoint2D>()->motor().motorSpeed;
    }
    static float RightMotor() {
        return Part("RightWheel")->gameObject()->GetComponent<eng::WheelJoint2D>()->motor().motorSpeed;
    }

    /// Builds the default vehicle and lets it drop onto the ground and settle.
    void SettledCar() {
        MakeLevel();
        Seconds(2);
    }

    /// Pointer at a screen point (pixels, origin bottom-left).
    static void Press(eng::Vec2 screen) { eng::Input::FeedPointer(0, screen.x, 720 - screen.y, true); }
    static void Release(eng::Vec2 screen) { eng::Input::FeedPointer(0, screen.x, 720 - screen.y, false); }
    static eng::Vec2 ScreenOf(eng::Vec2 world) {
        eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    /// Presses the world point under the main camera for one frame, and lifts it in the next.
    static void TapWorld(eng::Vec2 world) {
        eng::Vec2 screen = ScreenOf(world);
        Press(screen);
        Frames(1);
        Release(screen);
        Frames(1);
    }

    static void Send(const std::string& key, std::any value = {}) {
        MessageData data(key, std::move(value));
        MsgCenter::SendMessage(SysConst::MVC_CarOperator, data);
    }

    /// Records what reaches the HUD's channel.
    struct HudLog {
        std::vector<std::string> keys;
        std::vector<float> energy;
        std::vector<double> energyTimes;
        int driverStates = 0;
    };
    void ListenToHud() {
        MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, [this](const MessageData& d) {
            _hud.keys.push_back(d.Key);
            if (d.Key == SysConst::MVC_BattlePanel_UpdateEnergy) {
                _hud.energy.push_back(*d.ValuesAs<float>());
                _hud.energyTimes.push_back(eng::Time::time());
            }
            if (d.Key == SysConst::MVC_BattlePanel_UpdateDriverState && *d.ValuesAs<bool>())
                ++_hud.driverStates;
        });
    }

    eng::GameObject* _mainCamera = nullptr;
    eng::FollowCamera* _vcam = nullptr;
    HudLog _hud;
};
