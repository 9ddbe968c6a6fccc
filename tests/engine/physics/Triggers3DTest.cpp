// 3D trigger volumes and contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody.h"

using namespace eng;

namespace {
// Steps the 3D world over unit boxes and compares the reported events, in order, with an expected
// list. Volume builds each box with a recorder that appends to this shared log, which SetUp
// clears. Tests move boxes through their transforms and then call Simulate, which finds the
// overlaps that began or ended.
std::vector<std::string> g_log;

struct Recorder3D : Component {
    std::string tag;
    void OnTriggerEnter(Collider3D* o) override {
        g_log.push_back(tag + ":enter:" + o->gameObject()->name());
    }
    void OnTriggerExit(Collider3D* o) override { g_log.push_back(tag + ":exit:" + o->gameObject()->name()); }
    void OnCollisionEnter(const Collision3D& c) override {
        g_log.push_back(tag + ":hit:" + c.gameObject->name());
    }
};

// The name doubles as the recorder's tag, so entries read "receiver:kind:other". Without a body
// the box is static, and two such boxes report nothing to each other.
GameObject* Volume(const std::string& name, Vec3 at, bool trigger, bool body) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
    if (body) go->AddComponent<Rigidbody>();
    go->AddComponent<Recorder3D>()->tag = name;
    return go;
}

class Triggers3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // Reloads the layer pairs, which one of the tests changes for the whole 3D world.
        Physics3D::LoadLayerSettings();
    }
};
} // namespace

TEST_F(Triggers3DTest, MovingVolumeEntersAndLeavesATrigger) {
    Volume("Button", {0, 0, 0}, true, false);
    GameObject* mover = Volume("Mover", {5, 0, 0}, false, true);
    Physics3D::Simulate();
    EXPECT_TRUE(g_log.empty());
    // Unit boxes overlap while their centres are less than 1 m apart on each axis, so 0.8 is
    // inside and the 1.2 used below is outside.
    mover->transform()->SetPosition({0.8f, 0, 0});
    Physics3D::Simulate();
    Physics3D::Simulate(); // staying inside reports nothing more
    EXPECT_EQ(g_log, (std::vector<std::string>{"Button:enter:Mover", "Mover:enter:Button"}));
    g_log.clear();
    mover->transform()->SetPosition({1.2f, 0, 0});
    Physics3D::Simulate();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Button:exit:Mover", "Mover:exit:Button"}));
}

TEST_F(Triggers3DTest, NoRigidbodyOrIgnoredLayersMeanNoReports) {
    Volume("A", {0, 0, 0}, true, false);
    GameObject* b = Volume("B", {0.5f, 0, 0}, false, false);
    Physics3D::Simulate();
    EXPECT_TRUE(g_log.empty());
    // The boxes already overlap; now a body is present, and only the ignored layer pair keeps them
    // silent.
    b->AddComponent<Rigidbody>();
    b->SetLayer(8);
    Physics3D::IgnoreLayerCollision(0, 8);
    Physics3D::Simulate();
    EXPECT_TRUE(g_log.empty());
    Physics3D::IgnoreLayerCollision(0, 8, false);
    Physics3D::Simulate();
    // One entry for each side, sent once the pair is allowed again although neither box moved.
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(Triggers3DTest, ScaleAndCentreShapeTheVolume) {
    GameObject* big = Volume("Big", {0, 0, 0}, true, false);
    // The centre is in local units and scales with the object: 1 * 4 puts it at z = 4, and half
    // the scaled size of 4 gives z 2 to 6.
    big->GetComponent<BoxCollider>()->SetCenter({0, 0, 1});
    big->transform()->SetLocalScale({4, 4, 4}); // spans x -2..2 and z 2..6
    // Within the big box in x, but its own depth ends at z = 0.5, short of 2.
    GameObject* mover = Volume("Mover", {1.9f, 0, 0}, false, true);
    Physics3D::Simulate();
    EXPECT_TRUE(g_log.empty()); // beside it in depth
    mover->transform()->SetPosition({1.9f, 0, 3});
    Physics3D::Simulate();
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(Triggers3DTest, SolidVolumesReportContactBeginOnce) {
    Volume("Wall", {0, 0, 0}, false, false);
    GameObject* mover = Volume("Mover", {0.9f, 0, 0}, false, true);
    Physics3D::Simulate();
    Physics3D::Simulate();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Wall:hit:Mover", "Mover:hit:Wall"}));
    // Apart and back: a new contact.
    mover->transform()->SetPosition({3, 0, 0});
    Physics3D::Simulate();
    mover->transform()->SetPosition({0.9f, 0, 0});
    Physics3D::Simulate();
    // Two entries for each contact. The recorder does not log the end of a collision, so the
    // parting adds none.
    EXPECT_EQ(g_log.size(), 4u);
}

TEST_F(Triggers3DTest, DisabledVolumeLeavesAtTheNextStep) {
    GameObject* button = Volume("Button", {0, 0, 0}, true, false);
    Volume("Mover", {0.5f, 0, 0}, false, true);
    Physics3D::Simulate();
    // Drops the entries for entering, so only the exit caused by disabling is compared.
    g_log.clear();
    button->GetComponent<BoxCollider>()->SetEnabled(false);
    Physics3D::Simulate();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Button:exit:Mover", "Mover:exit:Button"}));
}
