/*
 * Plays a one-shot clip when a press lands on the driver's picture. Start looks the sprite up
 * once; Update drops presses that come too soon, hit the UI or miss the sprite's world box.
 */
#include "game/level/DriverHorn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/AudioManager.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(DriverHorn);

void DriverHorn::Start() {
    eng::Transform* driver = TransformExtension::FindRecursively(transform(), "Driver");
    _driver = driver ? driver->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!_driver)
        eng::Log::Warning("DriverHorn: the vehicle has no pictured \"Driver\"; the horn stays quiet");
}

void DriverHorn::Update() {
    if (!_driver || !eng::Input::GetMouseButtonDown(0) || eng::Time::timeScale() <= 0) return;
    const double now = eng::Time::unscaledTime();
    // The initial −1 lets the first press through. Measured in unscaled time, a press 0.3 s after
    // a toot is dropped and one after 0.6 s counts.
    if (_lastToot >= 0 && now - _lastToot < kRest) return;
    eng::Camera* camera = eng::Camera::main();
    eng::Vec2 min, max;
    if (!camera || !_driver->gameObject()->activeInHierarchy() || !_driver->GetWorldBounds(min, max)) return;
    const eng::Vec2 screen = eng::Input::mousePosition();
    if (eng::EventSystem::IsPointerOverGameObject()) return;
    const eng::Vec3 p = camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()});
    // Tests the bounding box, not the picture's outline; its edges count as hits.
    if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return;
    // Set only when the horn sounds, so missed presses do not start the rest period.
    _lastToot = now;
    AudioManager::Instance()->PlayOneShot(kClip);
}
