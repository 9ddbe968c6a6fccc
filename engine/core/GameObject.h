#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Component;
class Transform;
class RectTransform;
class Scene;
struct ComponentType;
template <class T> constexpr uint8_t ComponentHooksOf();

/// A named node of a scene: tag, layer, active flag, a Transform (a RectTransform for UI objects),
/// ordered children (through the Transform) and owned components.
class GameObject : public Object {
public:
    /// Creates an active object in the active scene (or under `parent`). `rect` makes its transform a
    /// RectTransform.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr, bool rect = false);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    RectTransform* rectTransform() const { return _rectTransform; }
    Scene* scene() const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), TypeOf(typeid(T)), ComponentHooksOf<T>());
        return raw;
    }
    /// Adds a component by its registered type name; nullptr (with a log line) when unknown.
    Component* AddComponentByName(const std::string& typeName);
    template <class T> T* GetComponent() const {
        // A final registered type is found by its type record: no cast tried on each component.
        if constexpr (std::is_final_v<T>) {
            static const ComponentType* const type = TypeOf(typeid(T));
            if (type) {
                for (auto& c : _components)
                    if (TypeRecord(*c) == type && !IsRemoved(c.get())) return static_cast<T*>(c.get());
                return nullptr;
            }
        }
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) out.push_back(t);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    Component* GetComponentByTypeName(const std::string& typeName) const;
    size_t ChildCount() const;
    GameObject* ChildAt(size_t index) const;
    /// The parent's object, or nullptr for a root.
    GameObject* ParentObject() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    /// Whether a component ever added to it overrides a hook (ComponentHooks).
    bool HasComponentWithHook(uint8_t hook) const { return (_componentHooks & hook) != 0; }

    /// Marks this object and its children to survive scene loads (moves it to the persistent root).
    static void DontDestroyOnLoad(GameObject* obj);
    bool persistent() const;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c, const ComponentType* type, uint8_t hooks);
    static const ComponentType* TypeOf(const std::type_info& type);
    // A component's type record; a template so that it is compiled where Component is complete.
    template <class C> static const ComponentType* TypeRecord(const C& c) { return c._type; }
    static bool IsRemoved(const Component* c);
    void UpdateActiveInHierarchy(bool parentActive);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    Transform* _transform = nullptr;
    RectTransform* _rectTransform = nullptr; // _transform when it is one (UI objects)
    Scene* _scene = nullptr;                 // only for root objects; children ask their root
    uint8_t _componentHooks = 0;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace eng

namespace eng {
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (size_t i = 0, n = ChildCount(); i < n; ++i)
        if (T* t = ChildAt(i)->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (size_t i = 0, n = ChildCount(); i < n; ++i)
        ChildAt(i)->GetComponentsInChildren<T>(out, includeInactive);
}
template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}
} // namespace eng
