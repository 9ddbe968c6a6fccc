// The save key's derivation starts on the save writer as the engine starts, so that the start-up's loads
// and saves find it made (or nearly) instead of spending tens of milliseconds on it before the first frame.
#include "engine/core/EngineSystem.h"
#include "engine/store/SaveStore.h"
#include "game/data/PlayerSave.h"
#include "game/data/SaveKeyScheme.h"
#include "game/framework/PathConst.h"

namespace {

class SaveKeyWarmup : public eng::EngineSystem {
public:
    bool Init(const eng::EngineOptions& /*options*/) override {
        // The volume is saved at every start-up, so its file is there from the second run on and carries
        // the installation's salt.
        // The folder is not created here: an engine started without the game's start-up leaves no trace.
        eng::SaveStore::Prepare(
            PlayerSave::KeyIn(PathConst::LocalResourcePath() + "config/", SaveKeyScheme::TagVolume));
        return true;
    }
};

} // namespace

DG_ENGINE_SYSTEM(SaveKeyWarmup);
