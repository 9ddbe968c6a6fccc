/*
 * Draws a sprite or, without one, a plain colour into the element's rectangle, whole or partly
 * filled. DrawGraphic picks the path: DrawRect gives the area, then either Graphics draws the
 * sprite or quad, or DrawPlainFill builds the partial shape itself. CoversOutput and BarFill
 * answer questions about the same picture without drawing it, so their conditions have to stay in
 * step with what DrawGraphic paints.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(Image);

const std::string& Image::spriteName() const {
    // Static, so that the returned reference stays valid when there is no sprite.
    static const std::string none;
    return _sprite ? _sprite->name : none;
}

void Image::SetSprite(const std::string& ref) {
    if (ref.empty()) {
        _sprite = nullptr;
        return;
    }
    // A failed lookup replaces the old sprite with none, and the image then draws as a plain
    // colour.
    _sprite = Sprites::Find(ref);
    if (!_sprite) Log::Warning("Image on \"" + gameObject()->name() + "\": no sprite \"" + ref + "\"");
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (_sprite && rt) rt->SetSize(_sprite->size());
}

void Image::Awake() {
    // Reflect stores only the reference text; the sprite itself is looked up here.
    if (!_spriteRef.empty()) SetSprite(_spriteRef);
}

// Needs a RectTransform, which callers check first. With preserveAspect the sprite is fitted
// inside and centred: a 200x100 sprite in a 300x300 rectangle has aspect 2, so it keeps width 300,
// gets height 150 and moves up by 75.
Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    if (!_preserveAspect || !_sprite || _sprite->rect.width <= 0 || _sprite->rect.height <= 0) return r;
    float aspect = _sprite->rect.width / _sprite->rect.height;
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::DrawPlainFill(const Rect& r, Color c) const {
    Vec2 corners[4];
    if (_fillMethod != FillMethod::Radial360) {
        Rect part = r;
        bool fromEnd = _fillOrigin == 1;
        if (_fillMethod == FillMethod::Horizontal) {
            part.width = r.width * _fillAmount;
            if (fromEnd) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * _fillAmount;
            if (fromEnd) part.y = r.y + r.height - part.height;
        }
        WindowCornersOf(part, corners);
        Graphics::FillQuad(corners, c);
        return;
    }
    // A fan of thin slices from the centre, starting at the origin side and sweeping the fill amount.
    static constexpr float kStartAngle[4] = {-90, 0, 90, 180}; // bottom, right, top, left
    // The double modulo brings a negative origin into 0..3 as well: -1 becomes 3, the left side.
    float start = kStartAngle[((_fillOrigin % 4) + 4) % 4] * kDeg2Rad;
    // Angles grow counter-clockwise, so a clockwise fill sweeps by a negative angle.
    float sweep = _fillAmount * 2 * kPi * (_fillClockwise ? -1.0f : 1.0f);
    // A full turn takes 48 slices of 7.5 degrees, a quarter turn 12; a tiny fill still gets one.
    int steps = std::max(1, static_cast<int>(std::ceil(_fillAmount * 48)));
    Vec2 c0 = r.center();
    float half = std::max(r.width, r.height); // reach past the corners, then clip to the rectangle
    // Finds where a ray from the centre leaves the rectangle, as the nearer of its vertical and
    // horizontal edges. For 200x100 at 45 degrees the limits are 141 and 70.7, so the point lies
    // 50 right and 50 up. The threshold skips an edge the ray runs parallel to.
    auto onRect = [&](float a) {
        Vec2 d{std::cos(a), std::sin(a)};
        float t = half;
        if (std::fabs(d.x) > 1e-6f) t = std::min(t, r.width * 0.5f / std::fabs(d.x));
        if (std::fabs(d.y) > 1e-6f) t = std::min(t, r.height * 0.5f / std::fabs(d.y));
        return c0 + d * t;
    };
    for (int i = 0; i < steps; ++i) {
        Vec2 a = onRect(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        // The same formula gives the next slice's first edge, so neighbouring slices meet without
        // a gap.
        Vec2 b = onRect(start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps));
        Vertex v[3] = {
            {WindowPoint(c0), {0, 0}, c}, {WindowPoint(a), {0, 0}, c}, {WindowPoint(b), {0, 0}, c}};
        static constexpr int kIdx[3] = {0, 1, 2};
        Graphics::DrawMesh(nullptr, v, 3, kIdx, 3);
    }
}

void Image::DrawGraphic(float groupAlpha) {
    if (!rectTransform()) return;
    Color c = DrawColor(groupAlpha);
    if (c.a <= 0) return;
    Rect r = DrawRect();
    // An empty fill draws nothing, while an amount of 1 takes the ordinary whole-picture path
    // below.
    if (_type == Type::Filled && _fillAmount <= 0) return;
    if (!_sprite) {
        if (_type == Type::Filled && _fillAmount < 1)
            DrawPlainFill(r, c);
        else {
            Vec2 corners[4];
            WindowCornersOf(r, corners);
            Graphics::FillQuad(corners, c);
        }
        return;
    }
    Vec2 corners[4];
    WindowCornersOf(r, corners);
    if (_type == Type::Filled && _fillAmount < 1)
        Graphics::DrawSpriteFilled(_sprite, corners, c, _fillMethod, _fillAmount, _fillOrigin,
                                   _fillClockwise);
    else
        Graphics::DrawSprite(_sprite, corners, c);
}

bool Image::CoversOutput(float groupAlpha) const {
    if (!rectTransform() || DrawColor(groupAlpha).a < 1) return false;
    if (_type == Type::Filled && _fillAmount < 1) return false;
    // Opacity is known once the picture has loaded (it loads on its first draw).
    if (_sprite && (!_sprite->texture || !_sprite->texture->Native() || !_sprite->texture->Opaque()))
        return false;
    Vec2 corners[4];
    // Uses the fitted rectangle, so a picture narrowed by preserveAspect is judged by the area it
    // really paints.
    WindowCornersOf(DrawRect(), corners);
    return Graphics::QuadCoversOutput(corners);
}

Color Image::BarFill(Color bars, float groupAlpha) const {
    const Color c = DrawColor(groupAlpha);
    if (c.a <= 0 || (_type == Type::Filled && _fillAmount < 1)) return Color::Clear();
    if (!_sprite) return c;
    // A picture fitted by preserveAspect may leave part of its rectangle bare, so it does not
    // colour the bars.
    if (_preserveAspect || !_sprite->texture || !_sprite->texture->Native() || !_sprite->texture->Opaque())
        return Color::Clear();
    // The bars fade with the picture: at a drawn alpha of 0.5 an opaque bar colour is returned at
    // 0.5.
    bars.a *= c.a;
    return bars;
}

void Image::Reflect(Fields& f) {
    ReflectGraphic(f);
    f.Field("sprite", _spriteRef);
    f.Enum("imageType", _type, {"Simple", "Filled"}); // "type" names the component
    f.Enum("fillMethod", _fillMethod, {"Horizontal", "Vertical", "Radial360"});
    f.Field("fillAmount", _fillAmount);
    f.Field("fillOrigin", _fillOrigin);
    f.Field("fillClockwise", _fillClockwise);
    f.Field("preserveAspect", _preserveAspect);
    // The field is bound directly to the member, so an authored 1.5 is brought back to 1 here; the
    // fill geometry relies on 0..1.
    _fillAmount = mathf::Clamp01(_fillAmount);
}

void Image::Operations(OperationTable<Image>& ops) {
    ops.Add("SetFillAmount", &Image::SetFillAmount);
    ops.Add("SetSprite", &Image::SetSpriteOp);
    ops.Add("SetNativeSize", &Image::SetNativeSize);
}

} // namespace eng
