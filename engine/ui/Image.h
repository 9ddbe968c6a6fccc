#pragma once
#include <string>

#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A picture in the UI: a sprite (referenced as "Atlas/Sprite") tinted by the colour, drawn whole (simple)
/// or partly (filled: horizontally, vertically or radially by fillAmount), optionally keeping the
/// sprite's proportions inside the rectangle. Without a sprite it draws a plain rectangle of its colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    using FillMethod = eng::FillMethod;

    /// The sprite shown, or nullptr. Sprites belong to their atlas.
    const Sprite* sprite() const { return _sprite; }
    /// The sprite's own name, empty when none.
    const std::string& spriteName() const;
    /// Shows the sprite "Atlas/Sprite" (empty clears); an unknown sprite logs and clears.
    void SetSprite(const std::string& ref);
    /// Shows a sprite (nullptr clears).
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    Type type() const { return _type; }
    void SetType(Type t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    float fillAmount() const { return _fillAmount; }
    /// 0..1 (clamped).
    void SetFillAmount(float amount) { _fillAmount = mathf::Clamp01(amount); }
    /// Horizontal: 0 = from the left, 1 = from the right. Vertical: 0 = bottom, 1 = top. Radial: 0 = bottom,
    /// 1 = right, 2 = top, 3 = left.
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }
    /// Resizes the rectangle to the sprite's size in pixels (nothing without a sprite).
    void SetNativeSize();

    void DrawGraphic(float groupAlpha) override;
    /// A whole, unrotated, opaque picture (or plain colour) over the whole output.
    bool CoversOutput(float groupAlpha) const override;
    /// A plain colour extends into the bars as it is; an opaque picture leaves them `bars` at its opacity.
    Color BarFill(Color bars, float groupAlpha) const override;
    void Reflect(Fields& f);
    void Awake() override;
    static void Operations(OperationTable<Image>& ops);

private:
    void SetSpriteOp(const std::string& ref) { SetSprite(ref); }
    /// The drawn part of the rectangle (local): the whole, or the sprite's proportions centred in it.
    Rect DrawRect() const;
    void DrawPlainFill(const Rect& r, Color c) const;
    std::string _spriteRef; // as authored, resolved at creation
    const Sprite* _sprite = nullptr;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace eng
