#include "UITestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

using namespace eng;
using uitest::UITest;

namespace {
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}
Vec2 Corner(GameObject* go, int i) {
    Vec3 c[4];
    go->rectTransform()->GetWorldCorners(c);
    return c[i].xy();
}
} // namespace

TEST_F(UITest, CanvasScalesTheReferenceLayoutByScreenHeight) {
    RectTransform* root = canvasObject->rectTransform();
    ExpectNear(root->size(), {1920, 1080});
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-5f);
    ExpectNear(Corner(canvasObject, 0), {0, 0});
    ExpectNear(Corner(canvasObject, 2), {1280, 720});

    // With no limit on its shape, a phone wider than 16:9 keeps the height and gets a wider canvas.
    canvas->SetAspectRange(-1, -1);
    Platform::SetScreenSize(2340, 1080);
    canvas->ApplyScaler();
    ExpectNear(root->size(), {2340, 1080});
    ExpectNear(Corner(canvasObject, 2), {2340, 1080});
    EXPECT_FALSE(canvas->isBoxed());
}

// By default a canvas keeps its layout's shape: wider screens get bars at the sides, narrower ones at the
// top and bottom, and a range lets the layout take screens between two shapes.
TEST_F(UITest, CanvasKeepsItsShapeInsideBarsOnOtherScreens) {
    RectTransform* root = canvasObject->rectTransform();
    struct Case {
        int w, h;
        float minAspect, maxAspect;
        Rect region;
    } cases[] = {
        {1280, 720, 0, 0, {0, 0, 1280, 720}},        // the reference shape: no bars
        {2520, 1080, 0, 0, {300, 0, 1920, 1080}},    // 21:9: pillar-boxed
        {1024, 768, 0, 0, {0, 96, 1024, 576}},       // 4:3: letter-boxed
        {720, 1280, 0, 0, {0, 437, 720, 405}},       // upright: a band across the middle
        {1024, 768, 4.0f / 3, 0, {0, 0, 1024, 768}}, // a layout made for 4:3 up to 16:9
        {2520, 1080, 4.0f / 3, 0, {300, 0, 1920, 1080}},
        {2520, 1080, 0, 21.0f / 9, {0, 0, 2520, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        canvas->SetAspectRange(c.minAspect, c.maxAspect);
        Platform::SetScreenSize(c.w, c.h);
        canvas->ApplyScaler();
        const Rect r = canvas->screenRegion();
        EXPECT_NEAR(r.x, c.region.x, 0.5f);
        EXPECT_NEAR(r.y, c.region.y, 0.5f);
        EXPECT_NEAR(r.width, c.region.width, 0.5f);
        EXPECT_NEAR(r.height, c.region.height, 0.5f);
        EXPECT_EQ(canvas->isBoxed(), r.width < c.w || r.height < c.h);
        // The layout fills the region, scaled evenly (nothing is stretched).
        ExpectNear(Corner(canvasObject, 0), r.min());
        ExpectNear(Corner(canvasObject, 2), r.max());
        const Vec2 size = root->size();
        EXPECT_NEAR(size.x * canvas->scaleFactor(), r.width, 0.5f);
        EXPECT_NEAR(size.y * canvas->scaleFactor(), r.height, 0.5f);
    }
}

TEST_F(UITest, AnchorsPivotsAndStretchMapOntoScreenPixels) {
    GameObject* centred = Box("Centred", {100, 50}, {200, 100});
    ExpectNear(Corner(centred, 0), Screen({0, 0}));
    ExpectNear(Corner(centred, 2), Screen({200, 100}));

    // Top-left anchor and pivot: the offset runs from the canvas's top-left corner.
    GameObject* corner = Box("Corner", {0, 0}, {100, 50});
    RectTransform* rt = corner->rectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({10, -10});
    ExpectNear(Corner(corner, 1), Screen({-950, 530}));
    ExpectNear(Corner(corner, 3), Screen({-850, 480}));

    // Stretched with a 50-pixel margin on each side, and a child stretched inside it.
    GameObject* panel = Box("Panel", {0, 0}, {-100, -100});
    panel->rectTransform()->SetAnchorMin({0, 0});
    panel->rectTransform()->SetAnchorMax({1, 1});
    ExpectNear(panel->rectTransform()->size(), {1820, 980});
    ExpectNear(Corner(panel, 0), Screen({-910, -490}));
    GameObject* half = Box("RightHalf", {0, 0}, {0, 0}, panel);
    half->rectTransform()->SetAnchorMin({0.5f, 0});
    half->rectTransform()->SetAnchorMax({1, 1});
    ExpectNear(half->rectTransform()->size(), {910, 980});
    ExpectNear(Corner(half, 0), Screen({0, -490}));
    ExpectNear(Corner(half, 2), Screen({910, 490}));

    // The screen changes: stretched children follow the wider canvas.
    canvas->SetAspectRange(-1, -1);
    Platform::SetScreenSize(1920, 720);
    canvas->ApplyScaler();
    ExpectNear(canvasObject->rectTransform()->size(), {2880, 1080});
    ExpectNear(panel->rectTransform()->size(), {2780, 980});
    ExpectNear(Corner(panel, 0), {50 * uitest::kScale, 50 * uitest::kScale});
}

TEST_F(UITest, UiCameraAndRectConversionsAgreeWithTheCanvasMapping) {
    GameObject* camObj = GameObject::Create("UICamera", canvasObject->transform(), false);
    camObj->transform()->SetLocalPosition({0, 0, -100});
    auto* cam = camObj->AddComponent<Camera>();
    canvas->ApplyScaler();
    GameObject* tip = Box("EnergyTipImg", {300, 200}, {80, 80});
    Vec2 viaCamera = RectTransformUtility::WorldToScreenPoint(cam, tip->transform()->position());
    ExpectNear(viaCamera, Screen({300, 200}));

    // The floating picture follows the pointer in its parent's local space.
    GameObject* parent = Box("MouseGrid", {100, 0}, {400, 400});
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(parent->rectTransform(),
                                                                         Screen({150, 20}), cam, local));
    ExpectNear(local, {50, 20});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(parent->rectTransform(), Screen({150, 20}),
                                                                   nullptr));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(parent->rectTransform(), Screen({400, 0}), cam));
}

TEST_F(UITest, DeepNestingComputesEachRectangleOncePerChange) {
    // Sixty stretched rectangles, each 10 canvas units inside its parent. Asking a size used to ask for
    // the parent's rectangle twice, so the deepest size cost 2^60 rectangle computations.
    constexpr int kDepth = 60;
    std::vector<RectTransform*> chain{canvasObject->rectTransform()};
    for (int i = 0; i < kDepth; ++i) {
        GameObject* go =
            Box("Level" + std::to_string(i), {0, 0}, {-20, -20}, chain.back()->gameObject(), false);
        go->rectTransform()->SetAnchorMin({0, 0});
        go->rectTransform()->SetAnchorMax({1, 1});
        chain.push_back(go->rectTransform());
    }
    RectTransform* deepest = chain.back();
    uint64_t before = RectTransform::RectComputations();
    ExpectNear(deepest->size(), {1920 - 20 * kDepth, 1080 - 20 * kDepth});
    for (int frame = 0; frame < 10; ++frame) {
        Engine::Frame();
        ExpectNear(deepest->size(), {1920 - 20 * kDepth, 1080 - 20 * kDepth});
    }
    EXPECT_LE(RectTransform::RectComputations() - before, static_cast<uint64_t>(kDepth + 1));

    // A change at the top is computed again once for every rectangle below it, and no more.
    before = RectTransform::RectComputations();
    chain[1]->SetSizeDelta({-40, -40});
    ExpectNear(deepest->size(), {1920 - 20 * kDepth - 20, 1080 - 20 * kDepth - 20});
    ExpectNear(chain[kDepth / 2]->size(), {1920 - 10 * kDepth - 20, 1080 - 10 * kDepth - 20});
    EXPECT_EQ(RectTransform::RectComputations() - before, static_cast<uint64_t>(kDepth));

    // A change in the middle leaves the rectangles above it alone.
    before = RectTransform::RectComputations();
    chain[kDepth / 2]->SetSizeDelta({-40, -40});
    ExpectNear(deepest->size(), {1920 - 20 * kDepth - 40, 1080 - 20 * kDepth - 40});
    EXPECT_LE(RectTransform::RectComputations() - before, static_cast<uint64_t>(kDepth / 2 + 1));
}
