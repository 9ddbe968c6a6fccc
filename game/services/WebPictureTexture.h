#pragma once
#include <memory>
#include <string>

namespace eng {
class Texture;
class WebPicture;
} // namespace eng

/// Makes a texture of a picture downloaded from the net, for a raw image. The renderer's copy of the
/// pixels is made at once when a renderer exists (the picture may be dropped afterwards); without one
/// (runs that do not draw) the texture has the picture's size and draws nothing.
std::unique_ptr<eng::Texture> MakeWebPictureTexture(const eng::WebPicture& picture, const std::string& label);
