#include "engine/core/RectTransform.h"

namespace eng {

namespace {
uint64_t rectComputations = 0;
}

uint64_t RectTransform::RectComputations() {
    return rectComputations;
}

namespace {
// A transform's own object knows whether it is a rectangle: no cast needed.
RectTransform* RectOf(const Transform* t) {
    return t ? t->gameObject()->rectTransform() : nullptr;
}
} // namespace

Vec2 RectTransform::ParentSize() const {
    if (auto* p = RectOf(_parent)) return p->size();
    return {0, 0};
}

Rect RectTransform::rect() const {
    if (_rectValid) return _rect;
    ++rectComputations;
    Vec2 ps = ParentSize();
    float w = ps.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = ps.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    _rect = {-_pivot.x * w, -_pivot.y * h, w, h};
    _rectValid = true;
    return _rect;
}

// The point of the parent rectangle (in the parent's local space) that the anchored position is measured
// from: the anchors' point interpolated by the pivot.
Vec2 RectTransform::AnchorReference() const {
    auto* p = RectOf(_parent);
    if (!p) return {0, 0};
    Rect pr = p->rect();
    Vec2 a{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
           _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::ApplyAnchoredPosition() {
    Vec2 ref = AnchorReference();
    Transform::SetLocalPosition({ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, _localPosition.z});
}

// Every change that can move a rectangle (size, anchors, pivot, parent) comes through here, and the
// rectangles below depend on this one: each is dropped and computed again when next asked for.
void RectTransform::Relayout() {
    _rectValid = false;
    ApplyAnchoredPosition();
    for (Transform* c : _children)
        if (auto* r = RectOf(c)) r->Relayout();
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Vec2 ref = AnchorReference();
    _anchoredPosition = {p.x - ref.x, p.y - ref.y};
    Transform::SetLocalPosition(p);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    _anchorMin = v;
    Relayout();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    _anchorMax = v;
    Relayout();
}
void RectTransform::SetPivot(Vec2 v) {
    _pivot = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    _anchoredPosition = v;
    ApplyAnchoredPosition();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    _sizeDelta = v;
    Relayout();
}
void RectTransform::SetSize(Vec2 size) {
    Vec2 ps = ParentSize();
    SetSizeDelta(
        {size.x - ps.x * (_anchorMax.x - _anchorMin.x), size.y - ps.y * (_anchorMax.y - _anchorMin.y)});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

} // namespace eng
