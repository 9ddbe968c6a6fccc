/*
 * Gives the 2D physics tests a common starting state, small scene builders and a way to observe
 * callbacks. SetUp resets the global Physics2D settings before each test; a test then builds its
 * scene with Ground and Box, advances it with Steps, and reads poses or the text that Recorder
 * components wrote.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

/// Writes every physics callback its object receives as "tag:kind:otherObject".
struct Recorder : eng::Component {
    // Not owned; the list must outlive the component's callbacks. While null, callbacks are
    // dropped silently.
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void Add(const std::string& kind, const eng::Component* other) {
        if (out) out->push_back(tag + ":" + kind + ":" + (other ? other->gameObject()->name() : "?"));
    }
    void OnTriggerEnter2D(eng::Collider2D* o) override { Add("enter", o); }
    void OnTriggerStay2D(eng::Collider2D* o) override { Add("stay", o); }
    void OnTriggerExit2D(eng::Collider2D* o) override { Add("exit", o); }
    // The collider in the collision is the other party's, so entries name the opposite object just
    // as the trigger ones do.
    void OnCollisionEnter2D(const eng::Collision2D& c) override { Add("hit", c.collider); }
    void OnCollisionExit2D(const eng::Collision2D& c) override { Add("part", c.collider); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These settings are global, so changes made by one test would otherwise leak into the
        // next.
        eng::Physics2D::LoadLayerSettings();
        eng::Physics2D::SetGravity({0, -9.81f});
        eng::Physics2D::SetQueriesHitTriggers(true);
    }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            eng::Physics2D::Simulate(0.02f);
    }

    static eng::GameObject* Ground(float y = 0, float halfWidth = 20) {
        eng::GameObject* go = eng::GameObject::Create("Ground");
        go->transform()->SetPosition({0, y, 0});
        go->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-halfWidth, 0}, {halfWidth, 0}});
        return go;
    }

    static eng::Rigidbody2D* Box(const std::string& name, eng::Vec2 at, eng::Vec2 size = {1, 1}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        // Added after the body on the same object, so the box moves with it.
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return rb;
    }

    // Matches whole entries only, tag and name included.
    static int Count(const std::vector<std::string>& log, const std::string& entry) {
        int n = 0;
        for (auto& e : log)
            n += e == entry;
        return n;
    }
};

} // namespace physics_test
