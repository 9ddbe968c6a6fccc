#pragma once
#include "engine/core/SceneEvent.h"
#include "game/level/BridgeBase.h"

namespace eng {
class Rigidbody2D;
}

/// A platform with a physics body that the player slides by buttons. Each action tweens the body (through
/// kinematic physics moves) one step along one axis over `Time` seconds, linear, from wherever it stands;
/// a second action during a move starts a second tween and leaves the first running. Each move fires
/// `CallBack` when it starts and again when it ends, and every firing first sends
/// "MVC_CarOperator_DirverState" true, then runs the authored bindings.
class BridgeCtr : public BridgeBase {
public:
    /// Horizontal travel of one left or right move, world units.
    float DistanceX = 0;
    /// Vertical travel of one up or down move, world units.
    float DistanceY = 1;
    /// Duration of one move, seconds.
    float Time = 2;
    /// Fired when a move starts and again when it ends.
    eng::SceneEvent CallBack;

    /// Moves up by DistanceY.
    void UpAction();
    /// Moves down by DistanceY.
    void DownAction();
    /// Moves left by DistanceX.
    void LeftAction();
    /// Moves right by DistanceX.
    void RightAction();

    void Reflect(eng::Fields& f);
    static void Operations(eng::OperationTable<BridgeCtr>& ops);

protected:
    void Start() override;

private:
    /// One move of `delta` along `axis` (0 = x, 1 = y).
    void Move(int axis, float delta);
    /// Fires CallBack: the drive-again message (once started), then the bindings.
    void FireCallBack();

    eng::Rigidbody2D* _selfRig2d = nullptr;
    bool _sendsDriveState = false; // Start has hooked the drive-again message into CallBack
};
