#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class WheelJoint2D;

/// The engine side of 2D physics (not for game code): the one b2World, the bodies, colliders and joints
/// that take part, the sync between transforms and bodies, and the contact bookkeeping. Callbacks from
/// Box2D are only recorded; they are delivered after the step, when the world may be changed again.
class PhysicsWorld2D : b2ContactListener, b2ContactFilter, b2DestructionListener {
public:
    static PhysicsWorld2D& Get();

    b2World& world() { return _world; }
    /// A static body at the origin: the world end of joints without a connected body.
    b2Body* ground() { return _ground; }
    LayerCollisionMatrix& layers() { return _layers; }
    bool queriesHitTriggers = true;

    /// One full step (see Physics2D::Simulate).
    void Simulate(float dt);
    /// Applies pending fixture rebuilds and transform moves without stepping (before queries).
    void Sync();
    /// Re-checks the filter of every contact (after a layer matrix change).
    void Refilter();

    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void QueueRebuild(Collider2D* c);
    void AddJoint(WheelJoint2D* j);
    void RemoveJoint(WheelJoint2D* j);

    /// Destroys a collider's fixtures now (its contacts end) and leaves it unattached.
    void DetachCollider(Collider2D* c);
    /// Creates or refreshes a collider's fixtures on the right body.
    void BuildCollider(Collider2D* c);

private:
    PhysicsWorld2D();

    struct PairState {
        Handle<Collider2D> a, b;
        int contacts = 0;
        bool trigger = false;
        bool fresh = true; // entered during the latest step: no stay yet
    };
    enum class EventKind { Enter, Exit };
    struct Event {
        EventKind kind;
        bool trigger;
        Handle<Collider2D> a, b;
        Collision2D data; // for collisions, as seen from a (pointers filled at delivery)
    };

    // Box2D callbacks (record only).
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void SyncToBodies(float dt);
    void AfterStep();
    void WriteBack(Rigidbody2D* rb);
    void Deliver();
    void DeliverEvent(const Event& e);
    void DeliverStays();
    static uint64_t PairKey(const Collider2D* a, const Collider2D* b);
    template <class T> static void AddTo(std::vector<T*>& list, T* item);
    template <class T> static void RemoveFrom(std::vector<T*>& list, T* item);

    b2World _world;
    b2Body* _ground = nullptr;
    LayerCollisionMatrix _layers;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<WheelJoint2D*> _joints;
    std::vector<Collider2D*> _rebuild;
    std::unordered_map<uint64_t, PairState> _pairs;
    // Nodes of pairs that ended, for the next pairs that begin: touching again allocates nothing.
    std::vector<std::unordered_map<uint64_t, PairState>::node_type> _sparePairs;
    std::vector<Event> _events;
    std::vector<uint64_t> _stayKeys; // scratch
    bool _delivering = false;
};

} // namespace eng
