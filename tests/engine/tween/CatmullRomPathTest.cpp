/*
 * Checks that a built path hits its points, curves between them and tolerates odd input, first
 * through Build and Evaluate alone, then through a tween that moves a transform. Evaluate takes a
 * fraction of the path's length, so a distance must be divided by Length() first.
 */
#include <gtest/gtest.h>

#include "engine/tween/CatmullRomPath.h"
#include "tests/engine/tween/TweenFixture.h"

using eng::Vec3;

TEST(CatmullRomPath, PassesThroughEveryPoint) {
    std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 0.5f}, {3, 2, -1}, {4, 0, 0}};
    eng::CatmullRomPath path;
    path.Build(points);
    ASSERT_GT(path.Length(), 0.0f);
    for (size_t i = 0; i < points.size(); ++i) {
        // DistanceAtPoint is in units of length, so dividing by Length(), checked above to be
        // positive, gives the fraction Evaluate expects.
        Vec3 p = path.Evaluate(path.DistanceAtPoint(i) / path.Length());
        EXPECT_NEAR(Vec3::Distance(p, points[i]), 0.0f, 1e-4f) << "point " << i;
    }
    // It curves: halfway between the first two points it is off their straight line.
    Vec3 mid = path.Evaluate(path.DistanceAtPoint(1) * 0.5f / path.Length());
    EXPECT_GT(Vec3::Distance(mid, Vec3::Lerp(points[0], points[1], 0.5f)), 1e-3f);
}

// A path of one point answers with that point for a fraction of 0.5, and fractions of -1 and 2
// give the first and last point exactly.
TEST(CatmullRomPath, SinglePointAndClampedFractions) {
    eng::CatmullRomPath path;
    path.Build({{2, 3, 4}});
    EXPECT_EQ(path.Evaluate(0.5f), (Vec3{2, 3, 4}));
    path.Build({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(path.Evaluate(-1.0f), (Vec3{0, 0, 0}));
    EXPECT_EQ(path.Evaluate(2.0f), (Vec3{1, 0, 0}));
}

TEST_F(TweenTest, PathTweenMovesThroughItsPointsAndEndsOnTheLast) {
    eng::Transform* box = NewTransform("Box");
    std::vector<Vec3> points = {{0, 0, 0}, {2, 3, 1}, {5, 1, 0}};
    float closestToMiddle = 1e9f;
    eng::Tweens::Path(box, points, 3.0f).SetEase(eng::Ease::Linear).OnUpdate([&] {
        closestToMiddle = std::min(closestToMiddle, Vec3::Distance(box->position(), points[1]));
    });
    Run(3.0f);
    // 192 frames over a path of about 9 units: each frame moves under 0.05.
    EXPECT_LT(closestToMiddle, 0.05f);
    EXPECT_NEAR(Vec3::Distance(box->position(), points[2]), 0.0f, 1e-5f);
}

// The parent stands at x = 10, so ending at local x = 1 means world x = 11.
TEST_F(TweenTest, LocalPathMovesTheLocalPosition) {
    eng::Transform* parent = NewTransform("Bed");
    parent->SetPosition({10, 0, 0});
    eng::Transform* box = eng::GameObject::Create("Box", parent)->transform();
    eng::Tweens::Path(box, {{0, 0, 0}, {1, 1, 0}}, 1.0f, eng::PathSpace::Local);
    Run(1.0f);
    EXPECT_NEAR(box->localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(box->position().x, 11.0f, 1e-5f);
}
