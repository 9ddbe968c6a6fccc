/*
 * Draws a string inside its rectangle, with the font size converted from canvas units to window
 * pixels; nothing is drawn without text, a rectangle or a visible colour.
 */
#include "engine/ui/Text.h"

#include "engine/core/RegisterComponent.h"
#include "engine/render/Graphics.h"

namespace eng {

DG_REGISTER_COMPONENT(Text);

void Text::DrawGraphic(float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (_text.empty() || !rt) return;
    Color c = DrawColor(groupAlpha);
    if (c.a <= 0) return;
    Vec2 corners[4];
    WindowCorners(corners);
    // The font scales with the canvas: measure the rectangle's height in window pixels.
    Rect r = rt->rect();
    float windowHeight = Vec2::Distance(corners[0], corners[1]);
    // A rectangle without height would divide by zero, so the transform's own scale is used
    // instead.
    float scale = r.height > 0 ? windowHeight / r.height : rt->lossyScale().y;
    // Relies on the row-by-row order of TextAnchor: MiddleRight is 5, so hAlign is 5 % 3 - 1 = 1
    // and vAlign is 1 - 5 / 3 = 0.
    int a = static_cast<int>(_alignment);
    int hAlign = a % 3 - 1; // left, centre, right
    int vAlign = 1 - a / 3; // upper = top (1), lower = bottom (-1)
    Graphics::DrawText(_text, static_cast<float>(_fontSize) * scale, c, corners, hAlign, vAlign, _wrap);
}

void Text::Reflect(Fields& f) {
    ReflectGraphic(f);
    f.Field("text", _text);
    f.Field("fontSize", _fontSize);
    f.Enum("alignment", _alignment, DG_TEXT_ANCHOR_NAMES);
    f.Field("wrap", _wrap);
    if (_fontSize < 1) _fontSize = 1;
}

void Text::Operations(OperationTable<Text>& ops) {
    ops.Add("SetText", &Text::SetTextOp);
}

} // namespace eng
