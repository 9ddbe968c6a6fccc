#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

// Advances the engine clock frame by frame and runs the tween update after each frame, as the engine
// does after routines. Frames of 1/64 s keep every time exact in binary.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void SetUp() override {
        eng::Tweens::KillAll();
        eng::Time::Reset();
    }
    void TearDown() override {
        eng::Tweens::KillAll();
        eng::Time::Reset();
    }
    static void Frame(float dt = kFrame) {
        eng::Time::BeginFrame(dt);
        eng::Tweens::Update();
    }
    static void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            Frame();
    }
    static eng::Transform* NewTransform(const char* name = "T") {
        return eng::GameObject::Create(name)->transform();
    }
};
