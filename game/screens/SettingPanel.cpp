/*
 * Lets the player mute the sound while the game is paused. Awake copies the stored mute state onto
 * the two toggles before it listens to one of them; from then on a change goes straight to the
 * audio manager. Saving is requested when the panel exits.
 */
#include "game/screens/SettingPanel.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/framework/AudioManager.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(SettingPanel);

void SettingPanel::Awake() {
    BasePanel::Awake();
    _volumeCloseTog = TransformExtension::FindBehaviour<eng::Toggle>(transform(), "CloseAudioTog");
    _volumeOpenTog = TransformExtension::FindBehaviour<eng::Toggle>(transform(), "OpenAudioTog");
    _quaOpenTog = TransformExtension::FindBehaviour<eng::Toggle>(transform(), "OpenQualityTog");
    RegisterBtnEvent("BackBtn", [this](eng::GameObject* obj) { OnClickBack(obj); });
    // The quality toggle is not part of this check. Returning here leaves the back button working,
    // as it is bound above, but no sound toggle is connected.
    if (!_volumeCloseTog || !_volumeOpenTog) {
        eng::Log::Error("SettingPanel: the template lacks the toggle \"CloseAudioTog\" or \"OpenAudioTog\"");
        return;
    }
    const bool mute = Model_MenuDataProxy::Instance().GetAudioMuteState();
    // The toggles mirror each other: a muted game shows the open toggle off and the close toggle
    // on.
    _volumeOpenTog->SetIsOn(!mute);
    _volumeCloseTog->SetIsOn(mute);
    // Added after the initial states, so showing them does not reach the audio player.
    _volumeCloseTog->onValueChanged.AddListener([this](bool value) { OnToggleClickAudio(value); });
}

void SettingPanel::RegisterMessage() {}

void SettingPanel::OnEnter(const std::any& msg) {
    BasePanel::OnEnter(msg);
    eng::Time::SetTimeScale(0);
}

void SettingPanel::OnExit() {
    BasePanel::OnExit();
    eng::Time::SetTimeScale(1);
    Model_MenuDataProxy::Instance().SaveAudioInfo();
}

// The value is the state of the close toggle, so true means mute.
void SettingPanel::OnToggleClickAudio(bool value) {
    AudioManager::Instance()->Mute(value);
}

void SettingPanel::SetVolume(float value) {
    AudioManager::Instance()->SetVolume(value);
}
