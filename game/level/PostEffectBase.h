#pragma once
#include <string>

#include "engine/render/PostEffect.h"

namespace eng {
class Fields;
}
class PostEffectShader;

/// The base of the game's full-screen effects: holds the name of the shader that draws the effect and
/// makes the effect's material from it on first use. Without a known shader the picture passes through
/// unchanged (logged once), so a content error never blanks the screen.
class PostEffectBase : public eng::PostEffect {
public:
    /// The asset name of the shader ("RipperShader", ...).
    std::string shader;

    /// The shader's program, looked up at the first use after `shader` changed; nullptr when unknown.
    PostEffectShader* Program();
    /// Draws the frame through `OnRenderImage`, or copies it unchanged when there is no program.
    void Render(const eng::Texture* frame, eng::PostEffectContext& context) final;

    void Reflect(eng::Fields& f);

protected:
    /// Sets the material's parameters and draws `frame` through `program`.
    virtual void OnRenderImage(const eng::Texture* frame, eng::PostEffectContext& context,
                               PostEffectShader& program) = 0;

private:
    PostEffectShader* _program = nullptr;
    std::string _programName;
    bool _looked = false;
};
