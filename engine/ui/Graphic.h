#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace eng {

class Fields;

/// Base of every drawn UI element (image, raw image, text): a colour, whether it takes pointer hits, and
/// its rectangle. UI world space is screen pixels with the origin at the bottom-left (the canvas maps
/// itself onto the screen), so world corners are screen points.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    /// The element's own colour (tweens animate it).
    void SetColor(Color c) { _color = c; }
    /// Whether the element receives pointer hits.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    /// A colour multiplied in while drawing, owned by selectables (press tint); not serialised.
    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    /// Extra opacity owned by toggles for their check mark; not serialised.
    float toggleAlpha() const { return _toggleAlpha; }
    void SetToggleAlpha(float a) { _toggleAlpha = a; }

    RectTransform* rectTransform() const;
    /// True when `screenPoint` lies inside the element's rectangle (rotation and scale included).
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// The rectangle's corners in window pixels (top-left origin): bottom-left, top-left, top-right,
    /// bottom-right.
    void WindowCorners(Vec2 out[4]) const;
    /// A point of the local rectangle space mapped to window pixels.
    Vec2 WindowPoint(Vec2 local) const;
    /// Local rectangle corners (same order) mapped to window pixels.
    void WindowCornersOf(const Rect& local, Vec2 out[4]) const;
    /// The colour as drawn: own colour x tint, alpha also x toggle alpha x `groupAlpha`.
    Color DrawColor(float groupAlpha) const;
    /// Draws the element; `groupAlpha` is the combined opacity of the canvas groups above it.
    virtual void DrawGraphic(float /*groupAlpha*/) {}
    /// True when drawing it (at `groupAlpha`) paints every pixel of the output with opaque colour, so that
    /// nothing drawn before it shows.
    virtual bool CoversOutput(float /*groupAlpha*/) const { return false; }
    /// The colour the bars beside a boxed canvas take while this element, drawn at `groupAlpha`, lies over
    /// the canvas's whole region (a backdrop or a dimming mask), so that the screen outside the layout's
    /// shape does not show the world going on beneath it; `bars` is the canvas's bar colour. Transparent:
    /// the bars stay as they are (the default, and for what is not a plain fill or an opaque picture).
    virtual Color BarFill(Color /*bars*/, float /*groupAlpha*/) const { return Color::Clear(); }

    /// Every enabled graphic on an active object, in no particular order (ray casts test these first
    /// and order only the few hits). Subclasses overriding OnEnable/OnDisable call the base.
    static const std::vector<Graphic*>& Enabled();
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ReflectGraphic(Fields& f);

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    float _toggleAlpha = 1;
    bool _raycastTarget = true;
    size_t _enabledIndex = SIZE_MAX;
};

} // namespace eng
