/*
 * Steps an image through a list of sprites on game time. The controls set the playing flag, the
 * direction and the current index, and `Update` does the stepping from them, passing each new
 * index to `SetSprite`. `Stop` and `Rewind` call `SetSprite` themselves, so frame 0 appears
 * without waiting for an update.
 */
#include "game/ui/SpriteFrameAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

DG_REGISTER_COMPONENT(SpriteFrameAnimation);

void SpriteFrameAnimation::Reflect(eng::Fields& f) {
    f.Field("FPS", FPS);
    f.Field("SpriteFrames", SpriteFrames);
    f.Field("Foward", Foward);
    f.Field("AutoPlay", AutoPlay);
    f.Field("Loop", Loop);
}

void SpriteFrameAnimation::Operations(eng::OperationTable<SpriteFrameAnimation>& ops) {
    ops.Add("Play", &SpriteFrameAnimation::Play);
    ops.Add("PlayReverse", &SpriteFrameAnimation::PlayReverse);
    ops.Add("Pause", &SpriteFrameAnimation::Pause);
    ops.Add("Resume", &SpriteFrameAnimation::Resume);
    ops.Add("Stop", &SpriteFrameAnimation::Stop);
    ops.Add("Rewind", &SpriteFrameAnimation::Rewind);
}

void SpriteFrameAnimation::Awake() {
    ImageSource = GetComponent<eng::Image>();
    if (!ImageSource) eng::Log::Error("SpriteFrameAnimation on \"" + name() + "\": no image on the object");
}

void SpriteFrameAnimation::Start() {
    // Overwrites whatever was set before the start, so without `AutoPlay` the animation waits for
    // a control call.
    IsPlaying = AutoPlay;
    if (AutoPlay) Foward = true;
}

void SpriteFrameAnimation::Play() {
    IsPlaying = true;
    Foward = true;
}

void SpriteFrameAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void SpriteFrameAnimation::Pause() {
    IsPlaying = false;
}

void SpriteFrameAnimation::Resume() {
    IsPlaying = true;
}

// Keeps the direction, unlike `Rewind`.
void SpriteFrameAnimation::Stop() {
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void SpriteFrameAnimation::Rewind() {
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = true;
    Foward = true;
}

void SpriteFrameAnimation::SetSprite(int index) {
    // With no frames there is nothing to show; the image keeps what it has.
    if (!ImageSource || index < 0 || index >= FrameCount()) return;
    ImageSource->SetSprite(SpriteFrames[static_cast<size_t>(index)]);
    // Frames may differ in size, so the image is resized with each sprite.
    ImageSource->SetNativeSize();
}

void SpriteFrameAnimation::Update() {
    if (!IsPlaying || FrameCount() == 0) return;
    mDelta += eng::Time::deltaTime();
    // At 5 FPS a frame's share is 0.2 s: with engine frames of 0.15 s the sum passes it at 0.30,
    // and the change comes then.
    if (mDelta <= 1.0f / FPS) return;
    mCurFrame += Foward ? 1 : -1;
    mDelta = 0;
    if (mCurFrame >= FrameCount()) {
        if (!Loop) {
            // Returns before `SetSprite`, so the last frame stays on screen.
            IsPlaying = false;
            return;
        }
        mCurFrame = 0;
    } else if (mCurFrame < 0) {
        if (!Loop) {
            IsPlaying = false;
            return;
        }
        // With 4 frames, stepping back from 0 gives -1, which wraps to 3.
        mCurFrame = FrameCount() - 1;
    }
    SetSprite(mCurFrame);
}
