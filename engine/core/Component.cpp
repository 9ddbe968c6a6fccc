/*
 * Switches components on and off and ties routines to them. SetEnabled pairs OnEnable with
 * OnDisable through a flag, so neither runs twice in a row from here. Invoke wraps a delayed call
 * in a routine and starts it through StartCoroutine, which hands it to RoutineScheduler with this
 * component as owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace eng {

Component::~Component() = default;

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

const std::string& Component::name() const {
    return _gameObject->name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    World::MarkHierarchyChanged();
    // Before Awake, or on an inactive object, only the setting changes and no hook runs here.
    if (!_gameObject || !_gameObject->activeInHierarchy() || !_awoken) return;
    if (enabled && !_enableCalled) {
        _enableCalled = true;
        OnEnable();
        if (!_started) World::QueueStart(this);
    } else if (!enabled && _enableCalled) {
        _enableCalled = false;
        OnDisable();
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        // As engines do: a routine cannot start on an inactive object.
        return 0;
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    RoutineScheduler::Stop(id);
}

void Component::StopAllCoroutines() {
    RoutineScheduler::StopAll(this);
}

namespace {
// `fn` is taken by value, so the coroutine keeps its own copy across the wait.
Routine InvokeRoutine(std::function<void()> fn, float seconds, bool realtime) {
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    fn();
}
} // namespace

RoutineId Component::Invoke(std::function<void()> fn, float seconds, bool realtime) {
    return StartCoroutine(InvokeRoutine(std::move(fn), seconds, realtime));
}

} // namespace eng
