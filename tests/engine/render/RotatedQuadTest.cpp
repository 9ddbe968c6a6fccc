// Rotated and sheared quads in the software renderer are drawn straight into the output: the picture
// matches what the renderer's own triangles draw (same nearest texels, same blending), and an opaque
// picture or fill drawn over a backdrop replaces it without blending.
#include <cmath>
#include <ostream>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// One parameter set of the test below. Lengths are window pixels with y pointing down, so a
// positive angle turns the quad clockwise on screen.
struct QuadCase {
    const char* name;
    Vec2 centre;
    float width, height, degrees;
    Color tint;
    Vec2 shear; // added to the top edge (a parallelogram)
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QuadCase; a failing case is then printed by its name.
void PrintTo(const QuadCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives the corners in the order bottom-left, top-left, top-right, bottom-right. The shear is
// added before the turn, so it rotates with the quad: a 100 by 60 quad sheared by 25 has its local
// top edge from -25 to 75 and its bottom edge from -50 to 50.
void Corners(const QuadCase& c, Vec2 out[4]) {
    const float a = c.degrees * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    const Vec2 local[4] = {{-c.width / 2, c.height / 2},
                           {-c.width / 2 + c.shear.x, -c.height / 2 + c.shear.y},
                           {c.width / 2 + c.shear.x, -c.height / 2 + c.shear.y},
                           {c.width / 2, c.height / 2}};
    for (int i = 0; i < 4; ++i)
        out[i] = {c.centre.x + local[i].x * cs - local[i].y * sn,
                  c.centre.y + local[i].x * sn + local[i].y * cs};
}

// Copies the surface row by row, stepping by the pitch because rows may be padded. The result has
// no padding, so pixel (x, y) is at y * width + x, and it outlives the next frame.
std::vector<uint32_t> Frame() {
    SDL_Surface* s = RenderDevice::Surface();
    std::vector<uint32_t> px;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        px.insert(px.end(), row, row + s->w);
    }
    return px;
}

// The shift binds tighter than the mask: 0xE6CC33 with shift 8 gives 0xCC, the green. Red is at 16
// and blue at 0.
int Channel(uint32_t p, int shift) {
    return static_cast<int>(p >> shift & 0xFF);
}

const Texture* Pattern() {
    return TextureLoader::Get(
        (std::filesystem::path(DG_SOURCE_DIR) /
         "tests/engine/render/fixtures/Resources/ShareScene/SpriteAtlas/Fixture/Pattern.svg")
            .string());
}

} // namespace

class RotatedQuadTest : public RenderTest, public ::testing::WithParamInterface<QuadCase> {};

// Draws one quad twice, first with DrawQuad and then with SDL's own triangles. The first frame is
// checked against computed colours at a few points, then both frames are compared pixel by pixel.
TEST_P(RotatedQuadTest, MatchesTheRenderersTriangles) {
    const QuadCase& c = GetParam();
    const Texture* texture = Pattern();
    ASSERT_NE(texture, nullptr);
    Vec2 quad[4];
    Corners(c, quad);
    const Vec2 backdrop[4] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
    // Captured by reference, so changing it between the two frames switches what the same pass
    // draws.
    bool ours = true;
    const int pass = Graphics::AddDrawPass(0, [&] {
        Graphics::FillQuad(backdrop, {0.9f, 0.8f, 0.2f, 1});
        if (ours) {
            Graphics::DrawQuad(texture, {0, 0, 1, 1}, quad, c.tint);
            return;
        }
        SDL_Renderer* r = RenderDevice::Renderer();
        // Rounds to the nearest byte: a tint alpha of 0.5 is 127.5 and becomes 128.
        auto b = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
        const SDL_Color col{b(c.tint.r), b(c.tint.g), b(c.tint.b), b(c.tint.a)};
        // In step with the corner order: the first corner is the bottom-left one, so it takes the
        // picture's bottom row, v = 1.
        const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {{quad[i].x, quad[i].y}, col, {uv[i].x, uv[i].y}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        // Blending has to be on here, or the half-transparent tint would not mix with the backdrop
        // as the expected colours assume.
        SDL_SetTextureBlendMode(texture->Native(), SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, texture->Native(), v, 4, idx, 6);
        // SDL may queue geometry; the flush puts the triangles into the surface before anything
        // reads it.
        SDL_RenderFlush(r);
    });
    DrawPasses::RenderFrame(false);
    const std::vector<uint32_t> mine = Frame();
    ours = false;
    DrawPasses::RenderFrame(false);
    const std::vector<uint32_t> reference = Frame();
    // The pass refers to locals of this test, so it must be gone before they are.
    Graphics::RemoveDrawPass(pass);

    // Each part of the picture lands where the quad puts it: points well inside the blue ground, the
    // orange circle (70 % over blue) and the green triangle, tinted and blended over the backdrop.
    struct Probe {
        float u, v; // texels of the 30x20 picture, from its top-left
        float r, g, b;
    };
    const Probe probes[] = {{20, 5, 0x20, 0x60, 0xC0}, {7, 6, 188, 118, 58}, {25, 14, 0x30, 0xC0, 0x40}};
    // The bottom edge from left to right and the left edge from bottom to top. Together they place
    // any texel, also in a sheared quad.
    const Vec2 A = quad[3] - quad[0], B = quad[1] - quad[0];
    for (const Probe& p : probes) {
        // v counts from the top but quad[0] is at the bottom, hence 1 - v / 20: texel (7, 6) lies
        // 7/30 along the bottom edge and 0.7 of the way up.
        const Vec2 at = quad[0] + A * (p.u / 30) + B * (1 - p.v / 20);
        // Probes outside the window have no pixel to read. In "past the corner", texel (7, 6)
        // lands near (1, -16) and is skipped.
        if (at.x < 0 || at.y < 0 || at.x >= kWidth || at.y >= kHeight) continue;
        const uint32_t got = mine[static_cast<size_t>(at.y) * kWidth + static_cast<size_t>(at.x)];
        const float a = c.tint.a;
        // Tinted texel over the backdrop 0xE6CC33. For the half-transparent case, red at the first
        // probe is 32 * 1 * 0.5 + 230 * 0.5 = 131.
        const float want[3] = {p.r * c.tint.r * a + 0xE6 * (1 - a), p.g * c.tint.g * a + 0xCC * (1 - a),
                               p.b * c.tint.b * a + 0x33 * (1 - a)};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Channel(got, 16 - 8 * k), want[k], 6)
                << c.name << ": texel " << p.u << "," << p.v << " at " << at.x << "," << at.y;
    }
    // Against the renderer's own triangles (which sample up to a texel off at this magnification): the
    // same pixels are covered and most agree.
    int differing = 0, covered = 0, coveredByUs = 0;
    for (size_t i = 0; i < mine.size(); ++i) {
        // A pixel counts as covered when it no longer has the exact backdrop colour, 0.9, 0.8, 0.2
        // in bytes.
        if ((reference[i] & 0xFFFFFF) != 0xE6CC33) ++covered;
        if ((mine[i] & 0xFFFFFF) != 0xE6CC33) ++coveredByUs;
        int worst = 0;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(Channel(mine[i], shift) - Channel(reference[i], shift)));
        if (worst > 40) ++differing;
    }
    // Without this, two empty frames would pass the coverage comparison below.
    ASSERT_GT(covered, 200) << c.name << ": the reference drew nothing";
    // The limits scale with the quad: at 9600 covered pixels, coverage may be 480 off and fewer
    // than 1920 pixels may differ.
    EXPECT_NEAR(coveredByUs, covered, covered / 20) << c.name;
    EXPECT_LT(differing, covered / 5) << c.name << ": " << differing << " of " << covered << " pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RotatedQuadTest,
    ::testing::Values(QuadCase{"tilted", {160, 100}, 120, 80, 30, {1, 1, 1, 1}, {}},
                      QuadCase{"slightly rotated", {150, 90}, 140, 70, 2.5f, {1, 1, 1, 1}, {}},
                      QuadCase{"upside down and tinted", {160, 100}, 90, 60, 181, {1, 0.6f, 0.8f, 0.5f}, {}},
                      QuadCase{"past the corner", {10, 15}, 100, 90, 40, {1, 1, 1, 1}, {}},
                      QuadCase{"sheared", {160, 100}, 100, 60, 10, {1, 1, 1, 1}, {25, 0}}),
    [](const auto& info) {
        // googletest allows only letters, digits and underscores here, so "slightly rotated"
        // becomes "slightly_rotated".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(RenderTest, OpaqueFillsAndRotatedFillsCoverWhatIsBelow) {
    const Vec2 whole[4] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
    // Only borrowed for its geometry and colour; 0.2, 0.4, 0.6 are the bytes 0x33, 0x66, 0x99
    // expected at its centre.
    QuadCase line{"line", {160, 100}, 200, 20, 20, {0.2f, 0.4f, 0.6f, 1}, {}};
    Vec2 rotated[4];
    Corners(line, rotated);
    const int pass = Graphics::AddDrawPass(0, [&] {
        Graphics::FillQuad(whole, {1, 0, 0, 1});
        Graphics::FillQuad(whole, {0, 1, 0, 1}); // opaque: no red left under it
        Graphics::FillQuad(rotated, line.tint);
    });
    DrawPasses::RenderFrame(false);
    Graphics::RemoveDrawPass(pass);
    EXPECT_EQ(Pixel(5, 5), 0x00FF00u);
    EXPECT_EQ(Pixel(160, 100), 0x336699u);
}
