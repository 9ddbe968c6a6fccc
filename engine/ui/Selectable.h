#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Fields;
class Graphic;

/// Base of the widgets the player operates (button, toggle, slider): the interactable switch, which also
/// honours the canvas groups above, and a press feedback — the target graphic is tinted and the object
/// scaled while the pointer holds it.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    /// Interactable, enabled, active, and no canvas group above forbids it.
    bool IsInteractable() const;
    /// The graphic tinted on press (default: the first graphic on the same object).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    bool isPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ReflectSelectable(Fields& f);
    void EndPress();

    Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float _pressedScale = 1;

private:
    void ApplyTint();
    bool _interactable = true;
    Graphic* _targetGraphic = nullptr;
    bool _pressed = false;
    Vec3 _scaleBeforePress{1, 1, 1};
};

} // namespace eng
