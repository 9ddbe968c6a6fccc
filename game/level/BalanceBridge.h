#pragma once
#include "game/level/BridgeBase.h"

/// A seesaw: tips to an absolute angle of ±12 degrees about the depth axis over 2 s, the short way round,
/// with the tweening engine's default ease. Repeating an operation leaves it where it is. Sends nothing
/// by itself (the message operations of BridgeBase stay available to the scene).
class BalanceBridge : public BridgeBase {
public:
    /// Turns the plank to −12 degrees (right end down).
    void RotateRight();
    /// Turns the plank to +12 degrees (left end down).
    void RotateLeft();

    static void Operations(eng::OperationTable<BalanceBridge>& ops);
};
