#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/framework/MessageData.h"

/// A callback of a finished scene load; receives the value given to the load (may be empty).
using SceneCallBackHandler = std::function<void(const std::any&)>;

/// Changes scenes. The asynchronous load covers the screen with the loading panel, waits 3 seconds of real
/// time, loads the scene in the background while the percentage shown climbs one step per frame (reported
/// to the loading panel on "MVC_LoadingPanel"), then lets the new scene activate, closes the loading panel
/// and calls the caller back. Everything runs on real time and end-of-frame waits, so a paused game
/// (time scale 0) still loads. Lives on the start-up object; the load's routine belongs to this component,
/// so it survives the scene that started it.
class SceneLoadManager : public eng::Component {
public:
    /// A background load as the loader drives it: its progress (0 → 0.9 while activation is held back)
    /// and the release of its activation.
    struct BackgroundLoad {
        std::function<float()> progress;
        std::function<void()> allowActivation;
    };
    /// Starts a background load with activation held back.
    using BackgroundLoader = std::function<BackgroundLoad(const std::string&, eng::LoadSceneMode)>;

    /// The loader created last, or nullptr.
    static SceneLoadManager* Instance();
    void Awake() override;

    /// Resets the managers, then loads `sceneName` in single mode at the end of the frame; no loading panel.
    void LoadScene(const std::string& sceneName);
    /// As `LoadScene`, then calls `callBackEvent(data)` at the end of the frame of the request.
    void LoadScene(const std::string& sceneName, SceneCallBackHandler callBackEvent, std::any data = {});

    /// The loading-screen load; returns at once, the routine runs across frames.
    void LoadSceneAsync(const std::string& sceneName);
    void LoadSceneAsync(const std::string& sceneName, eng::LoadSceneMode mode);
    void LoadSceneAsync(const std::string& sceneName, SceneCallBackHandler callBackEvent);
    void LoadSceneAsync(const std::string& sceneName, SceneCallBackHandler callBackEvent,
                        eng::LoadSceneMode mode);
    void LoadSceneAsync(const std::string& sceneName, SceneCallBackHandler callBackEvent, std::any dataValue,
                        eng::LoadSceneMode mode);

    /// Empties the audio player's clip cache.
    void ResetManager();
    /// Sends `data` on `channel` with `Values` = the percentage shown (32-bit integer).
    void UpdateProcess(const std::string& channel, MessageData& data);

    /// Replaces how background loads start (the engine's scene manager by default); tests script one.
    void SetBackgroundLoader(BackgroundLoader loader) { _loader = std::move(loader); }
    int32_t DisplayProcess() const { return _displayProcess; }

private:
    eng::Routine LoadingScene(std::string sceneName, SceneCallBackHandler callBackEvent, std::any data);
    eng::Routine LoadingSceneAsync(std::string sceneName, SceneCallBackHandler callBackEvent,
                                   std::any dataValue, eng::LoadSceneMode mode);

    int32_t _displayProcess = 0;
    int32_t _currentProcess = 0;
    BackgroundLoader _loader;

    static inline eng::Handle<SceneLoadManager> _instance;
};
