#pragma once
#include "engine/core/SceneEvent.h"
#include "engine/tween/Sequence.h"
#include "game/level/BridgeBase.h"

namespace eng {
class GameObject;
}

/// A bridge of three hinged segments, the descendants "Joint00", "Joint01" and "Joint02". At start it
/// builds one folding sequence (each segment turned by its angle about the depth axis, added to its
/// rotation, all three over the same 2.5 s, then `CompleteCallBack`), linear, kept for replay and paused.
class JointBridgeCtr : public BridgeBase {
public:
    /// Turn of the first segment when the bridge is worked, degrees.
    float JointAngle00 = -10;
    /// Turn of the second segment, degrees.
    float JointAngle01 = 10;
    /// Turn of the third segment, degrees.
    float JointAngle02 = 10;
    /// Fired when the folding sequence reaches its end.
    eng::SceneEvent CompleteCallBack;

    /// Plays the folding sequence forward from where it stands.
    void StartActiveJoint();
    /// Plays it backward from where it stands, turning the segments back to their rest angles.
    void RemindActiveJoint();

    /// The folding sequence (inactive when a segment was missing at start).
    const eng::Sequence& selfSeq() const { return _selfSeq; }

    void Reflect(eng::Fields& f);
    static void Operations(eng::OperationTable<JointBridgeCtr>& ops);

protected:
    void Start() override;

private:
    /// The sequence's end step.
    void CallBack();

    eng::GameObject* _joint00 = nullptr;
    eng::GameObject* _joint01 = nullptr;
    eng::GameObject* _joint02 = nullptr;
    eng::Sequence _selfSeq;
};
