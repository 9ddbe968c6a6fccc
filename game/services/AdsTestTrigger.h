#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

/// Lets the test scene assets/Scenes/TestAds.json drive the ad manager from buttons and keys (I: show an
/// interstitial, E: send a level event). Placed only in test scenes, never in the game's own scenes.
class AdsTestTrigger : public eng::Component {
public:
    /// AdManager::ShowInterstitial with an action that logs "ads test: back in the game".
    void ShowInterstitial();
    /// AdManager::LogEvent of "开始关卡" followed by `level`.
    void LogLevelEvent(int level);
    void Update() override;

    static void Operations(eng::OperationTable<AdsTestTrigger>& ops);
};
