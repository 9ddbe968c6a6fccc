#include "game/screens/SettlementPanel.h"

#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "game/framework/AudioManager.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/SysConst.h"
#include "game/services/AdManager.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(SettlementPanel);

namespace {
const std::string kVectoryBackGround = "VectoryBackGround";
const std::string kDefaultBackGround = "DefaultBackGround";
const std::string kVectoryArmature = "VectoryArmature";
const std::string kDefaultArmature = "DefaultArmature";

eng::GameObject* FindObject(eng::Transform* root, const std::string& name) {
    eng::Transform* found = TransformExtension::FindRecursively(root, name);
    if (!found) eng::Log::Error("SettlementPanel: no \"" + name + "\" in the panel");
    return found ? found->gameObject() : nullptr;
}

eng::ArmatureComponent* FindArmature(eng::Transform* root, const std::string& name) {
    auto* arm = TransformExtension::FindBehaviour<eng::ArmatureComponent>(root, name);
    if (!arm) eng::Log::Error("SettlementPanel: no armature player \"" + name + "\" in the panel");
    return arm;
}
} // namespace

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
    RegisterBtnEvent("BackBtn", [this](eng::GameObject*) {
        eng::Handle<SettlementPanel> self(this);
        AdManager::Instance()->ShowInterstitial([self] {
            if (SettlementPanel* panel = self.Live()) panel->Back();
        });
    });
    _vecBackGround = FindObject(transform(), kVectoryBackGround);
    _defBackGround = FindObject(transform(), kDefaultBackGround);
    _defArm = FindArmature(transform(), kDefaultArmature);
    _vecArm = FindArmature(transform(), kVectoryArmature);
}

void SettlementPanel::InitUIData() {
    UIInfo.IsMaskBack = false;
    UIInfo.Show = UIShowType::PopScreen;
    UIInfo.Mask = UIMaskType::Half;
    UIInfo.Effect = UIEffectType::PauseUpperLevel;
}

void SettlementPanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    if (_vecBackGround) _vecBackGround->SetActive(false);
    if (_defBackGround) _defBackGround->SetActive(false);
    if (!msg.has_value()) return;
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
}

void SettlementPanel::Back() {
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (!loader) {
        eng::Log::Error("SettlementPanel: no scene loader; cannot return to \"" +
                        SysConst::ASSET_SCENE_START + "\"");
        return;
    }
    eng::Handle<SettlementPanel> self(this);
    loader->LoadSceneAsync(SysConst::ASSET_SCENE_START, [self](const std::any&) {
        if (SettlementPanel* panel = self.Live()) panel->ShowUI(SysConst::ASSET_UI_ASSEMBLEPANEL);
    });
}
