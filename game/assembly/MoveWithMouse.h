#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace eng

/// The floating picture of the item in hand: follows the pointer and shows the picked item at its native
/// size while something is in hand. It is never hit by the pointer, so it never takes an event away from
/// the slot under it.
class MoveWithMouse : public eng::Component, public eng::ICanvasRaycastFilter {
public:
    /// Finds its rectangle, picture, text and group (on it or below it) and the camera of "UICamera";
    /// shows nothing.
    void Awake() override;
    /// Follows the pointer and shows the item in hand, or nothing.
    void Update() override;
    /// Always false: the floating picture is never hit.
    bool IsRaycastLocationValid(eng::Vec2 screenPoint) override;

private:
    eng::RectTransform* _rect = nullptr;
    eng::Image* _itemImage = nullptr;
    eng::Text* _itemNumText = nullptr;
    eng::CanvasGroup* _canvasGroup = nullptr;
    eng::Camera* _uiCamera = nullptr;
};
