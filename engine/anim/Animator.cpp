/*
 * Plays sprite-frame animation from a shared, read-only controller. Setting a controller enters
 * its default state; after that Update applies triggers, advances the time and follows the state's
 * automatic successor. State changes go through Enter, which restarts the clock and shows the
 * first frame at once. ShowFrame turns time into a frame index and touches the SpriteRenderer only
 * when that index changes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

DG_REGISTER_COMPONENT(Animator);

void Animator::Reflect(Fields& f) {
    f.Field("controller", _controllerPath);
}

void Animator::Operations(OperationTable<Animator>& ops) {
    ops.Add("SetTrigger", &Animator::SetTrigger);
    ops.Add("ResetTrigger", &Animator::ResetTrigger);
    ops.Add("Play", &Animator::Play);
}

void Animator::Awake() {
    // A controller assigned before Awake wins over the reflected path.
    if (!_controllerPath.empty() && !_controller) SetController(_controllerPath);
}

void Animator::SetController(const std::string& path) {
    _controllerPath = path;
    SetController(AnimatorController::Load(path)); // a bad controller was logged by Load
}

// The sprite caches are indexed by state number, so they must be rebuilt with the controller. A
// null controller leaves the state at -1, which makes Update return early.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _state = -1;
    _triggers.clear();
    _sprites.clear();
    _resolved.clear();
    if (!_controller) return;
    _sprites.resize(_controller->states().size());
    _resolved.assign(_controller->states().size(), false);
    Enter(_controller->defaultState());
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    return _controller && _state >= 0 ? _controller->states()[static_cast<size_t>(_state)].name : none;
}

// Time is not wrapped for looping states, so this can pass 1: 3 seconds into a 2-second loop gives
// 1.5.
float Animator::normalizedTime() const {
    if (!_controller || _state < 0) return 0.0f;
    float d = _controller->states()[static_cast<size_t>(_state)].Duration();
    return d > 0 ? _time / d : 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
    if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) _triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    _triggers.erase(std::remove(_triggers.begin(), _triggers.end(), name), _triggers.end());
}

void Animator::Play(const std::string& stateName) {
    int s = _controller ? _controller->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator on \"" + gameObject()->name() + "\": no state \"" + stateName + "\"");
        return;
    }
    Enter(s);
}

// Resetting the shown frame to -1 makes ShowFrame set the sprite even if the old state was on the
// same index. ShowFrame indexes with the state straight away, hence Play's check for a negative
// one.
void Animator::Enter(int state) {
    _state = state;
    _time = 0;
    _shownFrame = -1;
    ShowFrame();
}

void Animator::Update() {
    if (!_controller || _state < 0) return;
    // Triggers first: the earliest transition (in the controller's order) that a set trigger names.
    if (!_triggers.empty()) {
        const std::string& current = GetCurrentStateName();
        for (const AnimatorTransition& t : _controller->transitions()) {
            bool fromHere = t.from == current || t.from == "Any";
            if (!fromHere || std::find(_triggers.begin(), _triggers.end(), t.trigger) == _triggers.end())
                continue;
            // The trigger is used up even when the next line skips the transition, so later
            // transitions on the same trigger do not fire either.
            ResetTrigger(t.trigger);
            if (t.from == "Any" && t.to == current && !t.canTransitionToSelf) continue; // already there
            Enter(_controller->FindState(t.to));
            break;
        }
        // Triggers that matched nothing are dropped too; they do not wait for a later state that
        // would use them.
        _triggers.clear();
    }
    _time += Time::deltaTime();
    const AnimatorState& st = _controller->states()[static_cast<size_t>(_state)];
    float duration = st.Duration();
    // A successor is followed even from a looping state. Time beyond the duration is not carried
    // over: the next state starts at 0.
    if (duration > 0 && _time >= duration && !st.next.empty()) {
        Enter(_controller->FindState(st.next));
        return;
    }
    ShowFrame();
}

void Animator::ShowFrame() {
    const AnimatorState& st = _controller->states()[static_cast<size_t>(_state)];
    if (st.frames.empty()) return;
    const double n = static_cast<double>(st.frames.size());
    // Counted in doubles and kept inside the frames before it becomes an index: a high rate times a long
    // time is beyond what an int holds.
    const double at = std::floor(static_cast<double>(_time) * std::max(static_cast<double>(st.fps), 0.0));
    // With 4 frames at 10 fps and a time of 0.55, the count is 5: a looping state shows frame 5
    // mod 4 = 1, a non-looping one holds the last, 3.
    const int frame = static_cast<int>(st.loop ? std::fmod(at, n) : std::min(at, n - 1));
    if (frame == _shownFrame) return;
    _shownFrame = frame;
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return;
    if (const Sprite* s = FrameSprite(_state, frame)) renderer->SetSprite(s);
}

const Sprite* Animator::FrameSprite(int state, int frame) {
    auto i = static_cast<size_t>(state);
    if (!_resolved[i]) {
        // Looked up once per animator: a missing sprite logs one line and leaves the frame as it was.
        _resolved[i] = true;
        // One entry is pushed per reference, found or not, so positions here match the frame
        // index.
        for (const std::string& ref : _controller->states()[i].frames)
            _sprites[i].push_back(Sprites::Find(ref));
    }
    return _sprites[i][static_cast<size_t>(frame)];
}

} // namespace eng
