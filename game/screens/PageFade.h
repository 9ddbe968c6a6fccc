#pragma once
#include "engine/core/Component.h"

namespace eng {
class Fields;
}

/// Shows only the page of a strip that stands in its window: every child of this object is faded by its
/// distance from the window's centre (the parent's origin), fully visible there and invisible one
/// `pageWidth` away. The UI has no clipping, so this keeps the neighbours of a sliding page out of view.
/// Each page needs a canvas group.
class PageFade : public eng::Component {
public:
    /// Canvas pixels from the centre at which a page has faded out.
    float pageWidth = 1015;

    /// After the frame's tweens: sets each page's opacity from where the strip stands.
    void LateUpdate() override;

    void Reflect(eng::Fields& f);
};
