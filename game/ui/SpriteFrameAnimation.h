#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace eng {
class Fields;
class Image;
} // namespace eng

/// A flip-book for a UI image: swaps the image's sprite through `SpriteFrames` at `FPS` frames per second
/// of game time (it stands still while the game is paused), forward or backward, once or in a loop. At most
/// one frame change per engine frame; the time beyond a frame's share is dropped, not carried over.
class SpriteFrameAnimation : public eng::Component {
public:
    /// The image on the component's own object (taken at creation).
    eng::Image* ImageSource = nullptr;
    /// Index of the frame shown.
    int mCurFrame = 0;
    /// Seconds gathered toward the next frame change.
    float mDelta = 0;
    float FPS = 5;
    /// The frames in playing order, as sprite references "Atlas/Sprite".
    std::vector<std::string> SpriteFrames;
    bool IsPlaying = false;
    /// true plays toward higher indexes.
    bool Foward = true;
    /// Start playing forward as soon as the component starts.
    bool AutoPlay = false;
    /// Wrap around at the ends instead of stopping.
    bool Loop = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    /// Plays forward from the current frame.
    void Play();
    /// Plays backward from the current frame.
    void PlayReverse();
    void Pause();
    /// Plays on in the current direction.
    void Resume();
    /// Back to frame 0 (shown), stopped.
    void Stop();
    /// Back to frame 0 (shown), playing forward.
    void Rewind();

    void Awake() override;
    void Start() override;
    void Update() override;

    void Reflect(eng::Fields& f);
    static void Operations(eng::OperationTable<SpriteFrameAnimation>& ops);

private:
    void SetSprite(int index);
};
