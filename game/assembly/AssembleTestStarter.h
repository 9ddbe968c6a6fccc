#pragma once
#include "engine/core/Component.h"

/// Opens the assembly screen directly in a test scene (assets/Scenes/TestAssemble.json): loads the parts
/// catalogue as start-up would and pushes "AssemblePanel" on its first frame. Never placed in the game's
/// own scenes.
class AssembleTestStarter : public eng::Component {
public:
    void Start() override;
};
