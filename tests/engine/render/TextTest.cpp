#include "RenderTestSupport.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextRenderer.h"

using namespace eng;

using TextTest = RenderTest;

TEST_F(TextTest, ChineseAndLatinTextHaveASize) {
    Vec2 zh = Graphics::MeasureText("挖掘机车库", 32);
    Vec2 en = Graphics::MeasureText("Digger", 32);
    // Five glyphs at size 32 would be 160 wide if square; 128 to 192 is accepted.
    EXPECT_GT(zh.x, 5 * 32 * 0.8f) << "five full-width glyphs, not empty boxes";
    EXPECT_LT(zh.x, 5 * 32 * 1.2f);
    EXPECT_GT(en.x, 0);
    EXPECT_NEAR(zh.y, en.y, 0.5f);
    EXPECT_GE(zh.y, 32);
    // Twice the size should be about twice as wide; 1.8 leaves room for rounding.
    EXPECT_GT(Graphics::MeasureText("挖掘机", 64).x, 1.8f * Graphics::MeasureText("挖掘机", 32).x);
    EXPECT_EQ(Graphics::MeasureText("", 32), (Vec2{0, 0}));
}

TEST_F(TextTest, WrappingBreaksBetweenCjkCharactersAndAtSpaces) {
    const float line = Graphics::MeasureText("挖", 30).y;
    const float glyph = Graphics::MeasureText("挖", 30).x;
    // Room for about three glyphs: seven characters take three lines.
    Vec2 zh = Graphics::MeasureText("挖掘机车库游戏", 30, glyph * 3.5f);
    EXPECT_FLOAT_EQ(zh.y, 3 * line);
    EXPECT_LE(zh.x, glyph * 3.5f);
    // One pixel more than "energy gem" needs, so those two words just fit on a line together.
    Vec2 en = Graphics::MeasureText("dig the energy gem", 30, Graphics::MeasureText("energy gem", 30).x + 1);
    EXPECT_FLOAT_EQ(en.y, 2 * line) << "\"dig the\" / \"energy gem\"";
    // A word longer than the width stays whole on its own line.
    EXPECT_FLOAT_EQ(Graphics::MeasureText("unbreakable", 30, 10).y, line);
    EXPECT_FLOAT_EQ(Graphics::MeasureText("a\nb\n c", 30).y, 3 * line);
}

TEST_F(TextTest, DrawnTextIsTintedAndAligned) {
    const Vec2 box[4] = {{0, 200}, {0, 0}, {320, 0}, {320, 200}};
    int pass = Graphics::AddDrawPass(0, [&] {
        Graphics::DrawText("■■■■", 60, {0, 1, 0, 1}, box, -1, 1, false);
    });
    DrawPasses::RenderFrame(false);
    Graphics::RemoveDrawPass(pass);
    // Left and top aligned: green ink near the top-left, none at the bottom-right.
    bool inkTopLeft = false;
    // Looks for any pure green pixel, since where the ink starts within the line depends on the
    // font.
    for (int y = 0; y < 70 && !inkTopLeft; ++y)
        for (int x = 0; x < 160 && !inkTopLeft; ++x)
            inkTopLeft = Pixel(x, y) == 0x00FF00u;
    EXPECT_TRUE(inkTopLeft);
    EXPECT_EQ(Pixel(300, 190), 0x000000u);
}

// Line pictures not drawn for a while go: a text that faded in keeps only the picture of the way it is
// tinted now, and a text no longer drawn keeps none.
TEST_F(TextTest, LinePicturesNotDrawnForAWhileGo) {
    TextRenderer::Shutdown();
    const Vec2 box[4] = {{0, 200}, {0, 0}, {320, 0}, {320, 200}};
    float alpha = 0.5f;
    bool shown = true;
    const int pass = Graphics::AddDrawPass(0, [&] {
        if (shown) Graphics::DrawText("Fading in", 40, {1, 1, 1, alpha}, box, -1, 1, false);
    });
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) {
            DrawPasses::RenderFrame(false);
            TextRenderer::EndFrame();
        }
    };
    frames(1);
    const size_t one = TextRenderer::LinePixels();
    EXPECT_GT(one, 0u);
    alpha = 1; // faded in: drawn untinted from now on
    frames(1);
    EXPECT_EQ(TextRenderer::LinePixels(), 2 * one) << "a picture for each way of tinting";
    frames(100);
    EXPECT_EQ(TextRenderer::LinePixels(), 2 * one) << "the see-through one unused for 100 frames";
    frames(60);
    EXPECT_EQ(TextRenderer::LinePixels(), one) << "the see-through one unused for 160 frames";
    shown = false;
    frames(160);
    EXPECT_EQ(TextRenderer::LinePixels(), 0u) << "not drawn for 160 frames";
    Graphics::RemoveDrawPass(pass);
    TextRenderer::Shutdown();
}
