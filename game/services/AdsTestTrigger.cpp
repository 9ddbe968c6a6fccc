/*
 * Turns key presses, or operations called by name, into ad manager requests, with both ways ending
 * in the same two methods.
 */
#include "game/services/AdsTestTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/input/Input.h"
#include "game/services/AdManager.h"

DG_REGISTER_COMPONENT(AdsTestTrigger);

void AdsTestTrigger::ShowInterstitial() {
    AdManager::Instance()->ShowInterstitial([] { eng::Log::Info("ads test: back in the game"); });
}

void AdsTestTrigger::LogLevelEvent(int level) {
    AdManager::Instance()->LogEvent("开始关卡" + std::to_string(level));
}

void AdsTestTrigger::Update() {
    if (eng::Input::GetKeyDown("i")) ShowInterstitial();
    // The key has no level to pass, so it sends a fixed 2 and the event reads "开始关卡2".
    if (eng::Input::GetKeyDown("e")) LogLevelEvent(2);
}

void AdsTestTrigger::Operations(eng::OperationTable<AdsTestTrigger>& ops) {
    ops.Add("ShowInterstitial", &AdsTestTrigger::ShowInterstitial);
    ops.Add("LogLevelEvent", &AdsTestTrigger::LogLevelEvent);
}
