/*
 * Flattens a smooth curve into short straight pieces and keeps the running distance at each
 * vertex, so a share of the length can be looked up as a position. Build fills both lists
 * together, and the queries only read them.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace eng {

namespace {
// Goes from p1 at t = 0 to p2 at t = 1; p0 and p3 only set the slopes there, (p2 - p0) / 2 and (p3
// - p1) / 2.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
} // namespace

void CatmullRomPath::Build(const std::vector<Vec3>& points) {
    _samples.clear();
    _cumulative.clear();
    _pointCount = points.size();
    if (points.empty()) return;
    _samples.push_back(points[0]);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec3 p0 = points[i == 0 ? 0 : i - 1];
        Vec3 p3 = points[std::min(i + 2, points.size() - 1)];
        for (int s = 1; s < kSamplesPerSegment; ++s)
            _samples.push_back(
                CatmullRom(p0, points[i], points[i + 1], p3, static_cast<float>(s) / kSamplesPerSegment));
        // The segment's end is the given point itself, not a rounded evaluation of it.
        _samples.push_back(points[i + 1]);
    }
    _cumulative.reserve(_samples.size());
    _cumulative.push_back(0.0f);
    for (size_t i = 1; i < _samples.size(); ++i)
        _cumulative.push_back(_cumulative.back() + Vec3::Distance(_samples[i - 1], _samples[i]));
}

Vec3 CatmullRomPath::Evaluate(float fraction) const {
    if (_samples.empty()) return {};
    float length = Length();
    // With no length, as after a single point, there is no piece to search for.
    if (length <= 0.0f || fraction <= 0.0f) return fraction >= 1.0f ? _samples.back() : _samples.front();
    if (fraction >= 1.0f) return _samples.back();
    float d = fraction * length;
    // Samples at distances 0, 1 and 3 with d = 1.5 give i = 2 and t = 0.25.
    auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), d);
    size_t i = static_cast<size_t>(it - _cumulative.begin()); // first sample beyond d, 1..size-1
    float piece = _cumulative[i] - _cumulative[i - 1];
    float t = piece > 0.0f ? (d - _cumulative[i - 1]) / piece : 0.0f;
    return Vec3::Lerp(_samples[i - 1], _samples[i], t);
}

float CatmullRomPath::DistanceAtPoint(size_t index) const {
    size_t s = index * kSamplesPerSegment;
    if (_cumulative.empty()) return 0.0f;
    return s < _cumulative.size() ? _cumulative[s] : _cumulative.back();
}

} // namespace eng
