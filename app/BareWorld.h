#pragma once
#include <box2d/box2d.h>

#include <memory>

/// A plain Box2D world holding copies of another world's bodies, fixtures and wheel joints, stepped with
/// the same settings as the engine's (the bench report's yardstick for the engine's physics cost). It has
/// no contact listener, no contact filter and no game code: only what Box2D itself does.
class BareWorld {
public:
    /// Copies every body (type, pose, velocities, damping, mass), fixture (shape, material, sensor flag,
    /// filter) and wheel joint (anchors, axis, motor, spring, limits) of `source` as it is now.
    explicit BareWorld(b2World& source);
    /// One step of `dt` seconds with the engine's iteration counts.
    void Step(float dt);
    int bodies() const { return _bodies; }
    int fixtures() const { return _fixtures; }
    int joints() const { return _joints; }
    /// Bodies awake now.
    int awakeBodies() const;
    /// Joints of other types, which are not copied.
    int skippedJoints() const { return _skippedJoints; }

private:
    std::unique_ptr<b2World> _world;
    int _bodies = 0, _fixtures = 0, _joints = 0, _skippedJoints = 0;
};

/// Bodies awake in a world.
int AwakeBodies(const b2World& world);
