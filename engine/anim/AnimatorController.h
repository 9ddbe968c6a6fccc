#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

/// One state of an animator controller: sprite frames shown one after another at `fps` (none: the
/// state only names a pose), looping or not; a state that ends (frames played once, or `length` seconds
/// without frames) moves on to `next` when it names one.
struct AnimatorState {
    std::string name;
    std::vector<std::string> frames; // sprite references "Atlas/Sprite"
    float fps = 10.0f;
    bool loop = true;
    float length = 0.0f;
    std::string next;
    /// Seconds until the state ends; 0 when it never does (looping, or no frames and no length).
    float Duration() const;
};

/// A trigger leading from a state (or from "Any" state) to another.
struct AnimatorTransition {
    std::string from; // a state name, or "Any"
    std::string trigger;
    std::string to;
    bool canTransitionToSelf = false; // for "Any": whether the trigger restarts the state it is in
};

/// A controller resource: states and triggered transitions, read from a JSON text such as
/// "ShareScene/Animator/Driver":
///   {"defaultState": "Standby",
///    "states": [{"name": "HappyCar", "frames": ["Driver/Happy0", ...], "fps": 8, "loop": false,
///                "next": "Standby"}, ...],
///    "transitions": [{"from": "Any", "trigger": "HappyCar", "to": "HappyCar"}, ...]}
/// Without "defaultState" the first state is the default.
class AnimatorController {
public:
    /// The controller at a resource path, parsed once and cached; nullptr (one log line naming the path
    /// and what is wrong) when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    /// Parses a controller; nullptr (one log line naming `where`) when malformed.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& j, const std::string& where);
    /// Drops the cache (tests).
    static void ClearCache();

    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorTransition>& transitions() const { return _transitions; }
    /// Index of the default state (0 when there are states).
    int defaultState() const { return _default; }
    /// Index of a state by name, or -1.
    int FindState(const std::string& name) const;

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    int _default = 0;
};

} // namespace eng
