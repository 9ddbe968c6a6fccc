#pragma once
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D;

/// The 2D physics world as the game sees it: gravity, the layer collision matrix and point and ray
/// queries. World units are metres; angles are degrees. The world steps in the engine's fixed step (the
/// Physics2DSystem), which also delivers the trigger and collision callbacks after each step.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    /// Gravity in m/s², (0, −9.81) by default.
    static Vec2 gravity();
    static void SetGravity(Vec2 g);

    /// Makes colliders on layers `a` and `b` pass through each other (or collide again). Contacts already
    /// begun are re-filtered at once.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Bit i set: colliders on `layer` collide with colliders on layer i.
    static uint32_t GetLayerCollisionMask(int layer);
    /// Back to "everything collides", then the build settings' "physics2d.ignore" pairs.
    static void LoadLayerSettings();

    /// Whether point and ray queries report trigger colliders (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The first collider whose shape contains `point` and whose object's layer is in `layerMask`, or
    /// nullptr. Edge colliders have no inside and are never found.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    /// The nearest collider along the ray within `distance`. A ray starting inside a collider hits it at
    /// distance 0; a zero direction makes this a point query.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = kAllLayers);

    /// Runs one physics step of `dt` seconds: transforms moved by code move their bodies, the world steps,
    /// bodies move their objects, then contact callbacks are delivered. The engine calls it in each fixed
    /// step; tests and benchmarks may call it directly.
    static void Simulate(float dt);
};

} // namespace eng
