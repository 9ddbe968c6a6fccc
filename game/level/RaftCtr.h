#pragma once
#include "game/level/BridgeBase.h"

/// A raft: the message operations of BridgeBase plus the river-crossing sound.
class RaftCtr : public BridgeBase {
public:
    /// Plays "Battle_CrossRiver" once through the audio player.
    void PlayAudio();

    static void Operations(eng::OperationTable<RaftCtr>& ops);
};
