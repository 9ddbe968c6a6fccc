/*
 * Keeps one UI object under the pointer and mirrors the hand on it. Update runs in two independent
 * steps: it moves the rectangle, then reads KnapsackManager's PickedItem, so whoever fills or
 * empties the hand need not notify this component.
 */
#include "game/assembly/MoveWithMouse.h"

#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/data/Item.h"
#include "game/data/KnapsackManager.h"

DG_REGISTER_COMPONENT(MoveWithMouse);

void MoveWithMouse::Awake() {
    _rect = gameObject()->rectTransform();
    _itemImage = GetComponentInChildren<eng::Image>(true);
    _itemNumText = GetComponentInChildren<eng::Text>(true);
    _canvasGroup = GetComponentInChildren<eng::CanvasGroup>(true);
    // Transparent from the start, so no picture shows before the first Update has looked at the
    // hand.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    if (eng::GameObject* camera = eng::World::Find("UICamera", false))
        _uiCamera = camera->GetComponent<eng::Camera>();
}

void MoveWithMouse::Update() {
    if (_rect) {
        // The pointer is converted into the parent's space; without such a parent, or when the
        // conversion fails, the rectangle stays where it was.
        auto* parent = dynamic_cast<eng::RectTransform*>(_rect->parent());
        eng::Vec2 local;
        if (parent && eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                          parent, eng::Input::mousePosition(), _uiCamera, local))
            _rect->SetAnchoredPosition(local);
    }
    const Item* picked = KnapsackManager::Instance().PickedItem;
    if (picked) {
        if (_canvasGroup) _canvasGroup->SetAlpha(1);
        if (_itemImage) {
            // The sprite comes first because the native size is taken from it.
            _itemImage->SetSprite(picked->ItemSprite);
            _itemImage->SetNativeSize();
        }
    } else {
        if (_canvasGroup) _canvasGroup->SetAlpha(0);
        if (_itemImage) _itemImage->SetSprite(static_cast<const eng::Sprite*>(nullptr));
    }
}

bool MoveWithMouse::IsRaycastLocationValid(eng::Vec2 /*screenPoint*/) {
    return false;
}
