#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

class GameObject;
class Component;

/// Owns every scene and object of the process and applies the deferred work of a frame: Start of new
/// components, destruction at the end of the frame, the flat update list rebuilt only when the
/// hierarchy changed.
class World {
public:
    /// The scene most recently loaded in single mode (new objects go there).
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* PersistentScene();
    /// Loaded scenes in load order, the persistent scene excluded.
    static const std::vector<std::unique_ptr<Scene>>& Scenes();
    static Scene* CreateScene(const std::string& name);
    /// Destroys every object of the scene at once (their OnDisable/OnDestroy run) and drops it.
    static void UnloadScene(Scene* scene);

    /// Depth-first search over the persistent objects, then the loaded scenes in order. A name of the
    /// form "Parent/Child" matches an object named Child whose parent is named Parent.
    static GameObject* Find(const std::string& nameOrPath, bool activeOnly = true);
    /// The same search, keeping only matches that `accept` takes (an empty function takes every one).
    static GameObject* Find(const std::string& nameOrPath, bool activeOnly,
                            const std::function<bool(GameObject*)>& accept);
    /// Calls fn for each object depth-first (persistent first); stops when fn returns true.
    template <class Fn> static GameObject* Visit(Fn&& fn);

    static void RunStart();
    static void RunUpdate();
    static void RunFixedUpdate();
    static void RunLateUpdate();
    static void BroadcastFocus(bool focus);
    static void BroadcastPause(bool paused);
    /// Applies destruction requests (including delayed ones that fell due).
    static void FlushDestroyed();
    /// Destroys everything (tests call it between cases).
    static void Reset();

    static void MarkHierarchyChanged() { _hierarchyVersion++; }
    static uint64_t HierarchyVersion() { return _hierarchyVersion; }

    // Internal, used by Object, GameObject and Component.
    static uint32_t AllocateSlot(Object* obj, uint32_t& generation);
    static void FreeSlot(uint32_t index);
    static void RequestDestroy(Object* obj, float delay);
    static void QueueStart(Component* c);
    static void AddRoot(GameObject* go, Scene* scene);
    static void RemoveRoot(GameObject* go);
    static void DestroyNow(GameObject* go);
    static void DestroyComponentNow(Component* c);

private:
    static void RebuildUpdateList();
    static inline uint64_t _hierarchyVersion = 1;
};

} // namespace eng

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {
namespace detail {
template <class Fn> GameObject* VisitTree(GameObject* go, Fn& fn) {
    if (fn(go)) return go;
    Transform* t = go->transform();
    for (size_t i = 0; i < t->children().size(); ++i)
        if (GameObject* r = VisitTree(t->children()[i]->gameObject(), fn)) return r;
    return nullptr;
}
} // namespace detail

template <class Fn> GameObject* World::Visit(Fn&& fn) {
    for (GameObject* root : PersistentScene()->roots())
        if (GameObject* r = detail::VisitTree(root, fn)) return r;
    for (auto& scene : Scenes())
        for (GameObject* root : scene->roots())
            if (GameObject* r = detail::VisitTree(root, fn)) return r;
    return nullptr;
}
} // namespace eng
