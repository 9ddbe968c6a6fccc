#pragma once
#include "engine/core/Component.h"

/// Keeps its object, with all of that object's children, alive across scene loads. Authored scenes attach
/// it to the objects that must persist. (The name's spelling is part of the authored scenes.)
class DontDestory : public eng::Component {
public:
    /// Marks the object to survive scene changes (its whole tree moves to the persistent root).
    void Awake() override;
};
