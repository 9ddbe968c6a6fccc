/*
 * Rebuilds a Box2D world from another one through its public getters, so that the same bodies can
 * be stepped apart from the source. The constructor does all the copying: each body with its
 * fixtures and mass, then the joints, which need the finished bodies. Step then advances the copy
 * alone, and nothing flows back to the source. The counters and the awake count let a caller
 * compare the two worlds.
 */
#include "app/BareWorld.h"

#include <unordered_map>

BareWorld::BareWorld(b2World& source) : _world(std::make_unique<b2World>(source.GetGravity())) {
    _world->SetAllowSleeping(source.GetAllowSleeping());
    _world->SetContinuousPhysics(source.GetContinuousPhysics());
    // From each source body to its copy: a joint names its two bodies by pointer, and those
    // pointers belong to the source world. Every body is entered before the joints are read, so
    // the lookups below find both ends.
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = _world->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape(); // CreateFixture clones it
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
            ++_fixtures;
        }
        // The engine may set masses directly rather than through densities.
        if (def.type == b2_dynamicBody) {
            // This has to follow the fixtures, because CreateFixture works the mass out again when
            // the density is above zero and would overwrite it. SetMassData acts on dynamic bodies
            // alone.
            b2MassData mass;
            b->GetMassData(&mass);
            copy->SetMassData(&mass);
        }
        copies[b] = copy;
        ++_bodies;
    }
    for (b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != e_wheelJoint) {
            ++_skippedJoints;
            continue;
        }
        auto* w = static_cast<b2WheelJoint*>(j);
        b2WheelJointDef def;
        def.bodyA = copies[w->GetBodyA()];
        def.bodyB = copies[w->GetBodyB()];
        def.collideConnected = w->GetCollideConnected();
        def.localAnchorA = w->GetLocalAnchorA();
        def.localAnchorB = w->GetLocalAnchorB();
        def.localAxisA = w->GetLocalAxisA();
        def.enableLimit = w->IsLimitEnabled();
        def.lowerTranslation = w->GetLowerLimit();
        def.upperTranslation = w->GetUpperLimit();
        def.enableMotor = w->IsMotorEnabled();
        def.maxMotorTorque = w->GetMaxMotorTorque();
        def.motorSpeed = w->GetMotorSpeed();
        def.stiffness = w->GetStiffness();
        def.damping = w->GetDamping();
        _world->CreateJoint(&def);
        ++_joints;
    }
}

int BareWorld::awakeBodies() const {
    return AwakeBodies(*_world);
}

int AwakeBodies(const b2World& world) {
    int n = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        n += b->IsAwake() ? 1 : 0;
    return n;
}

void BareWorld::Step(float dt) {
    // 8 velocity and 3 position iterations.
    _world->Step(dt, 8, 3); // as PhysicsWorld2D::Simulate
}
