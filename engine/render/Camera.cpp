/*
 * Converts between window pixels and world units for an orthographic camera and keeps the
 * process-wide list of cameras. Both conversions build on UnitsPerPixel, which reads the output
 * height at each call, so results follow a resize. The constructor and destructor maintain the
 * list that main() and ui() search.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

namespace eng {

DG_REGISTER_COMPONENT(Camera);

void Camera::SetOrthographicSize(float size) {
    // Keeps the size above zero, because WorldToScreenPoint divides by a value proportional to it.
    // A NaN fails the comparison and also becomes 1e-4.
    _orthographicSize = size > 1e-4f ? size : 1e-4f;
}

float Camera::UnitsPerPixel() const {
    // Size 5 on a 1000 pixel high output gives 2 * 5 / 1000 = 0.01 units per pixel; a height of 0
    // counts as 1.
    return 2.0f * _orthographicSize / static_cast<float>(std::max(1, Graphics::ScreenHeight()));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 p = transform()->position();
    const float upp = UnitsPerPixel();
    return {p.x + (screen.x - Graphics::ScreenWidth() * 0.5f) * upp,
            p.y + (screen.y - Graphics::ScreenHeight() * 0.5f) * upp, p.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 p = transform()->position();
    const float ppu = 1.0f / UnitsPerPixel();
    return {(world.x - p.x) * ppu + Graphics::ScreenWidth() * 0.5f,
            (world.y - p.y) * ppu + Graphics::ScreenHeight() * 0.5f, world.z - p.z};
}

void Camera::VisibleWorldBounds(Vec2& min, Vec2& max) const {
    const Vec3 p = transform()->position();
    const float halfH = _orthographicSize;
    const float halfW = halfH * static_cast<float>(Graphics::ScreenWidth()) /
                        static_cast<float>(std::max(1, Graphics::ScreenHeight()));
    min = {p.x - halfW, p.y - halfH};
    max = {p.x + halfW, p.y + halfH};
}

std::vector<Camera*>& Camera::Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Camera*>& Camera::All() {
    return Registry();
}

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->IsActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Camera* Camera::ui() {
    // Unlike main(), this looks at the object's active state only, not at whether the camera
    // itself is enabled.
    for (Camera* c : Registry())
        if (c->gameObject()->activeInHierarchy() && c->gameObject()->name() == "UICamera") return c;
    return nullptr;
}

void Camera::Reflect(Fields& f) {
    float size = _orthographicSize;
    f.Field("orthographicSize", size);
    // Through the setter, so a loaded size gets the same lower bound.
    SetOrthographicSize(size);
    f.Field("depth", _depth);
    f.Field("backgroundColor", _backgroundColor);
    f.Field("clearBackground", _clearBackground);
    if (const nlohmann::json* mask = f.Raw("cullingMask")) {
        if (mask->is_number_integer()) {
            // Going through int64_t lets -1 in the data become 0xFFFFFFFF, all layers.
            _cullingMask = static_cast<uint32_t>(mask->get<int64_t>());
        } else if (mask->is_array()) {
            // Names replace the mask rather than add to it; unknown ones are skipped, so an empty
            // array draws no layer.
            _cullingMask = 0;
            for (const auto& n : *mask)
                if (n.is_string())
                    if (int layer = Layers::NameToLayer(n.get<std::string>()); layer >= 0)
                        _cullingMask |= 1u << layer;
        }
    }
    f.Field("nearClipPlane", _nearClipPlane);
    f.Field("farClipPlane", _farClipPlane);
}

} // namespace eng
