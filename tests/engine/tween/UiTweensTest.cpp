/*
 * Runs tweens on UI components: text revealed by character, alpha, fill amount and colour. Time
 * moves through `Run` and `Frame` of the shared tween fixture, and the tests check values on the
 * way as well as which tweens remain at the end.
 */
#include "tests/engine/tween/TweenFixture.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using eng::Ease;
using eng::UiTweens;

TEST_F(TweenTest, NoticeTextTypesItselfOutByCharacter) {
    auto* label = eng::GameObject::Create("NoticeText", nullptr, true)->AddComponent<eng::Text>();
    label->SetText("old");
    const std::string notice = "目标UI不存在!"; // 8 characters
    // The reveal counts characters, not bytes: the Chinese ones take three bytes each in UTF-8,
    // and a cut between them would leave broken text. Eight characters in 2 s make one every 0.25
    // s, so 1.5 s shows six.
    UiTweens::Reveal(label, notice, 8 * 0.25f).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(label->text(), "") << "starts from the empty text";
    struct Case {
        float at;
        const char* shown;
    } cases[] = {
        {0.25f, "目"}, {0.5f, "目标"}, {0.75f, "目标U"}, {1.5f, "目标UI不存"}, {2.0f, "目标UI不存在!"}};
    // The single frame above has already used up one step.
    float now = kFrame;
    for (const auto& c : cases) {
        Run(c.at - now);
        now = c.at;
        EXPECT_EQ(label->text(), c.shown) << "at " << c.at;
    }
}

TEST_F(TweenTest, WidgetFadesFillsAndColours) {
    eng::GameObject* panel = eng::GameObject::Create("LoadingPanel", nullptr, true);
    auto* group = panel->AddComponent<eng::CanvasGroup>();
    auto* image = panel->AddComponent<eng::Image>();
    group->SetAlpha(0);
    image->SetColor({1, 0, 0, 1});
    image->SetFillAmount(0);
    UiTweens::Fade(group, 1, 1).SetEase(Ease::Linear);
    UiTweens::FillAmount(image, 1, 2).SetEase(Ease::Linear);
    UiTweens::Fade(image, 0, 0.3f).SetEase(Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo).SetAutoKill(false);
    Run(0.5f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->fillAmount(), 0.25f, 1e-4f);
    EXPECT_EQ(image->color().r, 1.0f) << "a fade leaves the other channels alone";
    Run(0.5f);
    EXPECT_EQ(group->alpha(), 1.0f);

    // The tint sits on an object of its own, so its tween outlives the panel.
    auto* tint = eng::GameObject::Create("Tint", nullptr, true)->AddComponent<eng::Image>();
    tint->SetColor({0, 0, 0, 0});
    UiTweens::ColorTo(tint, {1, 0.5f, 0, 1}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(tint->color().g, 0.25f, 1e-4f);
    EXPECT_NEAR(tint->color().a, 0.5f, 1e-4f);

    // The group's fade ended at 1 s and was discarded; the fill is 1.5 s into its 2 s.
    EXPECT_EQ(eng::Tweens::Count(), 3u) << "the fill, the endless fade and the tint";
    eng::Object::Destroy(panel);
    Frame();
    EXPECT_EQ(eng::Tweens::Count(), 1u) << "the panel's tweens stop with it";
}
