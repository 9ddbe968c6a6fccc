#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// A Catmull-Rom curve through a list of points, flattened into a polyline of `kSamplesPerSegment`
/// pieces per segment so that a tween can move along it at an even speed. The curve passes through every
/// given point; the end points act as their own outer neighbours.
class CatmullRomPath {
public:
    static constexpr int kSamplesPerSegment = 10;

    /// Rebuilds the curve through `points` (at least one; copies are kept). Reuses the storage.
    void Build(const std::vector<Vec3>& points);
    /// The point at `fraction` (0..1) of the curve's length; values outside are clamped.
    Vec3 Evaluate(float fraction) const;
    /// Length of the flattened curve.
    float Length() const { return _cumulative.empty() ? 0.0f : _cumulative.back(); }
    /// Distance along the curve at which it passes through given point `index`.
    float DistanceAtPoint(size_t index) const;
    size_t PointCount() const { return _pointCount; }

private:
    std::vector<Vec3> _samples;     // polyline vertices; given point i is sample i * kSamplesPerSegment
    std::vector<float> _cumulative; // distance from the start to each sample
    size_t _pointCount = 0;
};

} // namespace eng
