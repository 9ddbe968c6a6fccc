#include "game/screens/LevelPanel.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "game/framework/AudioManager.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/SysConst.h"
#include "game/services/AdManager.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(LevelPanel);

namespace {
const std::string kLevelButton = "LevelSelectBtn";
const std::string kStartLevelEvent = "开始关卡";
const std::array<std::pair<const char*, const char*>, 4> kLevelScenes{{
    {"Level00", "FirstBattleScene"},
    {"Level01", "SecondBattleScene"},
    {"Level02", "ThirdBattleScene"},
    {"Level03", "FourthBattleScene"},
}};
} // namespace

void LevelPanel::Awake() {
    BasePanel::Awake();
    // Both titles are authored hidden; the one of the game's language is shown.
    if (eng::Transform* zh = TransformExtension::FindRecursively(transform(), "TitleZh"))
        zh->gameObject()->SetActive(LanguageManager::isChineseVersion);
    if (eng::Transform* en = TransformExtension::FindRecursively(transform(), "TitleEn"))
        en->gameObject()->SetActive(!LanguageManager::isChineseVersion);
    RegisterAllBtnEvents(
        kLevelButton, [this](eng::GameObject* button) { SelectLevel(button); },
        [](eng::GameObject*) {
            AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_SELECTLEVEL);
        });
}

void LevelPanel::InitUIData() {
    UIInfo.IsMaskBack = false;
    UIInfo.Show = UIShowType::FullScreen;
    UIInfo.Mask = UIMaskType::NoEffect;
    UIInfo.Effect = UIEffectType::DisableOthers;
}

void LevelPanel::RegisterMessage() {
    _handler = MessageHandler([this](const MessageData& data) { OnMessage(data); });
    MsgCenter::AddMsgListener(SysConst::MVC_LevelPanel, _handler);
}

void LevelPanel::OnMessage(const MessageData&) {
    // The menu store announces the gold here ("MVC_LevelPanel_UpdateGoldInfo"); this screen shows none.
}

std::optional<std::string> LevelPanel::SceneForLevel(const std::string& parentName) {
    for (const auto& [level, scene] : kLevelScenes)
        if (parentName == level) return std::string(scene);
    return std::nullopt;
}

void LevelPanel::SelectLevel(eng::GameObject* button) {
    AdManager* ads = AdManager::Instance();
    ads->ShowInterstitial(nullptr);
    eng::GameObject* parent = button ? button->ParentObject() : nullptr;
    const std::string parentName = parent ? parent->name() : std::string();
    const char last = parentName.empty() ? '\0' : parentName.back();
    if (last < '0' || last > '9') {
        eng::Log::Error("LevelPanel: the level button's parent \"" + parentName +
                        "\" does not end in a level digit; no level chosen");
        return;
    }
    const int level = last - '0';
    ads->LogEvent(kStartLevelEvent + std::to_string(level + 1));
    ads->currLevel = level;
    std::optional<std::string> scene = SceneForLevel(parentName);
    if (!scene) {
        eng::Log::Warning("LevelPanel: \"" + parentName + "\" is not a level; no scene is loaded");
        return;
    }
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (!loader) {
        eng::Log::Error("LevelPanel: no scene loader; \"" + *scene + "\" cannot be loaded");
        return;
    }
    loader->LoadSceneAsync(*scene, [this](const std::any&) { ShowUI(SysConst::ASSET_UI_BATTLEPANEL); });
}
