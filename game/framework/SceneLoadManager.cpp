/*
 * Changes scenes either directly or behind a loading panel, and clears the audio state before each
 * load begins. The asynchronous overloads all end in the five-argument one, which starts
 * `LoadingSceneAsync` as a routine. That routine gets a `BackgroundLoad` from `_loader`, polls its
 * progress, and raises `_displayProcess` towards `_currentProcess` one step per frame. Each step
 * goes to the panel as a message, and activation is released only after 100 has been sent.
 */
#include "game/framework/SceneLoadManager.h"

#include <memory>

#include "engine/core/RegisterComponent.h"
#include "engine/core/Routine.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"
#include "game/ui/UIManger.h"

DG_REGISTER_COMPONENT(SceneLoadManager);

namespace {
constexpr float kLoadingWaitSeconds = 3.0f;

// Both returned functions share ownership of the operation, so it lives as long as either is held.
SceneLoadManager::BackgroundLoad EngineBackgroundLoad(const std::string& sceneName, eng::LoadSceneMode mode) {
    std::shared_ptr<eng::AsyncOperation> op = eng::SceneManager::LoadSceneAsync(sceneName, mode);
    op->allowSceneActivation = false;
    return {[op] { return op->progress(); }, [op] { op->allowSceneActivation = true; }};
}
} // namespace

SceneLoadManager* SceneLoadManager::Instance() {
    return _instance.Live();
}

void SceneLoadManager::Awake() {
    _instance = this;
    // Sets the default on waking, so a replacement loader has to be set after `Awake` or it is
    // overwritten here.
    _loader = EngineBackgroundLoad;
}

void SceneLoadManager::ResetManager() {
    AudioManager::Instance()->ResetState();
}

void SceneLoadManager::UpdateProcess(const std::string& channel, MessageData& data) {
    // Only the value is overwritten; the caller's key stays, which lets one record serve every
    // step.
    data.Values = _displayProcess;
    MsgCenter::SendMessage(channel, data);
}

void SceneLoadManager::LoadScene(const std::string& sceneName) {
    ResetManager();
    eng::SceneManager::LoadScene(sceneName);
}

void SceneLoadManager::LoadScene(const std::string& sceneName, SceneCallBackHandler callBackEvent,
                                 std::any data) {
    ResetManager();
    StartCoroutine(LoadingScene(sceneName, std::move(callBackEvent), std::move(data)));
}

// The parameters are taken by value because the routine resumes after the caller's own strings may
// be gone.
eng::Routine SceneLoadManager::LoadingScene(std::string sceneName, SceneCallBackHandler callBackEvent,
                                            std::any data) {
    eng::SceneManager::LoadScene(sceneName);
    co_await eng::WaitForEndOfFrame{};
    if (callBackEvent) callBackEvent(data);
}

void SceneLoadManager::LoadSceneAsync(const std::string& sceneName) {
    LoadSceneAsync(sceneName, nullptr, std::any{}, eng::LoadSceneMode::Single);
}

void SceneLoadManager::LoadSceneAsync(const std::string& sceneName, eng::LoadSceneMode mode) {
    LoadSceneAsync(sceneName, nullptr, std::any{}, mode);
}

void SceneLoadManager::LoadSceneAsync(const std::string& sceneName, SceneCallBackHandler callBackEvent) {
    LoadSceneAsync(sceneName, std::move(callBackEvent), std::any{}, eng::LoadSceneMode::Single);
}

void SceneLoadManager::LoadSceneAsync(const std::string& sceneName, SceneCallBackHandler callBackEvent,
                                      eng::LoadSceneMode mode) {
    LoadSceneAsync(sceneName, std::move(callBackEvent), std::any{}, mode);
}

void SceneLoadManager::LoadSceneAsync(const std::string& sceneName, SceneCallBackHandler callBackEvent,
                                      std::any dataValue, eng::LoadSceneMode mode) {
    StartCoroutine(LoadingSceneAsync(sceneName, std::move(callBackEvent), std::move(dataValue), mode));
}

eng::Routine SceneLoadManager::LoadingSceneAsync(std::string sceneName, SceneCallBackHandler callBackEvent,
                                                 std::any dataValue, eng::LoadSceneMode mode) {
    _displayProcess = 0;
    // Without a UI manager the load still runs, just with no panel pushed.
    if (UIManger* ui = UIManger::Instance()) ui->Push(SysConst::ASSET_UI_LOADINGPANEL);
    MessageData record(SysConst::MVC_LoadingPanel_UpdateProgress, int32_t{0});
    co_await eng::WaitForSecondsRealtime{kLoadingWaitSeconds};
    // The real-time wait resumes in the update phase; moving onto the end of the frame first makes every
    // later wait span exactly one drawn frame, so the panel gets at most one step per frame.
    co_await eng::WaitForEndOfFrame{};
    ResetManager();
    BackgroundLoad load = _loader(sceneName, mode);
    // Progress stops at 0.9 while activation is held back, so waiting for 1.0 here would never
    // end.
    while (load.progress() < 0.9f) {
        // The fraction is cut off. A progress of 0.5 gives 50, and a display at 0 then takes 50
        // frames to reach it before progress is read again.
        _currentProcess = static_cast<int32_t>(load.progress() * 100);
        while (_displayProcess < _currentProcess) {
            ++_displayProcess;
            UpdateProcess(SysConst::MVC_LoadingPanel, record);
            co_await eng::WaitForEndOfFrame{};
        }
        // Yields even when the display has caught up; otherwise a stalled load would spin here and
        // freeze the frame.
        co_await eng::WaitForEndOfFrame{};
    }
    _currentProcess = 100;
    // Covers whatever is left, still one step per frame: from 50 it takes 50 more frames, however
    // quickly the load finished.
    while (_displayProcess < 100) {
        ++_displayProcess;
        UpdateProcess(SysConst::MVC_LoadingPanel, record);
        co_await eng::WaitForEndOfFrame{};
    }
    co_await eng::WaitForEndOfFrame{};
    load.allowActivation();
    // The same record now carries the end key, with the last percentage still in its value.
    record.Key = SysConst::MVC_LoadingPanel_EndProgress;
    MsgCenter::SendMessage(SysConst::MVC_LoadingPanel, record);
    // Runs straight after the release without another wait, so the callback must not assume that
    // the new scene is already active.
    if (callBackEvent) callBackEvent(dataValue);
}
