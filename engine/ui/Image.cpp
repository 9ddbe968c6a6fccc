#include "engine/ui/Image.h"

#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(Image);

void Image::SetSprite(const std::string& ref) {
    _spriteRef = ref;
    size_t slash = ref.rfind('/');
    _spriteName = slash == std::string::npos ? ref : ref.substr(slash + 1);
}

void Image::SetNativeSize() {}

void Image::Awake() {
    if (!_spriteRef.empty()) SetSprite(_spriteRef);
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
    _fillAmount = mathf::Clamp01(_fillAmount);
}

void Image::Operations(OperationTable<Image>& ops) {
    ops.Add("SetFillAmount", &Image::SetFillAmount);
    ops.Add("SetSprite", &Image::SetSprite);
    ops.Add("SetNativeSize", &Image::SetNativeSize);
}

} // namespace eng
