#include "game/screens/SharePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(SharePanel);

void SharePanel::Awake() {
    BasePanel::Awake();
    RegisterBtnEvent("SettingBtn", [this](eng::GameObject* obj) { OnClickSetting(obj); });
    _lastInterval = static_cast<float>(eng::Time::realtimeSinceStartup());
    _frames = 0;
    _currentFPS = TransformExtension::FindBehaviour<eng::Text>(transform(), "FPSCurrent");
    _currentBattery = TransformExtension::FindBehaviour<eng::Text>(transform(), "BatteryCurrent");
    if (!_currentFPS || !_currentBattery)
        eng::Log::Error("SharePanel: the template lacks the text \"FPSCurrent\" or \"BatteryCurrent\"");
}

void SharePanel::InitUIData() {
    UIInfo.IsMaskBack = true;
    UIInfo.Effect = UIEffectType::PauseUpperLevel;
    UIInfo.Show = UIShowType::PopScreen;
    UIInfo.Mask = UIMaskType::NoEffect;
}

void SharePanel::RegisterMessage() {}

void SharePanel::Update() {
    ++_frames;
    const float t = static_cast<float>(eng::Time::realtimeSinceStartup());
    if (!(t > _lastInterval + _updateInterval)) return;
    if (_currentFPS) _currentFPS->SetText(FormatFps(_frames, t - _lastInterval));
    _frames = 0;
    _lastInterval = t;
    if (_currentBattery) _currentBattery->SetText(FormatBattery(eng::Platform::BatteryLevel()));
}

std::string SharePanel::FormatFps(int32_t frames, double seconds) {
    // nearbyint rounds in the default mode, to nearest with halves to the even neighbour.
    const double fps = seconds > 0 ? std::nearbyint(frames / seconds) : 0;
    return std::to_string(static_cast<long long>(fps));
}

std::string SharePanel::FormatBattery(float level) {
    // Platforms report -1 without a battery; "-100" would read as a broken figure, a dash says "none".
    if (!(level >= 0)) return "\u2014";
    const long percent = std::lround(std::min(level, 1.0f) * 100.0f);
    return std::to_string(percent) + "%";
}

void SharePanel::OnClickSetting(eng::GameObject*) {
    // The overlay's settings button is decoration: nothing is bound to it.
}
