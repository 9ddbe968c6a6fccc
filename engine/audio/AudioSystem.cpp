#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/EngineSystem.h"

namespace eng {

/// Opens the sound device for windowed runs (headless runs record instead) and releases finished voices.
class AudioSystem : public EngineSystem {
public:
    int Order() const override { return -900; }
    bool Init(const EngineOptions& options) override {
        if (options.headless)
            Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
        else
            Audio::OpenDevice(); // a missing device logs one line and records instead
        return true;
    }
    void EndFrame() override { Audio::Backend().Update(); }
    void Shutdown() override { Audio::CloseDevice(); }
};

DG_ENGINE_SYSTEM(AudioSystem);

} // namespace eng
