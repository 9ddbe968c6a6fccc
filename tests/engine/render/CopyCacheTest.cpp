// Scaled and mirrored copies drawn by the software renderer look the same whether they are resampled
// on the fly (first frame) or come from the copies made at their drawn size (later frames).
#include <cstring>
#include <ostream>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/SoftwareCopyCache.h"
#include "engine/render/SoftwareScaledCopy.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// The fixture picture the cases draw.
const Texture* PatternTexture() {
    return TextureLoader::Get(
        (std::filesystem::path(DG_SOURCE_DIR) /
         "tests/engine/render/fixtures/Resources/ShareScene/SpriteAtlas/Fixture/Pattern.svg")
            .string());
}

struct CopyCase {
    const char* name;
    float x, y, width, height; // drawn quad, window pixels from the top-left
    bool flipX, flipY;
    Rect uv;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<uint8_t> Frame() {
    SDL_Surface* s = RenderDevice::Surface();
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    return {p, p + static_cast<size_t>(s->pitch) * s->h};
}

} // namespace

class CopyCacheTest : public RenderTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyCacheTest, CachedCopiesDrawTheSamePixels) {
    const CopyCase& c = GetParam();
    const Texture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    const int pass = Graphics::AddDrawPass(0, [&] {
        const Vec2 backdrop[4] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
        Graphics::FillQuad(backdrop, {0.9f, 0.8f, 0.2f, 1});
        // Corners bottom-left, top-left, top-right, bottom-right; flips swap the texture's edges.
        float u0 = c.uv.x, u1 = c.uv.x + c.uv.width, v0 = c.uv.y, v1 = c.uv.y + c.uv.height;
        if (c.flipX) std::swap(u0, u1);
        if (c.flipY) std::swap(v0, v1);
        const Vec2 quad[4] = {
            {c.x, c.y + c.height}, {c.x, c.y}, {c.x + c.width, c.y}, {c.x + c.width, c.y + c.height}};
        Graphics::DrawQuad(texture, {u0, v0, u1 - u0, v1 - v0}, quad, {1, 0.7f, 0.9f, 0.6f});
    });
    DrawPasses::RenderFrame(false); // resampled by the renderer
    const std::vector<uint8_t> first = Frame();
    for (int frame = 2; frame <= 3; ++frame) {
        DrawPasses::RenderFrame(false); // the copy is made on the second frame and reused after
        EXPECT_TRUE(Frame() == first) << c.name << ", frame " << frame;
    }
    Graphics::RemoveDrawPass(pass);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, CopyCacheTest,
    ::testing::Values(
        CopyCase{"enlarged", 20.4f, 10.7f, 95.3f, 61.8f, false, false, {0, 0, 1, 1}},
        CopyCase{"shrunk and mirrored", 40, 30, 17, 11, true, false, {0, 0, 1, 1}},
        CopyCase{"upside down", 40, 30, 75, 50, false, true, {0, 0, 1, 1}},
        CopyCase{"both ways at its own size", 100, 50, 30, 20, true, true, {0, 0, 1, 1}},
        CopyCase{"past the top-left corner", -33.5f, -12, 120, 80, true, false, {0, 0, 1, 1}},
        CopyCase{"past the bottom-right corner", 260, 150, 120, 80, false, false, {0, 0, 1, 1}},
        CopyCase{"upside down past the bottom", 100, 150, 75, 80, false, true, {0, 0, 1, 1}},
        CopyCase{"mirrored at its own size past the edge", 305, -7, 30, 20, true, true, {0, 0, 1, 1}},
        CopyCase{"part of the picture", 10, 10, 150, 90, false, true, {0.2f, 0.25f, 0.5f, 0.5f}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// A draw reaching past the output keeps a copy of the part that shows; when it moves to show another part,
// or moved between the two frames that make its copy, its copy is made of the whole, and every frame has the
// pixels the resampling of the whole gives there (the frame drawn on the fly, with no copy, at the same
// place).
TEST_F(RenderTest, CopiesOfDrawsPastTheEdgeHoldWhatShows) {
    const Texture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    float x = -40.6f; // 150 x 90 drawn, past the left edge, then moved right and then down past the bottom
    float y = 20.3f;
    const int pass = Graphics::AddDrawPass(0, [&] {
        const Vec2 backdrop[4] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
        Graphics::FillQuad(backdrop, {0.9f, 0.8f, 0.2f, 1});
        const Vec2 quad[4] = {{x, y + 90}, {x, y}, {x + 150, y}, {x + 150, y + 90}};
        Graphics::DrawQuad(texture, {1, 0, -1, 1}, quad, {1, 0.7f, 0.9f, 0.6f}); // mirrored
    });
    World::SetActiveScene(World::CreateScene("Edge"));
    auto onTheFly = [&] {
        SoftwareCopyCache::Clear();
        DrawPasses::RenderFrame(false);
        return Frame();
    };
    const std::vector<uint8_t> left = onTheFly();
    x = -20.6f;
    const std::vector<uint8_t> right = onTheFly();
    y = 150.3f;
    const std::vector<uint8_t> down = onTheFly();
    x = -40.6f;
    y = 20.3f;
    onTheFly();                     // the size is seen
    DrawPasses::RenderFrame(false); // the copy is made: the 109 columns that show
    EXPECT_EQ(SoftwareCopyCache::Pixels(), 109u * 90u);
    EXPECT_TRUE(Frame() == left) << "the part copied";
    DrawPasses::RenderFrame(false);
    EXPECT_TRUE(Frame() == left) << "the part copied, again";
    x = -20.6f;
    DrawPasses::RenderFrame(false); // moved: the copy is made of the whole
    EXPECT_EQ(SoftwareCopyCache::Pixels(), 150u * 90u);
    EXPECT_TRUE(Frame() == right) << "moved right";
    y = 150.3f;
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(SoftwareCopyCache::Pixels(), 150u * 90u);
    EXPECT_TRUE(Frame() == down) << "moved down past the bottom";
    // Moving from its first frame on, it is copied whole at once.
    y = 20.3f;
    onTheFly();
    x = -40.6f;
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(SoftwareCopyCache::Pixels(), 150u * 90u);
    EXPECT_TRUE(Frame() == left) << "moving from the start";
    Graphics::RemoveDrawPass(pass);
    World::Reset();
}

// Copies belong to the scene they were made in: the next scene starts without them, also when it is made
// in place of the one before (at the address the unloaded scene had, as glibc hands it back).
TEST_F(RenderTest, CopiesGoWithTheirScene) {
    const Texture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    const int pass = Graphics::AddDrawPass(0, [&] {
        const Vec2 quad[4] = {{10, 90}, {10, 10}, {110, 10}, {110, 90}}; // 100x80, a scaled copy
        Graphics::DrawQuad(texture, {0, 0, 1, 1}, quad, Color::White());
    });
    World::SetActiveScene(World::CreateScene("First"));
    for (int i = 0; i < 3; ++i) {
        DrawPasses::RenderFrame(false);
        EXPECT_EQ(SoftwareCopyCache::Pixels(), i == 0 ? 0u : 100u * 80u) << "frame " << i;
    }
    for (const bool inPlace : {false, true}) {
        if (inPlace) World::UnloadScene(World::ActiveScene());
        World::SetActiveScene(World::CreateScene(inPlace ? "In place" : "Beside"));
        DrawPasses::RenderFrame(false); // the size is seen again first
        EXPECT_EQ(SoftwareCopyCache::Pixels(), 0u) << (inPlace ? "in place" : "beside");
        DrawPasses::RenderFrame(false);
        EXPECT_EQ(SoftwareCopyCache::Pixels(), 100u * 80u);
    }
    Graphics::RemoveDrawPass(pass);
    World::Reset();
}

// The scratch pictures of scaled draws the copy cache does not keep hold what the scene draws now: they go
// with their scene, and one not drawn with for a while is freed.
TEST_F(RenderTest, ScratchPicturesGoWithTheirSceneAndWhenUnused) {
    const Texture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    bool drawing = true;
    const int pass = Graphics::AddDrawPass(0, [&] {
        if (!drawing) return;
        SDL_Texture* native = texture->Native();
        int w = 0, h = 0;
        SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
        const SDL_FRect to{10, 10, 100, 80};
        EXPECT_TRUE(
            SoftwareScaledCopy::Copy(native, {0, 0, w, h}, to, 0, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND));
    });
    World::SetActiveScene(World::CreateScene("First"));
    DrawPasses::RenderFrame(false);
    const size_t held = SoftwareScaledCopy::Pixels();
    EXPECT_GE(held, 100u * 80u);
    World::UnloadScene(World::ActiveScene());
    World::SetActiveScene(World::CreateScene("Next"));
    drawing = false;
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(SoftwareScaledCopy::Pixels(), 0u) << "after a scene change";
    drawing = true;
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(SoftwareScaledCopy::Pixels(), held);
    drawing = false;
    for (int i = 0; i < 100; ++i)
        DrawPasses::RenderFrame(false);
    EXPECT_EQ(SoftwareScaledCopy::Pixels(), held) << "unused for 100 frames";
    for (int i = 0; i < 60; ++i)
        DrawPasses::RenderFrame(false);
    EXPECT_EQ(SoftwareScaledCopy::Pixels(), 0u) << "unused for 160 frames";
    Graphics::RemoveDrawPass(pass);
    World::Reset();
}

// A scaled draw passes through a band of rows at a time, with the pixels SDL's own scaled copy gives:
// inside the output, and past its edges (where only what shows is resampled).
TEST_F(RenderTest, ScaledDrawsGoThroughBandsWithTheRenderersPixels) {
    ASSERT_TRUE(RenderDevice::OpenOffscreen(1920, 300));
    const Texture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    SDL_Texture* native = texture->Native();
    ASSERT_NE(native, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
    SDL_Renderer* r = RenderDevice::Renderer();
    struct Case {
        const char* name;
        SDL_FRect to;
        SDL_Color tint;
        SDL_BlendMode blend;
    };
    const Case cases[] = {
        {"the whole output, opaque", {0, 0, 1920, 300}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE},
        {"tinted and see-through", {3.5f, 7.2f, 1800.4f, 290.6f}, {200, 120, 255, 160}, SDL_BLENDMODE_BLEND},
        {"past every edge", {-250, -140, 2400, 611}, {255, 255, 255, 200}, SDL_BLENDMODE_BLEND},
    };
    auto backdrop = [&] {
        SDL_SetRenderDrawColor(r, 40, 90, 20, 255);
        SDL_RenderClear(r);
    };
    for (const Case& c : cases) {
        SoftwareScaledCopy::Clear(); // each case counts its own scratch picture
        backdrop();
        ASSERT_TRUE(SoftwareScaledCopy::Copy(native, {0, 0, w, h}, c.to, 0, c.tint, c.blend)) << c.name;
        const std::vector<uint8_t> banded = Frame();
        EXPECT_GT(SoftwareScaledCopy::Pixels(), 0u) << c.name;
        EXPECT_LE(SoftwareScaledCopy::Pixels(), 1920u * 128u) << c.name << ": more than a band";
        backdrop();
        SDL_SetTextureColorMod(native, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(native, c.tint.a);
        SDL_SetTextureBlendMode(native, c.blend);
        const SDL_Rect src{0, 0, w, h};
        SDL_RenderCopyF(r, native, &src, &c.to);
        EXPECT_TRUE(Frame() == banded) << c.name;
    }
}
