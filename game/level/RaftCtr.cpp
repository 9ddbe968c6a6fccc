/*
 * Plays the river-crossing sound and offers PlayAudio by name beside the operations that
 * AddBaseOperations adds to the same table.
 */
#include "game/level/RaftCtr.h"

#include "engine/core/RegisterComponent.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SysConst.h"

DG_REGISTER_COMPONENT(RaftCtr);

void RaftCtr::Operations(eng::OperationTable<RaftCtr>& ops) {
    AddBaseOperations(ops);
    ops.Add("PlayAudio", &RaftCtr::PlayAudio);
}

void RaftCtr::PlayAudio() {
    AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_CROSSRIVER);
}
