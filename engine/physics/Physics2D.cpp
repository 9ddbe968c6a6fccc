/*
 * Static front end to the single PhysicsWorld2D: settings and stepping are passed on, while point
 * and ray queries are answered here through Box2D callbacks. Both queries filter fixtures with
 * Accepts and turn the fixture's user data back into a Collider2D. Raycast runs OverlapPoint
 * first, which also brings the bodies up to date with their transforms before the ray is cast.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {
namespace {
// Rays longer than this reach past any level; Box2D needs a finite end point.
constexpr float kMaxRayLength = 100000.0f;

// Fixtures without a collider in their user data are never reported. The layer range is tested
// before the shift, because shifting by a negative amount or by 32 or more is undefined.
bool Accepts(b2Fixture* f, uint32_t layerMask, bool hitTriggers) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (!c || (f->IsSensor() && !hitTriggers)) return false;
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

// Box2D reports fixtures whose bounding boxes overlap the query box, so TestPoint makes the exact
// test. Returning true goes on searching; false stops at the first match.
struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask;
    bool hitTriggers;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        if (!Accepts(f, mask, hitTriggers) || !f->TestPoint(point)) return true;
        found = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        return false;
    }
};

struct RayQuery : b2RayCastCallback {
    uint32_t mask;
    bool hitTriggers;
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        if (!Accepts(f, mask, hitTriggers)) return -1; // skip, go on
        fixture = f;
        point = p;
        normal = n;
        fraction = frac;
        // Box2D reports fixtures in no set order. Returning the fraction shortens the ray to this
        // hit, so the last fixture stored is the nearest.
        return frac; // keep only nearer hits
    }
};
} // namespace

Vec2 Physics2D::gravity() {
    b2Vec2 g = PhysicsWorld2D::Get().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 g) {
    PhysicsWorld2D::Get().world().SetGravity({g.x, g.y});
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    w.layers().Ignore(a, b, ignore);
    w.Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld2D::Get().layers().Ignored(a, b);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return PhysicsWorld2D::Get().layers().CollisionMask(layer);
}

void Physics2D::LoadLayerSettings() {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    // LoadSettings only adds ignored pairs, so without the reset pairs from an earlier load would
    // remain.
    w.layers().Reset();
    w.layers().LoadSettings("physics2d.ignore");
    w.Refilter();
}

bool Physics2D::queriesHitTriggers() {
    return PhysicsWorld2D::Get().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld2D::Get().queriesHitTriggers = hit;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    // Transforms may have changed since the last step; without this the query would test old
    // poses.
    w.Sync();
    PointQuery q;
    q.point = {point.x, point.y};
    q.mask = layerMask;
    q.hitTriggers = w.queriesHitTriggers;
    b2AABB box;
    box.lowerBound = q.point - b2Vec2(0.001f, 0.001f);
    box.upperBound = q.point + b2Vec2(0.001f, 0.001f);
    w.world().QueryAABB(&q, box);
    return q.found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    RaycastHit2D hit;
    // A ray that starts inside a collider hits it at once (this also makes a zero ray a point query).
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) {
        hit.collider = inside;
        hit.point = origin;
        return hit;
    }
    Vec2 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is turned away too.
    if (dir.SqrLength() == 0 || !(distance > 0)) return hit;
    float length = std::min(distance, kMaxRayLength);
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    RayQuery q;
    q.mask = layerMask;
    q.hitTriggers = w.queriesHitTriggers;
    b2Vec2 p1{origin.x, origin.y};
    b2Vec2 p2 = p1 + length * b2Vec2(dir.x, dir.y);
    w.world().RayCast(&q, p1, p2);
    if (!q.fixture) return hit;
    hit.collider = reinterpret_cast<Collider2D*>(q.fixture->GetUserData().pointer);
    hit.point = {q.point.x, q.point.y};
    hit.normal = {q.normal.x, q.normal.y};
    hit.distance = q.fraction * length;
    // The fraction refers to the distance asked for, not the shortened ray: with distance 200000
    // the ray is 100000 long, and a hit halfway gives distance 50000 and fraction 0.25. An
    // infinite distance has no meaningful fraction and gives 0.
    hit.fraction = std::isfinite(distance) ? hit.distance / distance : 0.0f;
    return hit;
}

void Physics2D::Simulate(float dt) {
    PhysicsWorld2D::Get().Simulate(dt);
}

} // namespace eng
