#pragma once
// The engine headless over the game's own assets, for the visual effects' tests.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

/// The engine headless over the game's own assets, frames on the virtual clock at 60 a second.
class EffectTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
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
};
