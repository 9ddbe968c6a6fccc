// Input's part in the frame: what was fed since the last frame takes effect first, before any other system
// reads or feeds it, and losing focus lets go of every held pointer.
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

class InputSystem : public EngineSystem {
public:
    int Order() const override { return -2000; }
    bool Init(const EngineOptions& /*options*/) override {
        if (!_listening) {
            // The engine keeps its listeners for the whole process; Init may run again in tests.
            Engine::AddFocusListener([](bool focused) {
                if (!focused) Input::CancelAll();
            });
            _listening = true;
        }
        return true;
    }
    void BeginFrame() override { Input::BeginFrame(); }

private:
    bool _listening = false;
};

} // namespace

DG_ENGINE_SYSTEM(InputSystem);

} // namespace eng
