#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Fields;
class AnimatorController;
struct Sprite;
template <class T> class OperationTable;

/// Plays an AnimatorController on its object: the current state's sprite frames go to the object's
/// SpriteRenderer, triggers move between states. Runs in Update on scaled time.
///
/// A trigger set with SetTrigger is looked at in the animator's next update: the first transition (in the
/// controller's order) from the current state or from "Any" that it names is taken, and the trigger is
/// used up. A trigger that leads nowhere from the current state is dropped then, so a trigger set every
/// frame cannot fire later, out of its moment. An "Any" transition into the state already playing leaves
/// it playing unless it may transition to itself.
class Animator : public Component {
public:
    /// Resource path of the controller, e.g. "ShareScene/Animator/Driver".
    const std::string& controller() const { return _controllerPath; }
    /// Loads another controller and enters its default state.
    void SetController(const std::string& path);
    /// Uses a controller made in code (or parsed by the caller) and enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// Enters a state at once, from its start; an unknown name logs one line and changes nothing.
    void Play(const std::string& stateName);
    /// The state playing on layer 0 (the only layer); empty without a controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& name) const { return GetCurrentStateName() == name; }
    /// Time in the current state in seconds, and as a fraction of its duration (0 for endless states).
    float stateTime() const { return _time; }
    float normalizedTime() const;

    void Reflect(Fields& f);
    static void Operations(OperationTable<Animator>& ops);

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(int state);
    void ShowFrame();
    const Sprite* FrameSprite(int state, int frame);

    std::string _controllerPath;
    std::shared_ptr<const AnimatorController> _controller;
    int _state = -1;
    float _time = 0;
    int _shownFrame = -1;
    std::vector<std::string> _triggers;               // set since the last update, in order
    std::vector<std::vector<const Sprite*>> _sprites; // per state, resolved on first use
    std::vector<bool> _resolved;
};

} // namespace eng
