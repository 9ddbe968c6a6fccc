#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

/// Lets an authored test scene drive the panel stack from buttons (scene events name these operations).
/// Placed only in test scenes (assets/Scenes/Test*.json), never in the game's own scenes.
class UITestTrigger : public eng::Component {
public:
    /// `NoticeHelper::SendNotice(notice)`.
    void SendNotice(const std::string& notice);
    /// `UIManger::PushTransition(uiName)`.
    void PushTransition(const std::string& uiName);
    /// `SceneLoadManager::LoadSceneAsync(sceneName)`.
    void LoadSceneAsync(const std::string& sceneName);

    static void Operations(eng::OperationTable<UITestTrigger>& ops);
};
