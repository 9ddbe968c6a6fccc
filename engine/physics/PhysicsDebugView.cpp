/*
 * Draws the physics world as Box2D holds it, not as the components describe it, so it shows the
 * poses and shapes the solver really uses. Draw walks the enabled bodies and their fixtures, then
 * the joints, and sends each outline through a Painter that turns world points into screen pixels.
 * It only reads the world and does not sync it first, so a transform moved since the last sync
 * shows at its old place.
 */
#include "engine/physics/PhysicsDebugView.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace eng {
namespace {
bool g_enabled = false;

struct Painter {
    Camera* camera;
    float height;
    Vec2 ToPixels(b2Vec2 world) const {
        // With a screen height of 720, a camera result of y = 700 becomes 20, close to the top
        // edge.
        Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, height - s.y}; // drawing has its origin at the top-left
    }
    void Line(b2Vec2 a, b2Vec2 b, Color c) const { Graphics::DrawLine(ToPixels(a), ToPixels(b), c, 1.5f); }
};

Color ColorOf(const b2Fixture* f) {
    const b2Body* b = f->GetBody();
    // The sensor test comes first, so a trigger has its own colour whatever the type of its body.
    Color c = f->IsSensor()                      ? Color{1.0f, 0.9f, 0.2f, 1}
              : b->GetType() == b2_staticBody    ? Color{0.3f, 0.9f, 0.3f, 1}
              : b->GetType() == b2_kinematicBody ? Color{0.7f, 0.4f, 1.0f, 1}
                                                 : Color{0.3f, 0.6f, 1.0f, 1};
    // Static bodies take no part in sleeping, so they keep full strength.
    if (b->GetType() != b2_staticBody && !b->IsAwake()) c.a = 0.45f;
    return c;
}

void DrawFixture(const Painter& p, b2Fixture* f) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    Color c = ColorOf(f);
    switch (f->GetType()) {
    case b2Shape::e_circle: {
        auto* s = static_cast<b2CircleShape*>(f->GetShape());
        // Shape coordinates are local to the body; the transform carries them into the world.
        b2Vec2 centre = b2Mul(xf, s->m_p);
        constexpr int kSegments = 20;
        b2Vec2 prev = centre + b2Vec2(s->m_radius, 0);
        for (int i = 1; i <= kSegments; ++i) {
            // Twenty chords of 18 degrees each. The start point lies at angle 0 and i = 20 comes
            // back to it, which closes the circle.
            float a = 2 * kPi * static_cast<float>(i) / kSegments;
            b2Vec2 next = centre + s->m_radius * b2Vec2(std::cos(a), std::sin(a));
            p.Line(prev, next, c);
            prev = next;
        }
        p.Line(centre, centre + s->m_radius * b2Mul(xf.q, b2Vec2(1, 0)), c); // shows the spin
        break;
    }
    case b2Shape::e_polygon: {
        auto* s = static_cast<b2PolygonShape*>(f->GetShape());
        // The modulo joins the last vertex to the first; a chain, below, stays open and has one
        // segment fewer than vertices.
        for (int i = 0; i < s->m_count; ++i)
            p.Line(b2Mul(xf, s->m_vertices[i]), b2Mul(xf, s->m_vertices[(i + 1) % s->m_count]), c);
        break;
    }
    case b2Shape::e_chain: {
        auto* s = static_cast<b2ChainShape*>(f->GetShape());
        for (int i = 0; i + 1 < s->m_count; ++i)
            p.Line(b2Mul(xf, s->m_vertices[i]), b2Mul(xf, s->m_vertices[i + 1]), c);
        break;
    }
    case b2Shape::e_edge: {
        auto* s = static_cast<b2EdgeShape*>(f->GetShape());
        p.Line(b2Mul(xf, s->m_vertex1), b2Mul(xf, s->m_vertex2), c);
        break;
    }
    default:
        break;
    }
}
} // namespace

bool PhysicsDebugView::enabled() {
    return g_enabled;
}

void PhysicsDebugView::SetEnabled(bool on) {
    g_enabled = on;
}

void PhysicsDebugView::Draw() {
    if (!g_enabled) return;
    Camera* camera = Camera::main();
    // Without a main camera there is no mapping to the screen, so nothing is drawn.
    if (!camera) return;
    Painter p{camera, static_cast<float>(Graphics::ScreenHeight())};
    b2World& world = PhysicsWorld2D::Get().world();
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            DrawFixture(p, f);
    }
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext())
        p.Line(j->GetAnchorA(), j->GetAnchorB(), Color{1, 0.5f, 0.2f, 1});
}

} // namespace eng
