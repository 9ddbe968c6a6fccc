// The window's renderer where OpenGL would be drawn by the processor: SDL's software renderer, and the
// loop paces its frames at the display's rate, as no vsync does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"

using namespace eng;

// Opens real SDL windows through RenderDevice and checks what software drawing does to the
// renderer, the frame interval and the window's pixels. Each test starts SDL video, hands a window
// to RenderDevice::OpenWindow, and calls RenderDevice::Close before destroying that window. The
// renderer choice comes from process-wide state, an environment variable in one test and an SDL
// hint in the other, so each puts its own setting back at the end.
TEST(WindowRendererTest, SoftwareOpenGlGetsTheSoftwareRendererAndPacedFrames) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("renderer", 0, 0, 320, 200, 0);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    const char* before = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    ASSERT_TRUE(RenderDevice::OpenWindow(window));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(RenderDevice::Renderer(), &info);
    EXPECT_EQ(std::string(info.name), "software");
    EXPECT_TRUE(RenderDevice::IsSoftware());
    // The interval is in seconds per frame: a 60 Hz display gives about 0.0167, between the bounds
    // of 0.002 and about 0.0417.
    EXPECT_GT(Engine::FrameInterval(), 1.0 / 500) << "presents without vsync are paced";
    EXPECT_LE(Engine::FrameInterval(), 1.0 / 24);
    RenderDevice::Close();
    EXPECT_EQ(Engine::FrameInterval(), 0);
    if (before)
        setenv("LIBGL_ALWAYS_SOFTWARE", saved.c_str(), 1);
    else
        unsetenv("LIBGL_ALWAYS_SOFTWARE");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// Reads from the window's own surface, so a test sees what was presented, not what the renderer
// holds. x and y must lie inside the window, and the x * 4 offset needs a format of four bytes a
// pixel.
uint32_t WindowPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    uint32_t p = 0;
    SDL_ConvertPixels(1, 1, s->format->format, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4,
                      s->pitch, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    // Forced opaque, so the expected values hold whether or not the window's format has alpha.
    return p | 0xFF000000u;
}
} // namespace

// Drawn in software, the window's frames go to a surface of the engine's own and are copied into the
// window's pixels at each present; a new window size gets a new surface of that size (and new textures),
// the pacing stays.
TEST(WindowRendererTest, ASoftwareWindowShowsEachPresentAndFollowsItsSize) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("presented", 0, 0, 320, 200, SDL_WINDOW_RESIZABLE);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_TRUE(RenderDevice::OpenWindow(window));
    EXPECT_EQ(RenderDevice::PresentedWindow(), window);
    ASSERT_NE(RenderDevice::Surface(), nullptr);
    EXPECT_EQ(RenderDevice::Width(), 320);
    EXPECT_EQ(RenderDevice::Height(), 200);
    const double interval = Engine::FrameInterval();
    EXPECT_GT(interval, 0);

    SDL_Renderer* r = RenderDevice::Renderer();
    SDL_SetRenderDrawColor(r, 10, 200, 30, 255);
    SDL_RenderClear(r);
    RenderDevice::Present();
    // The far corner shows that the copy reached the last row and column; 10, 200, 30 is 0A, C8,
    // 1E in hex.
    EXPECT_EQ(WindowPixel(window, 319, 199), 0xFF0AC81Eu);

    const uint32_t generation = RenderDevice::Generation();
    SDL_SetWindowSize(window, 400, 300);
    SDL_PumpEvents();
    RenderDevice::FollowOutputSize();
    EXPECT_EQ(RenderDevice::Width(), 400);
    EXPECT_EQ(RenderDevice::Height(), 300);
    EXPECT_NE(RenderDevice::Generation(), generation) << "textures of the old surface's renderer are remade";
    EXPECT_EQ(RenderDevice::PresentedWindow(), window);
    EXPECT_EQ(Engine::FrameInterval(), interval);
    // Fetched again because the pointer taken before the resize belongs to the old surface.
    r = RenderDevice::Renderer();
    SDL_SetRenderDrawColor(r, 200, 20, 100, 255);
    SDL_RenderClear(r);
    RenderDevice::Present();
    EXPECT_EQ(WindowPixel(window, 399, 299), 0xFFC81464u);
    std::vector<uint32_t> read(400 * 300);
    ASSERT_TRUE(RenderDevice::ReadPixels(read.data(), 400 * 4));
    // The last element is pixel (399, 299), the one just checked in the window.
    EXPECT_EQ(read.back() | 0xFF000000u, 0xFFC81464u);

    RenderDevice::Close();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
