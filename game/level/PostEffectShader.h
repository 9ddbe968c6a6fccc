#pragma once
#include <memory>
#include <string>

namespace eng {
class Material;
class PostEffectContext;
class Texture;
} // namespace eng

/// A full-screen effect program, the game's counterpart of a shader asset: it draws a camera's picture
/// into the effect's output, shaped by the named parameters of a material. Programs are registered once
/// under their asset name and shared by every effect that names them.
class PostEffectShader {
public:
    virtual ~PostEffectShader() = default;

    /// Draws `frame` into `context`'s output using `material`'s parameters. The frame is only read.
    virtual void Draw(const eng::Texture* frame, const eng::Material& material,
                      eng::PostEffectContext& context) = 0;

    /// The program registered under `name`, or nullptr.
    static PostEffectShader* Find(const std::string& name);
    /// Registers `program` under `name` (a later registration of the same name replaces it).
    static void Register(const std::string& name, std::unique_ptr<PostEffectShader> program);
};
