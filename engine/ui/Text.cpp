#include "engine/ui/Text.h"

#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(Text);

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
