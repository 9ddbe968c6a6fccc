// The window's renderer where OpenGL would be drawn by the processor: SDL's software renderer, and the
// loop paces its frames at the display's rate, as no vsync does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"

using namespace eng;

TEST(WindowRendererTest, SoftwareOpenGlGetsTheSoftwareRendererAndPacedFrames) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("renderer", 0, 0, 320, 200, 0);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    const char* before = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    const std::string saved = before ? before : "";
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    ASSERT_TRUE(RenderDevice::OpenWindow(window));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(RenderDevice::Renderer(), &info);
    EXPECT_EQ(std::string(info.name), "software");
    EXPECT_TRUE(RenderDevice::IsSoftware());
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
