/*
 * Runs the title screen: creation hides the start button and sets a timer, the first frame starts
 * the title clip and settles the promotion block, and a click stops the title and pushes the
 * assembly screen. `_left` joins click and reopening: it is set on the way out and read in
 * OnEnter, which then restarts the loop. The title player may be null, so the code checks it
 * before playing or stopping a clip.
 */
#include "game/screens/StartPanel.h"

#include "engine/anim/Armature.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/platform/Platform.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/SysConst.h"
#include "game/services/AdManager.h"
#include "game/services/RemoteAdConfig.h"
#include "game/ui/UIManger.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(StartPanel);

namespace {
const std::string kArmatureName = "StartArmature";
const std::string kStartBtnName = "StartBtn";
} // namespace

void StartPanel::Reflect(eng::Fields& f) {
    f.Field("recommend", recommend);
}

void StartPanel::Awake() {
    BasePanel::Awake();
    _selfArm = TransformExtension::FindBehaviour<eng::ArmatureComponent>(transform(), kArmatureName);
    if (!_selfArm)
        eng::Log::Error("StartPanel: no armature player on \"" + kArmatureName + "\" below the panel");
    _startBtn = RegisterBtnEventReturn(kStartBtnName, [this](eng::GameObject* btn) { OnStartClick(btn); });
    if (_startBtn) _startBtn->SetActive(false);
    Invoke([this] { ActivationStartBtn(); }, kStartBtnDelay);
}

void StartPanel::Start() {
    if (LanguageManager::isChineseVersion)
        ChStartAniPlay();
    else
        EnStartAniPlay();
    if (eng::Platform::platform() == eng::RuntimePlatform::Android) {
        if (recommend) recommend->SetActive(false);
        return;
    }
    // Shown before the remote reply arrives, so a reply that changes nothing leaves the block
    // visible.
    if (recommend) recommend->SetActive(true);
    StartCoroutine(GetAdNum());
}

void StartPanel::InitUIData() {
    UIInfo.IsMaskBack = true;
    UIInfo.Show = UIShowType::PopScreen;
    UIInfo.Mask = UIMaskType::NoEffect;
    UIInfo.Effect = UIEffectType::DisableOthers;
}

void StartPanel::RegisterMessage() {}

void StartPanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    // On the first opening `_left` is still false, so the loop cannot replace the intro that Start
    // plays.
    if (!_left) return;
    _left = false;
    if (_selfArm) _selfArm->Play(LanguageManager::isChineseVersion ? kChLoop : kEnLoop, 0);
}

void StartPanel::ActivationStartBtn() {
    if (_startBtn) _startBtn->SetActive(true);
}

void StartPanel::ChStartAniPlay() {
    PlayOpening(kChIntro, kChLoop);
}

void StartPanel::EnStartAniPlay() {
    PlayOpening(kEnIntro, kEnLoop);
}

void StartPanel::PlayOpening(const std::string& intro, const std::string& loop) {
    if (!_selfArm) return;
    _selfArm->Play(intro, 1);
    eng::ArmatureComponent* arm = _selfArm;
    // The listener outlives this call, so it copies both clip names. Comparing the finished clip
    // with the intro keeps the end of another clip from restarting the loop.
    _selfArm->AddCompleteListener([arm, intro, loop](const std::string& completed) {
        if (completed == intro) arm->Play(loop, 0);
    });
}

void StartPanel::OnStartClick(eng::GameObject*) {
    eng::Log::Info("开始游戏");
    if (AdManager* ads = AdManager::Instance(); ads->showRecommend) {
        // No callback is passed: the transition below does not wait for the ad to close.
        ads->ShowInterstitial(nullptr);
        ads->ShowBanner();
    }
    if (_selfArm) _selfArm->Stop();
    _left = true;
    if (UIManger* ui = UIManger::Instance()) ui->PushTransition(SysConst::ASSET_UI_ASSEMBLEPANEL);
}

eng::Routine StartPanel::GetAdNum() {
    co_await RemoteAdConfig::GetAdNum(eng::Handle<eng::GameObject>(recommend));
}
