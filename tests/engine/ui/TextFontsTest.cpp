#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextRenderer.h"
#include "support/EngineTest.h"

using namespace eng;

// The engine's shutdown closes every font its texts opened and stops SDL_ttf; a restarted engine opens
// them again and measures the same.
TEST(TextFonts, ShutdownClosesEveryFontAndARestartOpensThemAgain) {
    TextRenderer::Shutdown(); // fonts other tests of this program left open
    Vec2 before[2];
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "restart");
        Engine::Init(testsupport::HeadlessOptions());
        const Vec2 zh = Graphics::MeasureText("挖掘机车库", 30), en = Graphics::MeasureText("Digger", 45);
        Graphics::MeasureText("Digger", 30);
        EXPECT_EQ(TextRenderer::OpenFonts(), 2) << "one font per pixel size";
        EXPECT_GT(zh.x, 0);
        if (start == 0) {
            before[0] = zh, before[1] = en;
        } else {
            EXPECT_EQ(zh, before[0]);
            EXPECT_EQ(en, before[1]);
        }
        Engine::Shutdown();
        EXPECT_EQ(TextRenderer::OpenFonts(), 0);
        EXPECT_EQ(TTF_WasInit(), 0) << "SDL_ttf left running";
    }
}
