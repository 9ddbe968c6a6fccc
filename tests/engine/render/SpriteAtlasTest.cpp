/*
 * Checks how atlas descriptions become sprites: their size, pivot and region, which textures they
 * share, what is cached, and how missing or broken input is reported. Most tests run on the
 * fixture atlases, with the atlas, texture and resource caches emptied and the captured log
 * cleared beforehand, so pointer comparisons show sharing within one test and log counts start at
 * zero. Tests that provoke lines on the way clear the log again before counting. The game's own
 * atlases are loaded once, without that fixture.
 */
#include <unistd.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

using namespace eng;

using SpriteAtlasTest = RenderTest;

TEST_F(SpriteAtlasTest, SvgSpritesTakeTheirOwnSizeAndPivot) {
    auto atlas = SpriteAtlas::Load("ShareScene/SpriteAtlas/Fixture");
    ASSERT_TRUE(atlas);
    const Sprite* dot = atlas->GetSprite("Dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->size(), (Vec2{40, 20}));
    EXPECT_EQ(dot->pivot, (Vec2{0.5f, 0.5f}));
    // 40 pixels across 0.4 units, so this sprite has 100 pixels to a unit.
    EXPECT_FLOAT_EQ(dot->worldSize().x, 0.4f);
    // Only a view box: the size comes from it.
    const Sprite* box = atlas->GetSprite("Box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), (Vec2{100, 100}));
    EXPECT_EQ(box->pivot, (Vec2{0, 0}));
    // The pixels load when first drawn, rasterised once.
    ASSERT_NE(dot->texture->Native(), nullptr);
    // Two calls give the same native texture, so a second request does not make another.
    EXPECT_EQ(dot->texture->Native(), dot->texture->Native());
}

TEST_F(SpriteAtlasTest, PngRegionsAreCutFromTheTopLeft) {
    const Sprite* white = FixtureSprite("White");
    const Sprite* black = FixtureSprite("Black");
    ASSERT_TRUE(white && black);
    // Comparing pointers is enough to show sharing, since both sprites refer to the loader's
    // texture and do not own one each.
    EXPECT_EQ(white->texture, black->texture) << "one picture, loaded once";
    EXPECT_EQ(black->rect.x, 4);
    EXPECT_EQ(black->rect.y, 0);
    // Texture coordinates are the region as a share of the sheet: it starts at pixel 4 of 8, so x
    // is 0.5, it is 4 wide, so the width is 0.5, and it takes the full height.
    Rect uv = black->uv();
    EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uv.width, 0.5f);
    EXPECT_FLOAT_EQ(uv.y, 0.0f);
    EXPECT_FLOAT_EQ(uv.height, 1.0f);
}

TEST_F(SpriteAtlasTest, BadEntriesAreSkippedWithOneLineEach) {
    auto atlas = SpriteAtlas::Load("ShareScene/SpriteAtlas/Fixture");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->GetSprite("Ghost"), nullptr);
    EXPECT_EQ(atlas->GetSprite("Outside"), nullptr);
    // Black, Box, Dot and White remain; a bad entry costs only itself, not the atlas.
    EXPECT_EQ(atlas->GetSprites().size(), 4u);
    // Both levels are added up because only the number of lines matters here. It also covers the
    // two lookups above, so asking an atlas for an unknown name logs nothing.
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 2);
    EXPECT_TRUE(Log::Contains("Fixture/Missing.svg"));
}

TEST_F(SpriteAtlasTest, MissingOrBrokenAtlasGivesNullAndOneLine) {
    EXPECT_EQ(SpriteAtlas::Load("ShareScene/SpriteAtlas/Nothing"), nullptr);
    // The failure is cached as well, so the second call neither finds an atlas nor logs again.
    EXPECT_EQ(SpriteAtlas::Load("ShareScene/SpriteAtlas/Nothing"), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1) << "cached: logged once";
    EXPECT_TRUE(Log::Contains("ShareScene/SpriteAtlas/Nothing.json"));
    // A file that exists but cannot be used is an error, while an absent one is a warning; the two
    // counts are therefore separate.
    EXPECT_EQ(SpriteAtlas::Load("ShareScene/SpriteAtlas/Broken"), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("Broken.json"));
}

TEST_F(SpriteAtlasTest, ParsedTextIsReadAgainstItsFilesFolderAndNotCached) {
    const auto folder =
        std::filesystem::path(DG_SOURCE_DIR) / "tests/engine/render/fixtures/Resources/ShareScene";
    const std::string text =
        R"({"sprites": [{"name": "White", "file": "Fixture/sheet.png", "rect": [0, 0, 4, 4]},
                                             {"name": "Dot", "file": "Fixture/Dot.svg", "pixelsPerUnit": 50}]})";
    // A text of the "SpriteAtlas" folder's file finds the sheet beside it, the same picture Load uses.
    auto parsed = SpriteAtlas::Parse(text, folder / "SpriteAtlas/Other.json", "ShareScene/SpriteAtlas/Other");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->GetSprites().size(), 2u);
    EXPECT_EQ(parsed->path(), "ShareScene/SpriteAtlas/Other");
    // Equal textures show that the relative file name was resolved to the same picture that the
    // fixture atlas uses.
    EXPECT_EQ(parsed->GetSprite("White")->texture, FixtureSprite("White")->texture);
    EXPECT_EQ(parsed->GetSprite("Dot")->pixelsPerUnit, 50);
    // The first result is still held, so the second cannot merely have been made at its address:
    // each Parse builds a new atlas.
    EXPECT_NE(SpriteAtlas::Parse(text, folder / "SpriteAtlas/Other.json", "ShareScene/SpriteAtlas/Other"),
              parsed);
    EXPECT_EQ(SpriteAtlas::Load("ShareScene/SpriteAtlas/Other"), nullptr) << "parsing stores nothing";
    Log::ClearCaptured();
    // The same text as a file one folder up names pictures that are not there: one line each.
    auto elsewhere = SpriteAtlas::Parse(text, folder / "Other.json", "ShareScene/Other");
    // An atlas whose entries all fail is still an atlas, just an empty one; null is kept for text
    // that is not an atlas at all.
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(elsewhere->GetSprites().empty());
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 2);
    Log::ClearCaptured();
    // No text, a list at the top level, sprites that are not a list, and JSON cut off midway: each
    // gives null and exactly one error naming the file.
    for (const char* broken : {"", "[]", R"({"sprites": {}})", R"({"sprites": [)"}) {
        EXPECT_EQ(SpriteAtlas::Parse(broken, folder / "SpriteAtlas/Bad.json", "ShareScene/SpriteAtlas/Bad"),
                  nullptr)
            << broken;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << broken;
        EXPECT_TRUE(Log::Contains("SpriteAtlas/Bad.json")) << broken;
        Log::ClearCaptured();
    }
}

TEST_F(SpriteAtlasTest, FindIsQuietAboutAbsentAtlasesAndLooksAtTheDiskOnce) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("dg-atlas-find-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Resources/Here");
    Resources::SetAssetsRoot(root); // the fixture's TearDown puts the previous one back
    const auto file = root / "Resources/Here/Atlas.json";
    EXPECT_EQ(SpriteAtlas::Find("Here/Atlas"), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);
    { std::ofstream(file) << R"({"sprites": []})"; }
    // The file is written and closed by now, so only a remembered miss can still give null.
    EXPECT_EQ(SpriteAtlas::Find("Here/Atlas"), nullptr) << "the absence is remembered";
    // Dropping the cache is what lets a file that appeared later be found.
    SpriteAtlas::ClearCache();
    auto found = SpriteAtlas::Find("Here/Atlas");
    ASSERT_TRUE(found);
    std::filesystem::remove(file);
    // The file is gone, so this answer can only come from the cache.
    EXPECT_EQ(SpriteAtlas::Find("Here/Atlas"), found) << "the atlas is remembered";
    EXPECT_EQ(SpriteAtlas::Load("Here/Atlas"), found) << "one cache with Load";
    std::filesystem::remove_all(root);
}

TEST_F(SpriteAtlasTest, AtlasesAreCached) {
    // Equal pointers mean one shared atlas, so sprite pointers from separate loads can be
    // compared.
    EXPECT_EQ(SpriteAtlas::Load("ShareScene/SpriteAtlas/Fixture"),
              SpriteAtlas::Load("ShareScene/SpriteAtlas/Fixture"));
}

TEST_F(SpriteAtlasTest, ReferencesLookInTheActiveSceneFirstThenShared) {
    Scene* level = World::CreateScene("Level1");
    World::SetActiveScene(level);
    const Sprite* dot = Sprites::Find("Fixture/Dot");
    ASSERT_TRUE(dot);
    // The size tells the two apart: the shared atlas has a Dot of 40x20.
    EXPECT_EQ(dot->size(), (Vec2{100, 100})) << "the level's own Dot";
    const Sprite* white = Sprites::Find("Fixture/White");
    ASSERT_TRUE(white) << "falls back to the shared atlas";
    // The fallback returns the very sprite of the shared atlas, not a copy.
    EXPECT_EQ(white, FixtureSprite("White"));
    Log::ClearCaptured();
    // A well-formed name that neither atlas has and a name without a slash both end in null, with
    // one warning each.
    EXPECT_EQ(Sprites::Find("Fixture/Nope"), nullptr);
    EXPECT_EQ(Sprites::Find("NoSlash"), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2);
}

// A plain TEST: no offscreen device is opened and the assets root is not moved to the fixtures, so
// reading an atlas and its sprites' sizes must work without drawing.
TEST(SpriteAtlasArt, TheGamesAtlasesLoad) {
    for (const char* name : {"AssembleParts", "CommonAtlas", "UICommon", "UIBackgrounds", "Levels"}) {
        auto atlas = SpriteAtlas::Load(std::string("ShareScene/SpriteAtlas/") + name);
        ASSERT_TRUE(atlas) << name;
        EXPECT_FALSE(atlas->GetSprites().empty()) << name;
        for (const Sprite* s : atlas->GetSprites())
            EXPECT_GT(s->rect.width * s->rect.height, 0) << name << "/" << s->name;
    }
}

TEST_F(SpriteAtlasTest, SvgDeclaredSizesAreReadFromTheOpeningTag) {
    struct Case {
        const char* tag;
        int width, height; // 0: no usable size
    };
    // Width and height may have spaces around the equals sign, either kind of quote and a px
    // suffix, and are rounded to the nearest pixel: 12.6 gives 13, and a view box 64.4 wide gives
    // 64. Without a usable pair the view box decides, and its third and fourth numbers are the
    // size. If that is absent, incomplete or zero in one direction, there is no size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)", 40, 20},
        {R"(<svg width = '12.6px' height='7px' viewBox="0 0 1 1">)", 13, 7},
        {R"(<svg viewBox="-5,-5 64.4 32">)", 64, 32},
        {R"(<svg width="100%" height="100%" viewBox="0 0 30 10">)", 30, 10}, // relative: the view box
        {R"(<svg stroke-width="3" viewBox="0 0 8 9">)", 8, 9},               // not "width"
        {R"(<svg width="10">)", 0, 0},
        {R"(<svg viewBox="0 0 0 10">)", 0, 0},
        {R"(<svg width="10" height="oops">)", 0, 0},
        {R"(<svg viewBox="0 0 4">)", 0, 0},
    };
    testsupport::TempFolder folder("dg-svg-size");
    const std::filesystem::path& dir = folder.path();
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case, because the loader caches textures and could answer with an
        // earlier case's result for the same path.
        const auto file = (dir / ("case" + std::to_string(n++) + ".svg")).string();
        { std::ofstream(file) << c.tag << "<rect width=\"1\" height=\"1\"/></svg>"; }
        const Texture* t = TextureLoader::Get(file);
        // Without a usable size no texture is made at all, so there is nothing further to measure.
        if (c.width == 0) {
            EXPECT_EQ(t, nullptr) << c.tag;
            continue;
        }
        ASSERT_NE(t, nullptr) << c.tag;
        EXPECT_EQ(t->width(), c.width) << c.tag;
        EXPECT_EQ(t->height(), c.height) << c.tag;
    }
}
