#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "game/framework/MessageData.h"

namespace eng {
class Fields;
}

/// Base of the level's movable mechanisms (sliding bridge, seesaw, folding bridge, raft). It steers the
/// vehicle only through messages on "MVC_CarOperator", reusing one record for every send; each
/// operation below may be bound to any authored scene event.
class BridgeBase : public eng::Component {
public:
    /// Launch velocity handed to the vehicle by AddForce (world units per second); authored per mechanism.
    eng::Vec2 Velocity{0, 0};

    /// Sends "MVC_CarOperator_DirverState" with `value`: true lets the vehicle drive, false holds it.
    void CarMoveState(bool value);
    /// Sends "MVC_CarOperator_AddHVForce" with Velocity: the vehicle is held and launched.
    void AddForce();
    /// Sends "MVC_CarOperator_RecoverHVState" (the record's value is left as it was): unlocks rotation.
    void RecoverState();
    /// Sends "MVC_CarOperator_NoLeftRow": the vehicle may no longer drive to the left.
    void NoLeftRow();
    /// Sends "MVC_CarOperator_YesLeftRow": driving to the left is allowed again.
    void YesLeftRow();

    /// The record of the last send (tests and diagnostics).
    const MessageData& messageData() const { return _messageData; }

    void Reflect(eng::Fields& f);
    static void Operations(eng::OperationTable<BridgeBase>& ops) { AddBaseOperations(ops); }

protected:
    /// Adds the message operations above to a derived type's table.
    template <class T> static void AddBaseOperations(eng::OperationTable<T>& ops) {
        ops.Add("CarMoveState", static_cast<void (T::*)(bool)>(&BridgeBase::CarMoveState));
        ops.Add("AddForce", static_cast<void (T::*)()>(&BridgeBase::AddForce));
        ops.Add("RecoverState", static_cast<void (T::*)()>(&BridgeBase::RecoverState));
        ops.Add("NoLeftRow", static_cast<void (T::*)()>(&BridgeBase::NoLeftRow));
        ops.Add("YesLeftRow", static_cast<void (T::*)()>(&BridgeBase::YesLeftRow));
    }

private:
    void Send(const std::string& key);

    MessageData _messageData;
};
