/*
 * Turns a queue of pointer and key events into one stable snapshot per frame. The Feed calls and
 * CancelAll only append; BeginFrame applies the events and rebuilds the mouse flags and touch
 * list, which the queries then read. Events it cannot apply yet stay queued for the next frame.
 * Pointer blocking is applied in the queries, so tracking goes on underneath and the Raw queries
 * still answer.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/platform/Platform.h"

namespace eng {
namespace {

// One queued event. BeginFrame tests cancel first, then key, and treats the rest as pointer
// events; fields of the other kinds keep their defaults.
struct Fed {
    bool key = false;
    int finger = 0;
    std::string keyName;
    float x = 0, y = 0;
    bool down = false;
    bool cancel = false;
};

struct FingerState {
    bool down = false;
    Vec2 position;
    Vec2 lastPosition;
    // These describe the current frame only. The next BeginFrame clears began and erases a finger
    // that ended or was canceled, so a released finger is visible for exactly one frame.
    bool began = false, ended = false, canceled = false;
};

struct InputState {
    std::vector<Fed> queue;
    std::map<int, FingerState> fingers;
    std::set<std::string> keysHeld, keysDown, keysUp;
    std::map<std::string, std::string> buttons{{"Cancel", "escape"}, {"Submit", "return"}, {"Jump", "space"}};
    std::vector<Touch> touches;
    Vec2 mouse;
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    bool blocked = false;
    // Stays empty, so touches() has something to return by reference while blocked.
    std::vector<Touch> noTouches;
};

InputState& S() {
    static InputState s;
    return s;
}

// Flips the vertical axis: on a screen 1080 high, window y 100 becomes 980.
Vec2 ToScreen(float windowX, float windowY) {
    return {windowX, static_cast<float>(Platform::ScreenHeight()) - windowY};
}

} // namespace

Vec2 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButtonDown(int button) {
    return !S().blocked && RawMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
    return !S().blocked && button == 0 && S().mouseHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return !S().blocked && RawMouseButtonUp(button);
}
bool Input::RawMouseButtonDown(int button) {
    return button == 0 && S().mouseDown;
}
bool Input::RawMouseButtonUp(int button) {
    return button == 0 && S().mouseUp;
}
void Input::SetPointerBlocked(bool blocked) {
    S().blocked = blocked;
}
bool Input::PointerBlocked() {
    return S().blocked;
}
int Input::touchCount() {
    return static_cast<int>(touches().size());
}
// An index out of range, or any index while blocked, gives a shared default Touch, since a
// reference must refer to something.
const Touch& Input::GetTouch(int index) {
    static Touch none;
    auto& t = touches();
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : none;
}
const std::vector<Touch>& Input::touches() {
    return S().blocked ? S().noTouches : S().touches;
}

bool Input::GetKeyDown(const std::string& key) {
    return S().keysDown.count(key) > 0;
}
bool Input::GetKey(const std::string& key) {
    return S().keysHeld.count(key) > 0;
}
bool Input::GetKeyUp(const std::string& key) {
    return S().keysUp.count(key) > 0;
}

namespace {
// Returns nullptr for an unmapped name, which the button queries report as not pressed.
const std::string* ButtonKey(const std::string& button) {
    auto it = S().buttons.find(button);
    return it == S().buttons.end() ? nullptr : &it->second;
}
} // namespace

bool Input::GetButtonDown(const std::string& button) {
    const std::string* k = ButtonKey(button);
    return k && GetKeyDown(*k);
}
bool Input::GetButton(const std::string& button) {
    const std::string* k = ButtonKey(button);
    return k && GetKey(*k);
}
bool Input::GetButtonUp(const std::string& button) {
    const std::string* k = ButtonKey(button);
    return k && GetKeyUp(*k);
}
void Input::MapButton(const std::string& button, const std::string& key) {
    S().buttons[button] = key;
}

// Moves and presses use the same call; BeginFrame tells them apart by comparing `down` with the
// finger's state. Window coordinates are stored as they are and converted there.
void Input::FeedPointer(int finger, float windowX, float windowY, bool down) {
    Fed f;
    f.finger = finger;
    f.x = windowX;
    f.y = windowY;
    f.down = down;
    S().queue.push_back(f);
}

void Input::FeedKey(const std::string& key, bool down) {
    Fed f;
    f.key = true;
    f.keyName = key;
    f.down = down;
    S().queue.push_back(f);
}

// Queued like other events, so presses fed earlier are applied before the cancel. Held keys are
// not affected.
void Input::CancelAll() {
    Fed f;
    f.cancel = true;
    S().queue.push_back(f);
}

void Input::BeginFrame() {
    InputState& s = S();
    s.keysDown.clear();
    s.keysUp.clear();
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        FingerState& f = it->second;
        if (f.ended || f.canceled) {
            it = s.fingers.erase(it);
            continue;
        }
        f.began = false;
        // Taken before the events are applied, so deltaPosition covers all movement of this frame.
        f.lastPosition = f.position;
        ++it;
    }
    // Apply fed events in order, but at most one press/release per finger or key per frame, so a press
    // and release fed between two frames still show up as a press frame and a release frame.
    std::set<int> fingerChanged;
    std::set<std::string> keyChanged;
    size_t used = 0;
    for (; used < s.queue.size(); ++used) {
        const Fed& e = s.queue[used];
        if (e.cancel) {
            for (auto& [id, f] : s.fingers)
                f.canceled = true;
            continue;
        }
        if (e.key) {
            bool held = s.keysHeld.count(e.keyName) > 0;
            // Repeats of the current state are dropped before the once-per-frame check, so they do
            // not hold up the queue.
            if (held == e.down) continue;
            // Stops the whole queue, not just this key, to keep the order between keys and
            // fingers. For space down, space up, "a" down, the first frame sees only space down;
            // the second sees space up and "a" down.
            if (keyChanged.count(e.keyName)) break;
            keyChanged.insert(e.keyName);
            if (e.down) {
                s.keysHeld.insert(e.keyName);
                s.keysDown.insert(e.keyName);
            } else {
                s.keysHeld.erase(e.keyName);
                s.keysUp.insert(e.keyName);
            }
            continue;
        }
        Vec2 pos = ToScreen(e.x, e.y);
        auto it = s.fingers.find(e.finger);
        bool wasDown = it != s.fingers.end() && it->second.down;
        // No change of state means a move. Any number may apply in one frame and the last position
        // wins; a finger 0 that is not pressed still moves the mouse.
        if (wasDown == e.down) {
            if (it != s.fingers.end()) it->second.position = pos;
            if (e.finger == 0) s.mouse = pos;
            continue;
        }
        if (fingerChanged.count(e.finger)) break;
        fingerChanged.insert(e.finger);
        if (e.down) {
            FingerState f;
            f.down = true;
            f.began = true;
            f.position = f.lastPosition = pos;
            s.fingers[e.finger] = f;
        } else {
            // The finger was down, so `it` points at an entry here.
            it->second.down = false;
            it->second.ended = true;
            it->second.position = pos;
        }
        if (e.finger == 0) s.mouse = pos;
    }
    // Drops only the applied events; the one that stopped the loop comes first next frame.
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<long>(used));

    auto primary = s.fingers.find(0);
    s.mouseDown = primary != s.fingers.end() && primary->second.began;
    s.mouseUp = primary != s.fingers.end() && (primary->second.ended || primary->second.canceled);
    // In a press frame both mouseDown and mouseHeld are true; in a release frame mouseHeld is
    // already false.
    s.mouseHeld = primary != s.fingers.end() && primary->second.down && !primary->second.canceled;

    s.touches.clear();
    for (auto& [id, f] : s.fingers) {
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastPosition;
        // Cancel wins over the other phases, and a finger that moves in its press frame still
        // reports Began, with a nonzero delta.
        if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else if (t.deltaPosition.SqrLength() > 0)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
    }
}

// Button mappings and the last mouse position survive a reset.
void Input::Reset() {
    InputState& s = S();
    s.queue.clear();
    s.fingers.clear();
    s.keysHeld.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.touches.clear();
    s.mouseDown = s.mouseHeld = s.mouseUp = false;
    s.blocked = false;
}

} // namespace eng
