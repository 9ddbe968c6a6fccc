/*
 * Shows the outcome of a run and leads on from it. OnEnter clears what the last opening left,
 * takes victory or defeat from the message, picks background, sound, clip and event through
 * ResultFor, and for a victory starts a coroutine that lights the stars. The three buttons all
 * pass through Leave, which lets one of them act per opening, before LevelLauncher or an
 * interstitial takes over. The level comes from state that LevelLauncher::Launch wrote: the ad
 * manager's for the event, the level data's for stars and navigation.
 */
#include "game/screens/SettlementPanel.h"

#include <string>
#include <utility>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/framework/AudioManager.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/SysConst.h"
#include "game/screens/LevelLauncher.h"
#include "game/services/AdManager.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(SettlementPanel);

namespace {
const std::string kVectoryBackGround = "VectoryBackGround";
const std::string kDefaultBackGround = "DefaultBackGround";
const std::string kVectoryArmature = "VectoryArmature";
const std::string kDefaultArmature = "DefaultArmature";
const std::string kResultStars = "ResultStars";
constexpr float kStarPopSeconds = 0.3f;
constexpr float kStarStartScale = 0.2f;

// Accepts a null root, so when the star container is missing each star lookup logs an error and
// yields null instead of failing.
eng::GameObject* FindObject(eng::Transform* root, const std::string& name) {
    eng::Transform* found = root ? TransformExtension::FindRecursively(root, name) : nullptr;
    if (!found) eng::Log::Error("SettlementPanel: no \"" + name + "\" in the panel");
    return found ? found->gameObject() : nullptr;
}

eng::ArmatureComponent* FindArmature(eng::Transform* root, const std::string& name) {
    auto* arm = TransformExtension::FindBehaviour<eng::ArmatureComponent>(root, name);
    if (!arm) eng::Log::Error("SettlementPanel: no armature player \"" + name + "\" in the panel");
    return arm;
}
} // namespace

// Depends on its arguments alone. For a victory in Chinese at index 2 it gives the clip
// "zhongwen_chengg" and an event text ending in 3, because levels are reported from one.
SettlementPanel::Result SettlementPanel::ResultFor(bool victory, bool chinese, int levelIndex) {
    const std::string level = std::to_string(levelIndex + 1);
    if (victory)
        return {true, "VectoryBackGround", "Battle_Victory", chinese ? "zhongwen_chengg" : "yingwen_chengg",
                "过关成功" + level};
    return {false, "DefaultBackGround", "Battle_Defeat", chinese ? "zhongwen_shibai" : "yingwen_shibai",
            "过关失败" + level};
}

void SettlementPanel::Awake() {
    BasePanel::Awake();
    // The buttons are kept because PlaceButtons moves two of them and OnEnter hides or shows the
    // third.
    _homeBtn = RegisterBtnEventReturn("BackBtn", [this](eng::GameObject*) { Home(); });
    _retryBtn = RegisterBtnEventReturn("RetryBtn", [this](eng::GameObject*) { Retry(); });
    _nextBtn = RegisterBtnEventReturn("NextBtn", [this](eng::GameObject*) { Next(); });
    _vecBackGround = FindObject(transform(), kVectoryBackGround);
    _defBackGround = FindObject(transform(), kDefaultBackGround);
    _defArm = FindArmature(transform(), kDefaultArmature);
    _vecArm = FindArmature(transform(), kVectoryArmature);
    eng::GameObject* stars = FindObject(transform(), kResultStars);
    // Slot 0 holds "Star1", and so on. Later code relies on this order to light them in sequence
    // and must accept null slots.
    for (size_t i = 0; i < _stars.size(); ++i)
        _stars[i] = FindObject(stars ? stars->transform() : nullptr, "Star" + std::to_string(i + 1));
}

void SettlementPanel::InitUIData() {
    UIInfo.IsMaskBack = false;
    UIInfo.Show = UIShowType::PopScreen;
    UIInfo.Mask = UIMaskType::Half;
    UIInfo.Effect = UIEffectType::PauseUpperLevel;
}

void SettlementPanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    // Leave sets this flag and nothing else clears it; without the reset, a panel opened again
    // would ignore its buttons.
    _leaving = false;
    // A star routine from an earlier opening could otherwise go on lighting stars on the new
    // result.
    StopCoroutine(_starRoutine);
    for (eng::GameObject* star : _stars)
        if (star) star->SetActive(false);
    if (_vecBackGround) _vecBackGround->SetActive(false);
    if (_defBackGround) _defBackGround->SetActive(false);
    if (_nextBtn) _nextBtn->SetActive(false);
    // An entry without a message ends here with the cleared screen, and no event is sent.
    if (!msg.has_value()) return;
    // The message must hold exactly a bool; an int of 1 gives null here and is logged as an error.
    const bool* victory = std::any_cast<bool>(&msg);
    if (!victory) {
        eng::Log::Error("SettlementPanel: the result must be a bool; the screen stays empty");
        return;
    }
    AdManager* ads = AdManager::Instance();
    const Result row = ResultFor(*victory, LanguageManager::isChineseVersion, ads->currLevel);
    ads->LogEvent(row.event);
    eng::GameObject* background = *victory ? _vecBackGround : _defBackGround;
    if (background) background->SetActive(true);
    AudioManager::Instance()->Play(row.sound, false);
    if (eng::ArmatureComponent* arm = *victory ? _vecArm : _defArm) arm->Play(row.clip, 1);
    PlaceButtons(*victory);
    // A defeat is complete at this point: the stars and the next button stay hidden from the reset
    // above.
    if (!*victory) return;
    if (_nextBtn) _nextBtn->SetActive(true);
    // The HUD records the run before it opens this screen; a victory without a record earns the finish.
    const Model_LevelDataProxy& levels = Model_LevelDataProxy::Instance();
    const Model_LevelDataProxy::RunRecord& run = levels.LastRun();
    // The last run counts only if it belongs to the current level and has stars. A record of 3
    // stars for this level lights 3; a record for another level, or one with 0 stars, lights 1.
    const int stars = run.level == levels.CurrentLevelIndex && run.stars > 0 ? run.stars : 1;
    // The routine is kept so that the next OnEnter can stop it.
    _starRoutine = StartCoroutine(LightStars(stars));
}

// Lights the stars one after another: the first after kFirstStarDelay, each further one
// kStarInterval later. The count is also limited by the number of slots, so a larger value cannot
// run past the array.
eng::Routine SettlementPanel::LightStars(int stars) {
    co_await eng::WaitForSeconds{kFirstStarDelay};
    for (int i = 0; i < stars && i < static_cast<int>(_stars.size()); ++i) {
        if (eng::GameObject* star = _stars[i]) {
            star->SetActive(true);
            // Starts small so the tween has something to grow from; the OutBack ease overshoots
            // full size slightly before settling, which gives the pop.
            star->transform()->SetLocalScale({kStarStartScale, kStarStartScale, 1});
            eng::Tweens::Scale(star->transform(), 1.0f, kStarPopSeconds).SetEase(eng::Ease::OutBack);
        }
        // Outside the null check, so a star missing from the template still has its sound and its
        // pause, and the rhythm stays the same.
        AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_STAR);
        co_await eng::WaitForSeconds{kStarInterval};
    }
}

void SettlementPanel::PlaceButtons(bool victory) {
    // Centred in a row: home, retry and next after a victory, home and retry after a defeat.
    const float spacing = kButtonSpacing;
    // After a victory home sits at -spacing and retry at 0, which leaves +spacing for the next
    // button; that one is not moved here, so its place comes from the template. After a defeat the
    // two sit half a spacing to each side of the centre: a spacing of 200 would give -100 and 100.
    const std::array<std::pair<eng::GameObject*, float>, 2> row{
        {{_homeBtn, victory ? -spacing : -spacing / 2}, {_retryBtn, victory ? 0.0f : spacing / 2}}};
    for (const auto& [button, x] : row) {
        if (!button) continue;
        eng::RectTransform* rect = button->rectTransform();
        // Only x is changed; the height set in the template is kept.
        if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

int SettlementPanel::LitStars() const {
    int lit = 0;
    for (eng::GameObject* star : _stars)
        if (star && star->activeSelf()) ++lit;
    return lit;
}

bool SettlementPanel::Leave(const char* way) {
    // The first button pressed wins. A second press during the interstitial or the scene load
    // would otherwise start another load.
    if (_leaving) return false;
    _leaving = true;
    eng::Log::Info(std::string("SettlementPanel: ") + way + " at " +
                   std::to_string(eng::Time::realtimeSinceStartup()) + " s");
    return true;
}

void SettlementPanel::Home() {
    if (!Leave("home")) return;
    // The interstitial may call back after this panel is destroyed, so the callback holds a handle
    // and goes on only if the panel is still live.
    eng::Handle<SettlementPanel> self(this);
    AdManager::Instance()->ShowInterstitial([self] {
        if (SettlementPanel* panel = self.Live()) panel->Back();
    });
}

void SettlementPanel::Back() {
    LevelLauncher::ReturnTo(SysConst::ASSET_UI_ASSEMBLEPANEL);
}

void SettlementPanel::Retry() {
    if (!Leave("retry")) return;
    // Rebuilds the name from the stored index, the form Launch parses back: index 1 gives
    // "Level01" and then 1 again.
    LevelLauncher::Launch(LevelLauncher::LevelName(Model_LevelDataProxy::Instance().CurrentLevelIndex));
}

void SettlementPanel::Next() {
    if (!Leave("next")) return;
    const std::string next = LevelLauncher::LevelName(Model_LevelDataProxy::Instance().CurrentLevelIndex + 1);
    // Checked before Launch because Launch stores the index and sends the start event even for a
    // name without a scene. From index 3 the next name is "Level04", which has none, so the level
    // selection opens instead.
    if (LevelLauncher::SceneForLevel(next)) {
        LevelLauncher::Launch(next);
        return;
    }
    // After the last level: the level selection, with the interstitial the way home offers.
    AdManager::Instance()->ShowInterstitial([] { LevelLauncher::ReturnTo(SysConst::ASSET_UI_LEVELPANEL); });
}
