#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/KinematicTarget.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace eng {

/// What a tween record writes to.
enum class TweenProperty : uint8_t {
    None,             ///< sequences
    Position,         ///< Transform world position
    LocalPosition,    ///< Transform local position
    LocalEuler,       ///< Transform local Euler angles, degrees
    LocalScale,       ///< Transform local scale
    AnchoredPosition, ///< RectTransform anchored position
    Path,             ///< Transform position along a Catmull-Rom path (world or local)
    Body,             ///< physics body position through kinematic moves
    Custom,           ///< through a getter and a setter
};

/// Reads and writes a Custom property (value tweens, UI widgets).
struct TweenAccess {
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
};

/// One pooled tween or sequence. Records live in the TweenManager and are reused; everything a
/// frame needs is held here so updating allocates nothing.
struct TweenRecord {
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    /// One step of a sequence: a nested record, or a callback (child == kNone).
    struct Step {
        float start = 0; // on the sequence's timeline, the child's delay included
        uint32_t child = kNone;
        std::function<void()> callback;
    };

    uint32_t index = kNone; // own slot in the pool
    uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool isSequence = false;

    // Options.
    float duration = 0;
    float delay = 0;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;
    bool additive = false; // writes its change since the last update on top of the current value
    bool autoKill = true;
    bool realtime = false;
    RotateMode rotateMode = RotateMode::Shortest;

    // Play state. `position` runs over all loops, the delay excluded; double keeps endless loops exact.
    double position = 0;
    float delayLeft = 0;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool initialized = false;
    bool zeroCallbacksFired = false; // callbacks at time 0 already fired in this forward pass
    uint32_t controlStamp = 0;       // bumped by rewinds and kills, so a running update notices them
    uint32_t parent = kNone;

    // Target.
    TweenProperty property = TweenProperty::None;
    int8_t axis = -1; // one component only, or -1 for the whole value
    bool hasTarget = false;
    bool hasLink = false;
    bool pathLocal = false;
    // A component dies with its object, which is marked destroyed before the component is: both are held.
    Handle<Object> target;
    Handle<Object> targetObject;
    Handle<Object> link;
    Handle<Object> linkObject;
    TweenValue endValue; // as given
    TweenValue from;
    TweenValue change;
    TweenValue appliedOffset; // additive tweens: the part of `change` already written
    TweenAccess access;
    KinematicTarget body;
    std::vector<Vec3> pathPoints;
    CatmullRomPath path;

    // Callbacks.
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    // Sequence layout.
    std::vector<Step> steps; // sorted by start; equal starts keep the order they were added in
    float lastTweenStart = 0;
};

} // namespace eng
