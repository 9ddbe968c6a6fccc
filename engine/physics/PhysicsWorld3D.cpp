/*
 * Finds pairs of 3D volumes whose world bounds overlap and tells their components when an overlap
 * starts or, for triggers, ends. Volumes enter and leave a flat list, and a step compares the
 * pairs in it with those remembered from earlier steps. The step brings the pair table up to date
 * first and calls components afterwards, so callbacks don't disturb the search. Handles and
 * liveness checks cover volumes that a callback destroys on the way. The layer functions at the
 * end edit the same matrix that the pair filter reads.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Collision3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {
bool Alive(const Collider3D* c) {
    return c && !c->Destroyed() && !c->gameObject()->Destroyed();
}

template <class Fn> void ForEachComponent(GameObject* go, Fn&& fn) {
    if (!go || go->Destroyed() || !go->activeInHierarchy()) return;
    // Indexing and reading the size again on each turn keeps the loop valid when a callback adds
    // components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->Destroyed()) fn(c);
    }
}

// To the volume's object, and to its body's object when that is another one.
template <class Fn> void Send(Collider3D* self, Fn&& fn) {
    GameObject* own = self->gameObject();
    ForEachComponent(own, fn);
    Rigidbody* rb = self->attachedRigidbody();
    if (rb && rb->gameObject() != own) ForEachComponent(rb->gameObject(), fn);
}

void Trigger(Collider3D* self, Collider3D* other, bool enter) {
    Send(self, [&](Component* c) {
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    });
}

void Contact(Collider3D* self, Collider3D* other) {
    Collision3D data{other, other->attachedRigidbody(), other->gameObject()};
    Send(self, [&](Component* c) { c->OnCollisionEnter(data); });
}

// Compares axis-aligned bounds, not exact shapes. Touching counts: x ranges 0..1 and 1..2 overlap.
bool Overlap(const Collider3D* a, const Collider3D* b) {
    Vec3 amin, amax, bmin, bmax;
    a->WorldBounds(amin, amax);
    b->WorldBounds(bmin, bmax);
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z &&
           bmin.z <= amax.z;
}
} // namespace

PhysicsWorld3D& PhysicsWorld3D::Get() {
    static PhysicsWorld3D* world = new PhysicsWorld3D(); // never freed, like the 2D world
    return *world;
}

void PhysicsWorld3D::Add(Collider3D* c) {
    if (c->_index >= 0) return;
    c->_index = static_cast<int>(_colliders.size());
    _colliders.push_back(c);
}

void PhysicsWorld3D::Remove(Collider3D* c) {
    if (c->_index < 0) return;
    // The last entry fills the gap, so removal takes constant time but changes the list order. The
    // index of c is cleared at the end because c may itself be the last entry.
    Collider3D* last = _colliders.back();
    _colliders[static_cast<size_t>(c->_index)] = last;
    last->_index = c->_index;
    _colliders.pop_back();
    c->_index = -1;
}

bool PhysicsWorld3D::Reports(Collider3D* a, Collider3D* b) const {
    if (a->gameObject() == b->gameObject()) return false;
    if (!a->attachedRigidbody() && !b->attachedRigidbody()) return false;
    // Parts of one compound body may sit on different objects; they don't report each other.
    if (a->attachedRigidbody() && a->attachedRigidbody() == b->attachedRigidbody()) return false;
    return !_layers.Ignored(a->gameObject()->layer(), b->gameObject()->layer());
}

void PhysicsWorld3D::Step() {
    // Pairs of volumes that no longer exist go first: their slots may already hold new volumes.
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (!it->second.a.Get() || !it->second.b.Get())
            it = _pairs.erase(it);
        else
            (it++)->second.seen = false;
    }
    // Pairs found in this step; callbacks run afterwards, so they may change the volume list freely.
    struct Begun {
        Handle<Collider3D> a, b;
        bool trigger;
    };
    static std::vector<Begun> begun;
    begun.clear();
    for (size_t i = 0; i < _colliders.size(); ++i) {
        for (size_t j = i + 1; j < _colliders.size(); ++j) {
            Collider3D* a = _colliders[i];
            Collider3D* b = _colliders[j];
            if (!Reports(a, b) || !Overlap(a, b)) continue;
            uint64_t x = a->SlotIndex(), y = b->SlotIndex();
            // The smaller slot goes into the high half, so list order doesn't matter: slots 5 and
            // 2 give 2 << 32 | 5 either way round.
            uint64_t key = x < y ? (x << 32 | y) : (y << 32 | x);
            auto [it, added] = _pairs.try_emplace(key);
            it->second.seen = true;
            // A known pair has had its enter call already; a lasting overlap sends nothing.
            if (!added) continue;
            it->second.a = a;
            it->second.b = b;
            // Stored once, so the pair ends as the kind it began as, even if isTrigger changes
            // meanwhile.
            it->second.trigger = a->isTrigger() || b->isTrigger();
            begun.push_back({a, b, it->second.trigger});
        }
    }
    _gone.clear();
    // Unseen pairs include those whose volume left the list or whose layers became ignored, so
    // these also end here.
    for (auto& [key, pair] : _pairs)
        if (!pair.seen) _gone.push_back(key);

    for (const Begun& e : begun) {
        Collider3D* a = e.a.Get();
        Collider3D* b = e.b.Get();
        if (!Alive(a) || !Alive(b)) continue;
        if (e.trigger) {
            Trigger(a, b, true);
            if (Alive(a) && Alive(b)) Trigger(b, a, true);
        } else {
            Contact(a, b);
            if (Alive(a) && Alive(b)) Contact(b, a);
        }
    }
    for (uint64_t key : _gone) {
        auto it = _pairs.find(key);
        if (it == _pairs.end()) continue;
        // Copied because erasing invalidates the iterator.
        Pair pair = it->second;
        _pairs.erase(it);
        Collider3D* a = pair.a.Get();
        Collider3D* b = pair.b.Get();
        // Solid pairs end silently, and a destroyed volume gets no exit call, nor does its
        // partner.
        if (!pair.trigger || !Alive(a) || !Alive(b)) continue;
        Trigger(a, b, false);
        if (Alive(a) && Alive(b)) Trigger(b, a, false);
    }
}

void Physics3D::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld3D::Get().layers().Ignore(a, b, ignore);
}

bool Physics3D::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld3D::Get().layers().Ignored(a, b);
}

void Physics3D::LoadLayerSettings() {
    LayerCollisionMatrix& m = PhysicsWorld3D::Get().layers();
    m.Reset();
    m.LoadSettings("physics3d.ignore");
}

void Physics3D::Simulate() {
    PhysicsWorld3D::Get().Step();
}

} // namespace eng
