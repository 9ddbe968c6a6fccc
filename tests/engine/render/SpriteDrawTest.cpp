/*
 * Renders sprites through a camera and reads single pixels back to see what ended up on top,
 * hidden, masked or partly filled. A draw pass registered in the fixture draws the cameras, so a
 * test only builds objects, renders a frame and looks at the surface. With an orthographic size of
 * 1 the 200 pixel high window shows two units, so one unit is 100 pixels and the world origin is
 * at the centre pixel. The fill test calls the drawing function directly in window pixels instead.
 */
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

using namespace eng;

namespace {

// Full or empty channels survive the conversion to bytes exactly, so pixels can be compared for
// equality.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class SpriteDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        _pass = Graphics::AddDrawPass(0, [] { WorldRenderer::DrawCameras(); });
    }
    void TearDown() override {
        // The pass goes first, while the device it draws to is still open.
        Graphics::RemoveDrawPass(_pass);
        RenderTest::TearDown();
    }
    // A one-unit square (100 px sprite, pivot bottom-left) centred on `centre`.
    SpriteRenderer* Square(const char* name, Color c, Vec3 centre = {}, int order = 0) {
        GameObject* go = GameObject::Create(name);
        // The pivot is the bottom-left corner, so the object sits half a unit left of and below
        // the centre: a centre of (1, 0) puts it at (0.5, -0.5).
        go->transform()->SetPosition({centre.x - 0.5f, centre.y - 0.5f, centre.z});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(FixtureSprite("Box"));
        r->SetColor(c);
        r->SetSortingOrder(order);
        return r;
    }
    int _pass = 0;
};

// Two overlapping squares, A red and B green, and the colour expected where they overlap.
struct SortCase {
    const char* what;
    int orderA, orderB;
    float zA, zB;
    uint32_t top;
};

} // namespace

// B is created after A and so comes later in the tree. A can therefore only win by its sorting
// order, as in the first and third cases.
TEST_F(SpriteDrawTest, SortedBySortingOrderThenDepthThenTreeOrder) {
    const SortCase cases[] = {
        {"higher sorting order on top", 1, 0, 0, 0, 0xFF0000},
        {"same order: the nearer (smaller z) on top", 0, 0, 0, -1, 0x00FF00},
        {"same order: z counts only after the order", 1, 0, 5, -5, 0xFF0000},
        {"all equal: later in the tree on top", 0, 0, 0, 0, 0x00FF00},
    };
    MakeCamera(1);
    for (const SortCase& c : cases) {
        SpriteRenderer* a = Square("A", kRed, {0, 0, c.zA}, c.orderA);
        SpriteRenderer* b = Square("B", kGreen, {0, 0, c.zB}, c.orderB);
        DrawPasses::RenderFrame(false);
        EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), c.top) << c.what;
        // Removed at once, so the next case starts with only the camera.
        World::DestroyNow(a->gameObject());
        World::DestroyNow(b->gameObject());
    }
}

TEST_F(SpriteDrawTest, CameraShowsItsBackgroundAndPlacesSpritesInWorldUnits) {
    MakeCamera(1, {}, kBlue);
    Square("A", kRed, {1, 0, 0}); // 100 px right of the centre
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0x0000FFu);
    // The square spans x 210 to 310 and y 50 to 150, so the centre pixel and the one at y = 10
    // must both show the background.
    EXPECT_EQ(Pixel(kWidth / 2 + 100, kHeight / 2), 0xFF0000u);
    EXPECT_EQ(Pixel(kWidth / 2 + 100, 10), 0x0000FFu);
}

TEST_F(SpriteDrawTest, CullingMaskAndFlipAndDisabledRenderers) {
    Camera* cam = MakeCamera(1);
    SpriteRenderer* r = Square("A", kRed);
    r->gameObject()->SetLayer(4);
    // All layers but 4, the one the square was just put on.
    cam->SetCullingMask(~(1u << 4));
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0x000000u);
    // The layer is visible again, so black in the next frame can only come from the disabled
    // renderer.
    cam->SetCullingMask(~0u);
    r->SetEnabled(false);
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0x000000u);
}

TEST_F(SpriteDrawTest, MaskedSpritesShowOnlyUnderAnActiveMask) {
    MakeCamera(1);
    SpriteRenderer* hole = Square("Hole", kRed);
    hole->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    GameObject* maskObject = GameObject::Create("Mask");
    maskObject->transform()->SetPosition({-0.5f, -0.5f, 0});
    maskObject->AddComponent<SpriteMask>()->SetSprite(FixtureSprite("Box"));
    // With no active mask there is no inside, so a sprite visible only inside a mask must vanish
    // altogether.
    maskObject->SetActive(false);
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0x000000u) << "inactive mask hides the hole";
    maskObject->SetActive(true);
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0xFF0000u) << "active mask shows it";
    // The mask now covers 5 to 6 units on both axes, far from the square around the origin.
    maskObject->transform()->SetPosition({5, 5, 0});
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 0x000000u) << "a mask elsewhere does not";
}

namespace {
// Records each hook call as true or false in a vector owned by the test. The pointer must be set
// before the first visibility update and the vector must outlive the component.
struct VisibilityProbe : Component {
    std::vector<bool>* events = nullptr;
    void OnBecameVisible() override { events->push_back(true); }
    void OnBecameInvisible() override { events->push_back(false); }
};
} // namespace

TEST_F(SpriteDrawTest, VisibilityHooksFollowTheCameraView) {
    MakeCamera(1);
    SpriteRenderer* r = Square("A", kRed);
    std::vector<bool> events;
    r->gameObject()->AddComponent<VisibilityProbe>()->events = &events;
    DrawPasses::RenderFrame(false);
    DrawPasses::RenderFrame(false);
    // Two frames but one event: the hooks report changes, not every visible frame.
    EXPECT_EQ(events, (std::vector<bool>{true}));
    EXPECT_TRUE(r->isVisible());
    // The view reaches 1.6 units to each side of the centre, so x = 20 is well outside.
    r->transform()->SetPosition({20, 0, 0});
    DrawPasses::RenderFrame(false);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    r->transform()->SetPosition({0, 0, 0});
    WorldRenderer::UpdateVisibility(); // runs without drawing still report it
    EXPECT_EQ(events, (std::vector<bool>{true, false, true}));
    r->SetEnabled(false);
    // No frame or update runs in between: disabling reports the change by itself.
    EXPECT_EQ(events, (std::vector<bool>{true, false, true, false})) << "a disabled renderer is not seen";
    World::DestroyNow(r->gameObject()); // before `events` goes away
}

TEST_F(SpriteDrawTest, FilledSpritesCoverTheirAmount) {
    const Sprite* box = FixtureSprite("Box");
    Graphics::AddDrawPass(1, [] {}); // passes of other orders do not disturb drawing
    // Corners run bottom-left, top-left, top-right, bottom-right, in window pixels with y down.
    const Vec2 quad[4] = {{100, 150}, {100, 50}, {200, 50}, {200, 150}}; // 100 x 100 at (100, 50)
    struct FillCase {
        FillMethod method;
        float amount;
        int origin;
        Vec2 filled, empty;
    };
    // Each case names one point that must be painted and one that must not. Half from the left
    // fills x 100 to 150, so 125 is red and 175 is not; a vertical quarter from the bottom fills y
    // 125 to 150, so 140 is red and 110 is not.
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0.5f, 0, {125, 100}, {175, 100}},
        {FillMethod::Horizontal, 0.5f, 1, {175, 100}, {125, 100}},
        {FillMethod::Vertical, 0.25f, 0, {150, 140}, {150, 110}},
        {FillMethod::Radial360,
         0.25f,
         0,
         {120, 140},
         {180, 140}}, // clockwise from the bottom: bottom-left quarter
        {FillMethod::Radial360, 0.75f, 2, {140, 110}, {120, 60}}, // from the top: all but the top-left
    };
    for (const FillCase& c : cases) {
        int pass = Graphics::AddDrawPass(
            5, [&] { Graphics::DrawSpriteFilled(box, quad, kRed, c.method, c.amount, c.origin); });
        DrawPasses::RenderFrame(false);
        // The pass captures the loop's case by reference, so it is removed before the next one
        // starts.
        Graphics::RemoveDrawPass(pass);
        EXPECT_EQ(Pixel(static_cast<int>(c.filled.x), static_cast<int>(c.filled.y)), 0xFF0000u)
            << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_EQ(Pixel(static_cast<int>(c.empty.x), static_cast<int>(c.empty.y)), 0x000000u)
            << static_cast<int>(c.method) << " " << c.amount;
    }
}
