#pragma once
#include <vector>

#include "engine/render/Graphics.h"
#include "game/level/PostEffectShader.h"

/// The ripple shader, registered as "RipperShader": copies the picture and warps a ring around
/// "_startPos" (fractions of the screen from the lower-left corner) at the radius "_curWaveDis"
/// (fractions of the screen height, so the ring is round on any screen shape). Inside the ring the picture
/// is sampled from further out or further in along the radius by
///     sin(d * _distanceFactor + t * _timeFactor) * _totalFactor / 1000 * window(d),
/// where d is the distance from the centre, t the game time, and window falls linearly from 1 on the
/// ring's radius to 0 at "_waveWidth" away from it, so the warp fades into the untouched picture.
///
/// The ring is drawn as a polar triangle mesh over the copy: only the band that moves is drawn twice.
class RipperShader : public PostEffectShader {
public:
    /// Angular and radial subdivisions of the ring mesh.
    static constexpr int kSegments = 96;
    static constexpr int kBands = 8;

    RipperShader();
    void Draw(const eng::Texture* frame, const eng::Material& material,
              eng::PostEffectContext& context) override;

    /// The radial shift of the sampled picture at distance `d` from the centre (screen-height fractions);
    /// 0 outside the ring.
    static float Offset(const eng::Material& material, float d, float time);
    /// Builds the ring mesh for an output of `width` x `height` pixels (exposed for tests).
    void BuildMesh(const eng::Material& material, int width, int height, float time);
    const std::vector<eng::Vertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }

private:
    std::vector<float> _cos, _sin;
    std::vector<eng::Vertex> _vertices;
    std::vector<int> _indices;
};
