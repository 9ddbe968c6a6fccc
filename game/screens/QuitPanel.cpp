/*
 * Asks one of two questions, leaving the level or quitting the game, with one pair of buttons for
 * both. OnEnter reads the question from the message, stores it in _quitGame and shows one of four
 * template versions; OnClickEnter later acts on that flag. Game time is stopped on entry and
 * restarted in OnExit, so each entry has to be matched by an exit.
 */
#include "game/screens/QuitPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/SysConst.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(QuitPanel);

namespace {
const std::string kStartScene = "StartScene";

// Logs a missing element and returns null, so an incomplete template costs only that version;
// OnEnter skips null entries.
eng::GameObject* FindObject(eng::Transform* root, const std::string& name) {
    eng::Transform* found = TransformExtension::FindRecursively(root, name);
    if (!found) eng::Log::Error("QuitPanel: the template has no \"" + name + "\"");
    return found ? found->gameObject() : nullptr;
}
} // namespace

void QuitPanel::Awake() {
    BasePanel::Awake();
    _chObj = FindObject(transform(), "ChPanel");
    _enObj = FindObject(transform(), "ENPanel");
    _chGameObj = FindObject(transform(), "ChGamePanel");
    _enGameObj = FindObject(transform(), "ENGamePanel");
    RegisterAllBtnEvents("EnterBtn", [this](eng::GameObject* obj) { OnClickEnter(obj); });
    RegisterAllBtnEvents("CancelBtn", [this](eng::GameObject* obj) { OnClickBack(obj); });
}

void QuitPanel::InitUIData() {
    UIInfo.IsMaskBack = false;
    UIInfo.Effect = UIEffectType::PauseUpperLevel;
    UIInfo.Show = UIShowType::PopScreen;
    UIInfo.Mask = UIMaskType::Half;
}

void QuitPanel::RegisterMessage() {}

void QuitPanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    eng::Time::SetTimeScale(0);
    // The pointer form of any_cast gives null for an empty message or another type, which then
    // means the question to leave the level. The message must hold a std::string; a plain
    // character literal would not match.
    const std::string* text = std::any_cast<std::string>(&msg);
    _quitGame = text && *text == kQuitGame;
    // Hides all four first, since an earlier opening may have left the version for the other
    // question or language active.
    for (eng::GameObject* version : {_chObj, _enObj, _chGameObj, _enGameObj})
        if (version) version->SetActive(false);
    // In English with the quit question this picks _enGameObj; without it, _enObj.
    eng::GameObject* shown = LanguageManager::isChineseVersion ? (_quitGame ? _chGameObj : _chObj)
                                                               : (_quitGame ? _enGameObj : _enObj);
    if (shown) shown->SetActive(true);
}

void QuitPanel::OnExit() {
    BasePanel::OnExit();
    // Sets the scale to 1 rather than restoring an earlier value, so a slowed game would resume at
    // normal speed.
    eng::Time::SetTimeScale(1);
}

void QuitPanel::OnClickEnter(eng::GameObject*) {
    if (_quitGame) {
        eng::Log::Info("QuitPanel: the player quits the game");
        eng::Engine::RequestQuit(0);
        return;
    }
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (!loader) {
        eng::Log::Error("QuitPanel: no scene loader; \"" + kStartScene + "\" cannot be loaded");
        return;
    }
    // The assembly screen closes every other panel when it opens, this dialog included, and so lets time
    // run again.
    loader->LoadSceneAsync(kStartScene,
                           [this](const std::any&) { ShowUI(SysConst::ASSET_UI_ASSEMBLEPANEL); });
}
