#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// One step of an automation scenario (see design: wait, frames, tap, press/move/release, hold,
/// tap-object, drag-object, tap-sprite, drag-sprite, swipe, key, close-window, screenshot, expect-*, quit).
struct ScenarioStep {
    int line = 0;
    std::string text; // the line as written, for messages
    std::string verb;
    std::vector<std::string> args;
};

/// Parses scenario text; on a malformed line returns nullopt and sets `error` to "line N: ...".
std::optional<std::vector<ScenarioStep>> ParseScenario(const std::string& text, std::string& error);

/// Where a run finds its reference pictures and leaves its screenshots and failed pictures.
struct ScenarioFolders {
    std::string references;       // <references>/<NAME>.png for `expect-picture NAME`
    std::string output;           // relative screenshot names and the pictures of failed checks go here
    bool refreshPictures = false; // write references that are missing or differ instead of failing
};

/// Runs a scenario through the engine's frame hook: each frame it feeds input or checks what the step
/// asks, then lets the frame run. A failing step prints its line, the step and why, and ends the run
/// with exit status 1; the end of the scenario (or `quit`) ends it with 0.
class ScenarioRunner {
public:
    explicit ScenarioRunner(std::vector<ScenarioStep> steps, ScenarioFolders folders = {});
    /// Installs the runner as the engine's frame hook.
    void Install();
    bool Finished() const { return _finished; }
    bool Failed() const { return _failed; }

private:
    void BeforeFrame();
    bool StartStep(const ScenarioStep& step); // false: failed
    void Fail(const ScenarioStep& step, const std::string& why);
    void Finish(int code);

    std::vector<ScenarioStep> _steps;
    ScenarioFolders _folders;
    size_t _index = 0;
    bool _finished = false;
    bool _failed = false;
    // Input actions spread over frames: each entry is applied before one frame.
    struct Action {
        enum Kind { Wait, WaitLog, Press, Move, Release, DragToObject, KeyDown, KeyUp } kind = Wait;
        float x = 0, y = 0;
        std::string target; // DragToObject: the object; WaitLog: the text
        int64_t frames = 0; // Wait: frames to wait; DragToObject: frames to spend moving
        int64_t step = 0;
        float fromX = 0, fromY = 0;
        std::chrono::steady_clock::time_point since{}; // WaitLog: when the wait began
    };
    static Action MakeAction(Action::Kind kind, float x, float y);
    std::vector<Action> _actions;
    size_t _action = 0;
    float _pointerX = 0, _pointerY = 0;
};

} // namespace eng
