// Textured meshes (the water ripple draws the frame through one) sample only the picture's own texels,
// even at texture coordinates of exactly 0 and 1.
#include <filesystem>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// A 2x2 picture: red, green on top; blue, white below.
const Texture* Corners() {
    return TextureLoader::Get(
        (std::filesystem::path(DG_SOURCE_DIR) /
         "tests/engine/render/fixtures/Resources/ShareScene/SpriteAtlas/Fixture/Corners.svg")
            .string());
}

} // namespace

TEST_F(RenderTest, MeshCoordinatesAtThePicturesEdgesSampleItsEdgeTexels) {
    const Texture* texture = Corners();
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width(), 2);
    struct Case {
        Vec2 uv;
        uint32_t want;
    };
    // The right edge of the top row is green, not the start of the row below; the bottom-right corner is
    // white, not whatever lies past the picture's last pixel. Coordinates past the edges (a mesh reaching
    // beyond the screen) sample the nearest edge texel.
    const Case cases[] = {{{0, 0}, 0xFF0000},      {{1, 0}, 0x00FF00},        {{0, 1}, 0x0000FF},
                          {{1, 1}, 0xFFFFFF},      {{1.4f, -0.3f}, 0x00FF00}, {{-0.2f, 1.6f}, 0x0000FF},
                          {{1.5f, 1.5f}, 0xFFFFFF}};
    for (const Case& c : cases) {
        std::vector<Vertex> v(3);
        v[0].position = {40, 40};
        v[1].position = {200, 40};
        v[2].position = {40, 180};
        for (Vertex& x : v) {
            x.uv = c.uv;
            x.color = {1, 1, 1, 1};
        }
        const int idx[3] = {0, 1, 2};
        const int pass = Graphics::AddDrawPass(0, [&] { Graphics::DrawMesh(texture, v.data(), 3, idx, 3); });
        DrawPasses::RenderFrame(false);
        Graphics::RemoveDrawPass(pass);
        EXPECT_EQ(Pixel(80, 80), c.want) << "uv " << c.uv.x << "," << c.uv.y;
    }
}
