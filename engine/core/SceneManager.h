#pragma once
#include <atomic>
#include <memory>
#include <string>

namespace eng {

class Scene;

enum class LoadSceneMode { Single, Additive };

/// A background scene load. The file is read and parsed on a worker thread; `progress` runs 0 → 0.9 and
/// stays there until `allowSceneActivation` is set, then the scene activates at the end of a frame and
/// `isDone` turns true (progress 1).
class AsyncOperation {
public:
    float progress() const { return _progress.load(); }
    bool isDone() const { return _done.load(); }
    bool allowSceneActivation = true;
    /// False when the scene file could not be loaded (then isDone is true and nothing changed).
    bool succeeded() const { return _ok; }

private:
    friend class SceneManager;
    std::atomic<float> _progress{0};
    std::atomic<bool> _done{false};
    bool _ok = true;
};

/// Loads scenes from `assets/Scenes/<name>.json`. Loads take effect at the end of the frame in which they
/// were asked for (never in the middle of a frame); single mode destroys every object that is not
/// persistent, then builds the new scene and makes it the active one.
class SceneManager {
public:
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* GetActiveScene();
    /// Loads and builds a scene at once (start-up, tests). False when the file is missing or not a scene.
    static bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Applies pending loads. Called by the engine at the end of each frame.
    static void ProcessPending();
    /// Waits for background parsing to finish (shutdown, tests).
    static void WaitForWorkers();
    /// On a virtual clock (headless runs) a background load must not take a number of frames that depends
    /// on the machine: each one is then waited for when it is asked for (it still activates only when
    /// allowed, at the end of a frame).
    static void SetLoadsFinishAtOnce(bool atOnce);
    /// Seconds spent building the last scene (bench report).
    static double LastBuildSeconds();
};

} // namespace eng
