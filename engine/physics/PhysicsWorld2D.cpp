/*
 * Steps the one Box2D world and keeps engine transforms, bodies, fixtures and contact callbacks in
 * line with it. Each step runs in a fixed order: changes made by code go into the bodies, Box2D
 * steps, poses go back into the transforms, then callbacks are sent. A transform's change count,
 * compared with the count last seen, tells an outside move from one written here. Box2D reports
 * contacts while its world is locked, so they only update the pair table and an event queue, which
 * is emptied at the end of the step. Fixtures destroyed between steps queue their exits there too,
 * and these wait for the next step.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace eng {
namespace {
// Pose comparisons below use squared lengths, so this is squared there as well.
constexpr float kPoseEpsilon = 1e-5f;
constexpr float kAngleEpsilon = 1e-3f; // degrees

float ZAngle(const Transform* t) {
    return t->rotation().ToEuler().z;
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Asks only about destruction, not about being enabled or active: a collider that was just
// switched off still has its exit event delivered to the other side.
bool Alive(const Component* c) {
    return c && !c->Destroyed() && c->gameObject() && !c->gameObject()->Destroyed();
}

// Calls `fn` on the components of an active object. The size is read again on each pass, so
// components added by a callback are reached in the same loop.
template <class Fn> void ForEachComponent(GameObject* go, Fn&& fn) {
    if (!go || go->Destroyed() || !go->activeInHierarchy()) return;
    // By index: a callback may add components (removal is deferred to the end of the frame).
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->Destroyed()) fn(c);
    }
}

// Tells whether existing fixtures can take the new shapes in place: same order, kinds, point
// counts and sensor flag, with none left over. The count matters for chains because Box2D gives a
// chain fixture one broad-phase entry per edge when the fixture is created. A polygon from which
// Box2D dropped points no longer matches its source count and is created anew.
bool SameStructure(const std::vector<b2Fixture*>& fixtures, const std::vector<ColliderShape>& shapes,
                   bool sensor) {
    size_t fi = 0;
    for (const ColliderShape& s : shapes) {
        // An edge chain is two one-sided chains, one for each side.
        int needed = s.kind == ColliderShape::Kind::Chain ? 2 : 1;
        for (int k = 0; k < needed; ++k, ++fi) {
            if (fi >= fixtures.size()) return false;
            const b2Shape* shape = fixtures[fi]->GetShape();
            if (fixtures[fi]->IsSensor() != sensor) return false;
            switch (s.kind) {
            case ColliderShape::Kind::Circle:
                if (shape->GetType() != b2Shape::e_circle) return false;
                break;
            case ColliderShape::Kind::Polygon:
                if (shape->GetType() != b2Shape::e_polygon ||
                    static_cast<const b2PolygonShape*>(shape)->m_count != static_cast<int>(s.points.size()))
                    return false;
                break;
            case ColliderShape::Kind::Chain:
                if (shape->GetType() != b2Shape::e_chain ||
                    static_cast<const b2ChainShape*>(shape)->m_count != static_cast<int>(s.points.size()))
                    return false;
                break;
            }
        }
    }
    return fi == fixtures.size();
}

// Writes shape `s` into `shape` (of the matching type); `reverse` flips a chain's direction.
void FillShape(const ColliderShape& s, b2Shape* shape, bool reverse, std::vector<b2Vec2>& scratch) {
    scratch.clear();
    for (const Vec2& p : s.points)
        scratch.push_back({p.x, p.y});
    switch (s.kind) {
    case ColliderShape::Kind::Circle: {
        auto* c = static_cast<b2CircleShape*>(shape);
        c->m_p.Set(s.center.x, s.center.y);
        c->m_radius = s.radius;
        break;
    }
    case ColliderShape::Kind::Polygon:
        static_cast<b2PolygonShape*>(shape)->Set(scratch.data(), static_cast<int32>(scratch.size()));
        break;
    case ColliderShape::Kind::Chain: {
        // Box2D's chains collide on one side only, chosen by the order of their points. The
        // reversed copy covers the other side.
        if (reverse) std::reverse(scratch.begin(), scratch.end());
        auto* c = static_cast<b2ChainShape*>(shape);
        // CreateChain expects an empty shape, so the old vertices go first when a live fixture is
        // being rewritten. The chain needs at least two points, as the ghost vertices read the
        // second and the second-to-last. Points (0,0), (1,0), (2,1) give prev = (−1,0) and next =
        // (3,2).
        c->Clear();
        // Ghost vertices continue the end segments straight on, so the ends are not sharp corners.
        b2Vec2 first = scratch.front(), last = scratch.back();
        b2Vec2 prev = first + (first - scratch[1]);
        b2Vec2 next = last + (last - scratch[scratch.size() - 2]);
        c->CreateChain(scratch.data(), static_cast<int32>(scratch.size()), prev, next);
        break;
    }
    }
}
} // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
    // Never freed: components may still be torn down during static destruction at exit.
    static PhysicsWorld2D* world = new PhysicsWorld2D();
    return *world;
}

PhysicsWorld2D::PhysicsWorld2D() : _world(b2Vec2(0.0f, -9.81f)) {
    _world.SetContactListener(this);
    _world.SetContactFilter(this);
    _world.SetDestructionListener(this);
    b2BodyDef def;
    _ground = _world.CreateBody(&def);
    _events.reserve(64);
    // Room for the pairs of a level touching at once, made ahead: the first contacts of a drive allocate
    // nothing either.
    constexpr uint64_t kPairsAhead = 64;
    // Buckets are reserved as well as nodes, so putting a spare node back into the map does not
    // rehash it while the pairs stay within this number. The loop below makes each node by
    // inserting a dummy key and extracting it at once, which leaves the map empty.
    _pairs.reserve(2 * kPairsAhead);
    _stayKeys.reserve(2 * kPairsAhead);
    _sparePairs.reserve(2 * kPairsAhead);
    for (uint64_t key = 0; key < kPairsAhead; ++key)
        _sparePairs.push_back(_pairs.extract(_pairs.try_emplace(key).first));
}

// Puts the smaller slot in the high half, so the order in which Box2D names the two colliders does
// not matter: slots 7 and 3 give (3 << 32) | 7 either way.
uint64_t PhysicsWorld2D::PairKey(const Collider2D* a, const Collider2D* b) {
    uint64_t x = a->SlotIndex(), y = b->SlotIndex();
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

// ---- registration ----------------------------------------------------------------------------------

template <class T> void PhysicsWorld2D::AddTo(std::vector<T*>& list, T* item) {
    // `_index` is both the item's place in the list and its registered flag (−1 = not in a list),
    // so adding twice does nothing.
    if (item->_index >= 0) return;
    item->_index = static_cast<int>(list.size());
    list.push_back(item);
}

template <class T> void PhysicsWorld2D::RemoveFrom(std::vector<T*>& list, T* item) {
    if (item->_index < 0) return;
    int index = item->_index;
    // Removes in constant time by moving the last item into the gap: taking A out of [A, B, C]
    // leaves [C, B], so list order is not kept. The item's own index is cleared at the very end
    // because it may itself be the last one, whose index is written just before.
    T* last = list.back();
    list[static_cast<size_t>(index)] = last;
    last->_index = index;
    list.pop_back();
    item->_index = -1;
}

void PhysicsWorld2D::AddBody(Rigidbody2D* rb) {
    AddTo(_bodies, rb);
}
void PhysicsWorld2D::RemoveBody(Rigidbody2D* rb) {
    RemoveFrom(_bodies, rb);
}
void PhysicsWorld2D::AddCollider(Collider2D* c) {
    AddTo(_colliders, c);
}
void PhysicsWorld2D::RemoveCollider(Collider2D* c) {
    RemoveFrom(_colliders, c);
    // The queue holds raw pointers, so a collider that leaves must not stay in it for the next
    // Sync.
    if (c->_queued) {
        _rebuild.erase(std::remove(_rebuild.begin(), _rebuild.end(), c), _rebuild.end());
        c->_queued = false;
    }
}
void PhysicsWorld2D::QueueRebuild(Collider2D* c) {
    // The flag keeps a collider from being queued twice, however many of its values change before
    // the next Sync. Unregistered colliders are ignored.
    if (c->_queued || c->_index < 0) return;
    c->_queued = true;
    _rebuild.push_back(c);
}
void PhysicsWorld2D::AddJoint(WheelJoint2D* j) {
    AddTo(_joints, j);
}
void PhysicsWorld2D::RemoveJoint(WheelJoint2D* j) {
    RemoveFrom(_joints, j);
}

// ---- fixtures --------------------------------------------------------------------------------------

void PhysicsWorld2D::DetachCollider(Collider2D* c) {
    // Fixtures go before the static body. Destroying them one by one does not call SayGoodbye,
    // which would erase from the list being walked here; Box2D calls that only for fixtures that
    // die along with their body.
    if (c->_body) {
        for (b2Fixture* f : c->_fixtures)
            c->_body->DestroyFixture(f); // touching contacts end here: exit callbacks are queued
    }
    c->_fixtures.clear();
    if (Rigidbody2D* rb = c->_rigidbody) {
        auto& list = rb->_colliders;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        // The mass is applied after the collider has left the body's list and its fixtures are
        // gone, so it no longer counts.
        rb->ApplyMass();
    }
    if (c->_staticBody) _world.DestroyBody(c->_staticBody);
    c->_staticBody = nullptr;
    c->_body = nullptr;
    c->_rigidbody = nullptr;
}

// Finds the collider's home (a Rigidbody2D's body, or a static body of its own) and brings the
// fixtures there up to date. It does the least that will do: nothing if place and scale are
// unchanged and no rebuild is queued, new geometry in the old fixtures if their structure fits,
// and new fixtures otherwise.
void PhysicsWorld2D::BuildCollider(Collider2D* c) {
    if (c->_index < 0 || !c->IsActiveAndEnabled()) return;
    Transform* ct = c->transform();
    c->_seenChange = ct->ChangeCount();

    // The nearest body of the object or an ancestor carries the collider.
    Rigidbody2D* rb = nullptr;
    for (Transform* t = ct; t && !rb; t = t->parent()) {
        Rigidbody2D* r = t->gameObject()->GetComponent<Rigidbody2D>();
        // A disabled body, or one without a Box2D body yet, is passed over and the search goes on
        // upwards.
        if (r && r->_body && r->IsActiveAndEnabled()) rb = r;
    }
    Vec3 lossy = ct->lossyScale();
    Vec2 scale{lossy.x, lossy.y};
    Vec2 relPos;
    float relAngle = 0;
    // On the body's own object the offset stays zero. For a child it is the world offset turned
    // back by the body's angle: with the body at (2,0) turned 90° and the child at (2,1), the
    // offset (0,1) becomes (1,0) in the body's space.
    if (rb && rb->gameObject() != c->gameObject()) {
        Transform* bt = rb->transform();
        float bodyAngle = ZAngle(bt);
        relPos = Rotate((ct->position() - bt->position()).xy(), -bodyAngle);
        relAngle = ZAngle(ct) - bodyAngle;
    }
    // True if the collider already sits on the body just found, or has its own static body and
    // still needs one. Only then can its fixtures be kept.
    bool sameHome = c->_body && ((rb && c->_rigidbody == rb) || (!rb && c->_staticBody));
    // A static collider's relative pose is always zero, so its moves are not noticed here; Sync
    // moves its body itself. A queued collider goes on even with an unchanged pose, since its
    // shape or material may differ.
    if (sameHome && !c->_queued && (relPos - c->_relPosition).SqrLength() < kPoseEpsilon * kPoseEpsilon &&
        std::fabs(mathf::DeltaAngle(relAngle, c->_relAngle)) < kAngleEpsilon &&
        (scale - c->_scale).SqrLength() < kPoseEpsilon * kPoseEpsilon)
        return;
    c->_queued = false;
    // Ends the contacts on the old body, and their exits are queued, before anything is made on
    // the new one.
    if (!sameHome) DetachCollider(c);

    b2Body* body = nullptr;
    if (rb) {
        body = rb->_body;
    } else {
        Vec3 p = ct->position();
        float angle = ZAngle(ct) * kDeg2Rad;
        if (!c->_staticBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(p.x, p.y);
            def.angle = angle;
            c->_staticBody = _world.CreateBody(&def);
        } else {
            c->_staticBody->SetTransform({p.x, p.y}, angle);
        }
        body = c->_staticBody;
    }
    c->_relPosition = relPos;
    c->_relAngle = relAngle;
    c->_scale = scale;

    // Shapes in the collider's space, then carried into the body's.
    c->BuildShapes(scale, c->_shapes);
    for (ColliderShape& s : c->_shapes) {
        s.center = relPos + Rotate(s.center, relAngle);
        for (Vec2& p : s.points)
            p = relPos + Rotate(p, relAngle);
    }

    // Kept between calls so that its capacity is reused; this makes the function unfit for use
    // from several threads at once.
    static std::vector<b2Vec2> scratch;
    if (sameHome && SameStructure(c->_fixtures, c->_shapes, c->_isTrigger)) {
        // Same shapes, new geometry: change them in place so that contacts (and their callbacks) go on.
        size_t fi = 0;
        for (const ColliderShape& s : c->_shapes) {
            int count = s.kind == ColliderShape::Kind::Chain ? 2 : 1;
            for (int k = 0; k < count; ++k, ++fi) {
                b2Fixture* f = c->_fixtures[fi];
                FillShape(s, f->GetShape(), k == 1, scratch);
                f->SetFriction(c->_material.friction);
                f->SetRestitution(c->_material.bounciness);
            }
        }
        body->SetTransform(body->GetPosition(), body->GetAngle()); // refreshes the broad-phase boxes
    } else {
        for (b2Fixture* f : c->_fixtures)
            body->DestroyFixture(f);
        c->_fixtures.clear();
        for (const ColliderShape& s : c->_shapes) {
            b2FixtureDef def;
            def.friction = c->_material.friction;
            def.restitution = c->_material.bounciness;
            def.isSensor = c->_isTrigger;
            def.density = c->_isTrigger ? 0.0f : 1.0f; // mass is set per body; triggers carry none
            // The way back from a fixture to its collider, read by ColliderOf in the contact and
            // filter callbacks.
            def.userData.pointer = reinterpret_cast<uintptr_t>(c);
            int count = s.kind == ColliderShape::Kind::Chain ? 2 : 1;
            for (int k = 0; k < count; ++k) {
                // Shapes on the stack are enough, because CreateFixture clones the shape it is
                // given.
                b2CircleShape circle;
                b2PolygonShape polygon;
                b2ChainShape chain;
                b2Shape* shape = s.kind == ColliderShape::Kind::Circle    ? static_cast<b2Shape*>(&circle)
                                 : s.kind == ColliderShape::Kind::Polygon ? static_cast<b2Shape*>(&polygon)
                                                                          : static_cast<b2Shape*>(&chain);
                FillShape(s, shape, k == 1, scratch);
                def.shape = shape;
                c->_fixtures.push_back(body->CreateFixture(&def));
            }
        }
    }
    c->_body = body;
    // DetachCollider clears `_rigidbody`, so a collider is added to a body's list once per
    // attachment and not again on each refresh.
    if (rb && c->_rigidbody != rb) {
        c->_rigidbody = rb;
        rb->_colliders.push_back(c);
    }
    if (rb) rb->ApplyMass();
}

// ---- stepping --------------------------------------------------------------------------------------

void PhysicsWorld2D::Sync() {
    // Queued rebuilds run first, and they also record the change count, so the collider loop below
    // does not handle the same change again.
    for (size_t i = 0; i < _rebuild.size(); ++i)
        BuildCollider(_rebuild[i]);
    // BuildCollider returns before clearing the flag for an inactive collider. Left set, it would
    // make QueueRebuild ignore that collider from then on.
    for (Collider2D* c : _rebuild)
        c->_queued = false;
    _rebuild.clear();

    for (Rigidbody2D* rb : _bodies) {
        Transform* t = rb->transform();
        // WriteBack stores the count after its own writes, so a difference here means something
        // else moved the transform. The body then jumps to the new pose and is woken, as a
        // sleeping body would not react.
        if (t->ChangeCount() == rb->_seenChange) continue;
        rb->_seenChange = t->ChangeCount();
        Vec3 p = t->position();
        rb->_body->SetTransform({p.x, p.y}, ZAngle(t) * kDeg2Rad);
        rb->_body->SetAwake(true);
    }
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D* c = _colliders[i];
        Transform* t = c->transform();
        if (t->ChangeCount() == c->_seenChange) continue;
        c->_seenChange = t->ChangeCount();
        if (c->_staticBody) {
            Vec3 s = t->lossyScale();
            // A new scale changes the geometry and needs a rebuild; a plain move or turn only
            // needs the static body to follow.
            if ((Vec2{s.x, s.y} - c->_scale).SqrLength() > kPoseEpsilon * kPoseEpsilon) {
                BuildCollider(c);
            } else {
                Vec3 p = t->position();
                c->_staticBody->SetTransform({p.x, p.y}, ZAngle(t) * kDeg2Rad);
            }
        } else {
            BuildCollider(c); // returns early when its place on the body is unchanged
        }
    }
    // Joints come last, when the bodies already stand at their current poses. A joint that Box2D
    // destroyed along with a body has a null `_joint` (see SayGoodbye) and is created again here.
    for (WheelJoint2D* j : _joints)
        if (!j->_joint) j->Create();
}

void PhysicsWorld2D::SyncToBodies(float dt) {
    Sync();
    // The velocities below divide by `dt`.
    if (dt <= 0) return;
    for (Rigidbody2D* rb : _bodies) {
        b2Body* body = rb->_body;
        if (rb->_hasMove) {
            rb->_velocityBeforeMove = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
            // A requested move becomes the velocity that covers it in this one step, so the body
            // pushes what it meets instead of jumping over it. From x = 1 to x = 1.5 in 0.02 s
            // gives 25 m/s. AfterStep puts the old velocity back.
            Vec2 v = (rb->_moveTarget - rb->position()) / dt;
            body->SetLinearVelocity({v.x, v.y});
            body->SetAwake(true);
        }
        if (rb->_hasTurn) {
            rb->_spinBeforeMove = body->GetAngularVelocity();
            float delta = mathf::DeltaAngle(rb->rotation(), rb->_turnTarget);
            // Box2D takes radians per second: a turn of 10° in 0.02 s is 0.1745 / 0.02, about
            // 8.73.
            body->SetAngularVelocity(delta * kDeg2Rad / dt);
            body->SetAwake(true);
        }
    }
}

void PhysicsWorld2D::WriteBack(Rigidbody2D* rb) {
    b2Body* body = rb->_body;
    Transform* t = rb->transform();
    if (body->GetType() == b2_staticBody) return;
    // A sleeping body has not moved, so its transform is left alone. Nested bodies are still
    // written, because writing the body above them may have carried their transform along.
    if (!body->IsAwake() && !rb->_nested && t->ChangeCount() == rb->_seenChange) return;
    b2Vec2 p = body->GetPosition();
    float z = t->position().z;
    t->SetPosition({p.x, p.y, z});
    t->SetRotation(Quat::Euler({0, 0, body->GetAngle() * kRad2Deg}));
    // Counts are read after the writes, for the body and its colliders alike. Otherwise the next
    // Sync would take the engine's own write for a move by code, setting and waking the body each
    // step so that it could never rest.
    rb->_seenChange = t->ChangeCount();
    for (Collider2D* c : rb->_colliders)
        c->_seenChange = c->transform()->ChangeCount();
}

void PhysicsWorld2D::AfterStep() {
    for (Rigidbody2D* rb : _bodies) {
        b2Body* body = rb->_body;
        // A move is a one-step sweep: the body keeps the velocity it had before it.
        if (rb->_hasMove) {
            b2Vec2 p{rb->_moveTarget.x, rb->_moveTarget.y};
            // Contacts during the step may have held the body back, so it is placed exactly on the
            // target. The turn below reads the position again and so keeps this move.
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity({rb->_velocityBeforeMove.x, rb->_velocityBeforeMove.y});
            rb->_hasMove = false;
        }
        if (rb->_hasTurn) {
            body->SetTransform(body->GetPosition(), rb->_turnTarget * kDeg2Rad);
            body->SetAngularVelocity(rb->_spinBeforeMove);
            rb->_hasTurn = false;
        }
    }
    // Bodies below other bodies are written after them, so their world placement wins.
    for (Rigidbody2D* rb : _bodies)
        if (!rb->_nested) WriteBack(rb);
    for (Rigidbody2D* rb : _bodies)
        if (rb->_nested) WriteBack(rb);
}

void PhysicsWorld2D::Simulate(float dt) {
    // The order matters: poses must be written back before Deliver, so that callbacks see the
    // transforms as they are after the step. Box2D is given 8 velocity and 3 position iterations.
    SyncToBodies(dt);
    _world.Step(dt, 8, 3);
    AfterStep();
    Deliver();
}

void PhysicsWorld2D::Refilter() {
    // Covers fixtures without contacts too, since pairs that were filtered out before may now be
    // allowed. Refilter only marks them; Box2D asks ShouldCollide again in the next step, and
    // contacts now refused end through EndContact.
    for (b2Body* b = _world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            f->Refilter();
}

// ---- Box2D callbacks -------------------------------------------------------------------------------

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    const uint64_t key = PairKey(a, b);
    auto it = _pairs.find(key);
    if (it == _pairs.end() && !_sparePairs.empty()) {
        auto node = std::move(_sparePairs.back());
        _sparePairs.pop_back();
        // A spare node still carries the key and state of the pair that ended, so both are
        // overwritten before it goes back into the map.
        node.key() = key;
        node.mapped() = PairState{};
        it = _pairs.insert(std::move(node)).position;
    } else if (it == _pairs.end()) {
        it = _pairs.try_emplace(key).first;
    }
    PairState& pair = it->second;
    // Only the first touching fixture pair sends an enter, and EndContact sends the exit when the
    // count is back at 0. A box touching both chains of an edge collider counts to 2 but is
    // entered and left once.
    if (pair.contacts++ > 0) return; // one collider pair may touch through several fixtures
    pair.a = a;
    pair.b = b;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.fresh = true;
    Event e{EventKind::Enter, pair.trigger, a, b, {}};
    if (!pair.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = std::min(contact->GetManifold()->pointCount, 2);
        e.data.contactCount = n;
        b2Body* ba = contact->GetFixtureA()->GetBody();
        b2Body* bb = contact->GetFixtureB()->GetBody();
        for (int i = 0; i < n; ++i) {
            e.data.contacts[i].point = {wm.points[i].x, wm.points[i].y};
            e.data.contacts[i].normal = {-wm.normal.x, -wm.normal.y}; // Box2D's points from a to b
        }
        // Relative velocity is b's minus a's at the first contact point, or at a's centre of mass
        // if there is none. If a falls at (0,−5) onto a resting b, it is (0,5).
        b2Vec2 at = n > 0 ? wm.points[0] : ba->GetWorldCenter();
        b2Vec2 rel = bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at);
        e.data.relativeVelocity = {rel.x, rel.y};
    }
    _events.push_back(e);
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = _pairs.find(PairKey(a, b));
    if (it == _pairs.end()) return;
    if (--it->second.contacts > 0) return;
    // Uses the colliders in the order stored at the enter, whichever way round this contact names
    // them. The event is made before the node is extracted, since that empties the map's entry.
    _events.push_back(Event{EventKind::Exit, it->second.trigger, it->second.a, it->second.b, {}});
    _sparePairs.push_back(_pairs.extract(it));
}

// Replaces Box2D's own category and mask filter with the layer matrix. For layers 3 and 5 it tests
// bit 5 of layer 3's mask. Fixtures without a collider collide with everything.
bool PhysicsWorld2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    int lb = b->gameObject()->layer();
    // A shift by a number outside 0 … 31 would be undefined.
    if (lb < 0 || lb > 31) return true;
    return (_layers.CollisionMask(a->gameObject()->layer()) & (1u << lb)) != 0;
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    // Box2D has already decided to free the joint, so the component must forget it. The null also
    // makes the next Sync create it again.
    if (auto* j = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)) j->_joint = nullptr;
}

void PhysicsWorld2D::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) {
        // Reached when a body is destroyed with fixtures still on it. Dropping them here keeps
        // DetachCollider from destroying them a second time.
        auto& list = c->_fixtures;
        list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
    }
}

// ---- delivery --------------------------------------------------------------------------------------

namespace {
enum class TriggerPhase { Enter, Stay, Exit };

void SendTrigger(Collider2D* self, Collider2D* other, TriggerPhase phase) {
    auto call = [&](Component* c) {
        switch (phase) {
        case TriggerPhase::Enter:
            c->OnTriggerEnter2D(other);
            break;
        case TriggerPhase::Stay:
            c->OnTriggerStay2D(other);
            break;
        case TriggerPhase::Exit:
            c->OnTriggerExit2D(other);
            break;
        }
    };
    GameObject* own = self->gameObject();
    ForEachComponent(own, call);
    // The body's object hears about its child colliders too, but not twice when both are the same
    // object. The body is looked up after the first round, whose callbacks may have changed it.
    Rigidbody2D* rb = self->attachedRigidbody();
    if (rb && rb->gameObject() != own) ForEachComponent(rb->gameObject(), call);
}

void SendCollision(Collider2D* self, const Collision2D& data, bool enter) {
    auto call = [&](Component* c) {
        if (enter)
            c->OnCollisionEnter2D(data);
        else
            c->OnCollisionExit2D(data);
    };
    GameObject* own = self->gameObject();
    ForEachComponent(own, call);
    Rigidbody2D* rb = self->attachedRigidbody();
    if (rb && rb->gameObject() != own) ForEachComponent(rb->gameObject(), call);
}
} // namespace

void PhysicsWorld2D::DeliverEvent(const Event& e) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    // Time has passed since the event was recorded, and earlier callbacks may have destroyed
    // either side. The same test is made again before the second side is told.
    if (!Alive(a) || !Alive(b)) return;
    if (e.trigger) {
        TriggerPhase phase = e.kind == EventKind::Enter ? TriggerPhase::Enter : TriggerPhase::Exit;
        SendTrigger(a, b, phase);
        if (Alive(a) && Alive(b)) SendTrigger(b, a, phase);
        return;
    }
    Collision2D forA = e.data;
    forA.collider = b;
    forA.otherCollider = a;
    forA.rigidbody = b->attachedRigidbody();
    forA.gameObject = b->gameObject();
    // The second side gets the mirrored view: the colliders swapped, and the normals and relative
    // velocity negated. A normal of (0,1) for a is (0,−1) for b.
    Collision2D forB = forA;
    forB.collider = a;
    forB.otherCollider = b;
    forB.rigidbody = a->attachedRigidbody();
    forB.gameObject = a->gameObject();
    forB.relativeVelocity = -forA.relativeVelocity;
    for (int i = 0; i < forB.contactCount; ++i)
        forB.contacts[i].normal = -forA.contacts[i].normal;
    bool enter = e.kind == EventKind::Enter;
    SendCollision(a, forA, enter);
    if (Alive(a) && Alive(b)) SendCollision(b, forB, enter);
}

void PhysicsWorld2D::DeliverStays() {
    // Keys are gathered first because callbacks may end pairs, which would upset a walk over the
    // map itself.
    _stayKeys.clear();
    for (auto& [key, pair] : _pairs) {
        // A pair that began in this step gets its enter now and its first stay in the next step.
        // The flag is tested before it is cleared, and it is cleared for collision pairs too,
        // although only triggers get stays.
        if (pair.trigger && !pair.fresh) _stayKeys.push_back(key);
        pair.fresh = false;
    }
    for (uint64_t key : _stayKeys) {
        auto it = _pairs.find(key); // a callback may have ended the pair
        if (it == _pairs.end()) continue;
        Collider2D* a = it->second.a.Get();
        Collider2D* b = it->second.b.Get();
        if (!Alive(a) || !Alive(b)) continue;
        SendTrigger(a, b, TriggerPhase::Stay);
        if (Alive(a) && Alive(b)) SendTrigger(b, a, TriggerPhase::Stay);
    }
}

void PhysicsWorld2D::Deliver() {
    // A callback that steps the world again lands here. Its events stay in the queue, and the
    // outer call delivers them in order.
    if (_delivering) return;
    _delivering = true;
    // By index and by copy: callbacks that disable colliders append exit events while we walk.
    size_t i = 0;
    for (; i < _events.size(); ++i) {
        Event e = _events[i];
        DeliverEvent(e);
    }
    DeliverStays();
    // Goes on from the same index, so events queued by the stay callbacks are delivered in this
    // step and none is sent twice.
    for (; i < _events.size(); ++i) {
        Event e = _events[i];
        DeliverEvent(e);
    }
    // Clearing keeps the capacity, so later steps can queue as many events without allocating.
    _events.clear();
    _delivering = false;
}

} // namespace eng
