/*
 * Turns JSON into read-only controllers. Load finds the text for a resource path, gives the parsed
 * JSON to Parse and keeps the outcome in one map shared by the process. Parse reads the states
 * first, because the checks on `next`, the transitions and the default state all look names up
 * among them. A fault anywhere ends in one log line and nullptr, so a controller that comes out of
 * Parse has no name pointing at an unknown state.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {
std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

bool Fail(const std::string& where, const std::string& what) {
    Log::Error("animator controller \"" + where + "\": " + what);
    return false;
}
} // namespace

// Frames outrank `length`: 12 frames at 8 fps last 1.5 s whatever `length` says. A zero or
// negative rate gives 0, meaning endless, and avoids a division by zero.
float AnimatorState::Duration() const {
    if (loop) return 0.0f;
    if (!frames.empty()) return fps > 0 ? static_cast<float>(frames.size()) / fps : 0.0f;
    return length > 0 ? length : 0.0f;
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& j,
                                                                    const std::string& where) {
    auto c = std::make_shared<AnimatorController>();
    try {
        if (!j.is_object() || !j.contains("states") || !j["states"].is_array() || j["states"].empty()) {
            Fail(where, "expected an object with a non-empty \"states\" list");
            return nullptr;
        }
        for (const auto& s : j["states"]) {
            AnimatorState st;
            st.name = s.at("name").get<std::string>();
            if (s.contains("frames")) st.frames = s["frames"].get<std::vector<std::string>>();
            st.fps = s.value("fps", st.fps);
            // A number too large for a float can arrive as infinity; Duration() would then divide
            // by it, get 0 and take the state for an endless one.
            if (!std::isfinite(st.fps)) {
                Fail(where, "state \"" + st.name + "\": \"fps\" is beyond any frame rate");
                return nullptr;
            }
            st.loop = s.value("loop", st.loop);
            st.length = s.value("length", st.length);
            st.next = s.value("next", std::string());
            // Checked before the state is added, so FindState sees only earlier states and cannot
            // match this one with itself.
            if (st.name.empty() || c->FindState(st.name) >= 0) {
                Fail(where, "state names must be present and distinct (\"" + st.name + "\")");
                return nullptr;
            }
            c->_states.push_back(std::move(st));
        }
        // Needs its own pass, since `next` may name a state that comes later in the list.
        for (const auto& s : c->_states) {
            if (!s.next.empty() && c->FindState(s.next) < 0) {
                Fail(where, "state \"" + s.name + "\" moves on to unknown state \"" + s.next + "\"");
                return nullptr;
            }
        }
        if (j.contains("transitions")) {
            for (const auto& t : j.at("transitions")) {
                AnimatorTransition tr;
                tr.from = t.at("from").get<std::string>();
                tr.trigger = t.at("trigger").get<std::string>();
                tr.to = t.at("to").get<std::string>();
                tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
                // "Any" is special only as a source; as a target it fails like another unknown
                // name unless a state is really called that.
                if ((tr.from != "Any" && c->FindState(tr.from) < 0) || c->FindState(tr.to) < 0) {
                    Fail(where, "transition on \"" + tr.trigger + "\" names an unknown state");
                    return nullptr;
                }
                c->_transitions.push_back(std::move(tr));
            }
        }
        if (j.contains("defaultState")) {
            c->_default = c->FindState(j["defaultState"].get<std::string>());
            if (c->_default < 0) {
                Fail(where, "unknown default state");
                return nullptr;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Missing keys and wrong types in the reads above throw; they end here as the same
        // nullptr.
        Fail(where, e.what());
        return nullptr;
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> c;
    if (std::optional<std::string> text = Resources::LoadText(path)) {
        // With exceptions turned off, bad JSON comes back as a discarded value.
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_discarded())
            Fail(path, "not valid JSON");
        else
            c = Parse(j, path);
    } else {
        Fail(path, "not found");
    }
    cache[path] = c; // failures too: one line per controller, not per animator
    return c;
}

void AnimatorController::ClearCache() {
    // Controllers still held elsewhere stay alive through their shared pointers; only later Loads
    // read the text again.
    Cache().clear();
}

} // namespace eng
