/*
 * Turns an authored outline into the convex shapes that Box2D accepts. The points are offset,
 * scaled, put in counter-clockwise order and simplified, in that sequence, because the later tests
 * read the sign of the turn at each corner. A small convex outline becomes one polygon, and other
 * outlines are cut into triangles. An outline without usable area logs a warning and yields no
 * shapes.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(PolygonCollider2D);

namespace {
constexpr float kMinEdge = 0.005f; // Box2D welds closer points
constexpr float kMinArea = 1e-5f;

// Twice the signed area of the triangle o, a, b, positive when counter-clockwise: (0,0), (1,0),
// (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return a * 0.5f;
}

// Drops repeated and collinear points so every remaining corner turns.
void Simplify(std::vector<Vec2>& p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        // After an erase the next point slides into slot i and is skipped, so passes repeat until
        // one removes nothing.
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            if (Vec2::Distance(prev, cur) < kMinEdge || std::fabs(Cross(prev, cur, next)) < 1e-7f) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
}

// Expects counter-clockwise order; a clockwise convex outline fails.
bool Convex(const std::vector<Vec2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    return true;
}

// Edges count as inside, so a point on the border of a candidate ear blocks the cut.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Overwrites entries left in out before growing it, which reuses their point storage; used counts
// the valid ones.
void AddPolygon(std::vector<ColliderShape>& out, size_t& used, const Vec2* pts, size_t count) {
    if (used >= out.size()) out.resize(used + 1);
    ColliderShape& s = out[used++];
    s.kind = ColliderShape::Kind::Polygon;
    s.points.assign(pts, pts + count);
}
} // namespace

void PolygonCollider2D::Reflect(Fields& f) {
    Collider2D::Reflect(f);
    f.Field("points", _points);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const {
    std::vector<Vec2> p;
    p.reserve(_points.size());
    // The offset is scaled too: x 0.5 with offset 1 and scale 2 lands at 3.
    for (Vec2 q : _points)
        p.push_back({(q.x + offset().x) * scale.x, (q.y + offset().y) * scale.y});
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end()); // mirrored scale or clockwise authoring
    Simplify(p);
    size_t used = 0;
    if (p.size() < 3 || std::fabs(SignedArea(p)) < kMinArea) {
        Log::Warning("PolygonCollider2D on \"" + gameObject()->name() +
                     "\": the outline has no area; no shape");
    } else if (p.size() <= 8 && Convex(p)) {
        AddPolygon(out, used, p.data(), p.size());
    } else {
        // Ear clipping: cut off convex corners that hold no other point until a triangle is left.
        std::vector<Vec2> rest = p;
        while (rest.size() > 3) {
            size_t n = rest.size();
            bool cut = false;
            for (size_t i = 0; i < n; ++i) {
                Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
                // A reflex or straight corner can't be an ear.
                if (Cross(a, b, c) <= 0) continue;
                bool empty = true;
                for (size_t k = 0; k < n && empty; ++k) {
                    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                    if (InTriangle(rest[k], a, b, c)) empty = false;
                }
                if (!empty) continue;
                Vec2 tri[3] = {a, b, c};
                // A sliver adds no shape, but its corner is still removed so that the outline
                // keeps shrinking. Six points take three cuts and leave a last triangle, so at
                // most four shapes.
                if (std::fabs(Cross(a, b, c)) * 0.5f >= kMinArea) AddPolygon(out, used, tri, 3);
                rest.erase(rest.begin() + static_cast<long>(i));
                cut = true;
                break;
            }
            if (!cut) {
                Log::Warning("PolygonCollider2D on \"" + gameObject()->name() +
                             "\": the outline crosses itself; part of it has no shape");
                break;
            }
        }
        if (rest.size() == 3 && std::fabs(SignedArea(rest)) >= kMinArea)
            AddPolygon(out, used, rest.data(), 3);
    }
    // Drops stale entries beyond those written; with no area this empties the list.
    out.resize(used);
}

} // namespace eng
