/*
 * Looks up material values by name, giving zeros for names that were not set, and passes an
 * effect's meshes and full-output copies on to Graphics.
 */
#include "engine/render/PostEffect.h"

namespace eng {

float Material::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

Vec4 Material::GetVector(const std::string& name) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? Vec4{} : it->second;
}

void PostEffectContext::DrawMesh(const Texture* texture, const std::vector<Vertex>& vertices,
                                 const std::vector<int>& indices) {
    Graphics::DrawMesh(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void PostEffectContext::Blit(const Texture* texture, Color tint) {
    const float w = static_cast<float>(_width), h = static_cast<float>(_height);
    // Corners run bottom-left, top-left, top-right, bottom-right, with y growing downwards;
    // another order would turn or mirror the picture.
    const Vec2 c[4] = {{0, h}, {0, 0}, {w, 0}, {w, h}};
    Graphics::DrawQuad(texture, {0, 0, 1, 1}, c, tint);
}

} // namespace eng
