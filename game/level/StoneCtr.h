#pragma once
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
}

/// A rolling stone's sound: a "Player" collider entering plays the stone's own audio source from the
/// start; one leaving stops it 0.5 s later (a re-entry meanwhile plays again, and the pending stop still
/// stops it).
class StoneCtr : public eng::Component {
protected:
    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

private:
    /// The delayed stop after an exit.
    void DelateInvoke();

    eng::AudioSource* _audioSource = nullptr; // on our own object: lives as long as we do
};
