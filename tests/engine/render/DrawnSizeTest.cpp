// A picture or fill drawn upright covers as many whole pixels as its size gives wherever it stands: moving
// it by parts of a pixel moves it but never rescales it, and rectangles laid side by side leave no gap.
#include <ostream>

#include "RenderTestSupport.h"
#include "engine/render/Graphics.h"
#include "engine/render/SoftwareCopyCache.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

constexpr uint32_t kBackdrop = 0xE6CC33; // the yellow fill under every case

const Texture* PatternTexture() { // 30 x 20, opaque
    return TextureLoader::Get(
        (std::filesystem::path(DG_SOURCE_DIR) /
         "tests/engine/render/fixtures/Resources/ShareScene/SpriteAtlas/Fixture/Pattern.svg")
            .string());
}

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1; // inclusive pixel bounds of what is not backdrop
    int Width() const { return x1 - x0 + 1; }
    int Height() const { return y1 - y0 + 1; }
};

struct SizeCase {
    const char* name;
    bool picture;        // the pattern, or a plain fill
    float width, height; // drawn size in pixels
    int expectW, expectH;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class DrawnSizeTest : public RenderTest, public ::testing::WithParamInterface<SizeCase> {
protected:
    // Draws the case with its top-left corner at (x, y) and gives the bounds of the pixels it changed.
    Box DrawAt(const SizeCase& c, float x, float y) {
        const Texture* texture = c.picture ? PatternTexture() : nullptr;
        const int pass = Graphics::AddDrawPass(0, [&] {
            const Vec2 backdrop[4] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
            Graphics::FillQuad(backdrop, {0.9f, 0.8f, 0.2f, 1});
            const Vec2 quad[4] = {{x, y + c.height}, {x, y}, {x + c.width, y}, {x + c.width, y + c.height}};
            if (texture)
                Graphics::DrawQuad(texture, {0, 0, 1, 1}, quad, {1, 1, 1, 1});
            else
                Graphics::FillQuad(quad, {0.1f, 0.3f, 0.8f, 1});
        });
        DrawPasses::RenderFrame(false);
        Graphics::RemoveDrawPass(pass);
        Box b;
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px)
                if (Pixel(px, py) != kBackdrop) {
                    b.x0 = std::min(b.x0, px);
                    b.x1 = std::max(b.x1, px);
                    b.y0 = std::min(b.y0, py);
                    b.y1 = std::max(b.y1, py);
                }
        return b;
    }
};

TEST_P(DrawnSizeTest, SizeStaysTheSameAtEveryPartOfAPixel) {
    const SizeCase& c = GetParam();
    if (c.picture) {
        ASSERT_NE(PatternTexture(), nullptr);
    }
    // Steps of a tenth and of a seventh of a pixel, from a place far enough from 0 that float corners
    // lose their exact sum.
    for (int step = 0; step < 40; ++step) {
        const float x = 37.0f + step * 0.1f + (step % 7) / 7.0f, y = 23.0f + step * 0.13f;
        const Box b = DrawAt(c, x, y);
        EXPECT_EQ(b.Width(), c.expectW) << c.name << " at x " << x;
        EXPECT_EQ(b.Height(), c.expectH) << c.name << " at y " << y;
        EXPECT_EQ(b.x0, static_cast<int>(std::floor(x))) << c.name << " at x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, DrawnSizeTest,
                         ::testing::Values(SizeCase{"picture at its own size", true, 30, 20, 30, 20},
                                           SizeCase{"picture enlarged", true, 96, 54, 96, 54},
                                           SizeCase{"picture at a part size", true, 47.4f, 31.6f, 48, 32},
                                           SizeCase{"fill", false, 120, 70, 120, 70},
                                           SizeCase{"fill at a part size", false, 60.5f, 0.7f, 61, 1}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Tiles side by side at a size of parts of a pixel, as the ground and roads are drawn, at many camera
// positions: no backdrop pixel shows between them.
TEST_F(RenderTest, TilesSideBySideLeaveNoGap) {
    const Texture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    constexpr float kTile = 23.37f;
    for (int step = 0; step < 30; ++step) {
        const float left = 3.0f + step * 0.137f, top = 5.0f + step * 0.291f;
        const int pass = Graphics::AddDrawPass(0, [&] {
            const Vec2 backdrop[4] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
            Graphics::FillQuad(backdrop, {0.9f, 0.8f, 0.2f, 1});
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 10; ++col) {
                    const float x = left + col * kTile, y = top + row * kTile;
                    const Vec2 quad[4] = {{x, y + kTile}, {x, y}, {x + kTile, y}, {x + kTile, y + kTile}};
                    Graphics::DrawQuad(texture, {0, 0, 1, 1}, quad, {1, 1, 1, 1});
                }
        });
        DrawPasses::RenderFrame(false);
        Graphics::RemoveDrawPass(pass);
        int gaps = 0;
        const int x0 = static_cast<int>(std::ceil(left)), x1 = static_cast<int>(left + 10 * kTile);
        const int y0 = static_cast<int>(std::ceil(top)), y1 = static_cast<int>(top + 3 * kTile);
        for (int py = y0; py < y1; ++py)
            for (int px = x0; px < x1; ++px)
                gaps += Pixel(px, py) == kBackdrop;
        EXPECT_EQ(gaps, 0) << "tiles from (" << left << ", " << top << ")";
    }
}

// Part of a picture drawn at the picture's own scale, as a bar filled part way: it covers its whole pixels
// with as many of the picture's, a 1:1 copy that needs no resampled copy made, wherever it stands.
TEST_F(RenderTest, PartOfAPictureAtItsOwnScaleIsCopiedOneToOne) {
    const Texture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    for (const float filled : {0.41f, 0.5f, 0.77f, 1.0f}) {
        float x = 40.3f;
        const int pass = Graphics::AddDrawPass(0, [&] {
            const float w = 30 * filled; // the pattern is 30 pixels wide
            const Vec2 quad[4] = {{x, 60}, {x, 40}, {x + w, 40}, {x + w, 60}};
            Graphics::DrawQuad(texture, {0, 0, filled, 1}, quad, {1, 1, 1, 1});
        });
        SoftwareCopyCache::Clear();
        for (int frame = 0; frame < 4; ++frame, x += 0.37f)
            DrawPasses::RenderFrame(false);
        EXPECT_EQ(SoftwareCopyCache::Pixels(), 0u) << "filled " << filled;
        Graphics::RemoveDrawPass(pass);
    }
}
