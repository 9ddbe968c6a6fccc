/*
 * Holds the SVG rasteriser to exact pixels and then checks the cache that keeps its results on
 * disk. The rasteriser tests draw each picture in one piece through SDL_image and demand the same
 * bytes from the engine, whatever the number of bands, whatever the target surface held before,
 * and from the engine's own copy of the parser and rasteriser. The cache tests share one picture
 * and one temporary folder per test: pixels are stored, the write is waited for, and only then is
 * the entry loaded, damaged or looked for on disk. Surfaces are owned by the test that receives
 * them and freed there.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/nanosvg/NanoSvg.h"
#include "support/TempFolder.h"

namespace {

// Shapes that cross the bands' edges: gradients, strokes, slanted polygons, a view box moved and scaled.
std::string TestPicture(const char* size = R"(width="480" height="300" viewBox="10 20 960 600")") {
    // The size attributes and view box are the caller's, so the same shapes can be put into a
    // picture of another aspect ratio.
    std::string svg =
        std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + size + ">" +
        R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
        R"svg(<stop offset="0%" stop-color="#5ec8ff"/><stop offset="100%" stop-color="#c9f1ff"/>)svg"
        R"svg(</linearGradient><radialGradient id="r" cx="50%" cy="50%" r="50%">)svg"
        R"svg(<stop offset="0%" stop-color="#ffe066"/><stop offset="100%" stop-color="#ffe066" )svg"
        R"svg(stop-opacity="0"/></radialGradient></defs>)svg"
        R"svg(<rect x="10" y="20" width="960" height="600" fill="url(#g)"/>)svg"
        R"svg(<circle cx="480" cy="300" r="250" fill="url(#r)"/>)svg"
        R"svg(<polygon points="30,600 500,40 900,610" fill="#8a603c" stroke="#222" stroke-width="9"/>)svg";
    // Twelve circles run down the slant from centre (60, 80) to (885, 531), so wherever the
    // picture is cut, some outline is likely to cross the cut.
    for (int i = 0; i < 12; ++i)
        svg += "<circle cx=\"" + std::to_string(60 + i * 75) + "\" cy=\"" + std::to_string(80 + i * 41) +
               "\" r=\"33\" fill=\"#e84\" stroke=\"#123\" stroke-width=\"4\"/>";
    return svg + "</svg>";
}

// The reference picture: SDL_image rasterises the text in one go. The stream reads the string's
// memory without copying it, so svg must outlive the call, and the loader leaves the stream open,
// hence the close here. Returns null when SDL_image refuses the text; otherwise the caller frees
// the surface.
SDL_Surface* Whole(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// Sums up how two surfaces differ; all zero means equal pixels.
struct Difference {
    long pixels = 0, far = 0; // differing at all, and by more than a picture check tolerates
    int worst = 0;            // the largest channel difference
};

// Walks the first surface's size and reads four bytes per pixel from both, so the second must be
// at least as large and have the same 32-bit format. The channels' order does not matter, since
// byte is compared with byte.
Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            // Rows are found through each surface's own pitch, which may be wider than the visible
            // pixels.
            const auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
            const auto* pb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch + x * 4;
            int most = 0;
            for (int c = 0; c < 4; ++c)
                most = std::max(most, std::abs(pa[c] - pb[c]));
            // The comparison adds 0 or 1, so a pixel counts once however many of its channels
            // differ. Channel differences of 3, 0, 41 and 0 give most = 41: one more in pixels,
            // one more in far, and worst at least 41. A largest difference of exactly 40 is not
            // far.
            d.pixels += most > 0;
            d.far += most > 40;
            d.worst = std::max(d.worst, most);
        }
    return d;
}

} // namespace

// Level edges (stripes at fractional rows) and a gradient leave no room for rounding: each band's rows
// must be exactly where the whole picture has them.
std::string StripedPicture() {
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="300" viewBox="10 20 960 600">)svg"
        R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
        R"svg(<stop offset="0%" stop-color="#5ec8ff"/><stop offset="100%" stop-color="#c9f1ff"/>)svg"
        R"svg(</linearGradient></defs><rect x="10" y="20" width="960" height="600" fill="url(#g)"/>)svg";
    // Forty overlapping stripes, each 7 units right of and 14.713 below the one before. At 720x450
    // a unit is 0.75 pixels, so the first stripe's top lies at (21.37 - 20) * 0.75 = 1.0275 rows
    // and the second's at about 12.06: the edges fall on ever different fractions of a row, and a
    // band shifted by a fraction changes their blended colours.
    for (int i = 0; i < 40; ++i)
        svg += "<rect x=\"" + std::to_string(40 + i * 7) + "\" y=\"" + std::to_string(21.37 + i * 14.713) +
               "\" width=\"600\" height=\"5.4\" fill=\"#" + (i % 2 ? "8a603c" : "222") + "\"/>";
    return svg + "</svg>";
}

// Exact equality, with no tolerance. Size and format come first, because the bytes are only
// comparable when both agree; then just the visible bytes of each row are compared, as padding at
// a row's end may hold anything.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                        static_cast<const char*>(b->pixels) + y * b->pitch,
                        static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// Gives the file's bytes unchanged, or an empty string when it cannot be opened; callers have to
// check the length.
std::string ReadAsset(const char* file) {
    std::ifstream in(std::string(DG_SOURCE_DIR "/assets/Resources/ShareScene/SpriteAtlas/") + file,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// However many bands a picture is cut into (the machine's processors chose it), every pixel is the one the
// picture rasterised in one piece has: slanted edges that creep over many rows, level stripes at fractional
// rows, gradients, strokes, a view box of another shape than the picture (margins), and full-screen
// backgrounds the game ships.
TEST(SvgRaster, AnyNumberOfBandsGivesThePixelsOfThePictureInOnePiece) {
    const std::string margins = TestPicture(R"(width="600" height="600" viewBox="10 20 960 600")");
    const std::string pictures[] = {TestPicture(), StripedPicture(), margins,
                                    ReadAsset("UIBackgrounds/Bg_Start.svg"),
                                    ReadAsset("UIBackgrounds/Bg_Garage.svg")};
    for (const std::string& svg : pictures) {
        // Catches an asset that was not found, which would otherwise fail later with a less
        // telling message.
        ASSERT_GT(svg.size(), 100u);
        // 450 rows divide evenly by 2, 3 and 5 but not by 8 or 16, and 601 rows by none of them,
        // so bands of unequal height are covered too.
        for (const auto& [w, h] : {std::pair{720, 450}, std::pair{961, 601}}) {
            SDL_Surface* whole = Whole(svg, w, h);
            ASSERT_NE(whole, nullptr);
            // One band is included to show that the band path itself changes nothing, before any
            // cutting does.
            for (int bands : {1, 2, 3, 5, 8, 16}) {
                SDL_Surface* banded = eng::RasteriseSvgInBands(svg, w, h, bands);
                ASSERT_NE(banded, nullptr);
                EXPECT_TRUE(SamePixels(whole, banded))
                    << svg.substr(0, 100) << " at " << w << "x" << h << " in " << bands << " bands";
                SDL_FreeSurface(banded);
            }
            SDL_FreeSurface(whole);
        }
    }
}

TEST(SvgRaster, RasterisesIntoASurfaceOfItsSizeWhateverItHeld) {
    const std::string svg = TestPicture();
    for (const auto& [w, h] : {std::pair{720, 450}, std::pair{96, 60}}) { // in bands, and in one piece
        SDL_Surface* whole = Whole(svg, w, h);
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(whole && into);
        // A non-zero fill makes leftovers visible: a pixel the rasteriser blended onto or skipped
        // would differ from the reference.
        SDL_FillRect(into, nullptr, 0x80402010u);
        // The given surface itself comes back, not a new one, so it is freed once, through into.
        EXPECT_EQ(eng::RasteriseSvg(svg, w, h, into), into);
        EXPECT_TRUE(SamePixels(whole, into)) << w << "x" << h;
        SDL_FreeSurface(into);
        SDL_FreeSurface(whole);
    }
}

// The engine's own copy of the rasteriser (it skips the rows a shape does not reach) gives every picture
// the game ships, and the test pictures, exactly SDL_image's pixels, fitted into a wide and a tall shape.
TEST(SvgRaster, OwnRasteriserGivesSdlImagesPixels) {
    std::vector<std::string> pictures = {TestPicture(), StripedPicture()};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DG_SOURCE_DIR "/assets"))
        if (entry.path().extension() == ".svg") {
            std::ifstream in(entry.path(), std::ios::binary);
            pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    // Guards against a wrong or empty assets folder, with which the loop would pass after
    // comparing almost nothing.
    ASSERT_GT(pictures.size(), 100u);
    int compared = 0;
    for (const std::string& svg : pictures)
        for (const auto& [w, h] : {std::pair{300, 170}, std::pair{90, 300}}) {
            SDL_Surface* theirs = Whole(svg, w, h);
            // A fresh copy for each size: nanosvg's parser writes into the text it reads, while
            // svg is still needed for the next size and for the failure message.
            std::string text = svg;
            SDL_Surface* ours = DgRasteriseSvgText(text.data(), w, h);
            // Both must refuse a picture or both accept it. One that both refuse is skipped and
            // does not count as compared.
            ASSERT_EQ(!theirs, !ours);
            if (!theirs) continue;
            ASSERT_EQ(ours->w, theirs->w);
            ASSERT_EQ(ours->h, theirs->h);
            ASSERT_EQ(ours->format->format, theirs->format->format);
            bool same = true;
            for (int y = 0; y < ours->h && same; ++y)
                same = std::memcmp(static_cast<const char*>(ours->pixels) + y * ours->pitch,
                                   static_cast<const char*>(theirs->pixels) + y * theirs->pitch,
                                   static_cast<size_t>(ours->w) * 4) == 0;
            EXPECT_TRUE(same) << svg.substr(0, 120) << " at " << w << "x" << h;
            ++compared;
            SDL_FreeSurface(theirs);
            SDL_FreeSurface(ours);
        }
    // Two sizes each for at least 101 pictures make 202 comparisons, so refusals cannot quietly
    // hollow out the test: at that number a single picture refused at both sizes leaves 200 and
    // fails.
    EXPECT_GT(compared, 200);
}

// Gives each test its own cache folder, a picture and its pixels at 480x300. The cache's folder
// setting outlives the fixture, so TearDown withdraws it before the temporary folder goes.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::PictureCache::SetFolder(_folder.path().string());
        // The tests count log lines, so whatever came before must not be included.
        eng::Log::ClearCaptured();
        _pixels = eng::RasteriseSvg(_svg, 480, 300);
        ASSERT_NE(_pixels, nullptr);
    }
    void TearDown() override {
        SDL_FreeSurface(_pixels);
        eng::PictureCache::SetFolder("");
    }
    // Entries are looked at only after Finish has returned; before that the file need not be there
    // yet.
    void StoreAndWait() {
        eng::PictureCache::Store(_svg, _pixels);
        eng::PictureCache::Finish();
    }
    // The size has to match that of _pixels, as it is part of what names the entry.
    std::string Entry() const { return eng::PictureCache::EntryPath(_svg, 480, 300); }

    testsupport::TempFolder _folder{"dg-picture-cache"};
    const std::string _svg = TestPicture();
    SDL_Surface* _pixels = nullptr;
};

TEST_F(PictureCacheTest, GivesBackThePixelsOfTheSamePictureAndSize) {
    EXPECT_EQ(eng::PictureCache::Load(_svg, 480, 300), nullptr); // nothing yet
    StoreAndWait();
    SDL_Surface* back = eng::PictureCache::Load(_svg, 480, 300);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Compare(back, _pixels).pixels, 0);
    SDL_FreeSurface(back);
    // Another size or another file content is another entry.
    EXPECT_EQ(eng::PictureCache::Load(_svg, 481, 300), nullptr);
    EXPECT_EQ(eng::PictureCache::Load(_svg + " ", 480, 300), nullptr);
    // Missing entries are ordinary, so none of the three misses above may log a warning.
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 0);
}

TEST_F(PictureCacheTest, DamagedEntriesAreIgnoredWithOneLineAndRebuilt) {
    struct Case {
        const char* what;
        void (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"truncated",
         [](const std::string& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2); }},
        {"header only", [](const std::string& p) { std::filesystem::resize_file(p, 20); }},
        {"longer", [](const std::string& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "x"; }},
        {"a pixel changed",
         [](const std::string& p) {
             // Opened for reading and writing, the file is not truncated: one byte at offset 1000
             // is replaced and the length stays as it was, so a check of the size alone would not
             // notice.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(1000);
             f.put('\x5a');
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from an intact entry, whatever the case before left behind.
        StoreAndWait();
        c.damage(Entry());
        // Cleared after the damage, so the count of 1 below belongs to this one Load.
        eng::Log::ClearCaptured();
        EXPECT_EQ(eng::PictureCache::Load(_svg, 480, 300), nullptr) << c.what;
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1) << c.what;
        EXPECT_NE(eng::Log::Captured().find(Entry()), std::string::npos) << c.what;
        // The damaged file is deleted at the failed load, so the next one would be a plain miss
        // and not a second warning.
        EXPECT_FALSE(std::filesystem::exists(Entry())) << c.what;
        StoreAndWait(); // rasterised again and written anew
        SDL_Surface* back = eng::PictureCache::Load(_svg, 480, 300);
        ASSERT_NE(back, nullptr) << c.what;
        EXPECT_EQ(Compare(back, _pixels).pixels, 0) << c.what;
        SDL_FreeSurface(back);
    }
}

TEST_F(PictureCacheTest, WithoutAFolderNothingIsReadOrWritten) {
    eng::PictureCache::SetFolder("");
    // A full-screen picture is refused here for want of a folder, not because of its size.
    EXPECT_FALSE(eng::PictureCache::Wanted(1920, 1080));
    StoreAndWait();
    EXPECT_EQ(eng::PictureCache::Load(_svg, 480, 300), nullptr);
    // The fixture's folder still exists but is no longer the cache's, so Store must have left it
    // empty.
    EXPECT_TRUE(std::filesystem::is_empty(_folder.path()));
    // Small pictures are not worth an entry.
    eng::PictureCache::SetFolder(_folder.path().string());
    // With the folder back, it is the size, 19,600 pixels, that decides.
    EXPECT_FALSE(eng::PictureCache::Wanted(140, 140));
}
