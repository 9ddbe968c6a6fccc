#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AssemblePartGrid;

/// Resets the vehicle slots of one sample vehicle: hiding the sample empties its slots and opens them to
/// drops again.
class CarAssembleInit : public eng::Component {
public:
    /// Collects the vehicle slots below the sample, hidden ones included.
    void Awake() override;
    /// Empties and reopens every collected slot.
    void OnDisable() override;

private:
    std::vector<eng::Handle<AssemblePartGrid>> _baseGrids;
};
