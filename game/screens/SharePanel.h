#pragma once
#include <cstdint>
#include <string>

#include "game/ui/BasePanel.h"

namespace eng {
class Text;
}

/// A small overlay with the frame rate ("FPSCurrent") and the battery level ("BatteryCurrent"), refreshed
/// every half second of real time, and a "SettingBtn" that does nothing. It counts frames whenever its
/// object exists, hidden or not. Input passes through the invisible mask to the panels below.
class SharePanel : public BasePanel {
public:
    /// Base creation step; binds "SettingBtn", starts counting from now and finds the two texts.
    void Awake() override;
    /// Click on the (invisible, non-blocking) mask would close it; drawn above, pausing what lies below.
    void InitUIData() override;
    /// The panel registers no handler.
    void RegisterMessage() override;
    /// Counts the frame and refreshes both texts once more than half a second has passed.
    void Update() override;

    /// `frames` over `seconds`, rounded to the nearest integer (halves to the even one), as digits.
    static std::string FormatFps(int32_t frames, double seconds);
    /// A battery level (0..1) as a whole percent ("85%", "15%" for 0.15000001); a dash ("—") where the
    /// platform has no battery reading (it reports -1).
    static std::string FormatBattery(float level);

    eng::Text* currentFPS() const { return _currentFPS; }
    eng::Text* currentBattery() const { return _currentBattery; }

private:
    void OnClickSetting(eng::GameObject* obj);

    float _updateInterval = 0.5f;
    float _lastInterval = 0;
    int32_t _frames = 0;
    eng::Text* _currentFPS = nullptr;
    eng::Text* _currentBattery = nullptr;
};
