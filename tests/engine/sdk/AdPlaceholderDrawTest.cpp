/*
 * Starts the whole engine headless, opens a simulated ad, renders one frame and judges the
 * screenshot saved from it. Brightness is compared with wide limits, so exact panel and button
 * colours may change.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "SdkTestFixture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/sdk/AdPlaceholder.h"

using namespace eng;

// With drawing on, the simulated ad covers the screen with its dark panel and a light close button.
TEST(AdPlaceholderDraw, PanelAndCloseButtonAreDrawn) {
    // The process id keeps parallel runs out of each other's data.
    const auto dir = std::filesystem::temp_directory_path() / ("dg-sdk-draw-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    EngineOptions o;
    o.headless = true;
    o.platform = "android";
    o.dataDir = dir.string();
    Engine::Init(o);
    if (!Graphics::IsDrawing()) GTEST_SKIP() << "no renderer in this environment";
    ASSERT_TRUE(AdPlaceholder::Open("Interstitial ad (simulated)", nullptr));
    Engine::Frame();
    const std::string shot = (dir / "ad.png").string();
    ASSERT_TRUE(Graphics::Screenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded picture may have another layout; RGBA32 fixes the bytes as red, green, blue,
    // alpha, which the lambda relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto pixel = [&](float x, float yFromTop) {
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + static_cast<int>(yFromTop) * s->pitch +
                           static_cast<int>(x) * 4;
        return p[0] + p[1] + p[2];
    };
    const Rect b = AdPlaceholder::CloseButton();
    const float h = static_cast<float>(Platform::ScreenHeight());
    EXPECT_LT(pixel(5, 5), 3 * 60);                               // dark panel in a corner
    // The button's rectangle is measured from the bottom, so its top edge is h - (y + height) from
    // the top; 3 pixels further in avoids the edge.
    EXPECT_GT(pixel(b.x + 3, h - (b.y + b.height) + 3), 3 * 180); // light close button
    SDL_FreeSurface(s);
    AdPlaceholder::Dismiss();
    Engine::Frame();
    Engine::Shutdown();
    std::filesystem::remove_all(dir);
}
