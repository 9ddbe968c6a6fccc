/*
 * Runs whole engine frames with rendering on and checks the outcome through a saved screenshot,
 * the number of recorded drawing calls, or a counter raised by a draw pass. Each test starts the
 * engine through the same helper, builds what it needs, and skips itself when no renderer is
 * available. The two tests that register a draw pass reset the world first and, once past the
 * skip, remove the pass and reset the world again at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

using namespace eng;

namespace {
// A headless engine that draws, into a 640x360 output.
void StartDrawnEngine() {
    EngineOptions o;
    o.headless = true;
    // Headless alone does not rule out drawing; this flag has to stay false for the frames to
    // reach a renderer.
    o.noRender = false;
    o.screenWidth = 640;
    o.screenHeight = 360;
    Engine::Init(o);
}
} // namespace

// Drawing on the offscreen surface: every kind of element goes through the UI pass and the frame saves.
TEST(UIDraw, ImagesFillsAndChineseTextDrawIntoAScreenshot) {
    StartDrawnEngine();
    GameObject* canvas = GameObject::Create("UICanvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    auto add = [&](const char* name, Vec2 at) {
        GameObject* go = GameObject::Create(name, canvas->transform(), true);
        go->rectTransform()->SetSizeDelta({300, 200});
        go->rectTransform()->SetAnchoredPosition(at);
        return go;
    };
    add("Plain", {-600, 300})->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    auto* body = add("Body", {-200, 300})->AddComponent<Image>();
    body->SetSprite("AssembleParts/Body03");
    body->SetPreserveAspect(true);
    auto* bar = add("EnergyProgressImg", {200, 300})->AddComponent<Image>();
    bar->SetSprite("AssembleParts/Body03");
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.5f);
    auto* radial = add("Radial", {600, 300})->AddComponent<Image>();
    // No sprite is set here, unlike the bar above, so a filled image is also drawn from plain
    // colour.
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillAmount(0.3f);
    GameObject* faded = add("Faded", {0, -200});
    // The group sits on the text's own object, so the text is drawn through a group alpha of 0.5.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* text = faded->AddComponent<Text>();
    text->SetText("目标UI不存在!");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    Engine::Frame();
    // The skip comes after the frame, so building the scene and running one frame are exercised
    // even without a renderer.
    if (!Graphics::IsDrawing()) GTEST_SKIP() << "no renderer in this environment";
    testsupport::TempFolder folder("dg-ui-draw");
    const std::string path = (folder / "ui.png").string();
    // Only the saving is checked; the pixels are not compared with anything.
    EXPECT_TRUE(Graphics::Screenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}

// An opaque picture over the whole screen hides the world and the elements under it: they are not drawn.
TEST(UIDraw, AnOpaqueFullScreenImageHidesWhatLiesUnderIt) {
    World::Reset();
    StartDrawnEngine();
    // Skipping before the pass is added leaves no callback behind that refers to this test's
    // locals.
    if (!Graphics::IsDrawing()) GTEST_SKIP() << "no renderer in this environment";
    const Vec2 world[4] = {{0, 100}, {0, 0}, {100, 0}, {100, 100}};
    const int worldPass = Graphics::AddDrawPass(0, [&] { Graphics::FillQuad(world, {1, 0, 0, 1}); });
    GameObject* canvas = GameObject::Create("UICanvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    auto add = [&](const char* name) {
        GameObject* go = GameObject::Create(name, canvas->transform(), true);
        go->rectTransform()->SetSizeDelta({300, 200});
        return go->AddComponent<Image>();
    };
    add("Below")->SetColor({0, 1, 0, 1});
    Image* cover = add("Cover");
    // Anchors on opposite corners with a zero size delta stretch the cover over its parent,
    // replacing the 300x200 set by add.
    cover->rectTransform()->SetAnchorMin({0, 0});
    cover->rectTransform()->SetAnchorMax({1, 1});
    cover->rectTransform()->SetSizeDelta({0, 0});
    add("Above")->SetColor({1, 1, 0, 1});
    struct Case {
        float coverAlpha;
        size_t calls; // recorded drawing calls, the frame's clear included
    };
    // Five equals one clear, the world quad and three images; at alpha 1 the count must drop by
    // three.
    for (const Case c : {Case{1, 2}, Case{0.5f, 5}}) {
        cover->SetColor({0, 0, 1, c.coverAlpha});
        // The counts are per frame: if calls piled up across both cases, the second would see 7,
        // not 5.
        DrawList::Record(true);
        Engine::Frame();
        EXPECT_EQ(DrawList::Calls().size(), c.calls) << "cover alpha " << c.coverAlpha;
    }
    DrawList::Record(false);
    // The pass captures the local array by reference, so it must go before the test returns.
    Graphics::RemoveDrawPass(worldPass);
    World::Reset();
}

// A frame run without drawing (a browser scenario run draws one frame of several) advances the clock
// and draws nothing; the next drawn frame draws again.
TEST(UIDraw, AFrameWithoutDrawingAdvancesTheClockAndDrawsNothing) {
    World::Reset();
    StartDrawnEngine();
    if (!Graphics::IsDrawing()) GTEST_SKIP() << "no renderer in this environment";
    int drawn = 0;
    const int pass = Graphics::AddDrawPass(0, [&] { ++drawn; });
    // Read after start-up, so the check below is relative to whatever count the engine begins
    // with.
    const uint64_t frame = Time::frameCount();
    Engine::Frame(-1, false);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Time::frameCount(), frame + 1);
    Engine::Frame();
    // Exactly one: the pass skipped earlier is not made up for later.
    EXPECT_EQ(drawn, 1);
    Graphics::RemoveDrawPass(pass);
    World::Reset();
}
