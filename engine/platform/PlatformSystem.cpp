// The platform's part in starting the engine: the device's facts (platform, language, screen, safe area,
// persistent folder) are set from the options before any other system starts.
#include "engine/core/EngineSystem.h"
#include "engine/platform/Platform.h"

namespace eng {
namespace {

class PlatformSystem : public EngineSystem {
public:
    int Order() const override { return -3000; }
    bool Init(const EngineOptions& options) override {
        Platform::Init(options);
        return true;
    }
};

} // namespace

DG_ENGINE_SYSTEM(PlatformSystem);

} // namespace eng
