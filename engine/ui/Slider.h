#pragma once
#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

/// A value between minValue and maxValue set by pressing or dragging along the slider. The fill rect is
/// stretched from the start to the value, the handle rect placed at the value (both by their anchors, in
/// their parents' rectangles); pressing or dragging maps the pointer across the handle's parent rectangle
/// (or the fill's, or the slider's own when neither is set).
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return _value; }
    /// Clamps (and rounds with wholeNumbers); onValueChanged hears it when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    /// The value mapped to 0..1 over the range.
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    Direction direction() const { return _direction; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const { return _fillRect; }
    RectTransform* handleRect() const { return _handleRect; }
    void SetFillRect(RectTransform* r);
    void SetHandleRect(RectTransform* r);

    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Awake() override;

    void Reflect(Fields& f);
    static void Operations(OperationTable<Slider>& ops);

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(Vec2 screenPoint);
    bool reversed() const {
        return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    }
    int axis() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    RectTransform* _fillRect = nullptr;
    RectTransform* _handleRect = nullptr;
};

} // namespace eng
