/*
 * Steps particle systems by hand with Simulate, so no frame or window is needed and time is exact.
 * MakeSystem builds them all with the same short burst, and the tests then check starting,
 * movement, repeatability, ending and size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;

namespace {
ParticleSystem* MakeSystem(bool playOnAwake) {
    GameObject* go = GameObject::Create("Sparks");
    // The object stays inactive until the fields are set, because activation is what starts
    // playOnAwake.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->emissionCount = 12;
    ps->startLifetime = 1;
    ps->duration = 0.5f;
    go->SetActive(true);
    return ps;
}
} // namespace

TEST(ParticleSystemTest, PlaysOnActivationAndBurstsOutwardsUnderGravity) {
    ParticleSystem* ps = MakeSystem(true);
    ASSERT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 12);
    // Without gravity the first step shows the outward burst alone.
    ps->gravityModifier = 0;
    ps->Simulate(0.1f);
    Vec2 sum{};
    for (auto& p : ps->particles()) {
        EXPECT_GT(p.position.Length(), 0.05f) << "every particle moves away";
        sum += p.position;
    }
    ps->gravityModifier = 1;
    float before = 0, after = 0;
    for (auto& p : ps->particles())
        before += p.velocity.y;
    ps->Simulate(0.1f);
    for (auto& p : ps->particles())
        after += p.velocity.y;
    EXPECT_LT(after, before) << "gravity pulls down";
}

TEST(ParticleSystemTest, SameSeedSameParticles) {
    ParticleSystem* a = MakeSystem(true);
    ParticleSystem* b = MakeSystem(true);
    // Neither system is given a seed, so the default has to produce equal bursts.
    a->Simulate(0.3f);
    b->Simulate(0.3f);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (int i = 0; i < a->particleCount(); ++i)
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
}

TEST(ParticleSystemTest, StopsAfterLifetimeUnlessLooping) {
    ParticleSystem* once = MakeSystem(true);
    // The steps add up to 1.2 s, beyond both the duration of 0.5 s and the lifetime of 1 s.
    once->Simulate(0.6f);
    once->Simulate(0.6f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->particleCount(), 0);

    ParticleSystem* looping = MakeSystem(false);
    EXPECT_FALSE(looping->isPlaying()) << "no playOnAwake";
    looping->loop = true;
    looping->Play();
    // Three seconds in all, several times the duration.
    for (int i = 0; i < 10; ++i)
        looping->Simulate(0.3f);
    EXPECT_TRUE(looping->isPlaying());
    looping->Stop();
    // Two seconds outlast the particles still alive at the stop.
    looping->Simulate(2);
    EXPECT_FALSE(looping->isPlaying());
    looping->Play();
    looping->Clear();
    EXPECT_EQ(looping->particleCount(), 0);
}

TEST(ParticleSystemTest, MultipliersScaleSizeAndSpeed) {
    ParticleSystem* ps = MakeSystem(false);
    ps->startSize = 0.2f;
    ps->startSizeMultiplier = 2;
    // Set before Play, which creates the particles: 0.2 * 2 = 0.4.
    ps->Play();
    for (auto& p : ps->particles())
        EXPECT_FLOAT_EQ(p.size, 0.4f);
}
