/*
 * Checks that scaling an effect multiplies the size and speed factors of the particle systems on
 * the root and below it. The fixture builds three levels: the middle object has no particle system
 * and the lowest is inactive, so a search that stopped at either would miss the last system.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/util/ParticleSystemExtension.h"
#include "support/EngineTest.h"

namespace {
class ParticleSystemExtensionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = eng::GameObject::Create("Effect");
        eng::GameObject* plain = eng::GameObject::Create("NoParticles", root->transform());
        eng::GameObject* hidden = eng::GameObject::Create("Sparks", plain->transform());
        hidden->SetActive(false);
        own = root->AddComponent<eng::ParticleSystem>();
        below = hidden->AddComponent<eng::ParticleSystem>();
        // Values other than 1 show that the scale multiplies and does not overwrite: with a scale
        // of 2, 0.5 becomes 1 and 3 becomes 6.
        below->startSizeMultiplier = 0.5f;
        below->startSpeedMultiplier = 3;
    }
    eng::GameObject* root = nullptr;
    eng::ParticleSystem* own = nullptr;
    eng::ParticleSystem* below = nullptr;
};
} // namespace

TEST_F(ParticleSystemExtensionTest, ScalesTheRootsOwnAndEveryOneBelow) {
    ParticleSystemExtension::ScaleParticleSystem(root->transform(), 2.0f);
    EXPECT_FLOAT_EQ(own->startSizeMultiplier, 2);
    EXPECT_FLOAT_EQ(own->startSpeedMultiplier, 2);
    EXPECT_FLOAT_EQ(below->startSizeMultiplier, 1);
    EXPECT_FLOAT_EQ(below->startSpeedMultiplier, 6);
    EXPECT_FLOAT_EQ(own->startSize, 0.1f); // only the multipliers change
}

TEST_F(ParticleSystemExtensionTest, VectorScaleUsesOnlyItsX) {
    ParticleSystemExtension::ScaleParticleSystem(root->transform(), eng::Vec3(0.5f, 10, 10));
    EXPECT_FLOAT_EQ(own->startSizeMultiplier, 0.5f);
    // 3 * 0.5 is 1.5. Had y or z been used, the speed would be 30.
    EXPECT_FLOAT_EQ(below->startSpeedMultiplier, 1.5f);
    ParticleSystemExtension::ScaleParticleSystem(nullptr, 3.0f); // nothing to scale
}
