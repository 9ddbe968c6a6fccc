#pragma once
#include "engine/core/Component.h"

/// A screen's visible back button: a click takes the same step back as Esc (`EscapeKey::Apply`), so the
/// button and the key never disagree.
class BackButton : public eng::Component {
public:
    /// Adds the step back to the click listener of this object (one is added when there is none).
    void Awake() override;
};
