// A run holds the pictures of the scene it shows: once a new scene's first frame is drawn, the pictures
// it did not draw give their pixels back, and load again when drawn.
#include "RenderTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

const Texture* Fixture(const char* name) {
    return TextureLoader::Get((std::filesystem::path(DG_SOURCE_DIR) /
                               "tests/engine/render/fixtures/Resources/ShareScene/SpriteAtlas/Fixture" / name)
                                  .string());
}

} // namespace

class PictureReleaseTest : public RenderTest {
protected:
    void TearDown() override {
        Graphics::RemoveDrawPass(_pass);
        World::Reset();
        RenderTest::TearDown();
    }
    void DrawEachFrame(std::vector<const Texture*>* drawn) {
        _pass = Graphics::AddDrawPass(0, [drawn] {
            const Vec2 quad[4] = {{10, 60}, {10, 10}, {60, 10}, {60, 60}};
            for (const Texture* t : *drawn)
                Graphics::DrawQuad(t, {0, 0, 1, 1}, quad, Color::White());
        });
    }
    int _pass = 0;
};

TEST_F(PictureReleaseTest, PicturesTheNextSceneDoesNotDrawAreReleased) {
    const Texture* box = Fixture("Box.svg");
    const Texture* dot = Fixture("Dot.svg");
    ASSERT_TRUE(box && dot);
    std::vector<const Texture*> drawn = {box, dot};
    DrawEachFrame(&drawn);
    World::SetActiveScene(World::CreateScene("First"));
    for (int i = 0; i < 3; ++i)
        DrawPasses::RenderFrame(false);
    EXPECT_TRUE(box->Loaded());
    EXPECT_TRUE(dot->Loaded());

    // The same scene drawing less keeps what it loaded: only a scene change releases.
    drawn = {box};
    for (int i = 0; i < 3; ++i)
        DrawPasses::RenderFrame(false);
    EXPECT_TRUE(dot->Loaded());

    // At a scene change what the last frame did not draw goes before the new scene draws...
    World::SetActiveScene(World::CreateScene("Second"));
    DrawPasses::RenderFrame(false); // the new scene's first frame
    EXPECT_TRUE(box->Loaded());
    EXPECT_FALSE(dot->Loaded());
    DrawPasses::RenderFrame(false);
    EXPECT_TRUE(box->Loaded());

    // ...and what it drew (a loading screen drawn by both) stays until the new scene's first frame has
    // shown whether it draws it too.
    World::SetActiveScene(World::CreateScene("Third"));
    drawn = {};
    DrawPasses::RenderFrame(false);
    EXPECT_TRUE(box->Loaded());
    DrawPasses::RenderFrame(false);
    EXPECT_FALSE(box->Loaded());

    drawn = {box, dot}; // drawn again: loaded again, and drawn
    DrawPasses::RenderFrame(false);
    EXPECT_TRUE(dot->Loaded());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

// A scene loaded in place of the one before (as a single-mode load unloads it first) may be made at the
// freed scene's address; it is still a new scene, and the pictures it does not draw are released.
TEST_F(PictureReleaseTest, ASceneLoadedInPlaceOfTheOneBeforeIsANewScene) {
    const Texture* box = Fixture("Box.svg");
    const Texture* dot = Fixture("Dot.svg");
    ASSERT_TRUE(box && dot);
    std::vector<const Texture*> drawn = {box, dot};
    DrawEachFrame(&drawn);
    Scene* first = World::CreateScene("First");
    World::SetActiveScene(first);
    DrawPasses::RenderFrame(false);
    ASSERT_TRUE(dot->Loaded());

    drawn = {box};
    bool sameAddress = false;
    // glibc hands a freed block of the same size back at once (a sanitizer's allocator does not, and there
    // the scenes differ anyway); a few loads in a row to be sure to meet it.
    for (int i = 0; i < 8 && !sameAddress; ++i) {
        const Scene* before = World::ActiveScene();
        World::UnloadScene(World::ActiveScene());
        Scene* next = World::CreateScene("Next");
        World::SetActiveScene(next);
        sameAddress = next == before;
        DrawPasses::RenderFrame(false);
        DrawPasses::RenderFrame(false);
        EXPECT_FALSE(dot->Loaded()) << "scene " << i;
        drawn = {box, dot};
        DrawPasses::RenderFrame(false);
        EXPECT_TRUE(dot->Loaded());
        drawn = {box};
    }
    EXPECT_TRUE(box->Loaded());
}
