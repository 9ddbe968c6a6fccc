/*
 * Drives the game from a text script, feeding input and checking results frame by frame.
 * ParseScenario checks the whole script up front, so a typing mistake is found before anything
 * runs. ScenarioRunner then hooks into the frame loop: BeforeFrame takes the next step, StartStep
 * either carries it out at once or queues actions for it, and those are played one per frame. The
 * run ends through Finish, with code 0 at the end of the script or at quit, and 1 from Fail.
 */
#include "engine/automation/Scenario.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/core/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace eng {
namespace {

// The number of arguments a verb accepts, both bounds included.
struct VerbSpec {
    const char* verb;
    int minArgs;
    int maxArgs; // -1: the rest of the line is one argument
};

// A new verb needs an entry here and a branch in StartStep; with the entry alone it would parse
// and then do nothing.
const VerbSpec kVerbs[] = {
    {"wait", 1, 1},
    {"frames", 1, 1},
    {"tap", 2, 2},
    {"press", 2, 2},
    {"move", 2, 2},
    {"release", 0, 2},
    {"hold", 3, 3},
    {"tap-object", 1, 1},
    {"drag-object", 2, 3},
    {"tap-sprite", 1, 1},
    {"drag-sprite", 2, 3},
    {"swipe", 1, 1},
    {"key", 1, 1},
    {"close-window", 0, 0},
    {"screenshot", 1, 1},
    {"wait-log", 1, -1},
    {"expect-log", 1, -1},
    {"expect-no-log", 1, -1},
    {"expect-active", 1, 1},
    {"expect-inactive", 1, 1},
    {"expect-shown", 1, 1},
    {"expect-hidden", 1, 1},
    {"expect-picture", 1, 6},
    {"quit", 0, 0},
};

// The whole word has to be consumed: "1.5" passes, "12px" does not.
bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// Text that is no number would silently become 0, so ParseScenario checks the arguments with
// IsNumber beforehand.
float Num(const std::string& s) {
    return static_cast<float>(std::strtod(s.c_str(), nullptr));
}

/// How long `wait-log` waits, in real time: what it waits for (a web reply, a worker's result) runs on
/// the machine's clock, not on the game's virtual one.
constexpr std::chrono::seconds kWaitLogLimit{30};

// Rounds to the nearest frame: at 60 fps 0.5 s is 30 frames and 0.01 s, 0.6 of a frame, is 1.
// Negative times give 0, and an fps setting below 1 counts as 1.
int64_t FramesFor(double seconds) {
    const int fps = std::max(1, Engine::Options().fps);
    return std::max<int64_t>(0, std::llround(seconds * fps));
}

} // namespace

// All or nothing: the first bad line sets `error` and discards the steps before it. A text with no
// steps gives an empty list, which is a valid run that finishes at once.
std::optional<std::vector<ScenarioStep>> ParseScenario(const std::string& text, std::string& error) {
    std::vector<ScenarioStep> steps;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        // getline leaves the carriage return of a Windows line ending, which would otherwise stick
        // to the last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        // Skipped lines have already been counted, so the numbers in messages match the script.
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        std::istringstream words(line);
        ScenarioStep step;
        step.line = lineNo;
        step.text = line;
        words >> step.verb;
        const VerbSpec* shape = nullptr;
        for (auto& v : kVerbs)
            if (step.verb == v.verb) shape = &v;
        if (!shape) {
            error = "line " + std::to_string(lineNo) + ": unknown step \"" + step.verb + "\"";
            return std::nullopt;
        }
        // Inner spaces and '#' belong to the text here: "wait-log a # b" waits for "a # b". With
        // nothing after the verb no argument is added, and the count check below refuses the line.
        if (shape->maxArgs < 0) {
            std::string rest;
            std::getline(words, rest);
            size_t s = rest.find_first_not_of(" \t");
            if (s != std::string::npos) step.args.push_back(rest.substr(s));
        } else {
            std::string w;
            while (words >> w) {
                // A word that begins with '#' starts a comment, so "tap 10 20 # start" has two
                // arguments; a '#' inside a word is kept.
                if (w[0] == '#') break;
                step.args.push_back(w);
            }
        }
        int n = static_cast<int>(step.args.size());
        if (n < shape->minArgs || (shape->maxArgs >= 0 && n > shape->maxArgs)) {
            error =
                "line " + std::to_string(lineNo) + ": \"" + step.verb + "\" takes " +
                std::to_string(shape->minArgs) +
                (shape->maxArgs != shape->minArgs ? " to " + std::to_string(shape->maxArgs) : std::string()) +
                " arguments";
            return std::nullopt;
        }
        // Stops at the last argument, so a range reaching past the end passes; the number of
        // arguments is checked separately.
        auto needNumbers = [&](size_t from, size_t count) {
            for (size_t i = from; i < from + count && i < step.args.size(); ++i)
                if (!IsNumber(step.args[i])) return false;
            return true;
        };
        bool ok = true;
        if (step.verb == "wait" || step.verb == "frames" || step.verb == "tap" || step.verb == "press" ||
            step.verb == "move" || step.verb == "release" || step.verb == "hold")
            ok = needNumbers(0, step.args.size());
        // The first two arguments are names; the optional third is the duration in seconds.
        if ((step.verb == "drag-object" || step.verb == "drag-sprite") && step.args.size() == 3)
            ok = needNumbers(2, 1);
        if (step.verb == "expect-picture") {
            // NAME [X Y W H] [TOLERANCE]: the name becomes a file name, so it stays a plain one.
            const size_t n = step.args.size();
            // Three or four arguments would be an incomplete rectangle, so they are refused
            // although they lie within the table's 1 to 6.
            ok = (n == 1 || n == 2 || n == 5 || n == 6) && needNumbers(1, n - 1) &&
                 step.args[0].find_first_not_of(
                     "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") == std::string::npos;
        }
        if (step.verb == "swipe") {
            const std::string& d = step.args[0];
            ok = d == "up" || d == "down" || d == "left" || d == "right";
        }
        if (!ok) {
            error = "line " + std::to_string(lineNo) + ": bad arguments in \"" + line + "\"";
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

ScenarioRunner::ScenarioRunner(std::vector<ScenarioStep> steps, ScenarioFolders folders)
    : _steps(std::move(steps)), _folders(std::move(folders)) {}

// The hook keeps a plain pointer to this runner, which must therefore stay alive and in place for
// as long as frames can call it.
void ScenarioRunner::Install() {
    Engine::SetFrameHook([this] { BeforeFrame(); });
}

// Does not stop the caller: return right after it, or the rest of the step would still run.
void ScenarioRunner::Fail(const ScenarioStep& step, const std::string& why) {
    std::string msg = "scenario failed at line " + std::to_string(step.line) + ": " + step.text + ": " + why;
    Log::Error(msg);
    _failed = true;
    Finish(1);
}

// Quitting is a request, so frames may still come; _finished makes BeforeFrame ignore them.
void ScenarioRunner::Finish(int code) {
    _finished = true;
    Engine::RequestQuit(code);
}

namespace {
// Finds the screen point to press for an object, named directly or by the sprite it shows. On
// failure `why` holds the reason for the log and `out` must not be used, as it may already have
// been written.
bool ObjectPoint(const std::string& name, Vec2& out, std::string& why, bool sprite) {
    GameObject* go = nullptr;
    auto& hooks = AutomationHooks::Get();
    if (sprite) {
        // The hooks may be unset, so they are tested before use.
        if (!hooks.findImageShowingSprite) {
            why = "sprite lookup is not available";
            return false;
        }
        go = hooks.findImageShowingSprite(name);
        if (!go) {
            why = "no active image shows sprite \"" + name + "\"";
            return false;
        }
    } else {
        go = World::Find(name, true);
        if (!go) {
            why = "no active object \"" + name + "\"";
            return false;
        }
    }
    if (!hooks.screenPointOf || !hooks.screenPointOf(go, out)) {
        why = "object \"" + name + "\" is not on screen";
        return false;
    }
    // The borders count as on screen: on a screen 800 wide, x = 800 passes and 801 does not.
    if (out.x < 0 || out.y < 0 || out.x > static_cast<float>(Platform::ScreenWidth()) ||
        out.y > static_cast<float>(Platform::ScreenHeight())) {
        why = "object \"" + name + "\" is off screen";
        return false;
    }
    return true;
}
} // namespace

ScenarioRunner::Action ScenarioRunner::MakeAction(Action::Kind kind, float x, float y) {
    Action a;
    a.kind = kind;
    a.x = x;
    a.y = y;
    return a;
}

// Carries out a step or queues its actions. False means the run is over, by failure or by quit.
// True with an empty queue means the step needed no frame, and BeforeFrame goes straight on to the
// next one.
bool ScenarioRunner::StartStep(const ScenarioStep& s) {
    _actions.clear();
    _action = 0;
    // One counted entry however long the wait: a wait of hours is as cheap as a wait of a frame.
    auto waitFrames = [&](int64_t n) {
        // An empty wait queues nothing, so "wait 0" does not cost a frame.
        if (n <= 0) return;
        Action a;
        a.frames = n;
        _actions.push_back(a);
    };
    auto press = [&](float x, float y) { _actions.push_back(MakeAction(Action::Press, x, y)); };
    auto move = [&](float x, float y) { _actions.push_back(MakeAction(Action::Move, x, y)); };
    auto release = [&](float x, float y) { _actions.push_back(MakeAction(Action::Release, x, y)); };
    const std::string& v = s.verb;
    if (v == "wait") {
        waitFrames(FramesFor(std::strtod(s.args[0].c_str(), nullptr)));
    } else if (v == "frames") {
        // Fractions are cut off, not rounded: "frames 2.9" waits 2.
        waitFrames(static_cast<int64_t>(std::strtod(s.args[0].c_str(), nullptr)));
    } else if (v == "tap") {
        // Two actions, so the game sees the pointer down in one frame and up in the next.
        press(Num(s.args[0]), Num(s.args[1]));
        release(Num(s.args[0]), Num(s.args[1]));
    } else if (v == "press") {
        press(Num(s.args[0]), Num(s.args[1]));
    } else if (v == "move") {
        move(Num(s.args[0]), Num(s.args[1]));
    } else if (v == "release") {
        // Without coordinates the pointer lifts where it was last fed.
        float x = s.args.size() == 2 ? Num(s.args[0]) : _pointerX;
        float y = s.args.size() == 2 ? Num(s.args[1]) : _pointerY;
        release(x, y);
    } else if (v == "hold") {
        float x = Num(s.args[0]), y = Num(s.args[1]);
        press(x, y);
        // The press takes up the first frame of the hold. For 0.5 s at 60 fps that is 1 + 29
        // frames, and the release comes 30 frames after the press.
        waitFrames(FramesFor(Num(s.args[2])) - 1);
        release(x, y);
    } else if (v == "tap-object" || v == "tap-sprite") {
        Vec2 p;
        std::string why;
        // The point is taken once, now; an object that moves before the press is not followed.
        if (!ObjectPoint(s.args[0], p, why, v == "tap-sprite")) {
            Fail(s, why);
            return false;
        }
        press(p.x, p.y);
        release(p.x, p.y);
    } else if (v == "drag-object" || v == "drag-sprite") {
        Vec2 p;
        std::string why;
        if (!ObjectPoint(s.args[0], p, why, v == "drag-sprite")) {
            Fail(s, why);
            return false;
        }
        float seconds = s.args.size() == 3 ? Num(s.args[2]) : 0.5f;
        press(p.x, p.y);
        // Small moves first so the drag begins at the source, then travel to the target.
        for (int i = 1; i <= 4; ++i)
            move(p.x + 6.0f * static_cast<float>(i), p.y);
        Action a;
        a.kind = Action::DragToObject;
        // Kept as a name, because the target is looked up when the travel begins: picking up the
        // source may have moved or revealed it.
        a.target = s.args[1];
        // At least one frame, since the travel divides by this number.
        a.frames = std::max<int64_t>(1, FramesFor(seconds));
        _actions.push_back(a);
    } else if (v == "swipe") {
        float w = static_cast<float>(Platform::ScreenWidth()),
              h = static_cast<float>(Platform::ScreenHeight());
        // The stroke is centred on the screen and 35% of the shorter side long. On 1000 x 2000
        // that is 350, so "left" runs from x = 675 to x = 325 at y = 1000.
        float cx = w / 2, cy = h / 2, dx = 0, dy = 0, len = std::min(w, h) * 0.35f;
        const std::string& d = s.args[0];
        if (d == "left") dx = -len;
        if (d == "right") dx = len;
        // Screen y grows downwards, so up is negative.
        if (d == "up") dy = -len;
        if (d == "down") dy = len;
        press(cx - dx / 2, cy - dy / 2);
        for (int i = 1; i <= 6; ++i)
            move(cx - dx / 2 + dx * static_cast<float>(i) / 6, cy - dy / 2 + dy * static_cast<float>(i) / 6);
        release(cx + dx / 2, cy + dy / 2);
    } else if (v == "key") {
        // Down in one frame, up in the next: the game sees one press.
        Action down;
        down.kind = Action::KeyDown;
        down.target = s.args[0];
        _actions.push_back(down);
        Action up = down;
        up.kind = Action::KeyUp;
        _actions.push_back(up);
    } else if (v == "close-window") {
        // Queues nothing, so the script goes on in the same frame.
        Engine::RequestClose();
    } else if (v == "screenshot") {
        auto& hooks = AutomationHooks::Get();
        if (!hooks.screenshot) {
            Fail(s, "screenshots are not available");
            return false;
        }
        // Relative names land in the run's output folder, not wherever the run was started.
        const std::filesystem::path file = std::filesystem::path(_folders.output) / s.args[0];
        // An error in creating the folder is not reported here; it shows when the picture cannot
        // be saved.
        std::error_code ec;
        if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
        if (!hooks.screenshot(file.string())) {
            Fail(s, "could not save " + file.string());
            return false;
        }
    } else if (v == "expect-picture") {
        auto& hooks = AutomationHooks::Get();
        if (!hooks.checkPicture) {
            Fail(s, "pictures are not available");
            return false;
        }
        PictureCheckRequest r;
        r.name = s.args[0];
        r.referenceDir = _folders.references;
        r.outputDir = _folders.output;
        r.refresh = _folders.refreshPictures;
        // Five arguments are the name and a rectangle, six add a tolerance; with fewer no region
        // is set.
        if (s.args.size() >= 5) {
            r.region = true;
            r.x = static_cast<int>(Num(s.args[1]));
            r.y = static_cast<int>(Num(s.args[2]));
            r.width = static_cast<int>(Num(s.args[3]));
            r.height = static_cast<int>(Num(s.args[4]));
        }
        // The tolerance comes last in both forms that have one; the others leave the request's own
        // default.
        if (s.args.size() == 2 || s.args.size() == 6) r.tolerancePercent = Num(s.args.back());
        std::string why;
        if (!hooks.checkPicture(r, why)) {
            Fail(s, "picture \"" + r.name + "\" " + why);
            return false;
        }
    } else if (v == "wait-log") {
        Action a;
        a.kind = Action::WaitLog;
        a.target = s.args[0];
        // The limit runs from here on the steady clock, which changes to the system time do not
        // disturb.
        a.since = std::chrono::steady_clock::now();
        _actions.push_back(a);
    } else if (v == "expect-log") {
        // Looks once, at this moment; text that is still to come needs a wait-log before it.
        if (!Log::Contains(s.args[0])) {
            Fail(s, "the log does not contain \"" + s.args[0] + "\"");
            return false;
        }
    } else if (v == "expect-no-log") {
        // The failure line itself would contain the text; check before writing it.
        if (Log::Contains(s.args[0])) {
            Fail(s, "the log contains the unwanted text");
            return false;
        }
    } else if (v == "expect-active") {
        if (!World::Find(s.args[0], true)) {
            Fail(s, "no active object \"" + s.args[0] + "\"");
            return false;
        }
    } else if (v == "expect-inactive") {
        // The object must exist: a renamed or removed object would otherwise pass unseen.
        if (!World::Find(s.args[0], false)) {
            Fail(s, "no object \"" + s.args[0] + "\"");
            return false;
        }
        if (World::Find(s.args[0], true)) {
            Fail(s, "object \"" + s.args[0] + "\" is active");
            return false;
        }
    } else if (v == "expect-shown" || v == "expect-hidden") {
        // Active, and not faded out: a closed panel stays active with its group's alpha at 0.
        if (!World::Find(s.args[0], false)) {
            Fail(s, "no object \"" + s.args[0] + "\"");
            return false;
        }
        // A missing object has already failed above, so null here means inactive or rejected by
        // isShown. For a faded panel `shown` is false, which passes expect-hidden and fails
        // expect-shown.
        const bool shown = World::Find(s.args[0], true, AutomationHooks::Get().isShown) != nullptr;
        if (shown != (v == "expect-shown")) {
            Fail(s, "object \"" + s.args[0] + (shown ? "\" is shown" : "\" is not shown"));
            return false;
        }
    } else if (v == "quit") {
        Finish(0);
        // False although nothing failed: it keeps BeforeFrame from starting the steps after quit.
        return false;
    }
    return true;
}

// Plays at most one queued action per call. When the queue is used up it starts steps until one
// queues something, so a run of expectations is checked within a single frame.
void ScenarioRunner::BeforeFrame() {
    if (_finished) return;
    // Run instant steps until one needs frames.
    while (_action >= _actions.size()) {
        if (_index >= _steps.size()) {
            Log::Info("scenario finished");
            Finish(0);
            return;
        }
        // The index moves on before the step runs, so actions that fail in later frames find their
        // step at _index - 1.
        const ScenarioStep& s = _steps[_index++];
        // Expectations and wait-log are logged by verb only: their text in the log would satisfy itself.
        bool expectation = s.verb.rfind("expect-", 0) == 0 || s.verb == "wait-log";
        Log::Info("scenario line " + std::to_string(s.line) + ": " + (expectation ? s.verb : s.text));
        if (!StartStep(s)) return;
    }
    Action& a = _actions[_action];
    switch (a.kind) {
    case Action::Wait:
        // A wait of 3 takes this call and the next two; the action after it runs in the fourth.
        if (++a.step >= a.frames) ++_action;
        break;
    case Action::WaitLog:
        // The frame that finds the text does nothing more; the next step starts in the following
        // one.
        if (Log::Contains(a.target)) {
            ++_action;
        } else if (std::chrono::steady_clock::now() - a.since >= kWaitLogLimit) {
            Fail(_steps[_index - 1], "the log still does not contain \"" + a.target + "\" after " +
                                         std::to_string(kWaitLogLimit.count()) + " s");
            return;
        }
        break;
    case Action::Press:
    case Action::Move:
    case Action::Release:
        // Remembered for a release without coordinates and as the starting point of a drag.
        _pointerX = a.x;
        _pointerY = a.y;
        Input::FeedPointer(0, a.x, a.y, a.kind != Action::Release);
        ++_action;
        break;
    case Action::KeyDown:
    case Action::KeyUp:
        Input::FeedKey(a.target, a.kind == Action::KeyDown);
        ++_action;
        break;
    case Action::DragToObject: {
        // The first frame of the travel fixes both ends; the target is not followed afterwards.
        if (a.step == 0) {
            Vec2 target;
            std::string why;
            if (!ObjectPoint(a.target, target, why, false)) {
                // The pointer is still down from the drag's press, so it is lifted before the run
                // fails.
                Input::FeedPointer(0, _pointerX, _pointerY, false);
                Fail(_steps[_index - 1], why);
                return;
            }
            a.fromX = _pointerX;
            a.fromY = _pointerY;
            a.x = target.x;
            a.y = target.y;
        }
        a.step++;
        // Counting the step first makes the last one reach exactly 1. From x = 100 to 400 in 30
        // frames, step 15 gives t = 0.5 and x = 250, and step 30 lands on 400.
        float t = static_cast<float>(a.step) / static_cast<float>(a.frames);
        _pointerX = a.fromX + (a.x - a.fromX) * t;
        _pointerY = a.fromY + (a.y - a.fromY) * t;
        Input::FeedPointer(0, _pointerX, _pointerY, true);
        // The release takes the drag's place in the queue and _action stays put, so the next call
        // plays it.
        if (a.step >= a.frames) {
            // Release at the target on the following frame.
            _actions[_action] = MakeAction(Action::Release, a.x, a.y);
        }
        break;
    }
    }
}

} // namespace eng
