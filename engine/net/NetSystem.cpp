// The web client's part in the frame: finished requests are handed to the game at the start of a frame,
// and the worker is joined when the engine shuts down.
#include "engine/core/EngineSystem.h"
#include "engine/net/WebClient.h"

namespace eng {
namespace {

class NetSystem : public EngineSystem {
public:
    int Order() const override { return 50; }
    void BeginFrame() override { WebClient::Instance().DeliverFinished(); }
    void Shutdown() override {
        WebClient::Instance().Shutdown();
        WebClient::Instance().DeliverFinished();
    }
};

} // namespace

DG_ENGINE_SYSTEM(NetSystem);

} // namespace eng
