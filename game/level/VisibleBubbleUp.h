#pragma once
#include <functional>

#include "engine/core/Component.h"

/// Passes "this renderer's object became visible to a camera" up to whoever set `objectBecameVisible`
/// (a MovingPlatform puts one on each of its renderers' objects).
class VisibleBubbleUp : public eng::Component {
public:
    /// Called with this component when the renderer on its object is first seen after being unseen.
    std::function<void(VisibleBubbleUp*)> objectBecameVisible;

protected:
    void OnBecameVisible() override;
};
