#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "game/level/FinishedCallBack.h"
#include "game/level/MovingPlatformType.h"

namespace eng {
class Fields;
class Rigidbody2D;
} // namespace eng

class VisibleBubbleUp;

/// A platform that travels through a list of nodes at `speed`, in physics steps, moving its kinematic
/// body. Nodes are given relative to the platform's placement at start and fixed in the world then. Each
/// step spends a distance budget of speed × step time: a node reached with budget to spare carries the
/// platform on toward the following node in the same step, unless that node has a wait above 0.001 s.
class MovingPlatform : public eng::Component {
public:
    /// Travel speed, world units per second.
    float speed = 1;
    MovingPlatformType platformType = MovingPlatformType::BACK_FORTH;
    /// With isMovingAtStart: hold the platform until one of its renderers is first seen by a camera.
    bool startMovingOnlyWhenVisible = false;
    /// Starts (or waits for its first sighting) by itself.
    bool isMovingAtStart = true;
    /// Its `callBack` fires on each node arrival going forward.
    FinishedCallBack CallBackEvent;
    /// The nodes, relative to the platform's own placement.
    std::vector<eng::Vec3> localNodes{eng::Vec3{0, 0, 0}};
    /// Seconds to wait at each node, same index as localNodes.
    std::vector<float> waitTimes{0.0f};

    /// The nodes in world space (computed at start).
    const std::vector<eng::Vec3>& worldNode() const { return m_WorldNode; }
    /// Displacement applied in the last sub-step.
    eng::Vec2 Velocity() const { return m_Velocity; }
    int current() const { return m_Current; }
    int next() const { return m_Next; }
    int dir() const { return m_Dir; }
    float waitTime() const { return m_WaitTime; }
    bool started() const { return m_Started; }
    bool veryFirstStart() const { return m_VeryFirstStart; }

    /// Moves in the following physics steps.
    void StartMoving();
    /// Holds still from the next physics step.
    void StopMoving();
    /// Places the platform on its first node and returns to the start-up state.
    void ResetPlatform();
    /// A renderer of the platform was seen: starts a platform waiting for its first sighting.
    void BecameVisible(VisibleBubbleUp* source);

    void Reflect(eng::Fields& f);
    static void Operations(eng::OperationTable<MovingPlatform>& ops);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Init();
    /// After the node at m_Current was reached: picks the next one by direction and type.
    void AdvanceNode();

    std::vector<eng::Vec3> m_WorldNode;
    int m_Current = 0;
    int m_Next = 0;
    int m_Dir = 1;
    float m_WaitTime = -1;
    eng::Rigidbody2D* m_Body = nullptr;
    eng::Vec2 m_Velocity{0, 0};
    bool m_Started = false;
    bool m_VeryFirstStart = false;
};
