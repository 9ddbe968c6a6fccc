// The save store's part in the frame: queued saves are written off the frame, and all of them are
// flushed when the game loses focus, goes to the background or quits.
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/store/SaveWriter.h"

namespace eng {
namespace {

class SaveStoreSystem : public EngineSystem {
public:
    int Order() const override { return 60; }
    bool Init(const EngineOptions& /*options*/) override {
        if (!_listening) {
            // The engine keeps its listeners for the whole process; Init may run again in tests.
            Engine::AddFocusListener([](bool focused) {
                if (!focused) SaveWriter::Flush();
            });
            Engine::AddBackgroundListener([](bool background) {
                if (background) SaveWriter::Flush();
            });
            _listening = true;
        }
        return true;
    }
    void EndFrame() override { SaveWriter::EndFrame(); }
    void Shutdown() override { SaveWriter::Flush(); }

private:
    bool _listening = false;
};

} // namespace

DG_ENGINE_SYSTEM(SaveStoreSystem);

} // namespace eng
