/*
 * Shows one card per level and starts the level whose card holds the clicked button. The element
 * names tie it together: LevelLauncher::LevelName finds the cards when progress is drawn, and the
 * name of a button's parent goes back to LevelLauncher when a level is chosen. Progress is read
 * from the level data on every entry, and the panel stores no copy of it.
 */
#include "game/screens/LevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/framework/AudioManager.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/screens/LevelLauncher.h"
#include "game/util/CommonUtils.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(LevelPanel);

namespace {
const std::string kLevelButton = "LevelSelectBtn";
const std::string kWonMark = "WonMark";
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
    // Kept in a member because OnDestroy has to hand the same handler back to the message centre.
    _handler = MessageHandler([this](const MessageData& data) { OnMessage(data); });
    MsgCenter::AddMsgListener(SysConst::MVC_LevelPanel, _handler);
}

void LevelPanel::OnDestroy() {
    // The handler is empty when RegisterMessage never ran, and then there is nothing to remove.
    if (_handler) MsgCenter::RemoveMsgListener(SysConst::MVC_LevelPanel, _handler);
}

void LevelPanel::OnMessage(const MessageData&) {
    // The menu store announces the gold here ("MVC_LevelPanel_UpdateGoldInfo"); this screen shows none.
}

void LevelPanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    // Done on each entry rather than once in Awake, so a result earned since the last opening is
    // shown.
    ShowProgress();
}

void LevelPanel::ShowProgress() {
    Model_LevelDataProxy& levels = Model_LevelDataProxy::Instance();
    for (int32_t index = 0; index < LevelLauncher::kLevelCount; ++index) {
        eng::Transform* card =
            TransformExtension::FindRecursively(transform(), LevelLauncher::LevelName(index));
        // A template without this card loses only that card's progress; the others are still
        // updated.
        if (!card) continue;
        const Model_LevelDataModel* level = levels.GetLevelData(index);
        // A level without data counts as zero stars, which switches off any stars left lit in the
        // template.
        const int32_t stars = level ? level->StarCount : 0;
        // With a best of 2, Star1 and Star2 are active and Star3 is not. The search starts at the
        // card, since the star names repeat on every card.
        for (int32_t star = 1; star <= Model_LevelDataProxy::kMaxStars; ++star)
            if (eng::Transform* lit =
                    TransformExtension::FindRecursively(card, "Star" + std::to_string(star)))
                lit->gameObject()->SetActive(star <= stars);
        if (eng::Transform* won = TransformExtension::FindRecursively(card, kWonMark))
            won->gameObject()->SetActive(level && level->IsVictory);
    }
}

std::optional<std::string> LevelPanel::SceneForLevel(const std::string& parentName) {
    return LevelLauncher::SceneForLevel(parentName);
}

void LevelPanel::SelectLevel(eng::GameObject* button) {
    // Without a button or a parent the name is empty, and Launch refuses it with a logged error.
    eng::GameObject* parent = button ? button->ParentObject() : nullptr;
    LevelLauncher::Launch(parent ? parent->name() : std::string());
}
