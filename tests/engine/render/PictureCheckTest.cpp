/*
 * Checks the comparison of rendered frames with stored reference pictures, first its arithmetic on
 * small hand-made pictures, then the whole path through files. In the file tests Draw renders a
 * frame, Request names the reference, and CheckPicture either writes it, when refresh is set, or
 * holds the current frame against it. A test therefore has to draw before each check whose picture
 * should have changed.
 */
#include <filesystem>
#include <string>

#include "RenderTestSupport.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCheck.h"
#include "support/TempFolder.h"

using namespace eng;

TEST(PictureTest, ShrinkAveragesBlocksAndKeepsEdgeRemainders) {
    Picture p;
    p.width = 5;
    p.height = 2;
    // Left 4x2 block: two white, two black columns; the fifth column is red.
    for (int y = 0; y < 2; ++y)
        for (uint32_t c : {0xffffffffu, 0xffffffffu, 0xff000000u, 0xff000000u, 0xffff0000u})
            p.pixels.push_back(c);
    // Five columns in blocks of 4 give a full block and a remainder, so the width rounds up to 2;
    // the two rows make one block row.
    const Picture s = Shrink(p, 4);
    ASSERT_EQ(s.width, 2);
    ASSERT_EQ(s.height, 1);
    // Four white and four black pixels average 127.5, which rounds up to 0x80. The remainder is
    // averaged over its own pixels, so the red stays pure.
    EXPECT_EQ(s.At(0, 0), 0xff808080u);
    EXPECT_EQ(s.At(1, 0), 0xffff0000u);
    // Turning the picture on its side does not change the factor, and a small picture is kept as
    // it is.
    EXPECT_EQ(ShrinkFactorFor(1280, 720), 5);
    EXPECT_EQ(ShrinkFactorFor(200, 100), 1);
    EXPECT_EQ(ShrinkFactorFor(720, 1280), 5);
}

TEST(PictureTest, CompareCountsPixelsBeyondTheThresholdAndBoundsThem) {
    Picture a;
    a.width = 4;
    a.height = 3;
    a.pixels.assign(12, 0xff102030u);
    Picture b = a;
    // Blue goes from 48 to 89 and, below, green from 32 to 72, so neither sum carries into the
    // next channel.
    b.pixels[1 * 4 + 2] = 0xff102030u + 41;        // blue 41 apart: differs
    b.pixels[2 * 4 + 3] = 0xff102030u + (40 << 8); // green 40 apart: within the threshold
    b.pixels[0] = 0x00102030u;                     // alpha is not looked at
    PictureDifference d = ComparePictures(a, b, 40);
    EXPECT_EQ(d.differing, 1);
    EXPECT_EQ(d.total, 12);
    // The box includes its last pixel: a single pixel at (2, 1) gives 2 for both left and right.
    EXPECT_EQ(d.boxLeft, 2);
    EXPECT_EQ(d.boxRight, 2);
    EXPECT_EQ(d.boxTop, 1);
    b.width = 3;
    EXPECT_FALSE(ComparePictures(a, b, 40).sameSize);
}

// Draws frames of known content and keeps references and failure output in a temporary folder, so
// a test starts without any reference.
class PictureCheckTest : public RenderTest {
protected:
    // A grey frame with a blue panel at (x, y, w, h).
    void Draw(float x, float y, float w, float h) {
        const Vec2 all[4] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
        const Vec2 panel[4] = {{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}};
        int pass = Graphics::AddDrawPass(200, [&] {
            Graphics::FillQuad(all, {shade, shade, shade, 1});
            Graphics::FillQuad(panel, {0.1f, 0.2f, 0.9f, 1});
        });
        DrawPasses::RenderFrame(false);
        Graphics::RemoveDrawPass(pass);
    }
    // Leaves refresh, region and tolerance at their defaults; tests switch on what they need.
    PictureCheckRequest Request(const std::string& name) {
        PictureCheckRequest r;
        r.name = name;
        r.referenceDir = (folder / "ref").string();
        r.outputDir = (folder / "out").string();
        return r;
    }
    testsupport::TempFolder folder{"dg-picture-check"};
    float shade = 0.5f;
};

TEST_F(PictureCheckTest, AReferenceIsWrittenOnRefreshThenHeldAgainstTheFrame) {
    std::string why;
    Draw(100, 50, 120, 100);
    PictureCheckRequest r = Request("panel");
    // A missing reference is a failure, not a silent pass, and the message has to tell how to make
    // one.
    EXPECT_FALSE(CheckPicture(r, why));
    EXPECT_NE(why.find("no reference picture"), std::string::npos) << why;
    EXPECT_NE(why.find("refresh-pictures"), std::string::npos) << why;

    r.refresh = true;
    ASSERT_TRUE(CheckPicture(r, why)) << why;
    ASSERT_TRUE(std::filesystem::exists(folder / "ref/panel.png"));
    r.refresh = false;
    EXPECT_TRUE(CheckPicture(r, why)) << why;

    // A frame a shade lighter is noise; a panel gone is a failure that says where.
    shade = 0.53f;
    // The grey rises by 0.03 * 255, about 8 levels in each channel.
    Draw(100, 50, 120, 100);
    EXPECT_TRUE(CheckPicture(r, why)) << why;
    // A panel of no size leaves only the grey.
    Draw(0, 0, 0, 0);
    EXPECT_FALSE(CheckPicture(r, why));
    EXPECT_NE(why.find("of its pixels"), std::string::npos) << why;
    // The reported box is the missing panel's: 100 + 120 = 220 and 50 + 100 = 150.
    EXPECT_NE(why.find("x 100..220, y 50..150"), std::string::npos) << why;
    EXPECT_TRUE(std::filesystem::exists(folder / "out/panel.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "out/panel-diff.png"));
}

TEST_F(PictureCheckTest, ARegionIsComparedAloneAndMustLieInTheFrame) {
    std::string why;
    Draw(100, 50, 120, 100);
    PictureCheckRequest r = Request("corner");
    r.region = true;
    // The region ends at (80, 40), short of the panel that begins at (100, 50).
    r.x = 0, r.y = 0, r.width = 80, r.height = 40;
    r.refresh = true;
    ASSERT_TRUE(CheckPicture(r, why)) << why;
    r.refresh = false;
    // Outside the region anything may change.
    Draw(0, 0, 0, 0);
    EXPECT_TRUE(CheckPicture(r, why)) << why;
    // This panel fills half of the region.
    Draw(0, 0, 40, 40);
    EXPECT_FALSE(CheckPicture(r, why));
    // 300 + 80 = 380 reaches past the frame's 320 columns.
    r.x = 300;
    EXPECT_FALSE(CheckPicture(r, why));
    EXPECT_NE(why.find("outside the 320x200 frame"), std::string::npos) << why;
    // The same name checked on the whole frame: the sizes do not match.
    r.region = false;
    // The stored reference holds only the region, while the frame is 320x200.
    EXPECT_FALSE(CheckPicture(r, why));
    EXPECT_NE(why.find("is 80x40"), std::string::npos) << why;
}

TEST_F(PictureCheckTest, ToleranceIsTheShareOfPixelsAllowedToDiffer) {
    std::string why;
    Draw(100, 50, 120, 100);
    PictureCheckRequest r = Request("tolerant");
    r.refresh = true;
    ASSERT_TRUE(CheckPicture(r, why)) << why;
    r.refresh = false;
    Draw(100, 50, 120, 110); // 1200 of 64000 pixels, 1.9%
    EXPECT_FALSE(CheckPicture(r, why));
    // The same frame now passes, as 1.9% is below 3%.
    r.tolerancePercent = 3;
    EXPECT_TRUE(CheckPicture(r, why)) << why;
}
