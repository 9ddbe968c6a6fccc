/*
 * Ties a stone's sound to the player's colliders: entering starts it at once, leaving schedules
 * the stop.
 */
#include "game/level/StoneCtr.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "game/level/PlayerTag.h"

DG_REGISTER_COMPONENT(StoneCtr);

namespace {
constexpr float kStopDelay = 0.5f;
} // namespace

void StoneCtr::Awake() {
    _audioSource = GetComponent<eng::AudioSource>();
    // A missing source is only logged here, so play and stop each check the pointer again.
    if (!_audioSource) eng::Log::Error("StoneCtr \"" + name() + "\": no AudioSource on the stone's object");
}

void StoneCtr::OnTriggerEnter2D(eng::Collider2D* other) {
    if (PlayerTag::Is(other) && _audioSource) _audioSource->Play();
}

void StoneCtr::OnTriggerExit2D(eng::Collider2D* other) {
    // An exit at 1.0 s stops the sound at 1.5 s.
    if (PlayerTag::Is(other)) Invoke([this] { DelateInvoke(); }, kStopDelay);
}

void StoneCtr::DelateInvoke() {
    if (_audioSource) _audioSource->Stop();
}
