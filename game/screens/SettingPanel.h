#pragma once
#include "game/ui/BasePanel.h"

namespace eng {
class Toggle;
}

/// The settings dialog: a sound switch of two toggles ("OpenAudioTog", "CloseAudioTog"), a quality toggle
/// that is only found, and "BackBtn". While it is open the game's time stands still; closing it lets time
/// run again and saves the audio settings.
///
/// Template "SettingPanel": the two sound toggles share a ToggleGroup, so switching one on switches the
/// other off; only "CloseAudioTog" reaches the audio player.
class SettingPanel : public BasePanel {
public:
    /// Base creation step; binds "BackBtn" to going back; shows the saved mute state on the two sound
    /// toggles, then starts listening to "CloseAudioTog".
    void Awake() override;
    /// The panel registers no handler.
    void RegisterMessage() override;
    /// Shows the dialog and stops the game's time (time scale 0).
    void OnEnter(const std::any& msg) override;
    /// Hides the dialog, lets time run (time scale 1) and saves the audio settings.
    void OnExit() override;

    eng::Toggle* volumeCloseTog() const { return _volumeCloseTog; }
    eng::Toggle* volumeOpenTog() const { return _volumeOpenTog; }
    eng::Toggle* quaOpenTog() const { return _quaOpenTog; }

private:
    void OnToggleClickAudio(bool value);
    /// Kept for a volume slider; the current template has none.
    void SetVolume(float value);

    eng::Toggle* _volumeCloseTog = nullptr;
    eng::Toggle* _volumeOpenTog = nullptr;
    eng::Toggle* _quaOpenTog = nullptr;
};
