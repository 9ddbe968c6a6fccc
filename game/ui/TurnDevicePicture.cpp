/*
 * Covers an upright phone screen with a picture and stops game time meanwhile. `Attach` makes the
 * lasting object, `Awake` builds the hidden canvas below it, and `Update` compares the screen's
 * shape with `_shown`, calling `Show` only on a change.
 */
#include "game/ui/TurnDevicePicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

DG_REGISTER_COMPONENT(TurnDevicePicture);

namespace {
constexpr eng::Color kBackground{0.75f, 0.90f, 1.0f, 1};

// With a zero size delta and position the rectangle is just the span between the anchors: {0.08,
// 0.3} to {0.92, 0.7} gives 84% of the width and 40% of the height.
eng::RectTransform* Stretch(eng::GameObject* go, eng::Vec2 min, eng::Vec2 max) {
    eng::RectTransform* rt = go->rectTransform();
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}
} // namespace

bool TurnDevicePicture::Needed() {
    // Strictly taller, so a square screen does not count as upright.
    return eng::Platform::IsMobile() && eng::Platform::ScreenHeight() > eng::Platform::ScreenWidth();
}

TurnDevicePicture* TurnDevicePicture::Attach() {
    eng::GameObject* go = eng::GameObject::Create("TurnDeviceRoot");
    eng::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<TurnDevicePicture>();
}

void TurnDevicePicture::Awake() {
    _canvas = eng::GameObject::Create("TurnDeviceCanvas", transform(), true);
    auto* canvas = _canvas->AddComponent<eng::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetAspectRange(-1, -1); // covers the whole screen, whatever its shape
    canvas->SetSortingOrder(10000);
    eng::GameObject* back = eng::GameObject::Create("TurnDeviceBack", _canvas->transform(), true);
    Stretch(back, {0, 0}, {1, 1});
    auto* backImage = back->AddComponent<eng::Image>();
    backImage->SetColor(kBackground); // takes every touch, so nothing below reacts
    eng::GameObject* picture = eng::GameObject::Create("TurnDevice", _canvas->transform(), true);
    Stretch(picture, {0.08f, 0.3f}, {0.92f, 0.7f});
    auto* image = picture->AddComponent<eng::Image>();
    image->SetSprite("UICommon/TurnDevice");
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // Only the child canvas is switched off; the component's own object stays active, so `Update`
    // keeps watching the screen.
    _canvas->SetActive(false);
}

void TurnDevicePicture::Update() {
    if (Needed() != _shown) Show(!_shown);
}

void TurnDevicePicture::Show(bool show) {
    _shown = show;
    if (_canvas) _canvas->SetActive(show);
    if (show) {
        eng::Log::Info("the screen is upright on a phone: asking to turn the device");
        // Must be read before the zero is set. A game already paused at 0 gets 0 back, not 1.
        _heldTimeScale = eng::Time::timeScale();
        eng::Time::SetTimeScale(0);
    } else {
        eng::Time::SetTimeScale(_heldTimeScale);
    }
}
