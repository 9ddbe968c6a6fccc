/*
 * Starts the game from one surviving object: Awake claims the role, attaches the managers and
 * loads the data stores, and Start opens the first screen and the music. A later copy finds the
 * earlier one through the shared weak handle and removes itself and its scene's persistent roots
 * instead.
 */
#include "game/framework/GameRoot.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Scene.h"
#include "game/data/KnapsackManager.h"
#include "game/data/Model_CarDataProxy.h"
#include "game/data/Model_LevelDataProxy.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DontDestory.h"
#include "game/framework/LanguageManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/SysConst.h"
#include "game/framework/TaskManager.h"
#include "game/framework/TimeManager.h"
#include "game/ui/TurnDevicePicture.h"
#include "game/ui/UIManger.h"

DG_REGISTER_COMPONENT(GameRoot);

namespace {
// Marks every component of the tree, then the tree, for removal: components marked before their object
// is activated never run their creation step.
void DropTree(eng::GameObject* root) {
    // An explicit stack replaces recursion. For a root A with children B and C the visits run A,
    // C, B; the order is free, because the root itself is destroyed only after the whole walk.
    std::vector<eng::GameObject*> pending{root};
    while (!pending.empty()) {
        eng::GameObject* go = pending.back();
        pending.pop_back();
        for (const auto& c : go->components())
            if (c.get() != go->transform())
                eng::Object::Destroy(c.get()); // the transform goes with its object
        for (size_t i = 0; i < go->ChildCount(); ++i)
            pending.push_back(go->ChildAt(i));
    }
    eng::Object::Destroy(root);
}
} // namespace

void GameRoot::Awake() {
    // The handle is weak, so once the earlier object is gone a new GameRoot takes over and runs
    // the full sequence.
    if (GameRoot* first = _current.Live(); first && first != this) {
        DropDuplicates();
        return;
    }
    // Set before the managers are attached, so a creation step that asks for Current() already
    // gets this object.
    _current = this;
    eng::GameObject::DontDestroyOnLoad(gameObject());
    eng::GameObject* root = gameObject();
    root->AddComponent<TimeManager>();
    root->AddComponent<UIManger>();
    root->AddComponent<SceneLoadManager>();
    root->AddComponent<TaskManager>();
    root->AddComponent<LanguageManager>();
    InitGameConfig();
    TurnDevicePicture::Attach();
}

void GameRoot::DropDuplicates() {
    eng::Log::Info("GameRoot: the start scene was loaded again; the first start-up object and canvas stay");
    if (eng::Scene* scene = gameObject()->scene()) {
        for (eng::GameObject* go : scene->roots())
            if (go != gameObject() && go->GetComponent<DontDestory>()) DropTree(go);
    }
    // Our own tree was skipped in the loop and goes last, also when the object has no scene.
    DropTree(gameObject());
}

void GameRoot::InitGameConfig() {
    Model_LevelDataProxy::Instance().LoadingLevelInfo();
    Model_MenuDataProxy::Instance().LoadingMenuInfo();
    KnapsackManager::Instance().LoadingKnapsackDataInfo();
    // The kept vehicle is checked against the catalogue, so it comes after it.
    Model_CarDataProxy::Instance().LoadingCarInfo();
}

void GameRoot::Start() {
    if (UIManger* ui = UIManger::Instance()) ui->Push(SysConst::ASSET_UI_STARTPANEL);
    // Instance() creates the player on its own persistent object when none is found, which is why
    // Awake does not attach one.
    AudioManager::Instance()->Play(SysConst::ASSET_AUDIO_BA_BGM_00);
}
