#pragma once
// Level mechanisms and hazards built in code, without gravity, with every message on the vehicle's and the
// HUD's channels recorded (key, payload, game time) and every sound recorded. One physics step per
// Step(); frames of 1/60 s for tweens.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "support/EngineTest.h"

class MechanismFixture : public testsupport::EngineTest {
protected:
    struct Sent {
        std::string channel;
        std::string key;
        std::any value;
        double time = 0;
    };

    void SetUp() override {
        auto o = testsupport::HeadlessOptions();
        o.assetsDir = std::string(DG_SOURCE_DIR) + "/assets"; // earlier tests may have pointed elsewhere
        eng::Engine::Init(o);
        eng::Resources::ClearCache();
        eng::Time::SetTimeScale(1);
        eng::Audio::SetBackend(std::make_unique<eng::RecordingAudioBackend>());
        eng::Input::Reset();
        eng::Tweens::KillAll();
        eng::Physics2D::SetGravity({0, 0});
        MsgCenter::ClearALLMsgListener();
        eng::Log::ClearCaptured();
        for (const std::string* channel : {&SysConst::MVC_CarOperator, &SysConst::MVC_BattlePanel})
            MsgCenter::AddMsgListener(*channel, [this, channel](const MessageData& d) {
                _sent.push_back({*channel, d.Key, d.Values, eng::Time::time()});
            });
    }
    void TearDown() override {
        eng::Tweens::KillAll();
        eng::Input::Reset();
        MsgCenter::ClearALLMsgListener();
        eng::Physics2D::SetGravity({0, -9.81f});
    }

    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    /// Frames of exactly one fixed step each.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            eng::Engine::Frame(eng::Time::fixedDeltaTime());
    }

    /// An object with a box collider and a body (dynamic without gravity, or kinematic).
    static eng::GameObject* Body(const std::string& name, eng::Vec2 at, eng::Vec2 size,
                                 bool kinematic = false, const std::string& tag = "Untagged", int layer = 0) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetTag(tag);
        go->SetLayer(layer);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetIsKinematic(kinematic);
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return go;
    }
    /// A static trigger box.
    static eng::GameObject* Area(const std::string& name, eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return go;
    }
    static void Place(eng::GameObject* go, eng::Vec2 at) { go->transform()->SetPosition({at.x, at.y, 0}); }

    /// The recorded messages with this key.
    std::vector<Sent> WithKey(const std::string& key) const {
        std::vector<Sent> out;
        for (const Sent& s : _sent)
            if (s.key == key) out.push_back(s);
        return out;
    }
    /// The clip names of the recorded plays.
    static std::vector<std::string> Plays() {
        std::vector<std::string> out;
        for (const eng::AudioPlayRecord& p : eng::Audio::Recording()->plays())
            out.push_back(p.clip);
        return out;
    }

    std::vector<Sent> _sent;
};
