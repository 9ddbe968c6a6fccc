#pragma once
#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Texture;

/// A whole texture (or the uvRect part of it) stretched over the rectangle, tinted by the colour (icons
/// downloaded at run time, or a picture named in the file). Without a texture it draws nothing.
class RawImage : public Graphic {
public:
    const Texture* texture() const { return _texture; }
    /// The texture to show; its owner keeps it alive while it is shown.
    void SetTexture(const Texture* texture) { _texture = texture; }
    /// The part of the texture shown, 0..1 with the origin at the top-left.
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect r) { _uvRect = r; }

    void DrawGraphic(float groupAlpha) override;
    void Awake() override;
    void Reflect(Fields& f);

private:
    std::string
        _textureRef; // authored: a picture's resource path ("ShareScene/Icons/Logo"), loaded at creation
    const Texture* _texture = nullptr;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace eng
