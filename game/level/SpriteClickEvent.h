#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

/// A tappable level sprite (the garage sign): a press on its collider that is not over any UI element
/// opens the assembly screen through the loading transition.
class SpriteClickEvent : public eng::Component {
public:
    /// Whether any UI element that takes pointer hits lies under the current pointer position.
    bool IsPointerOverUIObject();

protected:
    void OnMouseDown() override;

private:
    std::vector<eng::RaycastResult> _results; // reused between presses
};
