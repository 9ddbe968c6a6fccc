/*
 * Keeps the process-wide object state in one WorldState: the slot table behind handles, the scenes
 * with their roots, and the queues of deferred work. Structural changes bump the hierarchy
 * version, and the per-frame passes rebuild their flat component lists when that version differs
 * from the one they were built at. Start and destruction requests are queued as handles, so an
 * entry whose object has gone resolves to null. RequestDestroy only marks and queues;
 * FlushDestroyed runs the callbacks and frees the memory.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct DelayedDestroy {
    Handle<Object> obj;
    // A moment on the Time::time() clock, so a delay stretches with the time scale and stands
    // still while it is 0.
    double due = 0;
};

struct WorldState {
    std::vector<ObjectSlots::Entry> slots{ObjectSlots::Entry{}}; // slot 0 is never used
    std::vector<uint32_t> freeSlots;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::vector<Handle<Component>> pendingStart;
    // Empty between calls of RunStart, which swaps it with pendingStart so that both vectors keep
    // their capacity.
    std::vector<Handle<Component>> startScratch;
    std::vector<Handle<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayed;
    // Every component of the active objects in tree order (for broadcasts), and of them the ones whose type
    // has each per-frame hook: most components have none, and are not visited every frame.
    std::vector<Component*> updateList, updates, fixedUpdates, lateUpdates;
    // Starts below the initial hierarchy version of 1, so the first pass always builds the lists.
    uint64_t updateListVersion = 0;
    WorldState() {
        persistent = std::make_unique<Scene>();
        PublishSlots();
    }
    // Withdraws the published table before the vector behind it is freed, so that ObjectSlots is
    // not left pointing at dead memory.
    ~WorldState() { ObjectSlots::_table = nullptr, ObjectSlots::_size = 0; }
    // Handles read the table through ObjectSlots; it moves when the vector grows.
    void PublishSlots() {
        ObjectSlots::_table = slots.data();
        ObjectSlots::_size = static_cast<uint32_t>(slots.size());
    }
};

WorldState& W() {
    static WorldState w;
    return w;
}

// Appends parents before children, and an object's components in their stored order. An inactive
// object ends the walk for its whole subtree.
void CollectComponents(GameObject* go, std::vector<Component*>& out) {
    if (!go->activeInHierarchy()) return;
    for (auto& c : go->components())
        out.push_back(c.get());
    for (Transform* child : go->transform()->children())
        CollectComponents(child->gameObject(), out);
}

// The list is a snapshot, so each entry is checked just before its call: an earlier callback may
// have destroyed or disabled it. RequestDestroy leaves the memory in place, which keeps these raw
// pointers valid until the flush. Components added by a callback wait for the next rebuild.
template <class Fn> void ForEachLive(const std::vector<Component*>& list, Fn&& fn) {
    for (Component* c : list) {
        if (c->Destroyed() || c->gameObject()->Destroyed() || !c->IsActiveAndEnabled()) continue;
        fn(c);
    }
}

} // namespace

// Creates a scene when none is active. That includes the time after the active scene was unloaded:
// a new one is added even if other scenes are still loaded.
Scene* World::ActiveScene() {
    WorldState& w = W();
    if (!w.active) {
        w.scenes.push_back(std::make_unique<Scene>());
        w.scenes.back()->_name = "Untitled";
        w.active = w.scenes.back().get();
    }
    return w.active;
}

void World::SetActiveScene(Scene* scene) {
    W().active = scene;
}
Scene* World::PersistentScene() {
    if (W().persistent->_name.empty()) W().persistent->_name = "DontDestroyOnLoad";
    return W().persistent.get();
}
const std::vector<std::unique_ptr<Scene>>& World::Scenes() {
    return W().scenes;
}

// The scene joins the list without becoming active; that takes SetActiveScene.
Scene* World::CreateScene(const std::string& name) {
    auto scene = std::make_unique<Scene>();
    scene->_name = name;
    W().scenes.push_back(std::move(scene));
    return W().scenes.back().get();
}

void World::UnloadScene(Scene* scene) {
    WorldState& w = W();
    // Destroy in reverse so children and later roots go first; roots remove themselves from the list.
    while (!scene->_roots.empty())
        DestroyNow(scene->_roots.back());
    scene->_loaded = false;
    auto it = std::find_if(w.scenes.begin(), w.scenes.end(), [&](auto& s) { return s.get() == scene; });
    // Clear the active pointer before the erase below frees the scene, or ActiveScene would return
    // a dangling pointer. The caller's pointer is dead after the erase too.
    if (w.active == scene) w.active = nullptr;
    if (it != w.scenes.end()) w.scenes.erase(it);
    MarkHierarchyChanged();
}

GameObject* World::Find(const std::string& nameOrPath, bool activeOnly) {
    return Find(nameOrPath, activeOnly, nullptr);
}

GameObject* World::Find(const std::string& nameOrPath, bool activeOnly,
                        const std::function<bool(GameObject*)>& accept) {
    std::string parentName, name = nameOrPath;
    // Only the last two parts of a path count: "A/B/C" splits into "A/B" and "C", and the parent
    // is then cut to "B", so A is not checked.
    if (auto slash = nameOrPath.rfind('/'); slash != std::string::npos) {
        parentName = nameOrPath.substr(0, slash);
        name = nameOrPath.substr(slash + 1);
        if (auto p = parentName.rfind('/'); p != std::string::npos) parentName = parentName.substr(p + 1);
    }
    return Visit([&](GameObject* go) {
        if (go->Destroyed() || go->name() != name) return false;
        if (activeOnly && !go->activeInHierarchy()) return false;
        if (!parentName.empty()) {
            Transform* p = go->transform()->parent();
            if (!p || p->gameObject()->name() != parentName) return false;
        }
        return !accept || accept(go);
    });
}

// Takes the most recently freed slot first and grows the table only when none is free. The
// generation moves on both free and reuse: a slot in use at 1 becomes 2 when freed and 3 when
// reused, so a generation recorded earlier no longer matches.
uint32_t World::AllocateSlot(Object* obj, uint32_t& generation) {
    WorldState& w = W();
    uint32_t index;
    if (!w.freeSlots.empty()) {
        index = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(w.slots.size());
        w.slots.push_back({});
        // Growing may have moved the vector's storage, so the new address must be published before
        // a handle is resolved.
        w.PublishSlots();
    }
    ObjectSlots::Entry& s = w.slots[index];
    s.obj = obj;
    s.generation++;
    // Generation 0 is skipped when the counter wraps, so a live object never gets it.
    if (s.generation == 0) s.generation = 1;
    generation = s.generation;
    return index;
}

void World::FreeSlot(uint32_t index) {
    WorldState& w = W();
    if (index == 0 || index >= w.slots.size()) return;
    w.slots[index].obj = nullptr;
    w.slots[index].generation++;
    w.freeSlots.push_back(index);
}

void World::RequestDestroy(Object* obj, float delay) {
    if (!obj) return;
    // A delayed request does not mark the object, which stays fully alive until FlushDestroyed
    // finds it due. A negative delay acts like 0.
    if (delay > 0) {
        W().delayed.push_back({Handle<Object>(obj), Time::time() + delay});
        return;
    }
    // One queue entry per object is enough. Descendants of a destroyed object are marked below, so
    // later requests for them stop here and they go with their ancestor.
    if (obj->_destroyPending) return;
    obj->_destroyPending = true;
    W().destroyQueue.push_back(Handle<Object>(obj));
    // A destroyed object's subtree counts as destroyed at once for lookups.
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        auto mark = [](GameObject* g) {
            g->_destroyPending = true;
            return false;
        };
        detail::VisitTree(go, mark);
    }
    MarkHierarchyChanged();
}

void World::QueueStart(Component* c) {
    W().pendingStart.push_back(Handle<Component>(c));
}

// Appends without looking for an earlier entry, so the object must not be in a root list already;
// SetParent calls RemoveRoot or unlinks the parent accordingly.
void World::AddRoot(GameObject* go, Scene* scene) {
    go->_scene = scene;
    scene->_roots.push_back(go);
    MarkHierarchyChanged();
}

void World::RemoveRoot(GameObject* go) {
    if (!go->_scene) return;
    auto& roots = go->_scene->_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    go->_scene = nullptr;
    MarkHierarchyChanged();
}

// Order is the persistent scene first, then the scenes in load order, each depth-first. The hook
// lists are filtered from the full list and so keep that order.
void World::RebuildUpdateList() {
    WorldState& w = W();
    if (w.updateListVersion == _hierarchyVersion) return;
    w.updateList.clear();
    for (GameObject* root : PersistentScene()->roots())
        CollectComponents(root, w.updateList);
    for (auto& scene : w.scenes)
        for (GameObject* root : scene->roots())
            CollectComponents(root, w.updateList);
    w.updates.clear();
    w.fixedUpdates.clear();
    w.lateUpdates.clear();
    for (Component* c : w.updateList) {
        if (c->HasHook(kHookUpdate)) w.updates.push_back(c);
        if (c->HasHook(kHookFixedUpdate)) w.fixedUpdates.push_back(c);
        if (c->HasHook(kHookLateUpdate)) w.lateUpdates.push_back(c);
    }
    w.updateListVersion = _hierarchyVersion;
}

void World::RunStart() {
    WorldState& w = W();
    if (w.pendingStart.empty()) return;
    // Start may add components; those wait for the next frame.
    std::swap(w.startScratch, w.pendingStart);
    for (auto& h : w.startScratch) {
        Component* c = h.Get();
        // Handles are resolved one by one because an earlier Start may have destroyed a later
        // component. The started flag also makes duplicate entries harmless.
        if (!c || c->Destroyed() || c->_started) continue;
        if (!c->IsActiveAndEnabled()) {
            // A component that is disabled or on an inactive object is queued again, and so is
            // retried every frame until it can start.
            w.pendingStart.push_back(h);
            continue;
        }
        c->_started = true;
        c->Start();
    }
    w.startScratch.clear();
}

void World::RunUpdate() {
    RebuildUpdateList();
    ForEachLive(W().updates, [](Component* c) {
        // The list may hold components whose Start has not run yet; they get no Update before it.
        if (c->_started) c->Update();
    });
}

void World::RunFixedUpdate() {
    RebuildUpdateList();
    ForEachLive(W().fixedUpdates, [](Component* c) {
        if (c->_started) c->FixedUpdate();
    });
}

void World::RunLateUpdate() {
    RebuildUpdateList();
    ForEachLive(W().lateUpdates, [](Component* c) {
        if (c->_started) c->LateUpdate();
    });
}

// Unlike the update passes, the broadcasts also reach components that have not started.
void World::BroadcastFocus(bool focus) {
    RebuildUpdateList();
    ForEachLive(W().updateList, [focus](Component* c) { c->OnApplicationFocus(focus); });
}

void World::BroadcastPause(bool paused) {
    RebuildUpdateList();
    ForEachLive(W().updateList, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->_gameObject;
    if (c->_enableCalled) {
        // Cleared before the call, so OnDisable is not repeated if the callback leads back here.
        c->_enableCalled = false;
        c->OnDisable();
    }
    if (c->_awoken) c->OnDestroy();
    // Stopped after the callbacks, so routines started inside them end as well.
    RoutineScheduler::StopAll(c);
    auto& comps = go->_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
    if (it != comps.end()) {
        // Ownership moves to a local first, so the component's destructor runs when the list no
        // longer contains it.
        std::unique_ptr<Component> owned = std::move(*it);
        comps.erase(it);
    }
    MarkHierarchyChanged();
}

void World::DestroyNow(GameObject* go) {
    go->_destroyPending = true;
    // Children first, last to first, then this object's components in reverse order.
    Transform* t = go->transform();
    // Each child unlinks itself from this list further down in its own call, which is what ends
    // the loop.
    while (!t->_children.empty())
        DestroyNow(t->_children.back()->gameObject());
    // Two passes: every component is disabled before the first OnDestroy runs, so OnDestroy sees
    // its sibling components still allocated but already disabled.
    for (size_t i = go->_components.size(); i-- > 0;) {
        Component* c = go->_components[i].get();
        if (c->_enableCalled) {
            c->_enableCalled = false;
            c->OnDisable();
        }
    }
    for (size_t i = go->_components.size(); i-- > 0;) {
        Component* c = go->_components[i].get();
        if (c->_awoken) c->OnDestroy();
        RoutineScheduler::StopAll(c);
    }
    // Unlinked only after the callbacks, which can therefore still reach the parent, and before
    // the delete, so that no list keeps the dead pointer.
    if (Transform* p = t->_parent) {
        auto& siblings = p->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
        t->_parent = nullptr;
    } else {
        RemoveRoot(go);
    }
    delete go;
    MarkHierarchyChanged();
}

void World::FlushDestroyed() {
    WorldState& w = W();
    if (!w.delayed.empty()) {
        for (size_t i = 0; i < w.delayed.size();) {
            if (w.delayed[i].due <= Time::time()) {
                if (Object* o = w.delayed[i].obj.Get()) RequestDestroy(o, 0);
                // Fills the gap with the last entry and stays at the same index to check it. At
                // time 3, dues [1, 5, 2] become [2, 5], then [5], and 5 stays.
                w.delayed[i] = w.delayed.back();
                w.delayed.pop_back();
            } else {
                ++i;
            }
        }
    }
    // OnDestroy may destroy more objects; keep flushing until the queue is empty.
    while (!w.destroyQueue.empty()) {
        std::vector<Handle<Object>> queue;
        // The batch is moved to a local because callbacks may push to the member queue, which
        // would break iteration over it.
        std::swap(queue, w.destroyQueue);
        for (auto& h : queue) {
            Object* o = h.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (dynamic_cast<Transform*>(c)) {
                    Log::Warning("a Transform cannot be destroyed on its own; destroy its object");
                    // Takes back the mark set by RequestDestroy, since the Transform lives on.
                    c->_destroyPending = false;
                    continue;
                }
                DestroyComponentNow(c);
            }
        }
    }
}

// Objects go first with their callbacks, then the queues are emptied, dropping requests those
// callbacks made. The slot table is kept, so generations go on counting and old handles do not
// match new objects.
void World::Reset() {
    WorldState& w = W();
    while (!w.persistent->_roots.empty())
        DestroyNow(w.persistent->_roots.back());
    while (!w.scenes.empty())
        UnloadScene(w.scenes.back().get());
    w.active = nullptr;
    w.pendingStart.clear();
    w.destroyQueue.clear();
    w.delayed.clear();
    w.updateList.clear();
    w.updates.clear();
    w.fixedUpdates.clear();
    w.lateUpdates.clear();
    RoutineScheduler::Clear();
    MarkHierarchyChanged();
}

} // namespace eng
