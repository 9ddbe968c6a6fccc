// What the browser test runner asks the running game about, from the page's JavaScript: whether an object
// is shown and where on the screen it is, so that it can touch it through the browser's own input.
#include <emscripten.h>

#include <string>

#include "engine/core/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

std::string Json(bool found, bool shown, bool onScreen, eng::Vec2 p) {
    return std::string("{\"found\":") + (found ? "true" : "false") +
           ",\"shown\":" + (shown ? "true" : "false") + ",\"onScreen\":" + (onScreen ? "true" : "false") +
           ",\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
}

} // namespace

// kind "object": NAME is an object name or Parent/Child path; kind "sprite": the UI image showing that
// sprite. Answers JSON {found, shown, onScreen, x, y} (window pixels, top-left origin); valid until the
// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dg_automation_query(const char* kind, const char* name) {
    static std::string answer;
    const eng::AutomationHooks& hooks = eng::AutomationHooks::Get();
    const std::string k = kind, n = name;
    eng::GameObject* go = nullptr;
    bool shown = false;
    if (k == "sprite") {
        go = hooks.findImageShowingSprite ? hooks.findImageShowingSprite(n) : nullptr;
        shown = go != nullptr;
    } else {
        go = eng::World::Find(n, true);
        shown = hooks.isShown && eng::World::Find(n, true, hooks.isShown) != nullptr;
    }
    eng::Vec2 p{0, 0};
    const bool onScreen = go && hooks.screenPointOf && hooks.screenPointOf(go, p);
    answer = Json(go != nullptr, shown, onScreen, p);
    return answer.c_str();
}

// The game's clock for the browser tests: frames run, and unscaled seconds, so that they can wait for the
// game rather than for the machine.
extern "C" EMSCRIPTEN_KEEPALIVE double dg_game_time() {
    return eng::Time::unscaledTime();
}
extern "C" EMSCRIPTEN_KEEPALIVE double dg_game_frames() {
    return static_cast<double>(eng::Time::frameCount());
}
