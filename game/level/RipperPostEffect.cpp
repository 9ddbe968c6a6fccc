/*
 * Drives one ripple by game time: Update counts its life, while every drawn frame derives the
 * ring's radius from waveStartTime and passes it to the shader program through the material.
 */
#include "game/level/RipperPostEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "game/level/PostEffectShader.h"

DG_REGISTER_COMPONENT(RipperPostEffect);

void RipperPostEffect::Awake() {
    waveStartTime = static_cast<float>(eng::Time::time());
}

void RipperPostEffect::Start() {
    waveStartTime = static_cast<float>(eng::Time::time());
}

void RipperPostEffect::Update() {
    time += eng::Time::deltaTime();
    if (time >= kLifeTime) eng::Object::Destroy(this);
}

void RipperPostEffect::ApplyParameters() {
    eng::Material& m = material();
    m.SetFloat("_distanceFactor", distanceFactor);
    m.SetFloat("_timeFactor", timeFactor);
    m.SetFloat("_totalFactor", totalFactor);
    m.SetFloat("_waveWidth", waveWidth);
    // The radius is the age times the speed: 2 s at 0.3 gives 0.6, and with a waveWidth of 0.05
    // the ring reaches from 0.55 to 0.65.
    m.SetFloat("_curWaveDis", (static_cast<float>(eng::Time::time()) - waveStartTime) * waveSpeed);
    m.SetVector("_startPos", startPos);
}

void RipperPostEffect::OnRenderImage(const eng::Texture* frame, eng::PostEffectContext& context,
                                     PostEffectShader& program) {
    // Needed before each draw, since the radius in the material would otherwise stay at its last
    // value and the ring would stand still.
    ApplyParameters();
    program.Draw(frame, material(), context);
}

void RipperPostEffect::Reflect(eng::Fields& f) {
    PostEffectBase::Reflect(f);
    f.Field("distanceFactor", distanceFactor);
    f.Field("timeFactor", timeFactor);
    f.Field("totalFactor", totalFactor);
    f.Field("waveWidth", waveWidth);
    f.Field("waveSpeed", waveSpeed);
}
