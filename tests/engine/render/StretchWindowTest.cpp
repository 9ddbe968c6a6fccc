// A window of a linear stretch gives the pixels SDL's own stretch of the whole picture gives there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/StretchWindow.h"

using namespace eng;

TEST(StretchWindowTest, AWindowMatchesSdlsWholeStretchThere) {
    struct Case {
        int srcW, srcH, fullW, fullH; // the picture and the size it is stretched to
        int x, y, w, h;               // the window taken
    } cases[] = {
        {64, 36, 192, 108, 0, 0, 192, 108},           // the whole, enlarged three times
        {97, 53, 311, 170, 40, 17, 100, 61},          // odd sizes, a window inside
        {512, 288, 3072, 1728, 600, 300, 1920, 1080}, // a background past a 1080p output's edges
        {300, 200, 120, 80, 0, 0, 120, 80},           // shrunk
        {300, 200, 120, 80, 119, 79, 1, 1},           // the last pixel alone (right and bottom padding)
        {2, 2, 9, 7, 0, 0, 9, 7},                     // the smallest picture SDL stretches this way
        {40, 40, 41, 400, 0, 390, 41, 10},            // stretched one way only
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, c.srcW, c.srcH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, c.fullW, c.fullH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(src && full);
        for (int y = 0; y < c.srcH; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch);
            for (int x = 0; x < c.srcW; ++x)
                row[x] = random();
        }
        ASSERT_EQ(SDL_SoftStretchLinear(src, nullptr, full, nullptr), 0) << SDL_GetError();
        std::vector<uint32_t> window(static_cast<size_t>(c.w) * c.h, 0xDEADBEEF);
        const StretchSource from{static_cast<const uint32_t*>(src->pixels), c.srcW, c.srcH, src->pitch};
        ASSERT_TRUE(StretchWindow(from, c.fullW, c.fullH, c.x, c.y, c.w, c.h, window.data(), c.w * 4));
        int differ = 0;
        for (int y = 0; y < c.h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(full->pixels) +
                                                                (c.y + y) * full->pitch);
            for (int x = 0; x < c.w; ++x)
                differ += row[c.x + x] != window[static_cast<size_t>(y) * c.w + x];
        }
        EXPECT_EQ(differ, 0) << c.srcW << "x" << c.srcH << " -> " << c.fullW << "x" << c.fullH
                             << " window at " << c.x << "," << c.y;
        SDL_FreeSurface(src);
        SDL_FreeSurface(full);
    }
}

TEST(StretchWindowTest, RefusesWhatSdlRefusesAndWindowsOutsideThePicture) {
    std::vector<uint32_t> pixels(16, 0);
    std::vector<uint32_t> out(64, 0);
    const StretchSource four{pixels.data(), 4, 4, 16};
    const StretchSource one{pixels.data(), 1, 4, 4};
    EXPECT_FALSE(StretchWindow(one, 8, 8, 0, 0, 8, 8, out.data(), 32));
    EXPECT_FALSE(StretchWindow(four, 8, 8, 4, 4, 5, 4, out.data(), 32));
    EXPECT_FALSE(StretchWindow(four, 8, 8, -1, 0, 4, 4, out.data(), 32));
    EXPECT_FALSE(StretchWindow(four, 0x10000, 8, 0, 0, 4, 4, out.data(), 32));
    EXPECT_TRUE(StretchWindow(four, 8, 8, 4, 4, 4, 4, out.data(), 32));
}
