#pragma once
#include <functional>
#include <string>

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
};

} // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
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
