/*
 * Builds scene objects and drives their components through waking, enabling and disabling. Create
 * links a new object under its parent or into the active scene, then activates it; SetActive and
 * Attach feed the same life cycle later. UpdateActiveInHierarchy carries a change down the tree,
 * combining each object's own flag with its parent's state. Hooks run in the middle of these steps
 * and may change the object, so the flags on each component record which hooks have already been
 * called.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace eng {

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rect) {
    auto* go = new GameObject();
    go->_name = name;
    std::unique_ptr<Transform> t;
    if (rect) {
        auto rt = std::make_unique<RectTransform>();
        go->_rectTransform = rt.get();
        t = std::move(rt);
        t->_hooks = ComponentHooksOf<RectTransform>();
    } else {
        t = std::make_unique<Transform>();
        t->_hooks = ComponentHooksOf<Transform>();
    }
    go->_transform = t.get();
    go->_activeInHierarchy = false; // becomes active below, running the creation steps
    go->_activeSelf = true;
    t->_gameObject = go;
    // Makes activation skip the transform's Awake and go straight to OnEnable.
    t->_awoken = true;
    t->_enableCalled = false;
    // The transform takes index 0, which the destructor relies on to release it last.
    go->_components.push_back(std::move(t));
    if (parent) {
        go->_transform->_parent = parent;
        parent->_children.push_back(go->_transform);
        go->_transform->MarkWorldDirty();
        go->_transform->OnParentChanged();
        World::MarkHierarchyChanged();
    } else {
        World::AddRoot(go, World::ActiveScene());
    }
    bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
    // Runs last so that hooks see the object already placed in the hierarchy.
    go->UpdateActiveInHierarchy(parentActive);
    return go;
}

// Popping from the back destroys the newest component first, so each one outlives those attached
// after it.
GameObject::~GameObject() {
    // Components go before the object; the transform last.
    while (_components.size() > 1)
        _components.pop_back();
    _components.clear();
}

Scene* GameObject::scene() const {
    const Transform* t = _transform;
    while (t->parent())
        t = t->parent();
    return t->gameObject()->_scene;
}

bool GameObject::persistent() const {
    return scene() == World::PersistentScene();
}

// Under an inactive parent only the flag changes here; the hooks wait until the parent becomes
// active.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* p = _transform->parent();
    UpdateActiveInHierarchy(!p || p->gameObject()->activeInHierarchy());
    World::MarkHierarchyChanged();
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && _activeSelf;
    // An unchanged state ends the recursion, because the objects below depend only on this result
    // and their own flags.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    World::MarkHierarchyChanged();
    if (now) {
        // Hooks may attach components or deactivate this object, so size and state are read again
        // at each step.
        for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
            Component* c = _components[i].get();
            if (c->_destroyPending) continue;
            if (!c->_awoken) {
                // Set before the call, as is _enableCalled below, so that a nested activation from
                // inside the hook does not run it twice.
                c->_awoken = true;
                c->Awake();
            }
            if (c->_enabled && !c->_enableCalled && _activeInHierarchy) {
                c->_enableCalled = true;
                c->OnEnable();
                if (!c->_started) World::QueueStart(c);
            }
        }
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
            // Reached for disabled components too, so their routines also stop with the object.
            RoutineScheduler::StopAll(c);
        }
    }
    // Children may be re-parented by the hooks above; iterate by index over the current list.
    for (size_t i = 0; i < _transform->_children.size(); ++i)
        _transform->_children[i]->gameObject()->UpdateActiveInHierarchy(_activeInHierarchy);
}

// On an inactive object the component is only stored; UpdateActiveInHierarchy wakes it on
// activation.
void GameObject::Attach(std::unique_ptr<Component> c, const ComponentType* type, uint8_t hooks) {
    Component* raw = c.get();
    raw->_gameObject = this;
    raw->_type = type;
    raw->_hooks = hooks;
    _componentHooks |= hooks;
    // Stored before Awake so that the hook can already find its component through GetComponent.
    _components.push_back(std::move(c));
    World::MarkHierarchyChanged();
    if (_activeInHierarchy) {
        raw->_awoken = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component or deactivated the object, so
        // everything is checked again.
        if (raw->_enabled && !raw->_enableCalled && _activeInHierarchy && !raw->_destroyPending) {
            raw->_enableCalled = true;
            raw->OnEnable();
            if (!raw->_started) World::QueueStart(raw);
        }
    }
}

const ComponentType* GameObject::TypeOf(const std::type_info& type) {
    return Registry::FindByTypeInfo(type);
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    const ComponentType* type = Registry::Find(typeName);
    if (!type) {
        Log::Error("unknown component type \"" + typeName + "\" on object \"" + _name + "\"");
        return nullptr;
    }
    std::unique_ptr<Component> c = type->create();
    Component* raw = c.get();
    Attach(std::move(c), type, type->hooks);
    return raw;
}

// Compares the exact registered name, so a base type's name does not find a derived component.
Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
    for (auto& c : _components) {
        if (IsRemoved(c.get())) continue;
        if (c->Type() && c->Type()->name == typeName) return c.get();
    }
    // Create sets no type record on the transform, so its names are answered here.
    if (typeName == "Transform" || typeName == "RectTransform") return _transform;
    return nullptr;
}

size_t GameObject::ChildCount() const {
    return _transform->children().size();
}
// The index must be below ChildCount; it is not checked.
GameObject* GameObject::ChildAt(size_t index) const {
    return _transform->children()[index]->gameObject();
}
GameObject* GameObject::ParentObject() const {
    return _transform->parent() ? _transform->parent()->gameObject() : nullptr;
}

// Components marked for destruction stay in the list for a while, and lookups use this to pass
// over them.
bool GameObject::IsRemoved(const Component* c) {
    return c->_destroyPending;
}

// The scene is kept on the root, so passing a child moves its whole tree, siblings included.
void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    Transform* t = obj->transform();
    while (t->parent())
        t = t->parent();
    GameObject* root = t->gameObject();
    if (root->_scene == World::PersistentScene()) return;
    World::RemoveRoot(root);
    World::AddRoot(root, World::PersistentScene());
}

} // namespace eng
