#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Fields;

/// An orthographic 2D camera looking along +z from its transform's position. It shows `orthographicSize`
/// world units above and below its centre over the full window height (the width follows the window's
/// aspect), and draws the SpriteRenderers of its culling mask at draw order 0, cameras in ascending `depth`.
/// Screen points here are window pixels with the origin at the BOTTOM-left; z is the distance from the
/// camera.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    float orthographicSize() const { return _orthographicSize; }
    /// Half the visible height in world units (> 0).
    void SetOrthographicSize(float size);
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    /// Whether the camera clears to its background colour before drawing (otherwise it draws over).
    bool clearsBackground() const { return _clearBackground; }
    void SetClearsBackground(bool v) { _clearBackground = v; }
    /// Bit per layer; objects on other layers are not drawn.
    uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float v) { _nearClipPlane = v; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float v) { _farClipPlane = v; }

    /// World units per window pixel at the current window height.
    float UnitsPerPixel() const;
    /// Window pixel (bottom-left origin) plus z distance from the camera -> world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// World point -> window pixel (bottom-left origin), z = distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The visible world rectangle (min, max) in the plane of the camera.
    void VisibleWorldBounds(Vec2& min, Vec2& max) const;

    /// The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    /// The camera on the active object named "UICamera" (the canvas draws through it), or nullptr.
    static Camera* ui();
    /// Every camera in existence, in creation order (active or not).
    static const std::vector<Camera*>& All();

    void Reflect(Fields& f);

private:
    static std::vector<Camera*>& Registry();
    float _orthographicSize = 5;
    float _depth = 0;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool _clearBackground = true;
    uint32_t _cullingMask = 0xFFFFFFFFu;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
};

} // namespace eng
