/*
 * Draws a chosen region of a texture across its rectangle. Reflect stores the authored path and
 * region, Awake turns the path into a texture, and DrawGraphic uses the texture set at that
 * moment, so SetTexture can replace it later.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureLoader.h"

namespace eng {

DG_REGISTER_COMPONENT(RawImage);

void RawImage::DrawGraphic(float groupAlpha) {
    if (!_texture || !rectTransform()) return;
    Color c = DrawColor(groupAlpha);
    if (c.a <= 0) return;
    Vec2 corners[4];
    WindowCorners(corners);
    Graphics::DrawQuad(_texture, _uvRect, corners, c);
}

void RawImage::Awake() {
    // Without an authored path, a texture set before this call stays.
    if (_textureRef.empty()) return;
    auto file = Resources::FindFile(_textureRef, {".png", ".svg"});
    _texture = file ? TextureLoader::Get(file->string()) : nullptr;
    // A file that is not found and a texture that fails to load both arrive here as null.
    if (!_texture)
        Log::Warning("RawImage on \"" + gameObject()->name() + "\": no picture \"" + _textureRef + "\"");
}

void RawImage::Reflect(Fields& f) {
    ReflectGraphic(f);
    f.Field("texture", _textureRef);
    if (const auto* j = f.Raw("uvRect")) {
        bool ok = j->is_array() && j->size() == 4;
        // A malformed region is rejected whole and the previous one stays, by default the full
        // texture.
        for (size_t i = 0; ok && i < 4; ++i)
            ok = (*j)[i].is_number();
        if (ok)
            _uvRect = {(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(),
                       (*j)[3].get<float>()};
        else
            Log::Warning("RawImage on \"" + gameObject()->name() +
                         "\": uvRect must be [x, y, width, height]");
    }
}

} // namespace eng
