/*
 * Resolves a shader name to its program and routes each frame through it, or copies the frame when
 * there is none.
 */
#include "game/level/PostEffectBase.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/level/PostEffectShader.h"

PostEffectShader* PostEffectBase::Program() {
    // _looked tells "not searched yet" from "searched and not found", so a missing name is looked
    // up and logged once, not every frame.
    if (!_looked || _programName != shader) {
        _looked = true;
        _programName = shader;
        _program = PostEffectShader::Find(shader);
        if (!_program)
            eng::Log::Warning("PostEffectBase: no shader \"" + shader + "\" on \"" + gameObject()->name() +
                              "\"; the picture is shown unchanged");
    }
    return _program;
}

void PostEffectBase::Render(const eng::Texture* frame, eng::PostEffectContext& context) {
    if (PostEffectShader* program = Program())
        OnRenderImage(frame, context, *program);
    else
        context.Blit(frame);
}

void PostEffectBase::Reflect(eng::Fields& f) {
    f.Field("shader", shader);
}
