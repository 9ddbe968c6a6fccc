#pragma once

namespace eng {

/// The master volume every sound is multiplied by.
class AudioListener {
public:
    /// 0..1 (clamped); 0 silences everything. Applies to sounds already playing.
    static void SetVolume(float volume);
    static float volume();
};

} // namespace eng
