#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

/// Finding and calling pointer handlers on objects.
class ExecuteEvents {
public:
    /// True when `go` carries an enabled component implementing H.
    template <class H> static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (!c->Destroyed() && c->enabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
    /// The object handling H for `go`: itself or its nearest ancestor that can; nullptr when none.
    template <class H> static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->ParentObject())
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }
    /// Calls fn(handler) on every enabled component of `go` implementing H; false when there is none.
    template <class H, class Fn> static bool Execute(GameObject* go, Fn&& fn) {
        if (!go) return false;
        bool any = false;
        // By index: a handler may add components to its own object.
        for (size_t i = 0; i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            if (c->Destroyed() || !c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c)) {
                fn(*h);
                any = true;
            }
        }
        return any;
    }
    /// Bubbles from `go` to the first handler of H, calls it, and returns it (nullptr when none).
    template <class H, class Fn> static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

} // namespace eng
