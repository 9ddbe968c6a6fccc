#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

namespace eng {

/// What an effect draws with: the output target (window-sized, pixels top-left origin) and mesh drawing.
class PostEffectContext {
public:
    /// Output size in pixels.
    int width() const { return _width; }
    int height() const { return _height; }
    /// Draws a textured mesh into the output (see Graphics::DrawMesh).
    void DrawMesh(const Texture* texture, const std::vector<Vertex>& vertices,
                  const std::vector<int>& indices);
    /// Copies a texture over the whole output, unchanged.
    void Blit(const Texture* texture, Color tint = Color::White());

    PostEffectContext(int width, int height) : _width(width), _height(height) {}

private:
    int _width, _height;
};

/// A full-screen effect on a camera object: when the camera has enabled effects, it draws into a
/// texture and each effect, in component order, draws the previous result into the next target.
class PostEffect : public Component {
public:
    /// Draws `frame` (the camera's picture so far) into the context's output.
    virtual void Render(const Texture* frame, PostEffectContext& context) = 0;
    Material& material() { return _material; }
    const Material& material() const { return _material; }

private:
    Material _material;
};

} // namespace eng
