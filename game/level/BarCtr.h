#pragma once
#include "engine/core/Component.h"
#include "game/framework/MessageData.h"

/// A bar across the road: while an object tagged "Player" is inside its trigger area (on entry and on
/// every physics step), it sends "MVC_CarOperator_StopCollectState", cancelling any collection.
class BarCtr : public eng::Component {
protected:
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerStay2D(eng::Collider2D* other) override;

private:
    void StopCollect(eng::Collider2D* other);

    MessageData _messageData;
};
