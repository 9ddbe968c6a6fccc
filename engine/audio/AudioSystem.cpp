#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/EngineSystem.h"

namespace eng {

/// Opens the sound device for windowed runs (headless runs record instead) and releases finished voices.
/// The device opens once the first frame is on screen: finding and opening it (and, without one, giving
/// up) takes a good part of a start, and the window shows nothing meanwhile. The sounds of the first frame
/// (the start-up's music) are recorded until then and go on in the mixer.
class AudioSystem : public EngineSystem {
public:
    int Order() const override { return -900; }
    bool Init(const EngineOptions& options) override {
        Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
        _openAfterFrame = !options.headless;
        return true;
    }
    void EndFrame() override {
        if (_openAfterFrame) {
            _openAfterFrame = false;
            Audio::OpenDevice(); // a missing device logs one line and records instead
        }
        Audio::Backend().Update();
    }
    void Shutdown() override { Audio::CloseDevice(); }

private:
    bool _openAfterFrame = false;
};

DG_ENGINE_SYSTEM(AudioSystem);

} // namespace eng
