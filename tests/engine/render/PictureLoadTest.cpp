// A large picture becomes a texture without a second buffer of its size: rasterised in bands straight into
// the texture's pixels, or read from the picture cache into them. Either way the texture holds the
// rasteriser's pixels (or the entry's), in the output's format.
#include <cstring>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/render/NativeTexture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

using namespace eng;

namespace {

constexpr int kW = 800, kH = 500; // enough pixels to be cut into bands (with two workers or more)

const std::string kPicture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="500" viewBox="0 0 1280 800">)svg"
    R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
    R"svg(<stop offset="0%" stop-color="#5ec8ff"/><stop offset="100%" stop-color="#c9f1ff" )svg"
    R"svg(stop-opacity="0.5"/></linearGradient></defs>)svg"
    R"svg(<rect x="0" y="0" width="1280" height="800" fill="url(#g)"/>)svg"
    R"svg(<polygon points="40,780 640,30 1240,790" fill="#8a603c" stroke="#222" stroke-width="11"/>)svg"
    R"svg(<circle cx="300" cy="250" r="120" fill="#e84"/></svg>)svg";

// The texture's pixels equal `expected` (any 32-bit format), compared in the texture's ARGB.
bool SamePixels(const Texture* texture, SDL_Surface* expected) {
    const uint32_t* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    if (!NativeTexture::Pixels(texture->Native(), pixels, pitch, w, h) || w != expected->w ||
        h != expected->h)
        return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_ARGB8888, 0);
    bool same = argb != nullptr;
    for (int y = 0; same && y < h; ++y)
        same = std::memcmp(reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                           static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                           static_cast<size_t>(w) * 4) == 0;
    if (argb) SDL_FreeSurface(argb);
    return same;
}

} // namespace

class PictureLoadTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::ofstream(_file) << kPicture;
        PictureCache::SetFolder((_folder.path() / "cache").string());
    }
    void TearDown() override {
        PictureCache::SetFolder("");
        RenderTest::TearDown();
    }
    testsupport::TempFolder _folder{"dg-picture-load"};
    const std::string _file = (_folder.path() / "Big.svg").string();
};

TEST_F(PictureLoadTest, TexturesHoldTheRasterisedPixelsAndTheCachedOnes) {
    const Texture* texture = TextureLoader::Get(_file);
    ASSERT_NE(texture, nullptr);
    SDL_Surface* rasterised = RasteriseSvg(kPicture, kW, kH);
    ASSERT_NE(rasterised, nullptr);
    EXPECT_TRUE(SamePixels(texture, rasterised)) << "rasterised";
    EXPECT_FALSE(texture->Opaque()); // half-transparent at the bottom
    PictureCache::Finish();
    EXPECT_TRUE(std::filesystem::exists(PictureCache::EntryPath(kPicture, kW, kH)));

    // An entry under the picture's key is what the texture then holds: here one of other, opaque pixels.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(other, nullptr);
    SDL_FillRect(other, nullptr, SDL_MapRGBA(other->format, 200, 30, 90, 255));
    PictureCache::Store(kPicture, other);
    PictureCache::Finish();
    texture->ReleaseNative();
    EXPECT_TRUE(SamePixels(texture, other)) << "from the picture cache";
    EXPECT_TRUE(texture->Opaque());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
    SDL_FreeSurface(other);
    SDL_FreeSurface(rasterised);
}
