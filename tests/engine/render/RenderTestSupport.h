#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureLoader.h"

/// Draws headless into a small offscreen surface, with the fixture atlases as the resources.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 200;

    void SetUp() override {
        _previousRoot = eng::Resources::AssetsRoot();
        eng::Resources::SetAssetsRoot(std::filesystem::path(DG_SOURCE_DIR) / "tests/engine/render/fixtures");
        ClearCaches();
        ASSERT_TRUE(eng::RenderDevice::OpenOffscreen(kWidth, kHeight));
        eng::Log::ClearCaptured();
    }
    void TearDown() override {
        eng::RenderDevice::Close();
        ClearCaches();
        eng::Resources::SetAssetsRoot(_previousRoot);
    }
    static void ClearCaches() {
        eng::SpriteAtlas::ClearCache();
        eng::TextureLoader::ClearCache();
        eng::Resources::ClearCache();
    }

    /// A camera tagged "MainCamera" at (x, y, -10) showing `size` units above and below its centre.
    static eng::Camera* MakeCamera(float size = 1, eng::Vec2 at = {}, eng::Color bg = eng::Color::Black()) {
        eng::GameObject* go = eng::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({at.x, at.y, -10});
        auto* cam = go->AddComponent<eng::Camera>();
        cam->SetOrthographicSize(size);
        cam->SetBackgroundColor(bg);
        return cam;
    }

    /// The colour at a window pixel (top-left origin) of the last drawn frame, as 0xRRGGBB.
    static uint32_t Pixel(int x, int y) {
        SDL_Surface* s = eng::RenderDevice::Surface();
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
        return argb & 0xFFFFFF;
    }

    static const eng::Sprite* FixtureSprite(const std::string& name) {
        auto atlas = eng::SpriteAtlas::Load("ShareScene/SpriteAtlas/Fixture");
        return atlas ? atlas->GetSprite(name) : nullptr;
    }

private:
    std::filesystem::path _previousRoot;
};
