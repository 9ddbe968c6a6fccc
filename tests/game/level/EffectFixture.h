#pragma once
// The engine headless over the game's own assets, for the visual effects' tests.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"

/// The engine headless over the game's own assets, frames on the virtual clock at 60 a second.
class EffectTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    void SetUp() override {
        eng::EngineOptions o;
        o.headless = true;
        o.noRender = true;
        eng::Engine::Init(o);
        eng::Platform::SetScreenSize(1280, 720);
        eng::Input::Reset();
        eng::Tweens::KillAll();
        eng::Time::SetTimeScale(1);
        eng::Log::ClearCaptured();
    }
    void TearDown() override {
        eng::Time::SetTimeScale(1);
        eng::Tweens::KillAll();
        eng::Input::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Engine::Frame(kFrame);
    }
    /// Runs frames until `seconds` of real time have passed.
    static void RunSeconds(double seconds) {
        const double end = eng::Time::realtimeSinceStartup() + seconds - 1e-9;
        while (eng::Time::realtimeSinceStartup() < end)
            eng::Engine::Frame(kFrame);
    }
};
