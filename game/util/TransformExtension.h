#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

/// Finds objects and components by name below a scene object. Names compare exactly (case-sensitive);
/// the search is depth-first: the root itself, then each child with its whole subtree before the next.
class TransformExtension {
public:
    /// The first object named `targetName` at or below `root`, inactive objects included; nullptr when
    /// there is none (or `root` is null).
    static eng::Transform* FindRecursively(eng::Transform* root, const std::string& targetName);
    static eng::Transform* FindRecursively(eng::GameObject* root, const std::string& targetName) {
        return root ? FindRecursively(root->transform(), targetName) : nullptr;
    }

    /// Every object named `targetName` at or below `root`, in search order. Inactive objects (and what
    /// lies below them) are included only when `value` is true.
    static std::vector<eng::Transform*> FindRecursivelyArray(eng::Transform* root,
                                                             const std::string& targetName, bool value);

    /// The T on the first object named `targetName`; nullptr when no object has the name, and nullptr with
    /// the error line "<targetName> is not has component " when that object has no T.
    template <class T> static T* FindBehaviour(eng::Transform* root, const std::string& targetName) {
        eng::Transform* found = FindRecursively(root, targetName);
        if (!found) return nullptr;
        T* component = found->gameObject()->GetComponent<T>();
        if (!component) eng::Log::Error(targetName + " is not has component ");
        return component;
    }

    /// The T of every object of `FindRecursivelyArray(root, targetName, isActive)` that has one, in order.
    template <class T>
    static std::vector<T*> FindBehaviourArray(eng::Transform* root, const std::string& targetName,
                                              bool isActive) {
        std::vector<T*> components;
        for (eng::Transform* found : FindRecursivelyArray(root, targetName, isActive))
            if (T* component = found->gameObject()->GetComponent<T>()) components.push_back(component);
        return components;
    }

    /// Every T on `obj` and below it, depth-first (inactive ones when `includeInactive`), without the first
    /// one of that list: `obj`'s own T when it has one, else the first descendant's.
    template <class T>
    static std::vector<T*> GetComponentsInRealChildren(eng::GameObject* obj, bool includeInactive) {
        std::vector<T*> components;
        if (!obj) return components;
        obj->GetComponentsInChildren<T>(components, includeInactive);
        if (!components.empty()) components.erase(components.begin());
        return components;
    }
};
