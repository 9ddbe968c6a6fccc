/*
 * Holds a number within a range and mirrors it in the anchors of the fill and handle. A pointer
 * position becomes a 0..1 fraction in UpdateFromPointer, then passes through SetNormalizedValue
 * and SetValue to Set, which clamps, stores, redraws and notifies. Changes of range or rounding
 * also end in Set. Reflect writes the fields raw, so Awake has to follow it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(Slider);

namespace {
// Returns a reference into the vector, so callers can assign to the chosen component.
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

float Slider::Clamp(float v) const {
    // The ends are sorted so that a range running downwards, such as 10 to 0, still clamps.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    v = mathf::Clamp(v, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // Compared after clamping: asking for 15 on a 0..10 slider already at 10 notifies nobody.
    bool changed = v != _value;
    _value = v;
    // Redrawn even for an unchanged value, because the range may have moved: 5 sits at 0.5 of
    // 0..10 but at 0.25 of 0..20. Listeners run afterwards and find the visuals up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    if (mathf::Approximately(_minValue, _maxValue)) return 0;
    return mathf::Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(mathf::LerpUnclamped(_minValue, _maxValue, mathf::Clamp01(n)));
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    _fillRect = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    _handleRect = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (_fillRect) {
        Vec2 lo{0, 0}, hi{1, 1};
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The other axis stays fully
        // stretched.
        if (reversed())
            Along(lo, a) = 1 - n;
        else
            Along(hi, a) = n;
        _fillRect->SetAnchorMin(lo);
        _fillRect->SetAnchorMax(hi);
    }
    if (_handleRect) {
        // Starts from the current anchors so that the handle keeps its placement across the
        // slider.
        Vec2 lo = _handleRect->anchorMin(), hi = _handleRect->anchorMax();
        Along(lo, a) = Along(hi, a) = reversed() ? 1 - n : n;
        _handleRect->SetAnchorMin(lo);
        _handleRect->SetAnchorMax(hi);
    }
}

void Slider::UpdateFromPointer(Vec2 screenPoint) {
    RectTransform* area = nullptr;
    // The cast yields null for a parent that is not a rectangle, and the search moves on to the
    // next candidate.
    if (_handleRect && _handleRect->parent()) area = dynamic_cast<RectTransform*>(_handleRect->parent());
    if (!area && _fillRect && _fillRect->parent()) area = dynamic_cast<RectTransform*>(_fillRect->parent());
    if (!area) area = gameObject()->rectTransform();
    if (!area) return;
    Rect r = area->rect();
    Vec3 local = area->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    int a = axis();
    float start = a == 0 ? r.x : r.y, length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    // Local points are relative to the pivot, so the rectangle's start is subtracted: start -100,
    // length 200 and local 50 give 150 / 200 = 0.75, or 0.25 when reversed.
    float n = mathf::Clamp01(((a == 0 ? local.x : local.y) - start) / length);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call starts the press feedback; the value then jumps to the pressed point.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::OnBeginDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::Awake() {
    // Clamps the loaded value directly rather than through Set, so listeners hear nothing at
    // creation.
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::Reflect(Fields& f) {
    ReflectSelectable(f);
    f.Field("minValue", _minValue);
    f.Field("maxValue", _maxValue);
    f.Field("value", _value);
    f.Field("wholeNumbers", _wholeNumbers);
    f.Enum("direction", _direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    f.Field("fillRect", _fillRect);
    f.Field("handleRect", _handleRect);
}

void Slider::Operations(OperationTable<Slider>& ops) {
    ops.Add("SetValue", &Slider::SetValue);
    ops.Add("SetInteractable", &Slider::SetInteractable);
}

} // namespace eng
