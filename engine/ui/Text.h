#pragma once
#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

/// A UI text (UTF-8, Chinese included) in its rectangle: size in canvas pixels, colour, alignment, and
/// whether long lines wrap at the rectangle's width.
class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    bool wrap() const { return _wrap; }
    void SetWrap(bool v) { _wrap = v; }

    void DrawGraphic(float groupAlpha) override;
    void Reflect(Fields& f);
    static void Operations(OperationTable<Text>& ops);

private:
    void SetTextOp(const std::string& text) { _text = text; }
    std::string _text;
    int _fontSize = 28;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
};

} // namespace eng
