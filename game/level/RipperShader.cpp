#include "game/level/RipperShader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/PostEffect.h"

namespace {
// Registered when the program starts, as an authored shader asset would be found by name.
const bool kRegistered = [] {
    PostEffectShader::Register("RipperShader", std::make_unique<RipperShader>());
    return true;
}();
} // namespace

RipperShader::RipperShader() {
    _cos.resize(kSegments + 1);
    _sin.resize(kSegments + 1);
    for (int j = 0; j <= kSegments; ++j) {
        const float a = 2.0f * eng::kPi * static_cast<float>(j) / kSegments;
        _cos[j] = std::cos(a);
        _sin[j] = std::sin(a);
    }
    // The topology never changes: bands x segments quads of two triangles.
    for (int i = 0; i < kBands; ++i)
        for (int j = 0; j < kSegments; ++j) {
            const int a = i * (kSegments + 1) + j, b = a + 1, c = a + kSegments + 1, d = c + 1;
            _indices.insert(_indices.end(), {a, c, b, b, c, d});
        }
    _vertices.resize(static_cast<size_t>((kBands + 1) * (kSegments + 1)));
}

float RipperShader::Offset(const eng::Material& m, float d, float time) {
    const float width = m.GetFloat("_waveWidth");
    if (width <= 0) return 0;
    const float window = std::max(0.0f, 1.0f - std::fabs(d - m.GetFloat("_curWaveDis")) / width);
    if (window <= 0) return 0;
    const float wave = std::sin(d * m.GetFloat("_distanceFactor") + time * m.GetFloat("_timeFactor"));
    return wave * m.GetFloat("_totalFactor") * 0.001f * window;
}

void RipperShader::BuildMesh(const eng::Material& m, int width, int height, float time) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const eng::Vec4 centre = m.GetVector("_startPos");
    const float radius = m.GetFloat("_curWaveDis"), band = std::max(0.0f, m.GetFloat("_waveWidth"));
    const float cx = centre.x * w, cy = (1.0f - centre.y) * h; // window pixels, top-left origin
    size_t k = 0;
    for (int i = 0; i <= kBands; ++i) {
        const float d = std::max(0.0f, radius - band + 2.0f * band * static_cast<float>(i) / kBands);
        const float shift = Offset(m, d, time);
        for (int j = 0; j <= kSegments; ++j) {
            eng::Vertex& v = _vertices[k++];
            // Distances are in screen heights, so one unit is `h` pixels along both axes.
            v.position = {cx + d * _cos[j] * h, cy - d * _sin[j] * h};
            // Past the picture's edges the mesh samples its edge texels (Graphics::DrawMesh keeps them).
            v.uv = {(v.position.x + shift * _cos[j] * h) / w, (v.position.y - shift * _sin[j] * h) / h};
        }
    }
}

void RipperShader::Draw(const eng::Texture* frame, const eng::Material& material,
                        eng::PostEffectContext& context) {
    context.Blit(frame);
    if (context.width() <= 0 || context.height() <= 0) return;
    BuildMesh(material, context.width(), context.height(), static_cast<float>(eng::Time::time()));
    context.DrawMesh(frame, _vertices, _indices);
}
