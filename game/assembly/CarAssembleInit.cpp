#include "game/assembly/CarAssembleInit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "game/assembly/AssemblePartGrid.h"

DG_REGISTER_COMPONENT(CarAssembleInit);

void CarAssembleInit::Awake() {
    std::vector<AssemblePartGrid*> grids;
    gameObject()->GetComponentsInChildren<AssemblePartGrid>(grids, true);
    _baseGrids.assign(grids.begin(), grids.end());
}

void CarAssembleInit::OnDisable() {
    // The slots may already be gone when the whole sample is being destroyed.
    for (const eng::Handle<AssemblePartGrid>& handle : _baseGrids) {
        AssemblePartGrid* grid = handle.Live();
        if (!grid) continue;
        grid->ClearGridInfo();
        grid->InitState();
    }
}
