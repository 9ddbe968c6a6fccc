/*
 * Checks the blink that a component gives to the image on its own object: alpha falls from 1 to 0
 * in 0.3 s, climbs back in the next 0.3 s and repeats. The component acts in the object's first
 * frame, so both tests run one before they read the image or the log.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/level/CustomFacadeAni.h"

namespace {
using CustomFacadeAniTest = EffectTest;

TEST_F(CustomFacadeAniTest, TheImageFadesOutAndInWithoutEnd) {
    eng::GameObject* go = eng::GameObject::Create("Facade", nullptr, true);
    auto* image = go->AddComponent<eng::Image>();
    go->AddComponent<CustomFacadeAni>();
    // The blink is made at the object's first frame and already moves in that frame.
    const double start = eng::Time::time();
    Frames(1);
    // Steps whole frames; the 1e-9 keeps rounding in the clock from adding one too many.
    auto runTo = [&](double t) {
        while (eng::Time::time() < start + t - 1e-9)
            Frames(1);
    };
    runTo(0.15);
    EXPECT_NEAR(image->color().a, 0.5f, 0.03f);
    runTo(0.3);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-3f);
    runTo(0.6);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-3f);
    // 6.3 s is ten loops of 0.6 s plus one fade of 0.3 s, hence alpha 0.
    runTo(6.3); // many loops later it is still blinking
    EXPECT_NEAR(image->color().a, 0.0f, 1e-3f);
    EXPECT_TRUE(go->GetComponent<CustomFacadeAni>()->tween().IsActive());
}

TEST_F(CustomFacadeAniTest, AnObjectWithoutAnImageIsReported) {
    eng::GameObject::Create("Bare", nullptr, true)->AddComponent<CustomFacadeAni>();
    Frames(1);
    EXPECT_TRUE(eng::Log::Captured().find("CustomFacadeAni on \"Bare\": no Image") != std::string::npos);
}
} // namespace
