/*
 * Folds and unfolds a three-part bridge with a single reusable tween sequence. Start finds the
 * segments and builds the sequence paused; the two named operations then only choose its
 * direction. Completion is reported through an event at the sequence's end.
 */
#include "game/level/JointBridgeCtr.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/tween/Tweens.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(JointBridgeCtr);

namespace {
constexpr float kFoldSeconds = 2.5f;

eng::GameObject* FindJoint(eng::GameObject* root, const std::string& jointName) {
    eng::Transform* found = TransformExtension::FindRecursively(root, jointName);
    if (!found)
        eng::Log::Error("JointBridgeCtr \"" + root->name() + "\": no descendant \"" + jointName + "\"");
    return found ? found->gameObject() : nullptr;
}

// The angle is added to the segment's authored rotation: one placed at 30 degrees with a turn of
// -10 ends at 20.
eng::Tween Turn(eng::GameObject* joint, float degrees) {
    return eng::Tweens::LocalRotate(joint->transform(), {0, 0, degrees}, kFoldSeconds, eng::RotateMode::Add);
}
} // namespace

void JointBridgeCtr::Reflect(eng::Fields& f) {
    BridgeBase::Reflect(f);
    f.Field("JointAngle00", JointAngle00);
    f.Field("JointAngle01", JointAngle01);
    f.Field("JointAngle02", JointAngle02);
    f.Field("CompleteCallBack", CompleteCallBack);
}

void JointBridgeCtr::Operations(eng::OperationTable<JointBridgeCtr>& ops) {
    AddBaseOperations(ops);
    ops.Add("StartActiveJoint", &JointBridgeCtr::StartActiveJoint);
    ops.Add("RemindActiveJoint", &JointBridgeCtr::RemindActiveJoint);
}

void JointBridgeCtr::Start() {
    _joint00 = FindJoint(gameObject(), "Joint00");
    _joint01 = FindJoint(gameObject(), "Joint01");
    _joint02 = FindJoint(gameObject(), "Joint02");
    // Tested after all three lookups, so every missing segment gets its own log line. Nothing is
    // built unless all are found, which avoids a partly folding bridge.
    if (!_joint00 || !_joint01 || !_joint02) return; // a content error: the bridge stays as authored
    // Join starts a turn together with the appended one, so the fold takes 2.5 s in all, not 7.5
    // s. The callback is appended after them and therefore waits for the turns to finish.
    _selfSeq = eng::Sequence::Create()
                   .Append(Turn(_joint00, JointAngle00))
                   .Join(Turn(_joint01, JointAngle01))
                   .Join(Turn(_joint02, JointAngle02))
                   .AppendCallback([this] { CallBack(); });
    // Without SetAutoKill(false) the finished sequence would be gone when RemindActiveJoint wants
    // to reverse it. SetLink ties it to this component, which the callback captures by pointer,
    // and Pause keeps the bridge still until an operation is called.
    _selfSeq.SetEase(eng::Ease::Linear).SetAutoKill(false).SetLink(this).Pause();
}

void JointBridgeCtr::StartActiveJoint() {
    _selfSeq.PlayForward();
}

void JointBridgeCtr::RemindActiveJoint() {
    // Reversing halfway is fine: called 1 s into the fold, it needs 1 s to return to rest.
    _selfSeq.PlayBackwards();
}

void JointBridgeCtr::CallBack() {
    CompleteCallBack.Invoke();
}
