/*
 * Walks an object along a fixed path of world points in physics steps. Start turns the local nodes
 * into world positions, and Init sets the walking state that ResetPlatform later restores.
 * FixedUpdate does the moving and calls AdvanceNode at each arrival to choose the following
 * target. StartMoving, StopMoving and a first sighting merely switch m_Started, which FixedUpdate
 * checks when a step begins. A walk with nowhere left to go is marked by m_Current being equal to
 * m_Next.
 */
#include "game/level/MovingPlatform.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/VisibleBubbleUp.h"

DG_REGISTER_COMPONENT(MovingPlatform);

namespace {
// A wait shorter than this lets the rest of the step's budget carry on to the following node.
constexpr float kWaitEpsilon = 0.001f;
} // namespace

void MovingPlatform::Reflect(eng::Fields& f) {
    f.Field("speed", speed);
    f.Enum("platformType", platformType, {"BACK_FORTH", "LOOP", "ONCE"});
    f.Field("startMovingOnlyWhenVisible", startMovingOnlyWhenVisible);
    f.Field("isMovingAtStart", isMovingAtStart);
    f.Field("callBack", CallBackEvent.callBack);
    f.Field("localNodes", localNodes);
    f.Field("waitTimes", waitTimes);
}

void MovingPlatform::Operations(eng::OperationTable<MovingPlatform>& ops) {
    ops.Add("StartMoving", &MovingPlatform::StartMoving);
    ops.Add("StopMoving", &MovingPlatform::StopMoving);
    ops.Add("ResetPlatform", &MovingPlatform::ResetPlatform);
}

void MovingPlatform::Start() {
    m_Body = GetComponent<eng::Rigidbody2D>();
    if (m_Body)
        m_Body->SetIsKinematic(true);
    else
        eng::Log::Error("MovingPlatform \"" + name() + "\": no Rigidbody2D; the object itself is moved");

    std::vector<eng::SpriteRenderer*> renderers;
    gameObject()->GetComponentsInChildren(renderers, false);
    for (eng::SpriteRenderer* renderer : renderers) {
        // Renderers disabled at this moment get no VisibleBubbleUp, so enabling one later does not
        // report a sighting through it.
        if (!renderer->enabled()) continue;
        auto* bubble = renderer->gameObject()->AddComponent<VisibleBubbleUp>();
        bubble->objectBecameVisible = [this](VisibleBubbleUp* source) { BecameVisible(source); };
    }

    // Bad node lists would index out of range: keep one node and pad the waits with 0.
    if (localNodes.empty()) {
        eng::Log::Warning("MovingPlatform \"" + name() + "\": no nodes; the platform stays where it is");
        localNodes.push_back({0, 0, 0});
    }
    if (waitTimes.size() < localNodes.size()) {
        eng::Log::Warning("MovingPlatform \"" + name() +
                          "\": fewer waitTimes than localNodes; 0 s for the rest");
        waitTimes.resize(localNodes.size(), 0.0f);
    }
    // Converted once, before the platform moves: TransformPoint depends on the current placement,
    // so converting again later would shift the whole path.
    m_WorldNode.clear();
    for (const eng::Vec3& node : localNodes)
        m_WorldNode.push_back(transform()->TransformPoint(node));
    Init();
}

void MovingPlatform::Init() {
    m_Current = 0;
    m_Dir = 1;
    // With a single node both indices are 0, which keeps FixedUpdate from moving at all.
    m_Next = localNodes.size() > 1 ? 1 : 0;
    m_WaitTime = waitTimes.empty() ? 0.0f : waitTimes[0];
    m_VeryFirstStart = false;
    if (isMovingAtStart) {
        m_Started = !startMovingOnlyWhenVisible;
        m_VeryFirstStart = true;
    } else {
        m_Started = false;
    }
}

void MovingPlatform::StartMoving() {
    m_Started = true;
}

void MovingPlatform::StopMoving() {
    m_Started = false;
}

void MovingPlatform::ResetPlatform() {
    if (!m_WorldNode.empty()) transform()->SetPosition(m_WorldNode[0]);
    Init();
}

void MovingPlatform::BecameVisible(VisibleBubbleUp* /*source*/) {
    // The flag is cleared by the first sighting, so later ones cannot restart a platform that
    // StopMoving has halted.
    if (!m_VeryFirstStart) return;
    m_Started = true;
    m_VeryFirstStart = false;
}

void MovingPlatform::FixedUpdate() {
    if (!m_Started || m_Current == m_Next) return;
    float dt = eng::Time::fixedDeltaTime();
    // The step that uses up the wait does not move either: a wait of 0.05 s at 0.02 s per step
    // holds the platform for three steps.
    if (m_WaitTime > 0) {
        m_WaitTime -= dt;
        return;
    }
    // The body reaches its move target only in the physics step after this one, so the sub-steps walk a
    // position of their own and the body is sent to where the last one ends.
    eng::Vec2 position = transform()->position().xy();
    bool moved = false;
    int idleSteps = 0; // sub-steps that covered no distance (nodes on top of each other)
    // At speed 5 and 0.02 s per step the budget is 0.1. A node 0.04 away without a wait takes 0.04
    // of it, and the remaining 0.06 goes toward the following node.
    float budget = speed * dt;
    while (budget > 0) {
        eng::Vec2 toNode = m_WorldNode[static_cast<size_t>(m_Next)].xy() - position;
        float step = budget;
        float distanceSq = toNode.x * toNode.x + toNode.y * toNode.y;
        // The comparison is strict: a node exactly one budget away is touched in this step but
        // counts as reached in the next, through a sub-step of length 0.
        if (distanceSq < budget * budget) {
            step = std::sqrt(distanceSq);
            m_Current = m_Next;
            m_WaitTime = waitTimes[static_cast<size_t>(m_Current)];
            // Must come after m_Current and m_WaitTime are set from the old m_Next, because
            // AdvanceNode overwrites m_Next.
            AdvanceNode();
        }
        float length = std::sqrt(distanceSq);
        m_Velocity =
            length > 0 ? eng::Vec2{toNode.x / length * step, toNode.y / length * step} : eng::Vec2{0, 0};
        position = position + m_Velocity;
        moved = true;
        budget -= step;
        if (m_WaitTime > kWaitEpsilon) break;
        // A finished walk, or nodes that all lie on one point, would spend nothing and loop for ever.
        if (m_Current == m_Next) break;
        // Sub-steps between coinciding nodes leave the budget untouched; more of them than there
        // are nodes ends the loop.
        if (step <= 0 && ++idleSteps > static_cast<int>(m_WorldNode.size())) break;
    }
    if (!moved) return;
    if (m_Body)
        m_Body->MovePosition(position);
    else
        transform()->SetPosition({position.x, position.y, transform()->position().z});
}

// Expects at least two nodes, which FixedUpdate's early return ensures; otherwise count - 2 would
// be negative. With three nodes, BACK_FORTH yields the targets 1, 2, 1, 0, 1 and so on.
void MovingPlatform::AdvanceNode() {
    int count = static_cast<int>(m_WorldNode.size());
    if (m_Dir >= 1) {
        // Runs before m_Next changes, so a listener still sees next() equal to current(). Arrivals
        // on the way back do not fire it.
        CallBackEvent.callBack.Invoke();
        m_Next += 1;
        if (m_Next >= count) {
            switch (platformType) {
            case MovingPlatformType::BACK_FORTH:
                m_Next = count - 2;
                m_Dir = -1;
                break;
            case MovingPlatformType::LOOP:
                m_Next = 0;
                break;
            case MovingPlatformType::ONCE:
                // Steps back onto the last node, making m_Next equal to m_Current. StartMoving
                // alone therefore cannot set the platform going again; ResetPlatform has to come
                // first.
                m_Next -= 1;
                m_Started = false;
                break;
            }
        }
    } else {
        m_Next -= 1;
        if (m_Next < 0) {
            switch (platformType) {
            case MovingPlatformType::BACK_FORTH:
                m_Next = 1;
                m_Dir = 1;
                break;
            case MovingPlatformType::LOOP:
                m_Next = count - 1;
                break;
            case MovingPlatformType::ONCE:
                m_Next += 1;
                m_Started = false;
                break;
            }
        }
    }
}
