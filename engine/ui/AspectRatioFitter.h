#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Fields;

/// Keeps its rectangle at a width/height ratio: one side driving the other, or fitted inside (or
/// enveloping) the parent's rectangle, centred. Applied in LateUpdate and whenever a setting changes.
class AspectRatioFitter : public Component {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode aspectMode() const { return _mode; }
    void SetAspectMode(Mode m);
    /// Width divided by height; values at or below 0 are ignored.
    float aspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio);
    /// Applies the ratio at once.
    void Apply();

    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Reflect(Fields& f);

private:
    Mode _mode = Mode::None;
    float _ratio = 1;
};

} // namespace eng
