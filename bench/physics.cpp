// One 2D physics step of a small vehicle and 200 bodies: through the engine (transform sync, write-back,
// contact bookkeeping and delivery) and, side by side, the same bodies in a bare Box2D world. The ratio of
// the two is the engine's overhead.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

using namespace eng;

namespace {
constexpr int kBodies = 200;
constexpr float kGroundHalf = 5000;
constexpr float kMotorSpeed = 180; // degrees per second

// Bodies stand in a grid of 20 columns above the ground; every other one is a circle.
b2Vec2 BodyPlace(int i) {
    return {-15.0f + static_cast<float>(i % 20) * 1.5f, 2.0f + static_cast<float>(i / 20) * 1.2f};
}

// A trigger along the road, so that the engine also has trigger pairs to keep.
struct Counter : Component {
    int n = 0;
    void OnTriggerStay2D(Collider2D*) override { ++n; }
};

void BuildEngineScene() {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<EdgeCollider2D>()->SetPoints({{-kGroundHalf, 0}, {kGroundHalf, 0}});
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({0, 1, 0});
    auto* area = zone->AddComponent<BoxCollider2D>();
    area->SetSize({40, 2});
    area->SetIsTrigger(true);
    zone->AddComponent<Counter>();

    GameObject* car = GameObject::Create("Car");
    GameObject* body = GameObject::Create("CarBody", car->transform());
    body->transform()->SetPosition({-30, 1, 0});
    auto* chassis = body->AddComponent<Rigidbody2D>();
    chassis->SetMass(4);
    body->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
    for (float x : {-0.7f, 0.7f}) {
        GameObject* w = GameObject::Create("Wheel", car->transform());
        w->transform()->SetPosition({-30 + x, 0.5f, 0});
        w->AddComponent<Rigidbody2D>();
        w->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        auto* j = w->AddComponent<WheelJoint2D>();
        j->SetConnectedBody(chassis);
        j->SetUseMotor(true);
        j->SetMotor({kMotorSpeed, 200});
    }
    for (int i = 0; i < kBodies; ++i) {
        b2Vec2 p = BodyPlace(i);
        GameObject* go = GameObject::Create("Body");
        go->transform()->SetPosition({p.x, p.y, 0});
        go->AddComponent<Rigidbody2D>();
        if (i % 2)
            go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        else
            go->AddComponent<BoxCollider2D>();
    }
}

// The same world in plain Box2D: two one-sided chains for the two-sided ground, the same masses.
void BuildBareWorld(b2World& world) {
    b2BodyDef gd;
    b2Body* ground = world.CreateBody(&gd);
    b2Vec2 road[2] = {{-kGroundHalf, 0}, {kGroundHalf, 0}};
    for (int side = 0; side < 2; ++side) {
        b2ChainShape chain;
        b2Vec2 v[2] = {road[side], road[1 - side]};
        chain.CreateChain(v, 2, v[0] + (v[0] - v[1]), v[1] + (v[1] - v[0]));
        ground->CreateFixture(&chain, 0);
    }
    b2BodyDef zd;
    zd.position.Set(0, 1);
    b2Body* zone = world.CreateBody(&zd);
    b2PolygonShape zoneShape;
    zoneShape.SetAsBox(20, 1);
    b2FixtureDef zf;
    zf.shape = &zoneShape;
    zf.isSensor = true;
    zone->CreateFixture(&zf);

    b2BodyDef cd;
    cd.type = b2_dynamicBody;
    cd.position.Set(-30, 1);
    b2Body* chassis = world.CreateBody(&cd);
    b2PolygonShape box;
    box.SetAsBox(1, 0.25f);
    chassis->CreateFixture(&box, 4.0f / (2 * 0.5f));
    for (float x : {-0.7f, 0.7f}) {
        b2BodyDef wd;
        wd.type = b2_dynamicBody;
        wd.position.Set(-30 + x, 0.5f);
        b2Body* wheel = world.CreateBody(&wd);
        b2CircleShape circle;
        circle.m_radius = 0.3f;
        wheel->CreateFixture(&circle, 1.0f / (b2_pi * 0.09f));
        b2WheelJointDef jd;
        jd.Initialize(chassis, wheel, wheel->GetPosition(), {0, 1});
        jd.enableMotor = true;
        jd.motorSpeed = -kMotorSpeed * b2_pi / 180;
        jd.maxMotorTorque = 200;
        b2LinearStiffness(jd.stiffness, jd.damping, 2.0f, 0.7f, chassis, wheel);
        world.CreateJoint(&jd);
    }
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = BodyPlace(i);
        b2Body* b = world.CreateBody(&bd);
        b2FixtureDef fd;
        fd.friction = 0.4f;
        b2PolygonShape square;
        square.SetAsBox(0.5f, 0.5f);
        b2CircleShape round;
        round.m_radius = 0.5f;
        if (i % 2) {
            fd.shape = &round;
            fd.density = 1.0f / (b2_pi * 0.25f); // 1 kg, as the engine's default mass
        } else {
            fd.shape = &square;
            fd.density = 1.0f;
        }
        b->CreateFixture(&fd);
        b->SetAngularDamping(0.05f);
    }
}

// range(0): steps run before measuring (0 = bodies falling and piling up, 250 = mostly at rest).
void EngineStep(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    World::Reset();
    BuildEngineScene();
    for (int i = 0; i < state.range(0); ++i)
        Physics2D::Simulate(0.02f);
    int steps = 0;
    for (auto _ : state) {
        Physics2D::Simulate(0.02f);
        if (++steps == 150 && state.range(0) == 0) {
            // Keep measuring the falling phase: start the pile again.
            state.PauseTiming();
            World::Reset();
            BuildEngineScene();
            steps = 0;
            state.ResumeTiming();
        }
    }
    World::Reset();
}

void BareBox2DStep(benchmark::State& state) {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    BuildBareWorld(*world);
    for (int i = 0; i < state.range(0); ++i)
        world->Step(0.02f, 8, 3);
    int steps = 0;
    for (auto _ : state) {
        world->Step(0.02f, 8, 3);
        if (++steps == 150 && state.range(0) == 0) {
            state.PauseTiming();
            world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
            BuildBareWorld(*world);
            steps = 0;
            state.ResumeTiming();
        }
    }
}
} // namespace

BENCHMARK(EngineStep)
    ->Name("PhysicsStep/Engine/vehicle+200")
    ->Arg(0)
    ->Arg(250)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBox2DStep)
    ->Name("PhysicsStep/BareBox2D/vehicle+200")
    ->Arg(0)
    ->Arg(250)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
