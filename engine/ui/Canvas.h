#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace eng {

class Fields;
class GameObject;

/// The root of a UI tree. It scales a reference layout (1920x1080 by default) to the screen by its height
/// (or width, or a blend: matchWidthOrHeight 0 = width, 1 = height) and places its RectTransform so that
/// canvas pixels map onto the window: UI world space is screen pixels, origin bottom-left. Children are
/// drawn in hierarchy order, the last sibling on top; canvases among themselves by sortingOrder, then by
/// the order they were enabled. A canvas inside another canvas is part of the outer one.
/// A camera object "UICamera" below the canvas is set up as a pixel camera over the screen (half the
/// screen height as its orthographic size, centred on the screen), so that its WorldToScreenPoint and
/// ScreenToWorldPoint agree with the UI's own mapping.
/// A root canvas keeps the shape of its layout: it covers the largest centred part of the screen whose
/// aspect (width / height) lies in [minAspect, maxAspect] (by default exactly the reference resolution's),
/// and nothing of it is drawn or hit outside that region, so a wider or narrower screen shows bars of
/// whatever is behind (the camera's background colour) instead of stretched or stray art. While an element
/// lies over the whole region (a screen's backdrop, a dialog's dimming mask), the bars take its colour, or
/// `barColor` for an opaque picture (Graphic::BarFill): a full-screen panel over a level hides the level
/// beside it too.
class Canvas final : public Component {
public:
    Vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The range of screen shapes the layout covers; 0 means the reference resolution's aspect, a negative
    /// value no limit on that side.
    float minAspect() const { return _minAspect; }
    float maxAspect() const { return _maxAspect; }
    void SetAspectRange(float minAspect, float maxAspect);
    /// The colour of the bars while an opaque picture covers the canvas.
    Color barColor() const { return _barColor; }
    void SetBarColor(Color c) { _barColor = c; }
    /// Screen pixels per canvas pixel.
    float scaleFactor() const { return _scale; }
    /// The screen rectangle the canvas covers (screen pixels, origin bottom-left, like UI space), as last
    /// applied.
    Rect screenRegion() const { return _region; }
    /// Whether the region leaves part of the screen uncovered.
    bool isBoxed() const { return _boxed; }
    /// The rectangle a canvas covers on a w x h screen: the largest centred one whose aspect lies in
    /// [minAspect, maxAspect] (either <= 0: no limit on that side).
    static Rect RegionFor(int w, int h, float minAspect, float maxAspect);
    /// Not inside another canvas.
    bool isRootCanvas() const;

    /// Sizes and places the root rectangle for the current screen; does nothing when nothing changed.
    void ApplyScaler();
    /// Enabled root canvases in drawing order (bottom first); valid until the next call.
    static const std::vector<Canvas*>& RootCanvases();

    void Reflect(Fields& f);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _referenceResolution{1920, 1080};
    float _matchWidthOrHeight = 1;
    int _sortingOrder = 0;
    float _minAspect = 0, _maxAspect = 0;
    Color _barColor = Color::Black();
    float _scale = 1;
    Rect _region{0, 0, 0, 0};
    bool _boxed = false;
    int _appliedWidth = -1, _appliedHeight = -1;
    uint64_t _appliedHierarchy = 0;
};

} // namespace eng
