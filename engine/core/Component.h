#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider3D;
struct Collision3D;
struct ComponentType;

/// The per-frame hooks a component type overrides (bits). The engine calls Update, FixedUpdate and
/// LateUpdate, and works out renderer visibility in runs without drawing, only for components whose type
/// has the hook, so the many components without them cost nothing per frame.
enum ComponentHooks : uint8_t {
    kHookUpdate = 1,
    kHookFixedUpdate = 2,
    kHookLateUpdate = 4,
    kHookVisibility = 8, // OnBecameVisible or OnBecameInvisible
    kAllHooks = 15,
};

/// Base of every component. Owned by its GameObject; the engine calls the virtual hooks in the order of
/// the frame (see Engine). Hooks are not called on disabled components or inactive objects, except Awake
/// (once, when the object is first active) and OnDestroy (once, if Awake ran).
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    /// Enables or disables the component, calling OnEnable/OnDisable when the object is active.
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// The registered type of this component (null for unregistered types).
    const ComponentType* Type() const { return _type; }
    /// Whether its type overrides a hook (ComponentHooks); known when it is added to an object.
    bool HasHook(ComponentHooks hook) const { return (_hooks & hook) != 0; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    /// Starts a routine owned by this component: it runs at once up to its first wait, and ends with
    /// the owner (destruction or deactivation of its object).
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    /// Calls `fn` after `seconds` of game time (real time when `realtime`), unless the owner is gone.
    RoutineId Invoke(std::function<void()> fn, float seconds, bool realtime = false);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter(Collider3D* /*other*/) {}
    virtual void OnTriggerExit(Collider3D* /*other*/) {}
    virtual void OnCollisionEnter(const Collision3D& /*collision*/) {}
    /// A press on this object's collider (world-object pointer click).
    virtual void OnMouseDown() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    uint8_t _hooks = kAllHooks;
};

namespace detail {
// True when T provably keeps Component's own empty hook. An override this cannot see (one that is not
// public) counts as an override, so a hook is never skipped wrongly.
template <class T>
concept InheritsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
concept InheritsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
template <class T>
concept InheritsVisibility = requires {
    requires std::is_same_v<decltype(&T::OnBecameVisible), void (Component::*)()>;
    requires std::is_same_v<decltype(&T::OnBecameInvisible), void (Component::*)()>;
};
} // namespace detail

/// The hooks component type T overrides.
template <class T> constexpr uint8_t ComponentHooksOf() {
    return static_cast<uint8_t>((detail::InheritsUpdate<T> ? 0 : kHookUpdate) |
                                (detail::InheritsFixedUpdate<T> ? 0 : kHookFixedUpdate) |
                                (detail::InheritsLateUpdate<T> ? 0 : kHookLateUpdate) |
                                (detail::InheritsVisibility<T> ? 0 : kHookVisibility));
}

} // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
inline bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy();
}
template <class T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
} // namespace eng
