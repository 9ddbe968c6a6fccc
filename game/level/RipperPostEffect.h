#pragma once
#include "engine/render/Material.h"
#include "game/level/PostEffectBase.h"

/// One ripple on a camera: a ring that spreads from `startPos` over the camera's picture and is removed
/// after 5 seconds of game time (so it stands still, and stays, while the game is paused). Several
/// ripples on one camera apply one after the other.
class RipperPostEffect : public PostEffectBase {
public:
    /// Seconds of game time a ripple lasts.
    static constexpr float kLifeTime = 5.0f;

    float distanceFactor = 120;
    float timeFactor = -30;
    float totalFactor = 20;
    float waveWidth = 0.05f;
    /// Screen-height fractions the ring's radius grows per second of game time.
    float waveSpeed = 0.3f;
    /// Game time at which the ripple began.
    float waveStartTime = 0;
    /// The centre as fractions of the screen width and height from the lower-left corner; z and w are 0.
    eng::Vec4 startPos{};
    /// Seconds of game time the ripple has existed.
    float time = 0;

    /// Records the game time, so a frame drawn before `Start` already places the ring at the centre.
    void Awake() override;
    /// `waveStartTime` = the current game time.
    void Start() override;
    /// Counts the frame's game time; at 5 seconds or more the ripple removes itself.
    void Update() override;
    /// Writes the six shader parameters into the material: the four factors, "_curWaveDis" (the ring's
    /// radius now) and "_startPos".
    void ApplyParameters();

    void Reflect(eng::Fields& f);

protected:
    void OnRenderImage(const eng::Texture* frame, eng::PostEffectContext& context,
                       PostEffectShader& program) override;
};
