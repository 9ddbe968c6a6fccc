/*
 * Draws whole frames through registered draw passes and checks what comes out: pixels, a saved
 * picture, log lines, the order of calls. Tests add passes by a number, call
 * DrawPasses::RenderFrame to run them, then read the frame back. Passes capture local variables by
 * reference, so a test can change what the next frame does without registering again, and has to
 * remove its passes before those locals go. Camera content and its post effects reach the frame
 * just when a pass calls WorldRenderer::DrawCameras.
 */
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/Automation.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "support/TempFolder.h"

using namespace eng;

using FrameTest = RenderTest;

TEST_F(FrameTest, ScreenshotWritesAPngOfTheFrame) {
    // Corners run bottom-left, top-left, top-right, bottom-right, with y growing downwards. The
    // see-through second quad overlaps the first from x 100 to 160, so the picture holds plain,
    // blended and untouched pixels.
    const Vec2 left[4] = {{0, 200}, {0, 0}, {160, 0}, {160, 200}};
    const Vec2 middle[4] = {{100, 150}, {100, 40}, {250, 40}, {250, 150}};
    int pass = Graphics::AddDrawPass(200, [&] {
        Graphics::FillQuad(left, {1, 0, 0, 1});
        Graphics::FillQuad(middle, {0.2f, 0.6f, 0.9f, 0.7f});
    });
    DrawPasses::RenderFrame(true);
    Graphics::RemoveDrawPass(pass);
    testsupport::TempFolder folder("dg-render-shot");
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(Graphics::Screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, kWidth);
    EXPECT_EQ(shot->h, kHeight);
    // One known 32-bit layout, whatever the PNG loader returned, lets pixels be read as 0xAARRGGBB
    // numbers. Pitch is in bytes, so pitch / 4 is the row step in pixels.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    const uint32_t* px = static_cast<const uint32_t*>(argb->pixels);
    EXPECT_EQ(px[10 * (argb->pitch / 4) + 10] & 0xFFFFFF, 0xFF0000u);
    // x 300 lies right of both quads, which end at 250, so the cleared background shows. The mask
    // leaves alpha out here; the loop below compares it.
    EXPECT_EQ(px[10 * (argb->pitch / 4) + 300] & 0xFFFFFF, 0x000000u);
    // Every pixel as the frame holds it, alpha included.
    const SDL_Surface* frame = RenderDevice::Surface();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += px[y * (argb->pitch / 4) + x] !=
                         static_cast<const uint32_t*>(frame->pixels)[y * (frame->pitch / 4) + x];
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
}

TEST_F(FrameTest, ScreenshotWithoutDrawingFailsWithALine) {
    // With the device closed there is no frame to save: the call has to return false and log a
    // line naming the file.
    RenderDevice::Close();
    testsupport::TempFolder folder("dg-render-never");
    EXPECT_FALSE(Graphics::Screenshot((folder / "never.png").string()));
    EXPECT_TRUE(Log::Contains("never.png"));
}

TEST_F(FrameTest, PassesRunInOrderAndMayRemoveThemselves) {
    std::vector<int> order;
    int selfRemoving = 0;
    int a = Graphics::AddDrawPass(100, [&] { order.push_back(100); });
    int b = Graphics::AddDrawPass(0, [&] { order.push_back(0); });
    // The id is captured by reference because it is assigned after AddDrawPass returns; by the
    // time the pass runs in a frame it holds the real value.
    selfRemoving = Graphics::AddDrawPass(200, [&] {
        order.push_back(200);
        Graphics::RemoveDrawPass(selfRemoving);
    });
    DrawPasses::RenderFrame(false);
    DrawPasses::RenderFrame(false);
    Graphics::RemoveDrawPass(a);
    Graphics::RemoveDrawPass(b);
    // Lower numbers run first although 100 was added before 0. The pass at 200 shows up once, in
    // the frame where it removed itself.
    EXPECT_EQ(order, (std::vector<int>{0, 100, 200, 0, 100}));
}

namespace {

// Copies the frame tinted; records when it ran.
struct TintEffect : PostEffect {
    Color tint;
    std::vector<std::string>* log = nullptr;
    std::string name;
    // The log pointer has to be set before the first frame, as it is used unchecked.
    void Render(const Texture* frame, PostEffectContext& ctx) override {
        log->push_back(name);
        ctx.Blit(frame, tint);
    }
};

// Ignores the frame and paints everything red: the order decides what remains.
struct PaintEffect : PostEffect {
    std::vector<std::string>* log = nullptr;
    void Render(const Texture*, PostEffectContext& ctx) override {
        log->push_back("paint");
        const float w = static_cast<float>(ctx.width()), h = static_cast<float>(ctx.height());
        std::vector<Vertex> v = {{{0, h}, {0, 1}, {1, 0, 0, 1}},
                                 {{0, 0}, {0, 0}, {1, 0, 0, 1}},
                                 {{w, 0}, {1, 0}, {1, 0, 0, 1}},
                                 {{w, h}, {1, 1}, {1, 0, 0, 1}}};
        // Two triangles sharing the diagonal from corner 0 to corner 2 fill the output; with no
        // texture the vertex colours alone give the red.
        ctx.DrawMesh(nullptr, v, {0, 1, 2, 0, 2, 3});
    }
};

} // namespace

TEST_F(FrameTest, PostEffectsApplyInComponentOrder) {
    int pass = Graphics::AddDrawPass(0, [] { WorldRenderer::DrawCameras(); });
    Camera* cam = MakeCamera(1, {}, {1, 1, 1, 1}); // white picture
    std::vector<std::string> log;
    auto* paint = cam->gameObject()->AddComponent<PaintEffect>();
    paint->log = &log;
    auto* green = cam->gameObject()->AddComponent<TintEffect>();
    green->tint = {0, 1, 0, 1};
    green->name = "green";
    green->log = &log;
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(log, (std::vector<std::string>{"paint", "green"}));
    // The tint multiplies: red (1, 0, 0) times green (0, 1, 0) is black. In the opposite order the
    // paint would come last and leave red.
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0x000000u) << "red, then tinted green";

    paint->SetEnabled(false); // only the tint: white becomes green
    log.clear();
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(log, (std::vector<std::string>{"green"}));
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0x00FF00u);

    paint->SetEnabled(true);
    green->SetEnabled(false);
    auto* second = cam->gameObject()->AddComponent<TintEffect>();
    second->tint = {1, 0, 1, 1};
    second->name = "magenta";
    second->log = &log;
    log.clear();
    DrawPasses::RenderFrame(false);
    // Red would remain in either order here, so the log is what proves that the paint ran first.
    EXPECT_EQ(log, (std::vector<std::string>{"paint", "magenta"}));
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0xFF0000u) << "red through magenta stays red";
    Graphics::RemoveDrawPass(pass);
}

TEST_F(FrameTest, MaterialsKeepNamedParameters) {
    Material m;
    EXPECT_EQ(m.GetFloat("_waveWidth"), 0);
    m.SetFloat("_waveWidth", 0.05f);
    m.SetVector("_startPos", {0.5f, 0.5f, 0, 0});
    EXPECT_FLOAT_EQ(m.GetFloat("_waveWidth"), 0.05f);
    EXPECT_EQ(m.GetVector("_startPos"), (Vec4{0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(m.GetVector("_other"), Vec4{});
}

TEST_F(FrameTest, AutomationFindsSpritesThroughTheMainCameraAndChainsTheRest) {
    AutomationHooks& hooks = AutomationHooks::Get();
    auto saved = hooks;
    // Set before InstallAutomationHooks, so that the installed hook finds this one to fall back
    // on.
    hooks.screenPointOf = [](GameObject*, Vec2& out) {
        out = {-1, -1}; // the hook installed before (the UI's)
        return true;
    };
    WorldRenderer::InstallAutomationHooks();
    MakeCamera(1);
    GameObject* gem = GameObject::Create("Gem");
    gem->transform()->SetPosition({1, 0.5f, 0});
    gem->AddComponent<SpriteRenderer>()->SetSprite(FixtureSprite("Dot"));
    Vec2 p;
    ASSERT_TRUE(hooks.screenPointOf(gem, p));
    // One world unit is 100 pixels here, and world y points up while screen y points down: (1,
    // 0.5) lands 100 right of and 50 above the centre.
    EXPECT_FLOAT_EQ(p.x, kWidth / 2.0f + 100);
    EXPECT_FLOAT_EQ(p.y, kHeight / 2.0f - 50);
    gem->transform()->SetPosition({50, 0, 0});
    // A sprite out of view is a plain failure; falling back to the earlier hook would have
    // returned true with (-1, -1).
    EXPECT_FALSE(hooks.screenPointOf(gem, p)) << "off screen";
    // This object has no sprite, so the question goes on to the earlier hook.
    ASSERT_TRUE(hooks.screenPointOf(GameObject::Create("Panel"), p));
    EXPECT_EQ(p, (Vec2{-1, -1}));
    hooks = saved;
}

TEST_F(FrameTest, APassThatCoversTheOutputHidesWhatIsDrawnBeforeIt) {
    const Vec2 corner[4] = {{0, 50}, {0, 0}, {50, 0}, {50, 50}};
    const Vec2 whole[4] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
    bool covers = true;
    int underRuns = 0;
    const int under = Graphics::AddDrawPass(0, [&] {
        ++underRuns;
        Graphics::FillQuad(corner, {1, 0, 0, 1});
    });
    const int over = Graphics::AddDrawPass(
        100,
        [&] {
            Graphics::FillQuad(whole, {0, 0, 1, 1});
        },
        [&] { return covers; });
    const int top = Graphics::AddDrawPass(200, [&] { Graphics::FillQuad(corner, {0, 1, 0, 1}); });
    struct Case {
        bool covers;
        size_t calls; // recorded drawing calls, the frame's clear included
    };
    // Uncovered, the calls are the clear and three fills. Covered, just the upper two fills
    // remain: the clear and the lowest fill are dropped.
    for (const Case c : {Case{true, 2}, Case{false, 4}}) {
        covers = c.covers;
        underRuns = 0;
        DrawList::Record(true);
        DrawPasses::RenderFrame(false);
        EXPECT_EQ(DrawList::Calls().size(), c.calls) << "covers " << c.covers;
        // A hidden pass loses its drawing but not its run, so side effects in its callback still
        // happen.
        EXPECT_EQ(underRuns, 1) << "the hidden pass still runs";
        EXPECT_EQ(Pixel(100, 100), 0x0000FFu);
        EXPECT_EQ(Pixel(10, 10), 0x00FF00u) << "a later pass draws over the cover";
    }
    DrawList::Record(false);
    for (int pass : {under, over, top})
        Graphics::RemoveDrawPass(pass);
}
