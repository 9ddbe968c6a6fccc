#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace eng {

struct EngineOptions;

/// A part of the engine that takes part in the frame (platform events, physics, tweens, drawing, sound).
/// Systems register with DG_ENGINE_SYSTEM in their .cpp file and are created by Engine::Init, in order
/// of Order() (lower first). Every hook is optional.
///
/// One frame: BeginFrame (read input) -> fixed steps [components' FixedUpdate, then FixedStep(dt)] ->
/// Start of new components -> Update -> routines -> AfterRoutines (tweens) -> LateUpdate -> Draw ->
/// end-of-frame routines -> EndFrame -> scene loads -> deferred destruction.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    /// Called once, after the options are known. Return false to report the system unusable (logged).
    virtual bool Init(const EngineOptions& /*options*/) { return true; }
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void AfterRoutines() {}
    virtual void Draw() {}
    virtual void EndFrame() {}
    virtual void Shutdown() {}
};

using EngineSystemFactory = std::function<std::unique_ptr<EngineSystem>()>;
/// The factories registered so far (static registration).
std::vector<EngineSystemFactory>& EngineSystemFactories();

template <class T> struct EngineSystemRegistrar {
    EngineSystemRegistrar() {
        EngineSystemFactories().push_back([] { return std::unique_ptr<EngineSystem>(new T()); });
    }
};

} // namespace eng

#define DG_ENGINE_SYSTEM(Type) static ::eng::EngineSystemRegistrar<Type> dg_system_##Type
