// The kits' part in the frame: at the start of each frame (after input is read, and also while the game
// is in the background) the background state is noted, the simulated ad panel reads the pointer, and the
// kits' notifications are handed to the game on the main thread.
#include "engine/core/EngineSystem.h"
#include "engine/sdk/AdPlaceholder.h"
#include "engine/sdk/BackgroundWatch.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkNotifications.h"

namespace eng {
namespace {

class SdkSystem : public EngineSystem {
public:
    // After the platform layer, which reports focus and background while reading events.
    int Order() const override { return 60; }
    bool Init(const EngineOptions&) override {
        Sdk::Reset();
        return true;
    }
    void BeginFrame() override {
        BackgroundWatch::Poll();
        AdPlaceholder::Update();
        SdkNotifications::Drain();
    }
    void Shutdown() override { Sdk::Reset(); }
};

} // namespace

DG_ENGINE_SYSTEM(SdkSystem);

} // namespace eng
